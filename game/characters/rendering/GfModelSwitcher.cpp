/*
 * Draws the sub-models that hang on a character's bones, such as its weapons and head. The
 * constructor only reads their table; Init has to follow before any drawing, since it sets the
 * owner, loads the models and looks up the bones. Each drawing method goes through ForEachVisible
 * and then picks by bone, pass or kind of model. Shadows and reflections use models of their own,
 * and a sub-model without one is left out there.
 */
#include "game/characters/rendering/GfModelSwitcher.h"

#include <algorithm>

#include "engine/foundation/files/SfFile.h"
#include "engine/render/drawables/SfDrawableModel.h"
#include "engine/render/scene/SfRenderer.h"
#include "game/characters/GfBoneTable.h"
#include "game/characters/GfCharacter.h"
#include "game/characters/GfCharacterFiles.h"
#include "game/characters/rendering/GfCharacterDrawing.h"

namespace {

// The reads and skips in ReadSubModel add up to this with identifiers of four bytes: 4 + 12 + 1 +
// 1 + 2 + 4.
constexpr std::size_t kRowSize = 24;
constexpr std::int32_t kHeadBone = GrBoneIndex(GeBone::kHead);

// Only if its file is there: a model that is merely cached does not count.
ScAutoRefPtr<ScDrawableModel> LoadOptionalModel(std::string_view name) {
    // The extension serves the file test only; GrLoadModel takes the bare name.
    ScNameString file(name);
    file.append(".mdl");
    return FileExists(file) ? GrLoadModel(name) : nullptr;
}

}  // namespace

// The calls follow the layout of the row, so their order and the skipped sizes must not change.
GcModelSwitcher::SubModel GcModelSwitcher::ReadSubModel(ScTableReader& row) {
    constexpr std::size_t kModelSlotsSize = 12;

    SubModel subModel;
    subModel.id = row.Identifier();
    row.Skip(kModelSlotsSize);
    subModel.initiallyShown = row.U8() != 0;
    // Lasts only if the main model fails to load; otherwise Init replaces it with initiallyShown.
    subModel.shown = row.U8() != 0;
    row.Skip(sizeof(std::uint16_t));
    subModel.bone = row.Identifier();
    return subModel;
}

GcModelSwitcher::GcModelSwitcher(ScTableReader& table) {
    table.Skip(sizeof(ScIdentifier));
    mSubModels = table.Array(kRowSize, ReadSubModel);
}

GcModelSwitcher::~GcModelSwitcher() = default;

void GcModelSwitcher::Init(GcCharacter& owner) {
    // A plain pointer that the drawing methods use without a check, so the owner has to outlive
    // its use here.
    mCharacter = &owner;
    for (SubModel& subModel : mSubModels) {
        const auto name = [&](const char* suffix) { return GrCharacterFile(owner.mCharacterID, subModel.id, suffix); };
        subModel.model = GrLoadModel(name(""));
        // The entry stays in the list without a model, and ForEachVisible passes over it.
        if (!subModel.model) continue;

        SetShown(subModel.id, subModel.initiallyShown);
        subModel.shadowModel = LoadOptionalModel(name("s"));
        subModel.reflectiveModel = LoadOptionalModel(name("r"));
        subModel.boneIndex = owner.GetBoneIndex(subModel.bone);
    }
}

// Gives the first match, so ids should be unique: a later entry with the same id is never reached.
// The pointer leads into mSubModels and holds only while that array stays as it is.
GcModelSwitcher::SubModel* GcModelSwitcher::Find(ScIdentifier id) {
    const auto found = std::ranges::find(mSubModels, id, &SubModel::id);
    return found != mSubModels.end() ? &*found : nullptr;
}

void GcModelSwitcher::SetShown(ScIdentifier id, bool shown) {
    if (SubModel* subModel = Find(id)) subModel->shown = shown;
}

void GcModelSwitcher::SwapTextures(ScIdentifier id, std::uint32_t first, std::uint32_t second) {
    // Only the main model is changed; the shadow and reflective models keep their textures.
    if (const SubModel* subModel = Find(id); subModel && subModel->model) subModel->model->SwapTextures(first, second);
}

template <class Visit>
void GcModelSwitcher::ForEachVisible(Visit visit) const {
    for (const SubModel& subModel : mSubModels) {
        if (!subModel.shown || !subModel.model) continue;
        // A bone without a matrix leaves its sub-model undrawn.
        if (const ScFastMatrix* bone = mCharacter->GetBoneMatrix(subModel.boneIndex)) visit(subModel, *bone);
    }
}

void GcModelSwitcher::Render() {
    const bool isTransparentPass = SrIsTransparentPass();
    ForEachVisible([&](const SubModel& subModel, const ScFastMatrix& bone) {
        // Called in both passes, this draws a model with texture alpha in the transparent one and
        // any other in the opaque one, so each is drawn once. Head models are left to RenderHead,
        // which goes with the body.
        if (subModel.boneIndex == kHeadBone || subModel.model->HasTextureAlpha() != isTransparentPass) return;
        if (isTransparentPass) GrSetSeeThrough(true);  // drawing a model switches it off again
        subModel.model->Draw(GrGetDrawContext(), bone);
    });
}

void GcModelSwitcher::RenderHead() {
    ForEachVisible([](const SubModel& subModel, const ScFastMatrix& bone) {
        if (subModel.boneIndex == kHeadBone) subModel.model->Draw(GrGetDrawContext(), bone);
    });
}

void GcModelSwitcher::RenderReflect() {
    // Waits for the transparent pass, so that the overlay lands on surfaces already drawn.
    if (!SrIsTransparentPass()) return;
    ForEachVisible([](const SubModel& subModel, const ScFastMatrix& bone) {
        if (subModel.reflectiveModel) subModel.reflectiveModel->Draw(GrGetDrawContext(), bone);
    });
}

void GcModelSwitcher::RenderShadows(const ScFastMatrix& projection) {
    ForEachVisible([&](const SubModel& subModel, const ScFastMatrix& bone) {
        // The bone places the model first, and the projection then flattens it onto the floor.
        const ScFastMatrix flattened = projection * bone;
        // The main model has to be loaded and shown as well, or ForEachVisible never gets here.
        if (subModel.shadowModel) GrDrawShadow(*subModel.shadowModel, {&flattened, 1});
    });
}
