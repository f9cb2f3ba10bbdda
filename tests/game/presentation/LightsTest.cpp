/*
 * Creates lights by call and from tables and checks which slot each gets, how it fades, follows a
 * bone or goes, and which four are chosen for the arena or a character. AddLight writes a number
 * into a light's green channel and NumbersOf reads it back, so a choice can be compared as a short
 * list of numbers, strongest first. The director's state is static and is reached both from script
 * and from C++. Slots 0 and 1 are for directional lights and point lights start at 2, so the
 * literal 2 in several scripts means the first point light.
 */
#include "game/characters/director/GfCharacterDirector.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Picture.h"
#include "tools/tables/LightsTable.h"

namespace {

using Director = GcLightDirector;
using Numbers = std::vector<int>;

constexpr std::uint32_t kPoint = 1;
constexpr std::uint32_t kDirectional = 2;
// Stands for an empty place in a list of four. A green value is never negative, so the two cannot
// be confused.
constexpr int kNull = -1;

// The tests tell lights apart by the green in their colour.
std::uint32_t AddLight(int number, std::uint32_t type, float intensity, const ScPoint3d& position = {}) {
    const std::uint32_t light = Director::CreateLight(type);
    Director::SetColor(light, 255, static_cast<std::uint8_t>(number), 0);
    Director::SetIntensity(light, intensity);
    Director::SetPosDir(light, position);
    Director::SetAttenuation(light, 0, 0, 100, 500);
    return light;
}

Numbers NumbersOf(const GcReturnLights& lights) {
    Numbers numbers;
    for (const GcLightRecord* light : lights) numbers.push_back(light ? light->mColor.green : kNull);
    return numbers;
}

using Lights = WorldTest;

TEST_F(Lights, SlotsAreHandedOutInTurnUntilNoneIsLeft) {
    Boot();
    const auto create = [this](int type) { return Eval("GcLightDirector::CreateLight(" + std::to_string(type) + ")"); };
    // The values in a braced list are worked out from left to right, so the slots come in this
    // order. Bit 0x10 does not change the kind: 0x12 is a second directional light, and a third
    // gets -1. The unknown type 7 gets slot 0 even though it is taken.
    EXPECT_EQ((ScriptValues{create(2), create(0x12), create(2), create(1), create(1), create(1), create(7)}),
              (ScriptValues{0, 1, -1, 2, 3, 4, 0}));
    // Slots run from 0 to 199, so 200 and -1 are outside and must be ignored.
    Execute(
        "GcLightDirector::RemoveLight(3); GcLightDirector::RemoveLight(200); GcLightDirector::SetColor(-1, 1, 2, 3);");
    // The search goes on from the last slot given out, so the freed slot 3 is not used until the
    // rest up to 199 are full.
    for (std::uint32_t light = 5; light < 200; ++light) ASSERT_EQ(Director::CreateLight(kPoint), light);
    EXPECT_EQ((ScriptValues{create(1), create(1)}), (ScriptValues{3, -1}));

    Execute("GcLightDirector::RemoveAllLights();");
    EXPECT_EQ((ScriptValues{create(2), create(1)}), (ScriptValues{0, 2}));
}

TEST_F(Lights, ATableAnswersFromTheFirstRowWithAnIdAndOtherwiseWithZero) {
    const tools::Bytes file{0,    0,    0, 1, 0,    0,    0, 8, 'l',  'a',  'm', 'p', 0x3F, 0x80, 0,   0,
                            0x40, 0,    0, 0, 0x40, 0x40, 0, 0, 0x40, 0x80, 0,   0,   0x40, 0xA0, 0,   0,
                            0x40, 0xC0, 0, 0, 0x40, 0xE0, 0, 0, 0x41, 0,    0,   0,   9,    10,   255, 0x11};
    const tools::Light lamp{ScIdentifier("lamp"), GeLightType::kPoint, true, {1, 2, 3}, {9, 10, 255}, 8, 4, 5, 6, 7};
    const tools::Bytes written = tools::WriteLightsTable({lamp});
    // The other tests depend on this writer, so its first 48 bytes are compared with a row spelled
    // out by hand.
    EXPECT_EQ(tools::Bytes(written.begin(), written.begin() + 48), file);

    // The second row has the same id and default values. If it were the one found, the answers
    // below would differ.
    mDisc.Add("lights.slb", tools::WriteLightsTable({lamp, {.id = lamp.id}}));
    BootScript(R"(entry Ask(name, id) {
        var file: GcLightsFile = GcLightsFile::Create(name);
        return [file.IsNULL(), file.LightIDExist(id), file.GetPosDirX(id), file.GetPosDirY(id), file.GetPosDirZ(id),
                file.GetNearAttenStart(id), file.GetNearAttenEnd(id), file.GetFarAttenStart(id), file.GetFarAttenEnd(id),
                file.GetIntensity(id), file.GetRed(id), file.GetGreen(id), file.GetBlue(id), file.GetType(id)];
    })");
    // The script gets the existence of an id as a float, 1.0. The type 17 is point, 1, plus the
    // bit 0x10 for characters only.
    EXPECT_EQ(Call("Ask", "lights.slb", lamp.id).Elements(),
              (ScriptValues{0, 1.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9, 10, 255, 17}));
    ScriptValues zeros{0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0, 0};
    EXPECT_EQ(Call("Ask", "lights.slb", 5).Elements(), zeros);
    // With no file IsNULL answers 1, and the other calls still give zeros of the same kinds.
    zeros[0] = 1;
    EXPECT_EQ(Call("Ask", "missing.slb", lamp.id).Elements(), zeros);
}

