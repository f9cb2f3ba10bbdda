// The boss's set piece, through the main loop: a boss, its row of arches and its wall, and a player to fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/foundation/audio/SfMultiStream.h"
#include "engine/foundation/input/SfAIController.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/characters/director/GfCharacterGroup.h"
#include "game/combat/ai/GfCharacterAI.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/effects/emitters/Gf3DStreamEmitter.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"
#include "platform/audio/Speakers.h"
#include "tests/game/support/WorldTest.h"
#include "tests/support/Sound.h"
#include "tools/archive/UfsWriter.h"
#include "tools/graphics/ModelFiles.h"

namespace {

// An object's id is its name with the zero that ends it.
const ScIdentifier kArchIDs[] = {
    ScIdentifier("l01\0"), ScIdentifier("l02\0"), ScIdentifier("l03\0"), ScIdentifier("l04\0"), ScIdentifier("l05\0"),
    ScIdentifier("l06\0"), ScIdentifier("l07\0"), ScIdentifier("l08\0"), ScIdentifier("l09\0"), ScIdentifier("l10\0")};
constexpr ScIdentifier kWallID("z02\0");
constexpr std::size_t kNumArches = std::size(kArchIDs);

constexpr ScIdentifier kBossIdle("z017");
constexpr ScIdentifier kStepMove("z910");
constexpr ScIdentifier kStrideMove("z909");

constexpr ScIdentifier kBossID("boss");
constexpr ScIdentifier kArchCharacter("arch");
constexpr ScIdentifier kWallCharacter("wall");

// Along x, from the boss's start.
constexpr float kBossStartX = -900;
constexpr float kFirstArchX = -700;
constexpr float kArchSpacing = 160;
float ArchX(std::size_t index) { return kFirstArchX + kArchSpacing * static_cast<float>(index); }

// Both sounds at once are louder than either: 8000 and 6000 make 10000 as the root of their squares' sum.
constexpr float kBreakAmplitude = 8000, kCrumbleAmplitude = 6000;
constexpr float kCentre = 0.707f;
constexpr float kBothLoudness = 10000 / 1.41421356f * kCentre;
constexpr float kRunSpeed = 400;                // as the test fighter's move data have it
constexpr float kRunDistance = kRunSpeed / 30;  // two frames: the boss and the player each think in every other

// Down, it lies on for as long as the test wants; long enough that its progress exceeds 0.95.
constexpr int kDownFrames = 40;

// A stride steps out, strides and steps in; its attacks are presses that start nothing.
TestCharacter BossCharacter() {
    using enum GeMoveType;
    constexpr ScFlags<GeMoveFlag> kSteered(GeMoveFlag::kStickMoves, GeMoveFlag::kStickTurns);
    TestCharacter boss = TestFighter();
    boss.id = kBossID;
    const tools::MoveTransition setOff{GeKeyAction::kRun, kStepMove};
    const tools::MoveTransition stop{GeKeyAction::kWalk, kBossIdle, GeButtonState::kReleased};
    boss.moves = {{.id = kBossIdle, .followUp = kBossIdle, .type = kIdle, .transitions = {setOff}},
                  {.id = kStepMove, .followUp = kStrideMove, .type = kRun, .flags = kSteered, .transitions = {stop}},
                  {.id = kStrideMove, .followUp = kStepMove, .type = kRun, .flags = kSteered},
                  {.id = kBossDownMove, .followUp = kBossDownMove}};
    boss.animations[kBossDownMove] = PelvisMotion({0, 0, 0}, kDownFrames);
    boss.events.clear();
    return boss;
}

TestCharacter Piece(ScIdentifier id) { return {.id = id, .mesh = tools::Box({40, 40, 200}), .color = {90, 60, 30}}; }

tools::Bytes Tone(float hertz, float amplitude) {
    constexpr std::uint32_t kRate = 32000;
    return DspTone(hertz, kRate / 4, kRate, amplitude);
}

class Boss : public WorldTest {
protected:
    void Start(const ScPoint3d& player = {-500, 0, 300}) {
        const tools::Image kPaint(4, 4, tools::kWhite);
        Put(BossCharacter());
        Put(Piece(kArchCharacter));
        Put(Piece(kWallCharacter));
        for (const auto& [name, bytes] : tools::TexturedModel("Models/drfs/drfs", tools::Box({20, 20, 20}), kPaint)) {
            mDisc.Add(name, bytes);
        }
        for (const auto& [name, bytes] : tools::MaterialFiles("Models/drfs/bt0_gnrl_drfs", kPaint))
            mDisc.Add(name, bytes);
        mDisc.AddLoose("A.SFX", tools::UfsWriter()
                                    .Add("bax_towr_towerbreak.dsp", Tone(300, kBreakAmplitude))
                                    .Add("bax_towr_towercrumble.dsp", Tone(500, kCrumbleAmplitude))
                                    .Build());
        BootWorld(R"(entry Setup() { GcGame::UFSFilePreLoad("A.SFX"); GcGame::UFSFileRelease("A.SFX"); })");
        GcGame::sMainCamera->SetCameraPosition({0, 300, 2500});
        GcGame::sMainCamera->SetTargetPosition(kZeroPoint3d);
        gCameraWantsFrustumOff = true;  // the camera stays, and the row is longer than it sees
        platform::StartListening();

        mPlayer = &AddFighter(1, player);
        for (std::size_t i = 0; i < kNumArches; ++i) Spawn(kArchCharacter, kArchIDs[i], false, {ArchX(i), 0, 0});
        mWall = &Spawn(kWallCharacter, kWallID, false, {kBossStartX, 0, -400});
        mBoss = &Spawn(kBossID, kBossID, true, {kBossStartX, 0, 0});
        mBoss->mVars[kHealthVar].Reset(ScOSIVariant::Float(100));
        Settle();

        // Until it has someone to fight, the boss is beaten, and nothing is set up.
        mBoss->SetInputState(kAIInput);
        RunFrames(4);
        EXPECT_EQ(GcCharacterAI::GetBossDebris(), nullptr);
        EXPECT_EQ(mWall->GetPosition(), ScPoint3d(kBossStartX, 0, -400));
        Execute("GcCharacterDirector::Get('boss').mVar19 = GcCharacterDirector::Get('cnt1');");
        platform::TakeHeardSamples();
    }

