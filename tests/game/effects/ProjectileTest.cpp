// Projectiles: their state and its changes, their flight, their hits and what they carry.
#include <limits>
#include <vector>

#include "engine/foundation/math/SfAngle.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/effects/projectiles/GfProjectile.h"
#include "game/effects/trails/GfMotionBlur.h"
#include "game/presentation/lights/GfLightDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/effects/EmitterTest.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The script's Fire makes a shot at (0, 100, 0) that flies along +x at 400 a second, tests for hits every frame
// within 40, and carries fire, sparkles, a glow, a light and a ribbon. Its mVar is the shot itself. The handler kills
// whatever hits, unless gSpare is set, and counts what it hears in gHits and gMisses.
constexpr std::string_view kScript = R"(
    var gHits, gMisses, gBlocks, gLight, gThenFlags, gKillAll, gSpare, gShot;
    entry Setup() { gHits = 0; gMisses = 0; gThenFlags = -1; gKillAll = false; gSpare = false; }
    entry OnEvent(event, value, hits, blocks) {
        if (event == 39) gMisses++;
        if (event != 38) return;
        gHits++;
        gBlocks = blocks;
        if (gSpare) return;
        var shot: GcProjectile = value;
        if (gKillAll) GcGame::KillParticleSystem(); else shot.Kill();
        if (gThenFlags != -1) shot.SetFlags(gThenFlags);
    }
    entry Fire(lifetime, flags) {
        var fire = GcFireEmitter::CreateAt("white", 0.0, 0.0, 0.0, 10.0, 0.0, 0.0);
        var sparkle = GcSparkleEmitter::Create("white", 0.0);
        var glow = GcCGlowEmitter::Create("white");
        var shot: GcProjectile = GcProjectile::Create(lifetime, 0, flags, fire, sparkle, glow);
        shot.mVar = shot;
        shot.SetCurrentPostTranslation(0.0, 100.0, 0.0);
        shot.SetCurrentPostTranslationVelocity(400.0, 0.0, 0.0);
        shot.SetCurrentCollisionInformation(40.0, 0.0);
        gLight = GcLightDirector::CreateLight(1);
        GcLightDirector::SetColor(gLight, 255, 255, 255);
        GcLightDirector::SetIntensity(gLight, 1.0);
        shot.AttachLight(gLight);
        shot.CreateMotionBlur("white");
        shot.EnableMotionBlur(1);
        shot.SetCurrentMotionBlur(0.2, 0.0, 0.0, 0.0, 0.0, 20.0, 0.0);
        return shot;
    })";

constexpr std::int32_t kTests = 0x1, kReportsExpiry = 0x8, kFollowsFloor = 0x10, kSnaps = 0x20, kHitsEveryone = 0x40,
                       kTurnsWithTarget = 0x1000;

class Projectiles : public EmitterTest {
protected:
    void SetUp() override {
        BootStage(kScript, mDisplay);
        LookAt({0, 100, 0});
    }

    // The test holds the one reference that the script does not know of.
    GcProjectile& Fire(float lifetime, std::int32_t flags) {
        mShot = Call("Fire", lifetime, flags);
        return *mShot.As<GcProjectile>();
    }

    GcCharacter& Target(int player, const ScPoint3d& at) {
        GcCharacter& fighter = AddFighter(player, at);
        fighter.SetFlag(GeCharacterFlag::kProjectileTarget);
        return fighter;
    }

    // Runs until the shot leaves the list, and gives the frames that took.
    static int FramesUntilGone(const GcProjectile& shot, int limit = 600) {
        int frames = 0;
        while (shot.GetReferenceCount() > 1 && frames < limit) {
            RunFrames();
            ++frames;
        }
        return frames;
    }

    static bool LightIsLit() { return GcLightDirector::GetArenaLights()[0] != nullptr; }

    ScriptValue mShot;
    platform::Display mDisplay = platform::Display::kNone;
};