TEST_F(Lights, ATableReplacesOnlyTheLastTablesLightsAndTheArenaGetsTheBrightest) {
    mDisc.Add("first.slb", tools::WriteLightsTable({{.type = GeLightType::kDirectional, .color{255, 1}},
                                                    {.charactersOnly = true, .color{255, 2}},
                                                    {.color{100, 3}},
                                                    {.posDir{1e6f, 0, 0}, .color{100, 4}, .intensity = 2}}));
    mDisc.Add("crowded.slb", tools::WriteLightsTable(std::vector<tools::Light>(300, {.color{10, 6}})));
    Boot();
    AddLight(5, kPoint, 0.5f);
    Execute(R"(GcLightDirector::LoadLights("first.slb"); GcLightDirector::LoadLights("missing.slb");)");
    // Strength is intensity times colour: 2 × 100, 0.5 × 255 and 1 × 100 put 4 before 5 before 3.
    // Distance plays no part, as light 4 is a million away. The directional light and the one for
    // characters only are left out, and the missing table has removed nothing.
    EXPECT_EQ(NumbersOf(Director::GetArenaLights()), (Numbers{4, 5, 3, kNull}));
    Execute(R"(GcLightDirector::LoadLights("crowded.slb");)");
    // The new table has more rows than there are slots, and the surplus is dropped. Light 5 was
    // made by hand, so it outlives the change of table.
    EXPECT_EQ(NumbersOf(Director::GetArenaLights()), (Numbers{5, 6, 6, 6}));
}

TEST_F(Lights, AFadeCoversAShareOfWhatIsLeftAndEndsOnlyIfShorterThanAFrame) {
    BootScript("entry Setup() { GcGame::SetFixedFrameRate(16); }");
    AddLight(0, kPoint, 1);
    const GcLightRecord& light = *Director::GetArenaLights()[0];
    RunFrames();
    // At 16 frames a second a frame is 0.0625 s, half of 0.125. Green is cut to its low byte, 101.
    Execute("GcLightDirector::SetTarget(2, 0.125, 55, 256 + 101, 0, 100, 3);");
    RunFrames(2);
    // Each frame covers half of what is left, and the time is not counted down: red goes 255, 155,
    // 105, green 0, 50, 75, the far end 500, 300, 200 and the intensity 1, 2, 2.5. Such a fade
    // comes nearer without arriving.
    EXPECT_EQ(light.mColor, (StRGBABytes{105, 75, 0}));
    EXPECT_FLOAT_EQ(light.mFarAttenEnd, 200);
    EXPECT_FLOAT_EQ(light.mBrightness, 2.5f * 105 / 255);

    // A time of 0.05 is shorter than a frame, so the next frame that is not paused goes straight
    // to the target.
    Execute("GcLightDirector::SetTarget(2, 0.05, 0, 0, 51, 100, 5); GcGame::SetPause(1);");
    RunFrames();
    EXPECT_EQ(light.mColor.red, 105);
    Execute("GcGame::SetPause(0);");
    RunFrames();
    EXPECT_EQ(light.mColor, (StRGBABytes{0, 0, 51}));
    // The strongest channel counts, here blue: 5 × 51 / 255 = 1.
    EXPECT_FLOAT_EQ(light.mBrightness, 1);
}

