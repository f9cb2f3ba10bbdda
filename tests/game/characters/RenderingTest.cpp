// Characters on the screen: their lights, sub-models and shadows.
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/rendering/GfCharacterShadow.h"
#include "game/characters/rendering/GfModelSwitcher.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/cameras/GfViewPort.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Picture.h"
#include "tools/characters/SubModelsWriter.h"
#include "tools/graphics/ModelFiles.h"
#include "tools/tables/SlbWriter.h"

namespace {

using enum GeCharacterFlag;

constexpr ScPoint3d kChest{0, 120, 25};  // on the front of a fighter at the origin

// Upright, and facing ahead.
tools::Mesh Pane(float width, float height) {
    // A quad lies flat, with y as its normal. This turns y to the world's z and z to -y, so the
    // pane faces +z, where BootScene puts its default camera. It is a rotation and not a
    // mirroring, since x × y still gives z.
    return Transformed(tools::Quad(width, height), {.y = {0, 0, 1}, .z = {0, -1, 0}});
}

// A test first changes the fighter, prop, arena or disc, then calls BootScene, adds lights and
// characters, and lets them settle. Only after that does it read colours, at points of the world
// rather than at pixels, so a test need not know the size of the picture.
class CharacterPictures : public WorldTest {
protected:
    void BootScene(const ScPoint3d& eye = {0, 90, 900}, const ScPoint3d& target = {0, 90, 0}) {
        // The display has to be chosen before BootWorld, which starts the game with these options.
        mOptions.display = platform::Display::kOffscreen;
        BootWorld();
        GcGame::sMainCamera->SetCameraPosition(eye);
        GcGame::sMainCamera->SetTargetPosition(target);
    }

    void PutModel(const std::string& name, const tools::Mesh& mesh, tools::Color color,
                  tools::LayerMode mode = tools::LayerMode::kOpaque) {
        mDisc.Add(TexturedModel(name, mesh, tools::Image(8, 8, color), mode));
    }

    void PutFighterShadow() {
        PutModel("heros", WithBone(tools::Box({50, 50, 180}), GrBoneIndex(GeBone::kPelvis)), tools::kBlack);
    }

    // The light has its full reach from the last two attenuation values: a reach of 300 gives 150
    // and 300. The returned handle lets a caller change the light later, as the shadow test does
    // with the intensity.
    static std::uint32_t AddLight(GeLightType type, const ScVector& posDir, StRGBABytes color, float reach = 1e5f) {
        const std::uint32_t light = GcLightDirector::CreateLight(static_cast<std::uint32_t>(type));
        GcLightDirector::SetPosDir(light, posDir);
        GcLightDirector::SetAttenuation(light, 0, 0, reach / 2, reach);
        GcLightDirector::SetIntensity(light, 1);
        GcLightDirector::SetColor(light, color.red, color.green, color.blue);
        return light;
    }
    // The light travels along -z and so meets surfaces that face the default camera head on. They
    // show their texture's colour unchanged, such as 255 of red on a fighter's chest.
    static void AddHeadlight() { AddLight(GeLightType::kDirectional, {0, 0, -5}, {255, 255, 255}); }

    // Where a point of the world is in the picture.
    static std::pair<int, int> Project(const ScPoint3d& point) {
        // WorldToScreen leaves its result in the view itself, so it has to be read before another
        // point is projected.
        GcViewPort& view = *GcGame::GetMainView();
        view.WorldToScreen(point);
        return {static_cast<int>(view.mScreenPoint.x), static_cast<int>(view.mScreenPoint.y)};
    }
    static Rgb ColorAt(const ScPoint3d& point) {
        const auto [x, y] = Project(point);
        return Picture().At(x, y);
    }
    static testing::AssertionResult Shows(const ScPoint3d& point, Rgb color) {
        const auto [x, y] = Project(point);
        return Picture().Shows(x, y, color);
    }