TEST_F(Projectiles, AHomingShotCurvesOntoItsTargetAndIsKilledInItsHandlerWithAllItCarried) {
    GcCharacter& fighter = Target(1, {0, 0, -600});
    Settle();
    GcProjectile& shot = Fire(5, kTests | kReportsExpiry);
    shot.SetDestinationTarget(&fighter, ScIdentifier(0u), 20, 0);

    RunFrames();
    EXPECT_GT(CountEmitters(), 0);
    EXPECT_TRUE(LightIsLit());
    float widest = 0;
    for (int frame = 0; frame < 300 && TakeEvents(GeEvent::kProjectileHit).empty(); ++frame) {
        widest = std::max(widest, shot.GetWorldPosition().x);
        EXPECT_NEAR(shot.mPostTranslationVelocity.value.Length(), 400, 0.5f);
        EXPECT_EQ(GcLightDirector::GetArenaLights()[0]->mPosDir, shot.GetWorldPosition());
        RunFrames();
    }
    EXPECT_GT(widest, 100);  // it set off sideways, and turned
    EXPECT_LT(SrDistanceBetweenPoints(shot.GetWorldPosition().Horizontal(), {0, 0, -600}), 120);
    EXPECT_EQ(Global("gHits"), 1);
    EXPECT_EQ(Global("gBlocks"), ScriptValue::Array({0}));

    RunFrames();
    EXPECT_EQ(shot.GetReferenceCount(), 1);  // out of the list, and its value no longer holds it
    EXPECT_EQ(CountEmitters(), 0);
    EXPECT_FALSE(LightIsLit());
    EXPECT_EQ(Global("gMisses"), 0);
    EXPECT_NE(shot.GetMotionBlur(), nullptr);  // until the projectile itself goes
}

TEST_F(Projectiles, HitsCarryABlockFlagForEachCharacterUnlessTheyHitEveryone) {
    Target(1, {300, 0, 0});
    Settle();
    const struct {
        bool guarding;
        std::int32_t flags;
        ScriptValue blocks;
    } cases[] = {
        {false, kTests, ScriptValue::Array({0})},
        {true, kTests, ScriptValue::Array({1})},
        {true, kTests | kHitsEveryone, ScriptValue::Array({})},
    };
    for (const auto& [guarding, flags, blocks] : cases) {
        SCOPED_TRACE(testing::Message() << "guarding " << guarding << ", flags " << flags);
        Do(guarding ? "pad 1 press L" : "pad 1 release L");
        Settle();
        FramesUntilGone(Fire(5, flags));
        EXPECT_EQ(Global("gBlocks"), blocks);
    }
    EXPECT_EQ(Global("gHits"), 3);
}

TEST_F(Projectiles, AMissIsReportedOnceWhenItsLifetimeIsOverAndItStopsWhereItWas) {
    GcProjectile& shot = Fire(0.5, kTests | kReportsExpiry);
    ScPoint3d last;
    int frames = 0;
    while (TakeEvents(GeEvent::kProjectileExpired).empty() && frames++ < 60) {
        last = shot.GetWorldPosition();
        RunFrames();
    }
    EXPECT_EQ(frames, 30);  // thirty of the frame's 0.016666668 s come to a little more than 0.5 s
    EXPECT_EQ(shot.GetWorldPosition(), last);
    EXPECT_NEAR(last.x, 400 * 29 * kFrame, 0.01f);
    EXPECT_EQ(shot.GetReferenceCount(), 1);
    RunFrames(10);
    EXPECT_EQ(Global("gMisses"), 1);
    EXPECT_EQ(Global("gHits"), 0);
    EXPECT_EQ(CountEmitters(), 0);
}