TEST_F(Lights, ACharacterGetsTheStrongestWhereItStandsButInACrowdOnlyTheDirectional) {
    BootWorld();
    const GcCharacter& character = AddFighter(1, {1000, 0, 0});
    AddLight(1, kDirectional, 0.7f);
    AddLight(2, kPoint, 9, {500, 0, 0});                               // just out of reach
    AddLight(3, kPoint, 1, {1000, 300, 0});                            // two thirds
    AddLight(4, kPoint | kLightForCharactersOnly, 1.3f, {900, 0, 0});  // half
    // The strengths lie close together, 0.7, about 0.67 and 1.3 / 2 = 0.65, so a small change in
    // how they are weighed would alter the order.
    EXPECT_EQ(NumbersOf(Director::GetCharacterLights(character)), (Numbers{1, 3, 4, kNull}));

    // Removing a light that was never counted must not hide one that was.
    Director::RemoveLight(0);
    Director::RemoveLight(Director::CreateLight(7));
    AddLight(1, kDirectional, 0.1f);
    AddLight(5, kPoint, 2, {1000, 0, 0});
    AddLight(6, kPoint, 2, {1000, 0, 0});
    // Lights 5 and 6 are equally strong and keep the order of their slots. Only four fit, so the
    // weak directional light drops out.
    EXPECT_EQ(NumbersOf(Director::GetCharacterLights(character)), (Numbers{5, 6, 3, 4}));

    // Four more make five characters, which counts as a crowd.
    for (std::uint32_t id = 2; id <= 5; ++id) Spawn(mFighter.id, ScIdentifier(id), true, kZeroPoint3d);
    EXPECT_EQ(NumbersOf(Director::GetCharacterLights(character)), (Numbers{1, kNull, kNull, kNull}));
}

TEST_F(Lights, ALightThatGoesLowersOnlyTheCountThatItRaised) {
    BootWorld();
    const GcCharacter& character = AddFighter(1, {1000, 0, 0});
    const auto strongest = [&] { return NumbersOf(Director::GetCharacterLights(character)); };

    // One of unknown type in slot 0 sends the directional light to slot 1.
    Director::CreateLight(7);
    AddLight(1, kDirectional, 0.5f);
    Director::RemoveLight(0);
    EXPECT_EQ(strongest(), (Numbers{1, kNull, kNull, kNull}));

    // Or it takes the directional light's place.
    Director::RemoveAllLights();
    AddLight(2, kDirectional, 0.5f);
    Director::RemoveLight(Director::CreateLight(7));
    AddLight(3, kPoint, 1, {1000, 0, 0});
    // Light 2 is gone because its slot was taken over, and the emptied slot must not give an entry
    // of its own.
    EXPECT_EQ(strongest(), (Numbers{3, kNull, kNull, kNull}));

    // One of no type at all leaves slot 0 empty.
    Director::RemoveAllLights();
    AddLight(4, kDirectional, 0.5f);
    Director::CreateLight(0);
    AddLight(5, kPoint, 1, {1000, 0, 0});
    EXPECT_EQ(strongest(), (Numbers{5, kNull, kNull, kNull}));
}

TEST_F(Lights, AnAttachedLightFollowsItsBoneUntilTheCharacterIsRemoved) {
    // The script names slot 2, so the light added next has to be the first point light.
    BootWorld("entry Attach(character, bone) { GcLightDirector::AttachToCharacter(2, character, bone, 0, 0, 0); }");
    AddLight(0, kPoint, 1);
    const GcLightRecord& light = *Director::GetArenaLights()[0];
    GcCharacter& hero = AddFighter(1);
    Call("Attach", &hero, GrBoneIdentifier(GeBone::kHead));
    hero.MoveToPosition({200, 0, 0});
    Settle();
    // The offset is zero, so the light sits at the head itself, 160 above the feet.
    EXPECT_TRUE(Near(light.mPosDir, {200, 160, 0}, 0.1f));

    GcCharacterDirector::Remove(hero.GetID());
    RunFrames();
    // With the character gone the light stays where it last was.
    EXPECT_TRUE(Near(light.mPosDir, {200, 160, 0}, 0.1f));
}

TEST_F(Lights, ARedPointLightTintsOnlyTheFighterNearIt) {
    mOptions.display = platform::Display::kOffscreen;
    // A white body shows the colour of the light that falls on it.
    mFighter.color = tools::kWhite;
    // The red light stands 150 in front of the first fighter, within its full range of 300. The
    // second is over 500 away, beyond the end at 400, and gets only the grey light.
    mDisc.Add("lights.slb", tools::WriteLightsTable({
                                {.type = GeLightType::kDirectional, .posDir{0, 0, -1}, .color{100, 100, 100}},
                                {.posDir{-250, 90, 150}, .color{255, 0, 0}, .farStart = 300, .farEnd = 400},
                            }));
    BootWorld(R"(entry Setup() { GcLightDirector::LoadLights("lights.slb"); })");
    AddFighter(1, {-250, 0, 0});
    AddFighter(2, {250, 0, 0});
    GcGame::sMainCamera->SetCameraPosition({0, 90, 1000});
    GcGame::sMainCamera->SetTargetPosition({0, 90, 0});
    Settle();

    const Picture picture;
    // The two points lie 195 to the left and right of the middle, one on each fighter.
    const Rgb near = picture.At(125, 240);
    const Rgb far = picture.At(515, 240);
    EXPECT_GT(near.red, near.green + 30);
    // Without this, two black values would pass as equal.
    EXPECT_GT(far.green, 20);
    EXPECT_EQ(far.red, far.green);
}

}  // namespace