    static GcCharacter& Arch(std::size_t index) { return *GcCharacterDirector::Get(kArchIDs[index]); }
    static bool HasFallen(std::size_t index) { return Arch(index).GetPosition().y < 0; }

    static void SetHealth(GcCharacter& character, float health) {
        character.mVars[kHealthVar].Reset(ScOSIVariant::Float(health));
    }

    // False if it does not come true in 30 seconds.
    static bool RunUntil(auto condition) {
        for (int frame = 0; frame < 1800 && !condition(); ++frame) RunFrames();
        return condition();
    }

    static float HeardLoudness() { return Loudness(SplitChannels(platform::TakeHeardSamples()).left); }

    // Each arch that has fallen, and that the script has not removed, sinks by 3 in each run of the set piece, and
    // shakes by up to 5 along x and z.
    static void ExpectSinking(int framesPerRun) {
        std::array<ScPoint3d, kNumArches> before{};
        const auto isThere = [](std::size_t i) { return GcCharacterDirector::Get(kArchIDs[i]) != nullptr; };
        for (std::size_t i = 0; i < kNumArches; ++i) {
            if (isThere(i)) before[i] = Arch(i).GetPosition();
        }
        RunFrames(framesPerRun);
        for (std::size_t i = 0; i < kNumArches; ++i) {
            if (!isThere(i) || before[i].y == 0) continue;
            const ScVector moved = Arch(i).GetPosition() - before[i];
            EXPECT_EQ(moved.y, -3) << i;
            EXPECT_LE(std::fabs(moved.x), 5) << i;
            EXPECT_LE(std::fabs(moved.z), 5) << i;
        }
    }

