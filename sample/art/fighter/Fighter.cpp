/*
 * Builds, as named files in memory, a character's looks and its animations. FighterModelFiles
 * skins one body mesh to the shared skeleton, measures the same mesh for the bounds, then appends
 * the outfit's textures and materials and the shadow model. FighterAnimationFiles goes through the
 * clip table and writes one file for each row. All names grow from the id, through FolderOf.
 */
#include "sample/art/fighter/Fighter.h"

#include "sample/art/fighter/Body.h"
#include "sample/art/fighter/Clips.h"
#include "sample/art/fighter/Rig.h"
#include "tools/animation/ChainWriter.h"
#include "tools/graphics/ModelFiles.h"

namespace sample {
namespace {

constexpr tools::TextureOptions kWrappedRound{.format = tools::TexelFormat::kRGB565, .wrapS = tools::WrapMode::kRepeat};

// The game swings this kind of chain only for a character that has attack spheres; otherwise it rests as modelled.
constexpr tools::BoneChain kPonytail{.firstBone = GrBoneIndex(PonytailBone(0)),
                                     .kind = tools::ChainKind::kWorldRope,
                                     .boneCount = kPonytailLinks,
                                     .linkLength = kPonytailLinkLength,
                                     .stiffness = 1.5f};

// Blows are tested only where two fighters' bounding spheres meet, and the sphere also decides what is in view.
tools::Bounds WithReach(tools::Bounds bounds) {
    // Overwrites the radius measured from the rest pose, which knows nothing of outstretched
    // limbs; the rest of the bounds stays as measured.
    constexpr float kReach = 170;
    bounds.radius = kReach;
    return bounds;
}

std::string FolderOf(const std::string& id) { return "Models/" + id + "/"; }

tools::NamedFiles OutfitFiles(const std::string& id, const ColorScheme& scheme) {
    tools::NamedFiles files;
    std::vector<tools::Material> materials;
    // One pass fills both lists, so the materials keep the order in which PaintOutfit gives the
    // surfaces, and each names the texture written beside it.
    for (const auto& [surface, image] : PaintOutfit(scheme)) {
        const std::string texture = id + "_" + std::string(surface);  // the game knows a texture by this alone
        materials.push_back(tools::Textured(texture));
        files.push_back({FolderOf(id) + texture + ".mtl", WriteTexture(image, kWrappedRound)});
    }
    files.push_back({FolderOf(id) + id + "0.tng", WriteMaterials(materials)});
    return files;
}

tools::NamedFiles ShadowFiles(const std::string& name) {
    // The name already holds the folder: for the id "abcd" it is "Models/abcd/abcds", and the
    // model becomes "Models/abcd/abcds.mdl".
    tools::NamedFiles files = MaterialFiles(name, Image(4, 4, tools::kBlack));
    files.push_back({name + ".mdl", WriteModel(FighterSkeleton().Skin(FighterSilhouette()))});
    return files;
}

}  // namespace

tools::NamedFiles FighterModelFiles(const std::string& id, const ColorScheme& scheme) {
    const std::string name = FolderOf(id) + id;
    const Mesh body = FighterBody();
    tools::NamedFiles files{{name + "0.mdl", WriteModel(FighterSkeleton().Skin(body))},
                            {name + "0.bhd", FighterSkeleton().Write()},
                            {name + "0.bbb", WriteBounds(WithReach(BoundsOf(body)))},
                            {name + "0.bci", tools::WriteChains({kPonytail})}};
    Append(files, OutfitFiles(id, scheme));
    Append(files, ShadowFiles(name + "s"));
    return files;
}

tools::NamedFiles FighterAnimationFiles(const std::string& id) {
    tools::NamedFiles files;
    // WriteClip throws if a motion's length disagrees with its row, so one such clip means that no
    // files are returned at all.
    for (const Clip& clip : FighterClips())
        files.push_back({FolderOf(id) + ToString(clip.id) + ".bkd", WriteClip(clip)});
    return files;
}

}  // namespace sample
