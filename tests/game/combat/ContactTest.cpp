// What happens when two characters' volumes meet: rule by rule, and then through the main loop.
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "tests/game/support/WorldTest.h"

namespace {

using enum GeContact;
using tools::Block;

constexpr ScIdentifier kBody("crat");  // radius 30, 60 high
constexpr ScIdentifier kCube("cube");  // 50 to each side, 100 high, and with one corner given twice
constexpr ScIdentifier kRoom("room");  // 500 to each side, 400 high

constexpr GeCharacterFlag kSolid = GeCharacterFlag::kSolid;
constexpr GeCharacterFlag kPlatform = GeCharacterFlag::kPlatform;

constexpr ScVector kEast{1, 0, 0}, kWest{-1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0};

// With regard to the other side.
enum State { kFree, kAirborne, kStands, kClimbs, kHangs };

// It has come to `at` in one step, which is its velocity too.
struct Side {
    ScIdentifier kind;
    ScPoint3d at{};
    GcCharacterFlagSet flags{};
    ScVector step{};
    State state = kFree;
};

// Left empty, it means that this side gets neither a contact nor a push.
struct Outcome {
    ScFlags<GeContact> code{};
    ScVector push{};
};

struct Case {
    const char* what;
    Side a, b;
    Outcome aGets{}, bGets{};
};

// Puts two characters into a chosen position, relation and velocity and compares what each gets
// from the boundary check. The helpers further down send a fighter through the main loop, where
// the same rules have to hold frame after frame.
class Contacts : public WorldTest {
protected:
    Contacts() {
        tools::CollisionPolygon cube = Block({-50, 0, -50}, {50, 100, 50});
        // The doubled corner makes an edge without length, so the cases with a cube also meet an
        // edge that has no direction.
        cube.vertices.push_back(cube.vertices.back());
        Put({.id = kCube, .volumes = {.polygons = {cube}}});
        Put({.id = kRoom, .volumes = {.polygons = {tools::Enclosure({-500, 0, -500}, {500, 400, 500})}}});
    }

    GcCharacter& Place(const Side& side) {
        // Spawned one step back, so that the Transform below leaves a previous position behind.
        // Landing depends on it: at 55 with a step of -9 the feet were at 64, above a top of 60,
        // and have come down through it.
        GcCharacter& character = Spawn(side.kind, ScIdentifier(mNextID++), false, side.at - side.step);
        character.mFlags = side.flags;
        character.mCollisionPhysics->Transform(side.at, 0, true);
        character.mMoveInterpreter->SetVelocity(side.step);
        return character;
    }

    // Both characters must exist by now, since each may point to the other. One state at most is
    // set, as the three flags come from the same value.
    static void Relate(GcCharacter& character, State state, GcCharacter& other) {
        GcMoveInterpreter& mover = *character.mMoveInterpreter;
        mover.mAirborne = state == kAirborne;
        mover.mClimbing = state == kClimbs;
        mover.mHanging = state == kHangs;
        if (state == kStands) character.mStandingOn = &other;
        // Climbers and hangers keep their partner here and those who stand in mStandingOn. The
        // free and the airborne have none.
        if (state == kClimbs || state == kHangs) character.mParentCharacter = &other;
    }

    static void Expect(const GsBoundaryResult& result, const Outcome& wanted) {
        // The first contact is the one compared, and having none counts as 0, just like an empty
        // Outcome.
        EXPECT_EQ(result.contacts.empty() ? 0 : result.contacts[0].code.Bits(), wanted.code.Bits());
        EXPECT_TRUE(Near(result.push, wanted.push, 0.001f));
    }

    void Check(std::initializer_list<Case> cases) {
        // Booted once for the whole table. Pairs from earlier rows stay in the world but do not
        // disturb, as the check is given its two characters by hand. Events pile up over the rows
        // and can be counted afterwards.
        BootWorld();
        for (const Case& each : cases) {
            SCOPED_TRACE(each.what);
            GcCharacter& a = Place(each.a);
            GcCharacter& b = Place(each.b);
            Relate(a, each.a.state, b);
            Relate(b, each.b.state, a);
            GsBoundaryResult aResult, bResult;
            a.mCollisionPhysics->BoundaryCollisionWith(b, aResult, bResult);
            Expect(aResult, each.aGets);
            Expect(bResult, each.bGets);
        }
    }