TEST_F(Projectiles, LosingItsTargetLeavesItFlyingStraightOn) {
    for (const std::int32_t flags : {0, kSnaps}) {
        SCOPED_TRACE(flags);
        GcCharacter& fighter = Target(1, {0, 0, -2000});
        GcProjectile& shot = Fire(5, flags);
        shot.SetDestinationTarget(&fighter, ScIdentifier(0u), 20, 0);
        RunFrames(5);
        GcCharacterDirector::Hide(kControllerOne);
        GcCharacterDirector::Remove(kControllerOne);
        RunFrames();
        const ScPoint3d before = shot.GetWorldPosition();
        const ScVector velocity = shot.mPostTranslationVelocity.value;
        RunFrames(10);
        EXPECT_TRUE(Near(shot.GetWorldPosition(), before + velocity * (10 * kFrame), 0.01f));
        GcGame::KillParticleSystem();
        EXPECT_EQ(shot.GetReferenceCount(), 1);
    }
}

TEST_F(Projectiles, AKillInTheHandlerHoldsWhateverElseItDoesAndAKillOfAllEndsTheWalk) {
    Target(1, {300, 0, 0});
    Settle();
    Execute("gThenFlags = 1;");  // tests for hits, and would go on hitting
    FramesUntilGone(Fire(5, kTests));
    RunFrames(10);
    EXPECT_EQ(Global("gHits"), 1);

    Execute("gKillAll = true;");
    GcProjectile& first = Fire(5, kTests);
    const ScriptValue holdsFirst = mShot;
    GcProjectile& second = Fire(5, kTests);
    RunFrames(60);
    EXPECT_EQ(Global("gHits"), 2);
    TakeEvents();
    EXPECT_EQ(first.GetReferenceCount(), 1);
    EXPECT_EQ(second.GetReferenceCount(), 1);
}

TEST_F(Projectiles, TheNearestDodgeableShotOfAnOwnerIsFound) {
    GcCharacter& owner = Target(1, {0, 0, 0});
    GcCharacter& other = Target(2, {500, 0, 0});
    constexpr std::int32_t kHop = 0x200, kSidestep = 0x400;
    const struct {
        const char* value;
        std::int32_t flags;
        float x;
    } shots[] = {
        {"[GcCharacterDirector::Get('cnt1'), 7]", kHop, 300},  // found until a nearer one comes
        {"[GcCharacterDirector::Get('cnt1')]", kSidestep, 200},
        {"[GcCharacterDirector::Get('cnt2')]", kHop, 100},  // another's
        {"GcCharacterDirector::Get('cnt1')", kHop, 100},    // no array
        {"[]", kHop, 100},
        {"[GcCharacterDirector::Get('cnt1')]", 0, 100},       // not to be dodged
        {"[GcCharacterDirector::Get('cnt1')]", kHop, 20000},  // too far
    };
    std::vector<GcProjectile*> made;
    for (const auto& [value, flags, x] : shots) {
        made.push_back(Execute(std::string("var p: GcProjectile = GcProjectile::Create(5.0, 0, ") +
                               std::to_string(flags) + "); p.mVar = " + value + "; p.SetCurrentPostTranslation(" +
                               std::to_string(x) + ", 0.0, 0.0); return p;")
                           .As<GcProjectile>());
    }
    EXPECT_EQ(GcProjectile::LookForClosest(&owner, {0, 0, 0}), made[1]);
    EXPECT_EQ(GcProjectile::LookForClosest(&owner, {400, 0, 0}), made[0]);
    EXPECT_EQ(GcProjectile::LookForClosest(&other, {0, 0, 0}), made[2]);
    EXPECT_EQ(GcProjectile::LookForClosest(nullptr, {0, 0, 0}), nullptr);
}

// The script's p is gShot, made by Make.
class ProjectileState : public Projectiles {
protected:
    // Without effects: Create with three arguments.
    GcProjectile& Make(std::string_view statements = "") {
        Execute("gShot = GcProjectile::Create(60.0, 0, 0);");
        Tell(statements);
        return *Global("gShot").As<GcProjectile>();
    }

    ScriptValue Tell(std::string_view statements) {
        return Execute("var p: GcProjectile = gShot; " + std::string(statements));
    }
    ScriptValue Ask(std::string_view expression) { return Tell("return " + std::string(expression) + ";"); }
};