    GcCharacter* mPlayer = nullptr;
    GcCharacter* mBoss = nullptr;
    GcCharacter* mWall = nullptr;
};

TEST_F(Boss, WalksItsTenArchesAndEachSinksWithDebrisAndSounds) {
    Start();
    RunFrames(2);
    const Gc3DStreamEmitter* debris = GcCharacterAI::GetBossDebris();
    ASSERT_NE(debris, nullptr);

    EXPECT_EQ(HeardLoudness(), 0);

    for (std::size_t i = 0; i < kNumArches; ++i) {
        const bool isLast = i + 1 == kNumArches;
        ASSERT_TRUE(RunUntil([&] {
            // Until it is past the last arch.
            if (!isLast) {
                EXPECT_GE(mPlayer->GetPosition().x, mBoss->GetPosition().x - kRunDistance) << i;
            }
            return HasFallen(i);
        })) << i;
        for (std::size_t later = i + 1; later < kNumArches; ++later) EXPECT_EQ(Arch(later).GetPosition().y, 0);

        // Arch i falls once the boss has come within 200 of the point halfway past the next, and the last once it is
        // within 250 of the point one and a half arches past it. The arches that fall shake that point a little.
        const std::size_t ahead = isLast ? i : i + 1;
        const ScVector step = Arch(ahead).GetPosition() - Arch(ahead - 1).GetPosition();
        const float distance =
            (Arch(ahead).GetPosition() + (isLast ? 1.5f : 0.5f) * step - mBoss->GetPosition()).Horizontal().Length();
        const float reach = isLast ? 250 : 200;
        const float shaken = isLast ? 20 : 4;
        EXPECT_LT(distance, reach + shaken) << i;
        EXPECT_GT(distance, reach - kRunDistance - shaken) << i;

        const std::uint16_t pieces = debris->GetNumParticles();
        RunFrames(2);
        platform::TakeHeardSamples();
        RunFrames(6);
        EXPECT_NEAR(HeardLoudness(), kBothLoudness, 0.03f * kBothLoudness) << i;
        EXPECT_GT(debris->GetNumParticles(), pieces) << i;
        if (i == 0) {
            // A hundred a second for 0.3 s, and the first at once.
            RunFrames(16);
            EXPECT_NEAR(debris->GetNumParticles(), 31, 1);
        }
    }

    // It has stopped, and the wall has come to rest below it.
    RunFrames(120);
    EXPECT_TRUE(Near(mWall->GetPosition(), mBoss->GetPosition() - ScVector(0, 100, 0), 0.5f));
    ExpectSinking(2);

    // Under another input, the set piece runs in every frame; a beaten boss still lets the arches fall.
    mBoss->SetInputState(kNormalInput);
    ExpectSinking(1);
    SetHealth(*mBoss, 0);
    ExpectSinking(1);
    EXPECT_EQ(debris, GcCharacterAI::GetBossDebris());
}

// Between strides it attacks in series of five, which start and end with the swipe; the three between it chooses by
// the player's distance. Past the last arch it rests three seconds before each series.
TEST_F(Boss, AttacksInSeriesOfFiveByThePlayersDistance) {
    using enum GeButton;
    struct Press {
        int frame;
        GeButton button;
        float distance;  // of the player, as it chose
    };
    const auto mayChoose = [](float distance) -> std::vector<GeButton> {
        if (distance < 450) return {kAttack1, kSpecial};
        if (distance < 700) return {kJump, kBlock2, kAttack1};
        if (distance < 1000) return {kJump, kBlock2, kAttack2};
        return {kJump, kAttack2};
    };

    Start({kBossStartX + 300, 0, 100});
    std::vector<Press> presses;
    int frame = 0;
    const auto watch = [&] {
        const float distance = SrDistanceBetweenPoints(mBoss->GetPosition(), mPlayer->GetPosition());
        RunFrames();
        ++frame;
        for (const GeButton button : {kAttack1, kAttack2, kJump, kBlock2, kSpecial}) {
            if (mBoss->mAIController->GetButton(static_cast<std::size_t>(button)).pressed) {
                presses.push_back({frame, button, distance});
            }
        }
    };
    while (frame < 3600 && !HasFallen(kNumArches - 1)) watch();
    ASSERT_TRUE(HasFallen(kNumArches - 1));
    const int endFrame = frame;
    // Now it keeps the player near no more.
    for (const float away : {550, 800, 1050}) {
        mPlayer->MoveToPosition(mBoss->GetPosition() + ScVector(away, 0, 0));
        for (int i = 0; i < 400; ++i) watch();
    }

    // A stride or a rest comes between one series and the next.
    std::vector<std::vector<Press>> series;
    for (const Press& press : presses) {
        if (series.empty() || press.frame - series.back().back().frame > 8) series.emplace_back();
        series.back().push_back(press);
    }
    std::array<int, 4> inBand{};
    for (const std::vector<Press>& attacks : series) {
        ASSERT_EQ(attacks.size(), 5u) << attacks.front().frame;
        EXPECT_EQ(attacks.front().button, kAttack2) << attacks.front().frame;
        EXPECT_EQ(attacks.back().button, kAttack2) << attacks.front().frame;
        for (std::size_t i = 1; i + 1 < attacks.size(); ++i) {
            const float distance = attacks[i].distance;
            EXPECT_EQ(std::ranges::count(mayChoose(distance), attacks[i].button), 1) << attacks[i].frame;
            ++inBand[distance < 450 ? 0 : distance < 700 ? 1 : distance < 1000 ? 2 : 3];
        }
    }
    for (const int count : inBand) EXPECT_GE(count, 3);

    // It chooses once in each of so many frames.
    const int runFrames = series.front()[1].frame - series.front()[0].frame;
    int rests = 0;
    for (std::size_t i = 1; i < series.size(); ++i) {
        if (series[i - 1].front().frame < endFrame) continue;
        const int rest = series[i].front().frame - series[i - 1].back().frame;
        EXPECT_GT(rest, 3 * 60) << i;
        EXPECT_LE(rest, 3 * 60 + 2 * runFrames) << i;
        ++rests;
    }
    EXPECT_GE(rests, 4);
}

// Knocked down, it counts its downs, and once it has lain through three it grabs the player near it, then gets up.
// Beaten while down, it takes over its own controls to get up.
TEST_F(Boss, GrabsAfterThreeDownsAndGetsUp) {
    using enum GeButton;
    Start({kBossStartX + 300, 0, 0});
    RunFrames(8);  // standing, it learns how many downs it takes
    mBoss->SwitchAnimation(kBossDownMove);
    const auto isPressed = [&](GeButton button) {
        return mBoss->mAIController->GetButton(static_cast<std::size_t>(button)).pressed;
    };
    struct Press {
        GeButton button;
        int loops;  // of the down move, before this one
        float progress;
    };
    std::vector<Press> presses;
    int loops = 0;
    std::uint32_t lastFrame = 0;
    for (int frame = 0; frame < 900 && presses.size() < 4; ++frame) {
        RunFrames();
        const std::uint32_t now = mBoss->mGepetto->GetFrame();
        if (now < lastFrame) ++loops;
        lastFrame = now;
        for (const GeButton button : {kAttack1, kAttack2, kJump, kBlock2, kSpecial, kBlock1}) {
            if (isPressed(button)) presses.push_back({button, loops, static_cast<float>(now) / kDownFrames});
        }
    }
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_EQ(presses[0].button, kSpecial);
    EXPECT_EQ(presses[0].loops, 2);
    EXPECT_GT(presses[0].progress, 0.8f);
    for (std::size_t i = 1; i < presses.size(); ++i) EXPECT_EQ(presses[i].button, kBlock1) << i;

    mBoss->SetInputState(kNormalInput);
    SetHealth(*mBoss, 0);
    RunFrames();
    EXPECT_EQ(mBoss->mMoveInterpreter->mInputState, kAIInput);
    EXPECT_TRUE(isPressed(kBlock1));
}

TEST_F(Boss, PullsThePlayerBackToItsReachAndPushesThemAhead) {
    Start({kBossStartX + 1500, 0, 0});
    const ScPoint3d far = mPlayer->GetPosition();
    ASSERT_TRUE(RunUntil([&] { return mPlayer->GetPosition() != far; }));
    EXPECT_NEAR(mPlayer->GetPosition().x - mBoss->GetPosition().x, 1100, 0.01f);
    EXPECT_NEAR(mPlayer->GetPosition().z, mBoss->GetPosition().z, 0.01f);

    mPlayer->MoveToPosition({mBoss->GetPosition().x - 50, 0, 300});
    const ScPoint3d behind = mPlayer->GetPosition();
    ASSERT_TRUE(RunUntil([&] { return mPlayer->GetPosition() != behind; }));
    EXPECT_TRUE(Near(mPlayer->GetPosition(), behind + ScVector(200, 0, 0), 0.01f));
}

// Also without its wall, and at the end of the row without the arches that it last strode between.
TEST_F(Boss, GoesOnWhenTheScriptRemovesAFallingArch) {
    Start();
    ASSERT_TRUE(RunUntil([] { return HasFallen(0); }));
    GcCharacterDirector::Remove(kArchIDs[0]);
    GcCharacterDirector::Remove(kWallID);
    ASSERT_TRUE(RunUntil([] { return HasFallen(1); }));
    ExpectSinking(2);

    for (std::size_t i = 2; i < kNumArches; ++i) ASSERT_TRUE(RunUntil([&] { return HasFallen(i); })) << i;
    GcCharacterDirector::Remove(kArchIDs[8]);
    ExpectSinking(2);
    GcCharacterDirector::Remove(kArchIDs[9]);
    ExpectSinking(2);
}

TEST_F(Boss, StartsAfreshAfterACacheFlush) {
    Start();
    ASSERT_TRUE(RunUntil([] { return HasFallen(2); }));
    const Gc3DStreamEmitter* firstDebris = GcCharacterAI::GetBossDebris();

    // Beaten before it is set up again, the boss moves nothing that it knew before.
    Execute("GcGame::FlushCache();");
    SetHealth(*mBoss, 0);
    std::array<ScPoint3d, 3> sunk{};
    for (std::size_t i = 0; i < sunk.size(); ++i) sunk[i] = Arch(i).GetPosition();
    RunFrames(10);
    for (std::size_t i = 0; i < sunk.size(); ++i) EXPECT_EQ(Arch(i).GetPosition(), sunk[i]) << i;
    EXPECT_EQ(GcCharacterAI::GetBossDebris(), nullptr);

    // Set up again, it goes back to the first arch, which falls once more when it is two past it.
    SetHealth(*mBoss, 100);
    RunFrames(2);
    const Gc3DStreamEmitter* debris = GcCharacterAI::GetBossDebris();
    ASSERT_NE(debris, nullptr);
    EXPECT_NE(debris, firstDebris);
    EXPECT_EQ(debris->GetNumParticles(), 0);
    // A fallen arch has shaken on its way down, and the boss aims at where it is now.
    ASSERT_TRUE(RunUntil([&] { return mBoss->GetPosition().x < Arch(0).GetPosition().x + 133; }));
    EXPECT_EQ(Arch(0).GetPosition(), sunk[0]);

    platform::TakeHeardSamples();
    ASSERT_TRUE(RunUntil([&] { return Arch(0).GetPosition().y < sunk[0].y; }));
    const ScPoint3d past = 1.5f * Arch(1).GetPosition() - 0.5f * Arch(0).GetPosition();
    EXPECT_LT((past - mBoss->GetPosition()).Horizontal().Length(), 203);
    for (std::size_t i = 1; i < sunk.size(); ++i) EXPECT_EQ(Arch(i).GetPosition(), sunk[i]) << i;
    RunFrames(8);
    EXPECT_GT(debris->GetNumParticles(), 0);
    EXPECT_NEAR(HeardLoudness(), kBothLoudness, 0.1f * kBothLoudness);
}

}  // namespace