    // Runs a fighter from the origin for that long, with its stick as given.
    GcCharacter& Run(std::string_view stick, int frames) {
        // The stick is still held on return, so a caller who runs more frames keeps the fighter
        // going.
        GcCharacter& hero = AddFighter(1);
        Settle();
        Do("pad 1 stick " + std::string(stick));
        RunFrames(frames);
        return hero;
    }

    // From x = 100 to 400.
    void PutStep(float height) {
        // Takes the place of the constructor's cube, so it has to come before the step is spawned.
        Put({.id = kCube, .volumes = {.polygons = {Block({100, 0, -200}, {400, height, 200})}}});
    }
    static GcCharacter& AddStep() {
        // Spawned at the origin, because the block's own corners already put it at x = 100 to 400.
        GcCharacter& step = Spawn(kCube, kCube, false, {});
        step.mFlags = kArenaPieceFlags;
        return step;
    }

private:
    std::uint32_t mNextID = 1000;
};

// clang-format off
TEST_F(Contacts, BetweenCylinders) {
    // Two radii of 30 meet at 60, so a distance of 40 overlaps by 20: 10 for each if both give
    // way, else 20 for one. Heights work alike: feet at 55 on a top of 60 are lifted by 5. A rise
    // below 45 is a step: from 15.1 it is 44.9 and lifts, from 15 it is 45 and the body is pushed
    // aside by 60 - 50 = 10.
    Check({
        {"just touching", {kBody, {60, 0, 0}, kSolid}, {kBody, {}, kSolid}},
        {"both give way", {kBody, {40, 0, 0}, kSolid}, {kBody, {}, kSolid}, {kSide, {10, 0, 0}}, {kSide, {-10, 0, 0}}},
        {"on one spot", {kBody, {}, kSolid}, {kBody}, {kSide, {0, 0, 60}}},
        {"whoever moves gives way", {kBody, {40, 0, 0}}, {kBody, {}, {}, kEast}, {}, {kSide, {-20, 0, 0}}},
        {"nobody gives way to a jumper", {kBody, {40, 0, 0}, kSolid}, {kBody, {}, kSolid, kEast, kAirborne},
         {}, {kSide, {-20, 0, 0}}},
        {"a lands", {kBody, {0, 55, 0}, {}, kDown * 9}, {kBody, {}, kPlatform}, {kLanding, {0, 5, 0}}},
        {"b lands", {kBody, {}, kPlatform}, {kBody, {0, 55, 0}, {}, kDown * 9}, {}, {kLanding, {0, 5, 0}}},
        {"a hits its head", {kBody, {}, {}, kUp * 9}, {kBody, {0, 55, 0}, kPlatform, {}, kAirborne}, {kHead, {0, -5, 0}}},
        {"b hits its head", {kBody, {0, 55, 0}, kPlatform}, {kBody, {}, {}, kUp * 9}, {}, {kHead, {0, -5, 0}}},
        {"a step of 44.9", {kBody, {50, 15.1f, 0}, kSolid}, {kBody, {}, kPlatform}, {{}, {0, 44.9f, 0}}},
        {"b steps up", {kBody, {}, kPlatform}, {kBody, {50, 20, 0}, kSolid}, {}, {{}, {0, 40, 0}}},
        {"a step of 45", {kBody, {50, 15, 0}, kSolid}, {kBody, {}, kPlatform}, {kSide, {10, 0, 0}}},
        {"a pick-up is no step", {kBody, {50, 20, 0}, kSolid}, {kBody, {}, {kPlatform, GeCharacterFlag::kPickup}},
         {kSide, {10, 0, 0}}},
        {"its support has sunk", {kBody, {0, 70, 0}, {}, {}, kStands}, {kBody}, {kStanding, {0, -10, 0}}},
        {"its support has gone", {kBody}, {kBody, {70, 60, 0}, {}, {}, kStands}, {}, {kEdge, {0, -0.1f, 0}}},
        {"the top of a pole", {kBody, {0, 7, 0}, {}, {}, kClimbs}, {kBody}, {{kClimbing, kHead}, {0, -7, 0}}},
        {"the foot of a pole", {kBody, {0, 7, 0}}, {kBody, {}, {}, {}, kClimbs}, {}, {{kClimbing, kLanding}, {0, 7, 0}}},
        {"hanging within reach", {kBody, {30, 0, 0}, {}, {}, kHangs}, {kBody}},
        {"hanging beyond it", {kBody, {35, 0, 0}, {}, {}, kHangs}, {kBody}, {{kHanging, kSide}, {-35, 0, 0}}},
    });
    // One for each of the two steps up. The landings do not add to it.
    EXPECT_EQ(TakeEvents(GeEvent::kStandingOn).size(), 2);
}

TEST_F(Contacts, BetweenACylinderAndAPolygon) {
    // A platform but not solid, so the body takes the whole push. Where a row makes the cube solid
    // too, the 10 are shared as 5 and 5.
    const Side cube{kCube, {}, kPlatform};
    const Side room{kRoom};
    // The cube's side is at 50, so a body of radius 30 is free at 80 and 10 too deep at 70. At 40
    // after a step of 50 it came from 90, and is put back to 80 on that side. Hanging bodies are
    // brought to x = 20. In the room it is the other way round: 480 + 30 is 10 past the wall at
    // 500, and in the corner 520 and 510 both go back to 470.
    Check({
        {"grazing a side", {kBody, {80, 0, 0}, kSolid}, cube},
        {"against a side", {kBody, {70, 0, 0}, kSolid}, cube, {kSide, {10, 0, 0}}, {kSide}},
        {"the polygon tests", cube, {kBody, {70, 0, 0}, kSolid}, {kSide}, {kSide, {10, 0, 0}}},
        {"both give way", {kBody, {70, 0, 0}, kSolid}, {kCube, {}, kSolid}, {kSide, {5, 0, 0}}, {kSide, {-5, 0, 0}}},
        {"past the doubled corner", {kBody, {-70, 0, 70}, kSolid}, cube},
        {"through a side", {kBody, {40, 0, 0}, {}, kWest * 50}, cube, {kSide, {40, 0, 0}}, {kSide}},
        {"landing", {kBody, {0, 95, 0}, {}, kDown * 9}, cube, {kLanding, {0, 5, 0}}},
        {"from below", {kBody, {0, -55, 0}, {}, kUp * 9, kAirborne}, cube, {kHead, {0, -5, 0}}},
        {"the block lands", {kBody, {}, kPlatform}, {kCube, {0, 55, 0}, {}, kDown * 9}, {}, {kLanding, {0, 5, 0}}},
        {"a step of 44.9", {kBody, {70, 55.1f, 0}, {}, kWest}, cube, {{}, {0, 44.9f, 0}}},
        {"a step of 45", {kBody, {70, 55, 0}, {}, kWest}, cube, {kSide, {10, 0, 0}}, {kSide}},
        {"leaving a step", {kBody, {70, 60, 0}, {}, kEast}, cube, {kSide, {10, 0, 0}}, {kSide}},
        {"standing", {kBody, {0, 103, 0}, {}, {}, kStands}, cube, {kStanding, {0, -3, 0}}},
        {"off the edge", {kBody, {81, 100, 0}, {}, kEast * 2, kStands}, cube, {kEdge, {5, -0.1f, 0}}},
        {"a block off a body", {kBody}, {kCube, {90, 60, 0}, {}, {}, kStands}, {}, {kEdge, {0, -0.5f, 0}}},
        {"climbing", {kBody, {0, 50, 0}, {}, {}, kClimbs}, cube, {{kClimbing, kHead}, {0, -10, 0}}},
        {"hanging near an edge", {kBody, {30, 0, 0}, {}, {}, kHangs}, cube, {kSide, {-10, 0, 0}}},
        {"hanging past it", {kBody, {60, 0, 0}, {}, {}, kHangs}, cube, {kSide, {-40, 0, 0}}},
        {"free in a room", {kBody, {0, 10, 0}}, room},
        {"grazing its wall", {kBody, {470, 10, 0}}, room, {kSide}, {kSide}},
        {"its ceiling", {kBody, {0, 350, 0}}, room, {kHead, {0, -10, 0}}},
        {"its floor and a wall", {kBody, {480, -5, 0}}, room, {{kLanding, kSide}, {-10, 5, 0}}, {kSide}},
        {"through its corner", {kBody, {520, 0, 510}, {}, {60, 0, 60}}, room, {kSide, {-50, 0, -40}}, {kSide}},
    });
    // From the step of 44.9. The step of 45 is a wall and sends nothing.
    EXPECT_EQ(TakeEvents(GeEvent::kStandingOn).size(), 1);
}

TEST_F(Contacts, BetweenPolygons) {
    // Polygons that meet sideways get these two codes and no push, on both sides alike.
    const Outcome stops{{kStop, kSide}};
    // The cubes are 100 wide, so centres 100 apart only touch, and 90 apart they overlap. Up and
    // down there is still a push: at 95 on a top of 100 it is 5, and at 104 whoever stands is
    // drawn down by 4.
    Check({
        {"side by side", {kCube, {100, 0, 0}}, {kCube}},
        {"overlapping", {kCube, {90, 0, 10}, kSolid}, {kCube, {}, kSolid}, stops, stops},
        {"landing", {kCube, {10, 95, 10}, {}, kDown * 9}, {kCube, {}, kPlatform}, {kLanding, {0, 5, 0}}},
        {"from below", {kCube, {}, {}, kUp * 9}, {kCube, {10, 95, 10}, kPlatform}, {kHead, {0, -5, 0}}},
        {"standing", {kCube}, {kCube, {10, 104, 10}, {}, {}, kStands}, {}, {kStanding, {0, -4, 0}}},
        {"off the edge", {kCube, {110, 100, 0}, {}, {}, kStands}, {kCube}, {kEdge}},
        {"on a room's floor", {kRoom}, {kCube, {0, -5, 0}}, {}, {kLanding, {0, 5, 0}}},
        {"through its wall", {kCube, {460, 10, 0}}, {kRoom}, stops, stops},
    });
}
// clang-format on

TEST_F(Contacts, ClimbersLoadsAndSphereCylinders) {
    // Has to be set before BootWorld. The sphere lies far outside the body's radius of 30, so that
    // it can be hit by itself further down.
    mProp.volumes.spheres = {{.radius = 10, .offset = {200, 10, 0}}};
    BootWorld();
    // Looks at what the first one gets. The second result is needed for the call but not compared.
    const auto expectPush = [](GcCharacter& a, GcCharacter& b, const Outcome& wanted) {
        GsBoundaryResult aResult, bResult;
        EXPECT_TRUE(a.mCollisionPhysics->BoundaryCollisionWith(b, aResult, bResult));
        Expect(aResult, wanted);
    };
    GcCharacter& lower = Place({kBody, {}, kSolid});
    GcCharacter& upper = Place({kBody, {0, 40, 0}, GeCharacterFlag::kThrowie});
    // Two climbers on the same thing keep apart along it. Each is 60 high and they are 40 apart,
    // so the 20 they share become 10 down for the lower and 10 up for the upper.
    for (GcCharacter* climber : {&lower, &upper}) Relate(*climber, kClimbs, Arena());
    expectPush(lower, upper, {kClimbing, {0, -10, 0}});
    expectPush(upper, lower, {kClimbing, {0, 10, 0}});

    // The load counts on top of its carrier: 300 + 60 + 60 = 420, which is 20 above the ceiling at
    // 400. Alone, the carrier would end at 360 and touch nothing.
    GcCharacter& carrier = Place({kBody, {0, 300, 0}});
    carrier.mHeldCharacter = &upper;
    carrier.mHeldSavedCollisionFlags = GeCollisionFlag::kCylinder;
    expectPush(carrier, Place({kRoom}), {kHead, {0, -20, 0}});

    GcCharacter& spiked = Place({kBody, {0, 0, 100}});
    // From here on the sphere stops others like a body. It reaches to 200 + 10 = 210, and the one
    // placed at 235 begins at 205, so it has to give way by 5.
    spiked.mCollisionPhysics->AddCylinders();
    spiked.mCollisionPhysics->Transform({0, 0, 100}, 1, true);
    expectPush(Place({kBody, {235, 0, 100}, kSolid}), spiked, {kSide, {5, 0, 0}});
}

TEST_F(Contacts, AFighterStaysInsideWallsAndCorners) {
    BootWorld();
    // The centre stops one body radius before the wall.
    constexpr float kReach = kArenaHalfWidth - 30;
    const GcCharacter& hero = Run("1 0", 300);
    // The time is long enough to reach the wall and press on against it, so this also shows that
    // he does not creep through or tremble.
    EXPECT_NEAR(hero.GetPosition().x, kReach, 0.01f);

    // A stick pushed up means -z, so this slides him along the wall he is already touching into
    // the corner.
    Do("pad 1 stick 0.8 0.8");
    for (int frame = 0; frame < 400; ++frame) {
        RunFrames();
        // Checked after each frame, because a short slip through the wall could be put right again
        // before the end.
        ASSERT_LE(std::max(hero.GetPosition().x, -hero.GetPosition().z), kReach + 0.5f) << frame;
    }
    EXPECT_TRUE(Near(hero.GetPosition(), {kReach, 0, -kReach}, 0.5f));
}

TEST_F(Contacts, AFighterStaysInsideAnEnclosure) {
    // Replaces the usual arena and so has to come before BootWorld. The small second block ends at
    // -8, below the floor and out of the fighter's way.
    mArena.volumes.polygons = {tools::Enclosure({-300, 0, -200}, {300, 900, 200}), Block({0, -9, 0}, {1, -8, 1})};
    BootWorld();
    // Left and down on the stick are -x and +z. The corner at (-300, 200) less a radius of 30 on
    // both axes gives (-270, 170).
    EXPECT_TRUE(Near(Run("-0.8 -0.8", 300).GetPosition(), {-270, 0, 170}, 0.5f));
}

TEST_F(Contacts, TwoFightersPushApart) {
    BootWorld();
    // 20 apart where 60 are needed: the missing 40 are shared, and each moves by 20, from 10 to
    // 30.
    const GcCharacter& hero = AddFighter(1, {-10, 0, 0});
    const GcCharacter& rival = AddFighter(2, {10, 0, 0});
    Settle();
    EXPECT_TRUE(Near(hero.GetPosition(), {-30, 0, 0}, 0.5f));
    EXPECT_TRUE(Near(rival.GetPosition(), {30, 0, 0}, 0.5f));
}

TEST_F(Contacts, AFighterStepsOntoALowBlockAndOffAgain) {
    // Just below the limit of 45 up to which a rise is taken as a step.
    PutStep(44.9f);
    BootWorld();
    GcCharacter& step = AddStep();
    GcCharacter& hero = Run("1 0", 40);
    EXPECT_NEAR(hero.GetPosition().y, 44.9f, 0.01f);
    // A single event, though he has been on the block for several frames: it marks the stepping up
    // and not the standing.
    EXPECT_EQ(TakeEvents(GeEvent::kStandingOn), (GameEvents{{GeEvent::kStandingOn, {&hero, &step}}}));

    // The stick is still held. Beyond 430 his whole radius is past the edge at 400, and he has to
    // be on the floor again.
    RunFrames(60);
    EXPECT_GT(hero.GetPosition().x, 430);
    EXPECT_NEAR(hero.GetPosition().y, 0, 0.01f);
}

TEST_F(Contacts, AHighBlockStopsAFighterWhoFallsFromItsTop) {
    PutStep(45.01f);  // whoever has landed is a contact gap above the floor
    BootWorld();
    AddStep();
    GcCharacter& hero = Run("1 0", 40);
    // Stopped by the side at 100, less his radius of 30.
    EXPECT_NEAR(hero.GetPosition().x, 70, 0.01f);
    EXPECT_TRUE(TakeEvents(GeEvent::kStandingOn).empty());

    // Released first, so that he comes straight down and does not run off while falling.
    Do("pad 1 stick 0 0");
    // Right over the far edge, with the feet 5 above the top. Half of his body still has the block
    // below it, and that has to hold him.
    hero.MoveToPosition({400, 50, 0});
    hero.Fall();
    Settle();
    EXPECT_NEAR(hero.GetPosition().y, 45, 0.1f);
    Do("pad 1 stick 1 0");
    RunFrames(9);
    // After a few frames he has left the edge and is still falling, so he was not simply set down
    // on the floor.
    EXPECT_TRUE(hero.IsInAir());
    RunFrames(30);
    EXPECT_NEAR(hero.GetPosition().y, 0, 0.01f);
}

}  // namespace