TEST_F(ProjectileState, DestinationsAreReachedInTheirTimeAndPassed) {
    GcProjectile& p = Make("p.SetTimeToDestinationState(0.5); p.SetDestinationPostTranslation(100.0, 0.0, 0.0);");
    RunFrames(30);
    EXPECT_TRUE(Near(p.mPostTranslation.value, {100, 0, 0}, 0.01f));
    RunFrames(30);
    EXPECT_TRUE(Near(p.mPostTranslation.value, {200, 0, 0}, 0.01f));

    Tell("p.SetTimeToDestinationState(0.0); p.SetDestinationScale(3.0, 3.0, 3.0);");  // at once
    EXPECT_EQ(p.mScale.value, ScVector(3, 3, 3));
    RunFrames(5);
    EXPECT_EQ(Ask("p.GetCurrentScaleX()"), 3.0f);
    EXPECT_EQ(p.mScale.change, kZeroVector);

    Tell("p.SetDestinationPreTranslation(1.0, 0.0, 0.0);");  // the time was used up by the frames since
    EXPECT_EQ(p.mPreTranslation.change, ScVector(-999999, 0, 0));
}

// Without velocities, the projectile sits at its post-translation plus its pre-translation, turned about z, then y,
// then x by the post-rotation: (10, 0, 0) turns to (0, 0, -10) about y and then to (0, 10, 0) about x. The scale and
// the pre-rotation turn only the model about its own origin.
TEST_F(ProjectileState, ItsPlaceIsThePreTranslationTurnedByThePostRotation) {
    GcProjectile& p = Make(R"(p.SetCurrentScale(3.0, 3.0, 3.0); p.SetCurrentPreRotation(0.0, 0.0, 90.0);
                              p.SetCurrentPreTranslation(10.0, 0.0, 0.0); p.SetCurrentPostRotation(90.0, 90.0, 0.0);
                              p.SetCurrentPostTranslation(0.0, 5.0, 0.0);)");
    RunFrames();
    EXPECT_TRUE(Near(p.GetWorldPosition(), {0, 15, 0}, 0.01f));
    EXPECT_TRUE(Near({Ask("p.GetCurrentWorldX()").Number(), Ask("p.GetCurrentWorldY()").Number(),
                      Ask("p.GetCurrentWorldZ()").Number()},
                     {0, 15, 0}, 0.01f));
}

// Snapped to its target it sits where the target stands and does not fly; turned with it, its post-rotation about y
// is the target's facing; following the floor, it takes the height of the floor that the target stands on.
TEST_F(ProjectileState, ItsTargetCanCarryItTurnItAndSetItsHeight) {
    GcCharacter& fighter = Target(1, {200, 0, -50});
    Settle();
    fighter.SetOrientation(30);
    Execute("c = GcCharacterDirector::Get('cnt1');");
    const struct {
        std::int32_t flags;
        ScPoint3d place;
        float turn;
    } cases[] = {
        {kSnaps | kTurnsWithTarget, fighter.GetPosition(), 30 * 0.017453f},
        {kFollowsFloor, {0, 0, 0}, 0},  // without a speed, homing leaves it where it was
    };
    for (const auto& [flags, place, turn] : cases) {
        SCOPED_TRACE(flags);
        GcProjectile& p =
            Make("p.SetFlags(" + std::to_string(flags) +
                 "); p.SetCurrentPostTranslation(0.0, 100.0, 0.0); p.SetDestinationTarget(c, 0, 5.0, 5.0);");
        GcProjectile::ProcessAll(0, kFrame);
        EXPECT_TRUE(Near(p.GetWorldPosition(), place, 0.01f));
        EXPECT_NEAR(p.mPostRotation.value.y, turn, 1e-6f);
    }
}