    // On a floor whose light is even along z.
    static bool IsShaded(const ScPoint3d& point) {
        // The reference point lies 150 further along z and must itself be out of any shadow, or
        // the comparison means nothing.
        const int lit = ColorAt(point + ScVector(0, 0, 150)).red;
        const int here = ColorAt(point).red;
        EXPECT_GT(lit, 100);
        // Only full light or half of it is accepted. With 200 beside it, a point may show about
        // 200 or about 100; two shadows that added up would give 50 and fail here, not just count
        // as shaded.
        EXPECT_TRUE(std::abs(here - lit) <= 4 || std::abs(here - lit / 2) <= 4) << here << " beside " << lit;
        return here < lit * 3 / 4;
    }
};

// The front faces +z and takes the z part of the light's direction, the top takes the y part. The
// black points above the head and beside the body show that the figure stands and does not lie.
TEST_F(CharacterPictures, FightersAndPropsStandUprightInTheDefaultLightAndFollowTheirPose) {
    mFighter.animations[kPunchMove] = PelvisMotion({0, 0, 120}, 60);
    BootScene();
    AddFighter(1);
    AddFighter(2, {-150, 0, 0});
    AddProp({150, 0, 0});
    Settle();

    // 255 × 0.3 / |(0.2, -1, -0.3)|
    constexpr Rgb kFront{72, 0, 0};
    EXPECT_TRUE(Shows({0, 10, 25}, kFront));
    EXPECT_TRUE(Shows({0, 170, 25}, kFront));
    EXPECT_TRUE(Shows({0, 195, 25}, kBlack));
    EXPECT_TRUE(Shows({45, 90, 25}, kBlack));
    EXPECT_TRUE(Shows({150, 30, 30}, {0, 72, 0}));
    // This is the top face: 255 × 1 / 1.063 = 240.
    EXPECT_TRUE(Shows({150, 60, 0}, {0, 240, 0}));

    Tap(1, "A");
    RunFrames(30);
    // A height of 220 is above the head at rest, where 195 was black, so red here means that the
    // pelvis has carried the body up. The second fighter has the same moves but was not told to
    // punch, and must stay down.
    EXPECT_TRUE(Shows({0, 220, 25}, kFront));
    EXPECT_TRUE(Shows({-150, 220, 25}, kBlack));
}

TEST_F(CharacterPictures, ARedPointLightTintsOnlyTheFighterNearIt) {
    mFighter.color = tools::kWhite;
    BootScene();
    AddLight(GeLightType::kDirectional, {0, 0, -1}, {100, 100, 100});
    // The chest of the first fighter is 125 from this light, within the 150 of half its reach. The
    // second fighter is some 400 away, beyond the 300 where it ends.
    AddLight(GeLightType::kPoint, {-200, 120, 150}, {255, 0, 0}, 300);
    AddFighter(1, {-200, 0, 0});
    AddFighter(2, {200, 0, 0});
    Settle();

    const Rgb near = ColorAt(kChest - ScVector(200, 0, 0));
    EXPECT_GT(near.red, 130);
    // The point light has no green, so green stays at what the directional light alone gives.
    EXPECT_NEAR(near.green, 100, Picture::kRoundingError);
    EXPECT_TRUE(Shows(kChest + ScVector(200, 0, 0), {100, 100, 100}));
}

TEST_F(CharacterPictures, ADarkFloorDimsThoseOnItAndSceneryHasNoDirectionalLight) {
    // A constant of 51 out of 255 is the 0.2 that the light value moves to below.
    mArena.volumes.polygons[0].surface = {{.layer = GeSurfaceLayer::kLight, .constant = 51}};
    BootScene();
    AddLight(GeLightType::kDirectional, {0, 0, -1}, {200, 200, 200});
    GcCharacter& hero = AddFighter(1);
    GcCharacter& prop = AddProp({150, 0, 0});
    Settle();
    EXPECT_TRUE(Shows({150, 30, 30}, {0, 200, 0}));

    // A hundredth of the way from 0.5 to 0.2 in each frame.
    hero.mLightValue = 0.5f;
    // Nothing but the name changes, and with it the prop loses the directional light that gave it
    // 200 above.
    prop.mName = "mark";
    RunFrames(20);
    // After 20 frames the value is 0.2 + 0.3 × 0.99^20 = 0.445. A value of 0.5 leaves the light as
    // it is, so the chest shows 200 × 0.445 / 0.5 = 178.
    EXPECT_TRUE(Shows(kChest, {178, 0, 0}));
    EXPECT_TRUE(Shows({150, 30, 30}, {0, 255, 0})) << "without any, it shows its texture as it is";
}

TEST_F(CharacterPictures, SeeThroughPropsBlendOverFightersAndAFadedFighterVanishes) {
    // The prop's own mesh is emptied because its model is put on the disc by hand, in a
    // see-through layer.
    mProp.mesh = {};
    PutModel("crat0", Pane(60, 300), {0, 255, 0, 128}, tools::LayerMode::kTransparent);
    BootScene();
    AddHeadlight();
    AddProp({0, 0, 200});
    GcCharacter& hero = AddFighter(1);
    Settle();
    // An alpha of 128 / 255 takes 128 from the green pane and leaves 127 of the red behind it.
    EXPECT_TRUE(Shows({0, 90, 0}, {127, 128, 0}));

    hero.mTransparency = 0.9f;
    RunFrames();
    // At a transparency of 0.9, a fighter that was merely blended would still leave about 13 of
    // red behind the pane. None is expected, so it is not drawn at all.
    EXPECT_TRUE(Shows({0, 90, 0}, {0, 128, 0}));
}

TEST_F(CharacterPictures, SeeThroughPropsAreDrawnFarthestFirstAlsoWhilePaused) {
    mProp.mesh = {};
    PutModel("crat0", Pane(400, 400), {0, 255, 0, 128}, tools::LayerMode::kTransparent);
    TestCharacter blue = TestProp();
    blue.id = ScIdentifier("blue");
    blue.mesh = {};
    Put(blue);
    PutModel("blue0", Pane(800, 800), {0, 0, 255, 128}, tools::LayerMode::kTransparent);
    BootScene();
    AddHeadlight();
    AddProp({0, 0, 200});  // shown first, though nearer
    Spawn(blue.id, ScIdentifier("blu1"), false, {0, 0, -200});
    Settle();

    // Drawn far first, the nearer green pane lies over the blue one; in the other order, blue would lie over green.
    const auto isBlendedFarFirst = [] {
        const Rgb color = ColorAt({0, 60, 200});
        // Far first gives a green of 128 and a blue of 64, the other order the reverse. The check
        // on blue makes sure that both panes are in the picture, as green alone would pass the
        // comparison.
        EXPECT_GT(color.blue, 40);
        return color.green > color.blue;
    };
    EXPECT_TRUE(isBlendedFarFirst());
    GcGame::SetPause(true);
    RunFrames(2);
    ASSERT_TRUE(GcGame::GetPause());
    EXPECT_TRUE(isBlendedFarFirst()) << "though nothing was processed in this frame";
}

TEST_F(CharacterPictures, SubModelsRideOnTheirBonesWhileShown) {
    constexpr ScIdentifier kSword("swrd"), kHat("hatt"), kStray("stry"), kMissing("miss");
    // One row has no model on the disc and another names a bone that is not the skeleton's. The
    // sword is hidden at the start and the hat is shown.
    mDisc.Add("hero_models.slb", tools::WriteSubModels({{kMissing, GrBoneIdentifier(GeBone::kHead)},
                                                        {kSword, GrBoneIdentifier(GeBone::kRightHand), false},
                                                        {kHat, GrBoneIdentifier(GeBone::kHead)},
                                                        {kStray, SrHashString("Tail")}}));
    PutModel("swrd", Pane(200, 20), {0, 0, 255, 128}, tools::LayerMode::kTransparent);
    PutModel("hatt", tools::Box({20, 100, 100}), {0, 255, 0});
    // Were it drawn, this white box would be big enough to cover the points that are checked
    // below.
    PutModel("stry", tools::Box({500, 500, 500}), tools::kWhite);
    BootScene();
    AddHeadlight();
    GcModelSwitcher& switcher = *AddFighter(1).mModelSwitcher;
    Settle();
    // This point lies beside the body, so only the hat can colour it.
    constexpr ScPoint3d kBrim{40, 160, 50};
    EXPECT_TRUE(Shows(kBrim, {0, 255, 0}));
    EXPECT_TRUE(Shows(kChest, {255, 0, 0}));

    switcher.Show(kSword);
    switcher.Hide(kHat);
    // Calls for a sub-model without a model, or for a name that is not in the table, must pass
    // without effect.
    switcher.Show(kMissing);
    switcher.SwapTextures(kMissing, 0, 1);
    switcher.Hide(ScIdentifier("none"));
    RunFrames();
    EXPECT_TRUE(Shows(kBrim, kBlack));
    // The sword's pane is blended over the red body here, and over the black background at x = 80.
    EXPECT_TRUE(Shows({0, 120, 50}, {127, 0, 128}));
    EXPECT_TRUE(Shows({80, 120, 50}, {0, 0, 128}));
}

TEST_F(CharacterPictures, TheReflectiveOverlayIsBlendedOverTheBody) {
    mDisc.Add("cratr.mtl", tools::WriteTexture({8, 8, {0, 0, 255}}));
    // The overlay is a second model, named after the prop's with an r at the end. Its alpha of 0.5
    // mixes blue evenly with the green below it.
    mDisc.Add(ModelFiles("cratr", mProp.mesh, {{.layers = {{.texture = "cratr", .alpha = 0.5f}}}}));
    BootScene();
    AddHeadlight();
    AddProp({});
    AddProp({150, 0, 0});
    Settle();
    EXPECT_TRUE(Shows({0, 30, 30}, {0, 128, 127}));
    EXPECT_TRUE(Shows({150, 30, 30}, {0, 128, 127}));
}

TEST_F(CharacterPictures, ShadowsAreHalfDarkEndAtThePlatformsEdgeAndDoNotAddUp) {
    PutFighterShadow();

    // A table by hand, with one sub-model that is shown from the start.
    tools::SlbWriter row;
    // The 1 at offset 16 is what shows the sub-model from the start; the bone follows at offset 20
    // as the hash of its name.
    row.FixedText("pole", 4).Zeros(12).U8(1).Zeros(3).U32(SrHashString("Bip01_L_Foot"));
    mDisc.Add("hero_models.slb", tools::SlbWriter().Zeros(4).U32(1).Pointer(row).Zeros(4).Finish());
    PutModel("pole", tools::Box({1, 1, 1}), tools::kWhite);
    // The model itself is tiny, while its shadow model is a flat plate set off to the side, so the
    // shade near x = -98 can only come from this one.
    PutModel("poles", tools::Transformed(tools::Box({20, 20, 2}), tools::Translation({-110, 0, 2})), tools::kBlack);
    mArena.mesh = tools::Quad(500, 500);
    mProp.mesh = tools::Quad(2000, 2000);
    // Without volumes the lower ground is only a picture and nobody can stand on it.
    mProp.volumes = {};
    BootScene({100, 1500, 300}, {100, 0, 0});
    AddLight(GeLightType::kPoint, {-3000, 3000, 0}, {255, 255, 255});

    // The ground below the platform is drawn before it.
    AddProp({0, -1, 0});
    GcCharacterDirector::Hide(mArena.id);
    GcCharacterDirector::Show(mArena.id);
    Arena().mFlags.Set({kReceivesShadows, kMasksShadows});

    // Their shadows reach from x = -25 to 205, and from 75 to 305.
    AddFighter(1);
    AddFighter(2, {100, 0, 0});
    Settle();
    EXPECT_FALSE(IsShaded({-50, 0, 0}));
    EXPECT_TRUE(IsShaded({50, 0, 0}));
    // Both shadows cover this point, which must still be half as bright and no darker.
    EXPECT_TRUE(IsShaded({165, 0, 0}));
    EXPECT_TRUE(IsShaded({235, 0, 0}));
    // The second shadow would reach 305, but the platform is 500 wide and ends at 250. The ground
    // below it stays lit.
    EXPECT_FALSE(IsShaded({270, 0, 0}));
    EXPECT_TRUE(IsShaded({-98, 0, 0})) << "by the sub-model";

    GcCharacterDirector::mNumHumans = 5;
    RunFrames();
    EXPECT_FALSE(IsShaded({50, 0, 0}));
}

TEST_F(CharacterPictures, TheShadowOfAFormerStrongestLightStaysForASecond) {
    PutFighterShadow();
    BootScene({0, 1500, 300}, {});
    GcLightDirector::SetIntensity(AddLight(GeLightType::kPoint, {-3000, 3000, 0}, {255, 255, 255}), 0.5f);
    Arena().mFlags.Set({kReceivesShadows, kMasksShadows});
    AddFighter(1);
    Settle();
    constexpr ScPoint3d kLeft{-120, 0, 0}, kRight{120, 0, 0};
    EXPECT_FALSE(IsShaded(kLeft));
    EXPECT_TRUE(IsShaded(kRight));

    AddLight(GeLightType::kDirectional, {-1, 1, 0}, {255, 255, 255});  // from below, which counts as from above
    // The new light is the stronger one and throws the shadow to the left. After 55 frames both
    // shadows are there, each at full darkness; after 65 the old one is gone, which puts its end
    // at about 60 frames, or one second.
    RunFrames(55);
    EXPECT_TRUE(IsShaded(kLeft));
    EXPECT_TRUE(IsShaded(kRight));
    RunFrames(10);
    EXPECT_TRUE(IsShaded(kLeft));
    EXPECT_FALSE(IsShaded(kRight));
}

using CircleShadow = WorldTest;

TEST_F(CircleShadow, ChangesWithHeightUpToItsLimits) {
    BootWorld();
    GcCharacter& hero = AddFighter(1);
    Settle();
    GcCharacterShadow& shadow = *hero.mShadow;
    const auto expectAt = [&](float height, float radius, std::uint32_t transparency) {
        hero.MoveToPosition({0, height, 0});
        // Processing the shadow directly, without running a frame, keeps the hero from falling
        // before the values are read.
        shadow.Process(0, 0, nullptr);
        EXPECT_NEAR(shadow.mRadius, radius, 0.01f) << height;
        EXPECT_EQ(shadow.mTransparency, transparency) << height;
    };
    expectAt(101, 70.2f, 40);
    expectAt(700, 100, 255);
    shadow.mCircle = {.baseRadius = 80, .limitRadius = 40, .baseTransparency = 200, .limitTransparency = 100};
    // The radius changes by 0.2 and the transparency by 0.4 for each unit of height: 80 - 20.2 =
    // 59.8, and 200 - 40.4 = 159.6, which is cut to 159.
    expectAt(101, 59.8f, 159);
    // Unlimited, these would be 80 - 60 = 20 and 200 - 120 = 80, both past their limits.
    expectAt(300, 40, 100);
    GcCharacterDirector::mNumHumans = 5;
    // With this many humans neither the height nor the circle's settings count any more.
    expectAt(300, 100, 0x80);
}

}  // namespace
