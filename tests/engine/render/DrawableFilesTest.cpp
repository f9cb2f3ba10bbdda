/*
 * Checks how textures, materials, models, bounds and hierarchies are read, shared and refused. A
 * test puts files on a test disc, built by the tool writers or spelled out as bytes, and then asks
 * the engine for them by path. Adding a name again replaces the file, but what the engine has
 * cached under it stays until a flush, so tests that reuse a cached name flush in between.
 * Refusals are checked by the returned value and by the text on stderr.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/drawables/SfDrawableModel.h"
#include "tests/support/Damage.h"
#include "tests/support/TestDisc.h"
#include "tools/animation/HierarchyWriter.h"
#include "tools/graphics/ModelFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tools::Bytes;

// These words mark the sections of a model file: a group, a list inside a group, and the arrays
// that close the sequence.
constexpr std::uint32_t kGroup = 0xDEADBEEF;
constexpr std::uint32_t kList = 0xBAADF00D;
constexpr std::uint32_t kArrays = 0xBEEFFEED;

Bytes BigEndian(const std::vector<std::uint32_t>& words) {
    tools::ByteWriter out(std::endian::big);
    for (const std::uint32_t word : words) out.U32(word);
    return out.Take();
}

// Zeros, but for these runs of bytes.
Bytes Sparse(std::size_t size, const std::vector<std::pair<std::size_t, Bytes>>& runs) {
    Bytes file(size);
    // at() checks where a run starts and not where it ends, so the size passed in has to cover the
    // last byte of each run.
    for (const auto& [offset, bytes] : runs) std::ranges::copy(bytes, &file.at(offset));
    return file;
}

// The width is the mark by which the tests tell which file a texture came from.
Bytes TextureOfWidth(int width) { return tools::WriteTexture(tools::Image(width, 4)); }

// GoogleTest allows one stderr capture at a time, so the action must not call this function again.
// Failed checks inside the action are printed to stdout and stay out of the returned text.
std::string ReportOf(const auto& action) {
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

class DrawableFiles : public testing::Test {
protected:
    DrawableFiles() { mDisc.PowerOn(); }

    TestDisc mDisc;
};

TEST_F(DrawableFiles, TexturesAreSharedByBaseNameUntilOnlyTheCacheHoldsThem) {
    mDisc.Add("held.mtl", TextureOfWidth(4)).Add("loose.mtl", TextureOfWidth(4));
    // No held.tng exists, so the material takes the texture of its own name and keeps a reference
    // to it.
    const auto material = ScDrawableMaterial::Create("/Models/held");
    // The temporary reference dies with this statement. From here the cache alone keeps the
    // texture alive, and the raw pointer is good only until the flush.
    const ScDrawableTexture* loose = ScDrawableTexture::Create("a/loose").Get();
    EXPECT_EQ(ScDrawableTexture::Create("b\\loose"), loose);

    mDisc.Add("held.mtl", TextureOfWidth(8)).Add("loose.mtl", TextureOfWidth(8));
    ScDrawableTexture::FlushCache();
    // The material kept the old texture through the flush, so the new file of width 8 is not read.
    EXPECT_EQ(ScDrawableTexture::Create("held")->GetWidth(), 4);
    EXPECT_EQ(ScDrawableTexture::Create("loose")->GetWidth(), 8);
}

TEST_F(DrawableFiles, AMissingOrDamagedTextureGivesWayToTheStandIn) {
    // With no face4.mtl on the disc Create still returns an object, which says that it is not
    // loaded.
    EXPECT_FALSE(ScDrawableTexture::Create("no stand-in yet")->IsLoaded());
    mDisc.Add("face4.mtl", TextureOfWidth(12));
    EXPECT_EQ(ReportOf([] { EXPECT_EQ(ScDrawableTexture::Create("missing")->GetWidth(), 12); }), "");

    // Each pair is a byte offset and the big-endian word written there. Every round starts from a
    // sound file, so one word is wrong at a time.
    const std::pair<std::size_t, std::uint32_t> faults[] = {{4, 0},       {4, 0x10000}, {8, 0x1000}, {12, 0},
                                                            {16, 0x1000}, {24, 7},      {28, 97},    {20, 0x00080008}};
    for (const auto& [offset, word] : faults) {
        SCOPED_TRACE(offset);
        Bytes file = TextureOfWidth(4);
        std::ranges::copy(BigEndian({word}), &file[offset]);
        mDisc.Add("bad.mtl", file);
        EXPECT_EQ(ReportOf([] { EXPECT_EQ(ScDrawableTexture::Create("bad")->GetWidth(), 12); }),
                  "bad.mtl is refused: it is cut short or damaged\n");
        // All the faults use the same name, so anything cached under it must go before the next
        // file can be read.
        ScDrawableTexture::FlushCache();
    }
}

TEST_F(DrawableFiles, ATexturePaletteOfAnotherVersionStopsTheProgram) {
    // A sound file starts with 2142000 (0x0020AF30), so this is one too high. The death check runs
    // the statement in a child process, and the test itself goes on.
    mDisc.Add("new.mtl", BigEndian({2142001, 0, 0}));
    EXPECT_DEATH(ScDrawableTexture::Create("new"), "invalid version number for texture palette");
}

// Numbers are little-endian: 0, 0, 0x80, 0x3E is 0.25f. The second record repeats the first one
// 404 bytes later, so the words at 128 and 144 recur at 532 and 548, and the layer name at 244
// recurs at 648.
TEST_F(DrawableFiles, MaterialsFromLiteralBytes) {
    // A material of two layers at 16, and one of a single layer at 420, whose name fills its field.
    mDisc.Add("m.tng", Sparse(680, {{0, {2}},
                                    {104, {0, 0, 0x80, 0x3F, 0, 0, 0, 0x3F}},
                                    {128, {2}},
                                    {144, {2}},
                                    {176, {0, 0, 0x80, 0x3E, 0, 0, 0, 0xC0}},
                                    {196, {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}},
                                    {236, {0, 0, 0x40, 0x3F, 0, 0, 0, 0, 's', 'k', 'i', 'n'}},
                                    {532, {1}},
                                    {548, {1}},
                                    {644, {5}},
                                    {648, Bytes(32, 'x')}}));
    // The file is found by its base name, but the folder as written, mixed slashes included, is
    // put before the texture names.
    const auto materials = SrLoadMaterialFile("a/b\\m").value();
    ASSERT_EQ(materials.size(), 2);
    ASSERT_EQ(materials[0].layers.size(), 2);
    EXPECT_TRUE(materials[0].animated);
    EXPECT_EQ(materials[0].alpha, 0.5f);

    const StMaterialLayer& first = materials[0].layers[0];
    EXPECT_EQ(first.texture, "a/b\\skin");
    EXPECT_EQ(first.scrollSpeed, (ScPoint2d{0.25f, -2}));
    EXPECT_EQ(first.offset, ScVector(1, 2, 3));
    EXPECT_EQ(first.alpha, 0.75f);
    EXPECT_TRUE(first.hasAlpha && first.additive);

    const StMaterialLayer& last = materials[1].layers.at(0);
    // The name runs from 648 to 680, the end of the file, with no closing zero, so reading has to
    // stop at the field's 32 bytes.
    EXPECT_EQ(last.texture, "a/b\\" + ScHeapString(32, 'x'));
    EXPECT_FALSE(last.hasAlpha || last.additive || materials[1].animated);

    EXPECT_EQ(ScDrawableMaterial::Create("m", 1)->GetNumTextures(), 1);
    // An index past the last material gives a material without textures, not null.
    EXPECT_EQ(ScDrawableMaterial::Create("m", 2)->GetNumTextures(), 0);
}

TEST_F(DrawableFiles, AListHasAlphaByALayersModeOrItsDiffuseColour) {
    const tools::Material opaque = tools::Textured("t");
    mDisc.Add("glass.tng", tools::WriteMaterials({opaque, tools::Textured("t", tools::LayerMode::kTransparent)}));
    mDisc.Add("stone.tng", tools::WriteMaterials({opaque}));
    EXPECT_TRUE(ScDrawableMaterialList::Create("glass")->HasTextureAlpha());

    const auto stone = ScDrawableMaterialList::Create("stone");
    EXPECT_FALSE(stone->HasTextureAlpha());
    ScMultiColor faint;
    faint.Set({255, 255, 255, 250}, SeColorSpace::kFloats255);
    // The answer follows a colour set after loading, so it cannot be worked out once and kept. An
    // alpha of 250 out of 255 is already enough.
    stone->GetTexture(0)->SetDiffuse(0, faint);
    EXPECT_TRUE(stone->HasTextureAlpha());
}

TEST_F(DrawableFiles, ModelsAreSharedByBaseNameAndNeedOnlyTheirGeometry) {
    // This failure must not be remembered, because the same name has to load once the file is
    // there.
    EXPECT_FALSE(ScDrawableModel::Create("a/box"));
    mDisc.Add("box.mdl", tools::WriteModel(tools::Box({1, 1, 1}))).Add("box.mtl", TextureOfWidth(8));
    const auto box = ScDrawableModel::Create("a/box");
    ASSERT_TRUE(box);
    EXPECT_EQ(ScDrawableModel::Create("b/box"), box);
    EXPECT_FALSE(box->GetModelHierarchy() || box->GetBoundingInfo() || box->GetTexture(1));
    EXPECT_EQ(box->GetTexture(0)->GetWidth(), 8);
}

TEST_F(DrawableFiles, ModelsThatBreakTheFormatAreRefused) {
    // Appends the marker with a count of zero as often as asked, then an empty arrays section, so
    // that nothing but the number of sections can be at fault.
    const auto repeated = [](std::vector<std::uint32_t> words, int count, std::uint32_t marker) {
        for (int i = 0; i < count; ++i) words.insert(words.end(), {marker, 0});
        words.insert(words.end(), {kArrays, 0});
        return words;
    };
    const auto load = [&](const std::vector<std::uint32_t>& words) {
        mDisc.Add("m.mdl", BigEndian(words));
        return SrLoadModelFile("m").has_value();
    };
    // These are the largest counts accepted: 24 groups, and 50 lists in a group. One more of
    // either is refused below.
    EXPECT_TRUE(load(repeated({1, 0}, 24, kGroup)));
    EXPECT_TRUE(load(repeated({1, 0, kGroup, 0}, 50, kList)));

    // An array header is kind, element size, count and a zero. In the third case from the end 8
    // bytes cannot hold three floats. In the next, size 0 times a huge count is 0 bytes, so a
    // length check alone would pass it. The last has an unknown kind.
    const std::vector<std::uint32_t> broken[] = {
        repeated({1, 0}, 25, kGroup),
        repeated({1, 0, kGroup, 0}, 51, kList),
        {1, 0, kList, 0, kArrays, 0},                 // a list before any group
        {1, 0, kGroup, 1, 0, 0, kList, 0, 0, 0},      // no end
        {1, 0, kArrays, 1, 0, 12, 2, 0, 0, 0, 0, 0},  // an array past the file
        {1, 0, kArrays, 1, 0, 8, 1, 0, 0, 0, 0, 0},   // elements too small for a position
        {1, 0, kArrays, 1, 0, 0, 0xFFFFFFFF, 0},
        {1, 0, kArrays, 1, 9, 4, 0, 0},
    };
    for (const auto& words : broken) {
        // The pointer difference prints the index of the failing case.
        EXPECT_EQ(ReportOf([&] { EXPECT_FALSE(load(words)) << &words - broken; }),
                  "m.mdl is refused: it is cut short or damaged\n");
    }
    EXPECT_THAT(ReportOf([&] {
                    // Eleven 16-bit bone indexes take 22 bytes, which the six zero words cover, so
                    // the number of bones is the one thing wrong.
                    EXPECT_FALSE(load({1, 0, kGroup, 11, 0, 0, 0, 0, 0, 0, kArrays, 0}));
                }),
                HasSubstr("To many bones in one strip in model m"));
}

TEST_F(DrawableFiles, BoundsFromLiteralBytes) {
    mDisc.Add("b.bbb", Sparse(52, {{24, {0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40}},
                                   {44, {0, 0, 0x80, 0x40, 0, 0, 0xA0, 0x40}}}));
    // The file has z up: the floats 1, 2, 3 at 24 become (1, 3, 2), and 0, 0, 4 at 36 become (0,
    // 4, 0). The radius is the last word, so 51 bytes are one too few.
    const StBoundingInfo bounds = SrLoadBoundsFile("b").value();
    EXPECT_EQ(bounds.centre, ScVector(1, 3, 2));
    EXPECT_EQ(bounds.size, ScVector(0, 4, 0));
    EXPECT_EQ(bounds.radius, 5);

    mDisc.Add("b.bbb", Bytes(51));
    EXPECT_FALSE(SrLoadBoundsFile("b"));
}

TEST_F(DrawableFiles, AHierarchyFromLiteralBytes) {
    // Bones 1 and 2 hang from 0, and 3 from 1. The rest pose is at 32, the inverse bind matrices at 288.
    mDisc.Add("h.bhd", Sparse(544, {{0, {32, 0, 0, 0, 0x20, 1, 0, 0, 18, 0, 0, 0, 22, 0, 0, 0, 4, 2}},
                                    {18, {255, 0, 0, 1}},
                                    {22, {2, 0, 1, 2, 1, 1, 3}},
                                    {100, {0, 0, 0, 0x40}},
                                    {528, {0, 0, 0x40, 0x40}}}));
    const auto hierarchy = ScModelHierarchy::Create("a/h");
    ASSERT_EQ(hierarchy->GetNumBones(), 4);
    // The file holds zeros for bone 0, yet both its matrices come back as default ones.
    EXPECT_EQ(hierarchy->GetBoneMatrix(0), ScFastMatrix());
    EXPECT_EQ(hierarchy->GetInverseBoneMatrix(0), ScFastMatrix());
    // Matrices are stored by columns, 64 bytes each. Bone 1 starts at 32 + 64 = 96, so the 2 at
    // 100 is the second number of its first column.
    EXPECT_EQ(hierarchy->GetBoneMatrix(1).GetColumn(0), ScVector(0, 2, 0));
    EXPECT_EQ(hierarchy->GetInverseBoneMatrix(3).GetTranslation(), ScVector(3, 0, 0));
    EXPECT_THAT(hierarchy->GetChildren(0), ElementsAre(1, 2));
    EXPECT_THAT(hierarchy->GetChildren(1), ElementsAre(3));
    EXPECT_THAT(hierarchy->GetChildren(3), IsEmpty());
    // An index beyond the four bones gives an empty list.
    EXPECT_THAT(hierarchy->GetChildren(20), IsEmpty());

    ScFastMatrix pose[4];
    pose[0][0][0] = 2;
    pose[1].Translate(10, 0, 0);
    pose[2].Translate(0, 5, 0);
    pose[3].Translate(1, 1, 0);
    // Works in place, parents before children. Bone 3 ends at x = 2 * (10 + 1) = 22, as the root's
    // scale acts on both moves.
    hierarchy->RecurseConcatinateParentsToChildren(pose);
    EXPECT_EQ(pose[2].GetTranslation(), ScVector(0, 5, 0));
    EXPECT_EQ(pose[3].GetTranslation(), ScVector(22, 1, 0));

    EXPECT_EQ(ScModelHierarchy::Create("a/h"), hierarchy);
    // Hierarchies are cached by the whole path, unlike textures and models.
    EXPECT_NE(ScModelHierarchy::Create("b/h"), hierarchy);
}

TEST_F(DrawableFiles, ADamagedHierarchyIsNotCachedOrIsSafeToUse) {
    // The parents form a ring, 0 to 2 to 1 to 0, which would never end if it were followed.
    const Bytes file = tools::WriteHierarchy({{.parent = 2}, {.parent = 0}, {.parent = 1}});
    mDisc.Add("h.bhd", std::span(file).first(file.size() - 1));
    EXPECT_FALSE(ScModelHierarchy::Create("h"));
    mDisc.Add("h.bhd", file);
    // The refusal of the cut file was not cached. Bone 0 names bone 2 as its parent, but that link
    // is dropped, which opens the ring.
    EXPECT_THAT(ScModelHierarchy::Create("h")->GetChildren(2), IsEmpty());

    for (const Bytes& copy : DamagedCopies(file)) {
        ScModelHierarchy::FlushCache();
        mDisc.Add("h.bhd", copy);
        if (const auto hierarchy = ScModelHierarchy::Create("h")) {
            EXPECT_EQ(copy.size(), file.size());
            // The size comes from the loaded hierarchy, since damage may have changed the number
            // of bones.
            std::vector<ScFastMatrix> pose(hierarchy->GetNumBones());
            hierarchy->RecurseConcatinateParentsToChildren(pose);
        }
    }
}

}  // namespace