// With a countdown of 0.25 s and frames of 0.1 s the tests come at 0.3 s (0.25 - 0.3 leaves -0.05, and 0.2 to the
// next), 0.5 s and 0.8 s. A frame longer than the interval still holds a single test.
TEST_F(ProjectileState, CollisionTestsComeOnceAnIntervalAndNeverTwiceInAFrame) {
    Target(1, {0, 0, 0});
    Settle();
    Execute("gSpare = true;");
    Make("p.SetFlags(" + std::to_string(kTests) + "); p.SetCurrentCollisionInformation(1000.0, 0.25);");
    TakeEvents();
    std::vector<int> testedIn;
    for (int frame = 1; frame <= 10; ++frame) {
        GcProjectile::ProcessAll(0, frame <= 8 ? 0.1f : 1.0f);
        const std::size_t hits = TakeEvents(GeEvent::kProjectileHit).size();
        EXPECT_LE(hits, 1);
        if (hits) testedIn.push_back(frame);
    }
    EXPECT_EQ(testedIn, (std::vector<int>{3, 5, 8, 9, 10}));
}

TEST_F(ProjectileState, ScriptsSeeDegreesAndColourBytes) {
    Make("p.SetCurrentPreRotation(90.0, 0.0, 0.0); p.SetCurrentColorFloats(-10.0, 300.0, 12.9, 128.0);");
    EXPECT_EQ(Global("gShot").As<GcProjectile>()->mPreRotation.value.x, 90 * 0.017453f);
    EXPECT_NEAR(Ask("p.GetCurrentPreRotationX()").Number(), 89.9985f, 1e-3f);
    EXPECT_EQ(Ask("p.GetCurrentColor()"), StRGBABytes(246, 44, 12, 0));
    Tell("p.SetCurrentColor(#10203080);");
    EXPECT_EQ(Ask("p.GetCurrentColor()"), StRGBABytes(0x10, 0x20, 0x30, 0));
    EXPECT_EQ(Global("gShot").As<GcProjectile>()->mAlpha.value, 128);
}

TEST_F(ProjectileState, ProcessingClampsColoursAndWrapsAngles) {
    GcProjectile& p = Make("p.SetCurrentColorFloats(300.0, -200.0, 40.0, -200.0);");
    p.mPreRotation.SetCurrent({7, std::numeric_limits<float>::infinity(), -7});
    p.mPostRotation.SetCurrent({1e30f, std::numeric_limits<float>::quiet_NaN(), 3});
    p.mTurbulence.SetCurrent({-5, 1, 1});
    RunFrames();
    EXPECT_EQ(p.mColor.value, ScVector(255, -128, 40));
    EXPECT_EQ(p.mAlpha.value, -128);
    EXPECT_TRUE(Near(p.mPreRotation.value, {0.7168f, 0, -0.7168f}, 1e-3f));
    EXPECT_LE(std::abs(p.mPostRotation.value.x), kPi);
    EXPECT_EQ(p.mPostRotation.value.y, 0);
    EXPECT_EQ(p.mPostRotation.value.z, 3);
    EXPECT_EQ(p.mTurbulence.value.x, 0);
}

// Ten steps of 6.2831855 bring 3600 degrees (62.8307991 radians) to -0.00105190277, which reads back as -0.0602699
// degrees; an exact remainder would give -0.00105571747, or -0.0604885 degrees.
TEST_F(ProjectileState, AnAngleIsWrappedOneTurnAtATime) {
    Make("p.SetCurrentPreRotation(3600.0, 0.0, 0.0);");
    RunFrames();
    EXPECT_EQ(Global("gShot").As<GcProjectile>()->mPreRotation.value.x, -0.00105190277f);
    EXPECT_NEAR(Ask("p.GetCurrentPreRotationX()").Number(), -0.0602699f, 1e-6f);
}

