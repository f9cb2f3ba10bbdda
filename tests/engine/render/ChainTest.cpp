/*
 * Steps a chain of links in its two modes, a rope and a pendulum. Update() takes the root's
 * position and angles and the time step; the links then follow under gravity, stiffness and
 * limits, and with flags set they turn bone matrices or are pushed out of spheres. For a pendulum,
 * Update() returns the angle of the swing. The tests compare angles in degrees and end points with
 * worked values.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/render/animation/SfChain.h"
#include "tests/support/Near.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr StChainSettings kRope = {.linkCount = 4, .linkLength = 10, .gravity = 980};

TEST(Chain, StartsCurledAndDensestAtTheRoot) {
    ScChain chain(kRope);
    const float densities[] = {21, 12.25f, 6, 2.25f};
    ASSERT_EQ(chain.GetLinkCount(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chain.GetLink(i).GetElevation(), 2 * i);
        EXPECT_EQ(chain.GetLink(i).GetDensity(), densities[i]);
    }
    // Where link 1 ends: 10 + 10 * cos(2 degrees) and 10 * sin(2 degrees).
    EXPECT_TRUE(Near(chain.GetLink(2).GetStart(), {19.9939f, 0.349f, 0}, 1e-3f));
}

TEST(Chain, ALinkFoldsItsElevationButNotItsAzimuth) {
    ScNode link({1, 0, 0}, 0, 2);
    link.SetAngular(190, 0, 1);
    EXPECT_EQ(link.GetElevation(), -170);
    link.SetAngular(-330, 450, 1);
    EXPECT_EQ(link.GetElevation(), 30);
    EXPECT_EQ(link.GetAzimuth(), 450);
    link.CalculatePoint2();
    // An azimuth of 450 points like 90, along -z: 2 * sin(30 degrees) up and 2 * cos(30 degrees)
    // along.
    EXPECT_TRUE(Near(link.GetEnd(), {1, 1, -1.732f}, 1e-3f));
}

// The expected angles come from a separate model of the equations, in double precision.
TEST(Chain, ARopeFollowsItsEquationsOfMotion) {
    struct Case {
        float stiffness;
        ScVector elevations, azimuths;
    };
    for (const Case& c :
         {Case{0, {64.07f, -45.216f, -33.968f}, {}}, {2, {7.864f, 9.62f, 12.424f}, {0.284f, 0.007f, 0}}}) {
        ScChain chain({.linkCount = 4, .linkLength = 10, .mass = 1.5f, .stiffness = c.stiffness, .gravity = 100});
        for (float n = 1; n <= 10; ++n) chain.Update({0.05f * n, 0.02f * n, 0}, -2 * n, 0.5f * n, kFrame);

        const ScNode &first = chain.GetLink(1), &second = chain.GetLink(2), &third = chain.GetLink(3);
        EXPECT_TRUE(Near({first.GetElevation(), second.GetElevation(), third.GetElevation()}, c.elevations, 0.02f));
        EXPECT_TRUE(Near({first.GetAzimuth(), second.GetAzimuth(), third.GetAzimuth()}, c.azimuths, 0.002f));
    }
}

TEST(Chain, ARopeSagsAndLagsBehindItsRoot) {
    ScChain chain(kRope);
    // 20 seconds, enough to settle. The end hangs 30 below the root, not 40: link 0 adds no
    // length.
    for (int i = 0; i < 600; ++i) chain.Update({}, -90, 0, kFrame);
    EXPECT_TRUE(Near(chain.GetLink(3).GetEnd(), {0, -30, 0}, 0.5f));

    ScPoint3d root;
    for (int i = 0; i < 5; ++i) chain.Update(root += {2, 0, 0}, -90, 0, kFrame);
    EXPECT_LT(chain.GetLink(3).GetEnd().x, root.x - 2);

    chain.Update(root, -90, 40, kFrame);
    EXPECT_EQ(chain.GetLink(3).GetAzimuth(), 40) << "a sudden turn is followed at once";
}

TEST(Chain, ARopeStepIsLimited) {
    struct Case {
        float gravity, move, step;
    };
    for (const Case& c : {Case{-1e6f, 5, 18}, {-1e6f, 6, 18.75f}, {1e6f, 6, -28.125f}}) {
        ScChain chain({.linkCount = 2, .linkLength = 10, .gravity = c.gravity});
        // The huge gravity drives link 1, which starts at 2 degrees, against its limit. The limit
        // rises with the root's move, from 18 to 18.75, and is 1.5 times as wide downwards:
        // 28.125.
        chain.Update({c.move, 0, 0}, 0, 0, 0.2f);
        EXPECT_FLOAT_EQ(chain.GetLink(1).GetElevation(), 2 + c.step);
    }
}

// A rope that drives two bones, which point along -z.
class BoneRope {
public:
    // The chain keeps the addresses of this object's own bones, so a rope must stay where it was
    // made.
    explicit BoneRope(ScFlags<SeChainFlag> flags) {
        chain.SetFlag(flags);
        chain.GetLink(1).SetMatrix(&bones[0]);
        chain.GetLink(2).SetMatrix(&bones[1]);
    }
    void Update(float dt) {
        bones = {};
        bones[1].Translate(0, 0, -10);
        chain.Update({}, 0, 0, dt);
    }
    ScPoint3d Tip() const { return bones[1] * ScPoint3d(0, 0, -10); }

    ScChain chain{kRope};
    std::array<ScFastMatrix, 2> bones;
};

TEST(Chain, BonesFollowTheLinksEvenWhileTimeStandsStill) {
    BoneRope rope(SeChainFlag::kDrivesBones), unpaused(SeChainFlag::kDrivesBones);
    for (int i = 0; i < 10; ++i) {
        unpaused.Update(kFrame);
        rope.Update(kFrame);
        // Update() puts the bones back into their rest pose first, so a step without time has to
        // turn them again.
        rope.Update(0);
        const ScPoint3d end = rope.chain.GetLink(2).GetEnd();
        EXPECT_TRUE(Near(rope.Tip(), {0, end.y, -end.x}, 1e-3f));
        EXPECT_EQ(rope.bones, unpaused.bones);
    }
    EXPECT_LT(rope.Tip().y, -5);
}

TEST(Chain, ALinkIsPushedOutOfASphere) {
    BoneRope free(SeChainFlag::kDrivesBones);
    free.Update(kFrame);

    // (3, 4, 0) counts as 4 + 0.414214 * 9 / 4 = 4.932 long: 1 inside the first sphere, and outside the second.
    const ScPoint3d centres[] = {free.Tip() + ScVector(3, -4, 0), free.Tip() + ScVector(0, -2, 0)};
    const float radii[] = {5.932f, 1.99f};
    for (const bool collides : {false, true}) {
        ScFlags flags = SeChainFlag::kDrivesBones;
        flags.Set(SeChainFlag::kCollides, collides);
        BoneRope rope(flags);
        rope.chain.SetSpheres(centres, radii);
        rope.Update(kFrame);
        // About a tenth of a radian: a push of 1 at the end of a link of 10.
        EXPECT_NEAR(rope.chain.GetLink(2).GetElevation() - free.chain.GetLink(2).GetElevation(), collides ? 5.7276f : 0,
                    1e-3f);
        EXPECT_NEAR(rope.Tip().y - free.Tip().y, collides ? 1 : 0, 0.02f);
    }
}

TEST(Chain, APendulumSwingsAfterAJoltAndComesToRest) {
    constexpr float kQuarterPeriod = 0.175f;
    ScChain chain({.mass = 0.05f, .taper = 0.3f, .gravity = 45});
    chain.SetFlag(SeChainFlag::kPendulum);  // the period becomes 0.7 s, and the decay time 4 s
    EXPECT_EQ(chain.Update({}, 5), 0);

    // An acceleration of -10000 asks for 80 degrees, and gets 45. The jolt as it ends is weaker, and starts nothing.
    constexpr float kDrop = -10000 * kQuarterPeriod * kQuarterPeriod;
    // The angle returned is the one before the step is added, so the swing still reads 0 here.
    EXPECT_EQ(chain.Update({0, kDrop, 0}, kQuarterPeriod), 0);
    // A quarter period in, the swing is at its peak: 45 * 10^(-0.175 / 4) = 40.688, so it shrinks
    // to a tenth over the decay time.
    for (float noTime : {0.0f, -0.1f}) EXPECT_NEAR(chain.Update({0, kDrop, 0}, noTime), 40.688f, 1e-2f);
    EXPECT_NEAR(chain.Update({0, 2 * kDrop, 0}, kQuarterPeriod), 40.688f, 1e-2f);

    float angle = 1;
    // A constant speed brings no new jolt. By the last call 23 steps of 0.175 s have passed, 4.025
    // s in all, and the swing is over at 4.
    for (float n = 3; n <= 24; ++n) angle = chain.Update({0, n * kDrop, 0}, kQuarterPeriod);
    EXPECT_EQ(angle, 0);
}

}  // namespace