TEST_F(ProjectileState, TwoCharactersAimTheVelocityOneWayAndItsDestinationTheOther) {
    Target(1, {0, 0, 0});
    Target(2, {100, 0, 0});
    GcProjectile& p = Make(R"(
        var a = GcCharacterDirector::Get('cnt1'), b = GcCharacterDirector::Get('cnt2');
        p.SetCurrentPostTranslationVelocity2P(a, b, 50.0);)");
    EXPECT_EQ(p.mPostTranslationVelocity.value, ScVector(50, 0, 0));
    Tell(R"(var a = GcCharacterDirector::Get('cnt1'), b = GcCharacterDirector::Get('cnt2');
            p.SetTimeToDestinationState(1.0); p.SetDestinationPostTranslationVelocity2P(a, b, 50.0);)");
    EXPECT_EQ(p.mPostTranslationVelocity.change, ScVector(-100, 0, 0));
    Tell("p.SetCurrentPostTranslationVelocity2Points(0.0, 0.0, 0.0, 0.0, 0.0, -3.0, 6.0);");
    EXPECT_EQ(p.mPostTranslationVelocity.value, ScVector(0, 0, -6));
}

TEST_F(ProjectileState, AHiddenRibbonIsFedButKeepsOnlyItsDuration) {
    GcProjectile& p = Make(R"(p.CreateMotionBlur("white"); p.EnableMotionBlur(1);
                              p.SetCurrentMotionBlur(0.1, 0.0, 0.0, 0.0, 0.0, 20.0, 0.0);
                              p.SetCurrentPostTranslationVelocity(300.0, 0.0, 0.0);)");
    RunFrames(120);
    EXPECT_LE(p.GetMotionBlur()->GetNumSamples(), 7);  // 0.1 s of them
    EXPECT_GE(p.GetMotionBlur()->GetNumSamples(), 5);
}

class ProjectilePictures : public ProjectileState {
protected:
    ProjectilePictures() { mDisplay = platform::Display::kOffscreen; }
};

// The camera looks at the stage from 761 away, where a unit is about a pixel.
TEST_F(ProjectilePictures, AShotIsDrawnInItsColourWithItsRibbonBehindIt) {
    LookAt(kStage);
    Execute(R"(gShot = GcProjectile::Create(60.0, GcProjectile::InitProjectileObject("", "white"), 0x80);)");
    Tell(R"(p.SetCurrentPostTranslation(-100.0, 5000.0, 0.0);
            p.SetCurrentPostTranslationVelocity(200.0, 0.0, 0.0);
            p.SetCurrentScale(40.0, 40.0, 40.0);
            p.SetCurrentColor(#FF000080);
            p.CreateMotionBlur("white");
            p.EnableMotionBlur(1);
            p.SetMotionBlurVisible(1);
            p.SetCurrentMotionBlur(0.5, 0.0, -0.25, 0.0, 0.0, 0.25, 0.0);)");
    // The square of side 40 is at the stage. The ribbon's edges scale with it, and it reaches back 100, over the
    // square's left half.
    const Picture picture = Shoot(30);
    EXPECT_TRUE(picture.Shows(330, 240, {255, 0, 0}));
    EXPECT_TRUE(picture.Shows(330, 265, {0, 0, 0}));
    EXPECT_TRUE(picture.Shows(250, 240, {255, 255, 255}));
    EXPECT_TRUE(picture.Shows(250, 255, {0, 0, 0}));
    EXPECT_TRUE(picture.Shows(200, 240, {0, 0, 0}));
    EXPECT_TRUE(RenderStateIsRestored());
}

TEST_F(ProjectilePictures, AShotOfTheSameSizeOnScreenScalesWithItsDistance) {
    LookAt(kStage);
    Execute(R"(gShot = GcProjectile::Create(60.0, GcProjectile::InitProjectileObject("", "white"), 0x180);)");
    Tell(R"(p.SetCurrentPostTranslation(0.0, 5000.0, 0.0);
            p.SetCurrentScale(40.0, 40.0, 40.0);
            p.SetCurrentColor(#00FF0080);
            p.SetSameScaleFactor(0.0026281);)");  // twice the scale, 761 from the camera
    const Picture picture = Shoot(2);
    EXPECT_TRUE(picture.Shows(355, 240, {0, 255, 0}));
    EXPECT_TRUE(picture.Shows(365, 240, {0, 0, 0}));
}

}  // namespace
