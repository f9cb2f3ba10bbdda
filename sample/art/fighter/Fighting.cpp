/*
 * Describes the fighting moves as lists of key figures, each with its frame and sometimes an ease.
 * Figures start from Guard or a shared stance and are changed by chained calls; a later call
 * replaces what an earlier one set, except that Sunk and Moved add to it. Ahead is negative y, the
 * left side positive x and up positive z, with wrists measured from the chest. The frames have to
 * agree with the clip table, which sets strikes, releases and impacts against these keys.
 */
#include "sample/art/fighter/Motions.h"

namespace sample::motions {
namespace {

using enum Side;
using enum Ease;

// The weight on the front foot and the right side driven through, the back heel off the ground.
Figure Driving() {
    // Positive yaw brings the right side forward, and the spine's turn comes on top of the
    // pelvis's, so the chest is about 14 + 30 = 44 degrees round. The left foot stays where Guard
    // has it.
    return Guard()
        .Hips({3, -16, 82}, {.pitch = 10, .yaw = 14})
        .Spine({.pitch = 10, .yaw = 30})
        .Foot(kRight, {-19, 21, 15}, {.pitch = 32, .yaw = -15})
        .Hand(kLeft, {22, -12, 2});
}

// The weight on the back foot and the right side drawn away.
Figure Coiled() { return Guard().Hips({-3, 9, 81}, {.yaw = -50}).Spine({.pitch = 4, .yaw = -18}); }

Figure Lunging() { return Driving().Hips({3, -24, 70}, {.pitch = 16, .yaw = 8}).Foot(kLeft, {17, -56, kAnkleHeight}); }

// Half way through a step of the front foot.
Figure Striding(const Figure& figure) { return figure.Foot(kLeft, {17, -38, 18}); }

// Shared by CounterStance and Counter, so that a counter begun while the stance is held starts
// from nearly the same figure.
Figure Inviting() {
    return Coiled().Sunk(4).Hand(kLeft, {6, -52, 20}).Hand(kRight, {-32, 14, 40}, {-1, 0.5f, -0.5f}).Grip(0.1f);
}

Figure Clutching() {
    return Guard().Hips({0, -8, 85}, {.pitch = 6, .yaw = -8}).Spine({.pitch = 8}).Hands({15, -46, 10}, {1, 0, -0.8f});
}

}  // namespace

// The fist is out from frame 8 to 12, inside the clip's strike span of 6 to 12; moving these keys
// means moving that span.
Motion Jab() {
    const Figure drawn = Guard().Sunk(2).Spine({.pitch = 7, .yaw = 18}).Hand(kLeft, {16, -32, 7});
    const Figure struck = Guard()
                              .Hips({2, -14, 85}, {.pitch = 6, .yaw = -44})
                              .Spine({.pitch = 10, .yaw = -20})
                              .Hand(kLeft, {0, -76, 17}, {1, 0, -0.6f})
                              .Hand(kRight, {-16, -14, 12});
    return {{0, Guard()}, {4, drawn}, {8, struck, kSpeedingUp}, {12, struck.Sunk(1)}, {24, Guard()}};
}

Motion Cross() {
    const Figure drawn = Coiled().Hand(kRight, {-22, 6, 6}, {-0.5f, 1, -0.6f});
    const Figure struck = Driving().Hand(kRight, {2, -76, 14}, {-1, 0, -0.4f});
    // From 10 to 15 only the spine changes, turning on from 30 to 38 degrees and leaning further,
    // so the shoulder follows through while the fist stays out.
    return {{0, Guard()},
            {5, drawn},
            {10, struck, kSpeedingUp},
            {15, struck.Spine({.pitch = 13, .yaw = 38})},
            {30, Guard()}};
}

Motion Kick() {
    const Figure chambered = Guard()
                                 .Hips({8, -18, 91}, {.pitch = -8, .yaw = 20})
                                 .Foot(kLeft, {17, -23, kAnkleHeight}, {.yaw = 35})
                                 .Foot(kRight, {-16, -34, 70}, {.pitch = 10, .yaw = 10})
                                 .Hand(kLeft, {20, -24, 12})
                                 .Hand(kRight, {-26, -22, 0});
    // Derived from the chambered figure so that the standing foot stays planted and turned out.
    // The ankle, 112 ahead and 128 up, is close to the reach of 111 and height of 127 in the
    // clip's strike.
    const Figure struck = chambered.Hips({8, -28, 92}, {.pitch = -22, .roll = 18, .yaw = 45})
                              .Spine({.pitch = 8, .yaw = -20})
                              .Foot(kRight, {0, -112, 128}, {.pitch = -70, .roll = 0, .yaw = 15})
                              .Hand(kRight, {-42, 12, -22}, {-0.3f, 1, 0.2f});
    return {{0, Guard()},
            {5, Coiled()},
            {11, chambered, kSteady},
            {15, struck, kSpeedingUp},
            {21, struck.Foot(kRight, {10, -110, 124}, {.pitch = -65, .yaw = 22})},
            {29, chambered},
            {42, Guard()}};
}

Motion Cleave() {
    const Figure raised = Coiled()
                              .Spine({.pitch = -14, .yaw = -10})
                              .Hand(kRight, {-20, 20, 54}, {-0.7f, -1, 0.2f})
                              .Hand(kLeft, {8, -54, 16})
                              .Wrist(10);
    // The front foot is in the air here, on its way from Guard to the lunge at y -56; without
    // Striding it would slide along the ground.
    const Figure over = Striding(Guard())
                            .Hips({0, -10, 86}, {.pitch = 4, .yaw = -10})
                            .Hand(kRight, {-14, -34, 52}, {-0.3f, -0.6f, -1})
                            .Hand(kLeft, {26, -26, 0})
                            .Wrist(25);
    const Figure struck =
        Lunging().Hand(kRight, {-10, -68, -4}, {-0.1f, 0.2f, -1}).Hand(kLeft, {36, 16, -10}).Wrist(60);
    // The hips drop from 70 to 64 by frame 32, which is the clip's impact and the end of its
    // strike. Sunk(-2) then lifts them to 66 as a slight recoil.
    const Figure grounded =
        struck.Sunk(6).Spine({.pitch = 26, .yaw = 30}).Hand(kRight, {-6, -50, -38}, {-0.1f, 1, -1}).Wrist(72);
    return {{0, Guard()},
            {14, raised},
            {19, raised.Sunk(3).Wrist(0)},
            {24, over, kSpeedingUp},
            {28, struck, kSteady},
            {32, grounded, kSlowingDown},
            {42, grounded.Sunk(-2)},
            {51, Striding(Guard().Sunk(6)).Wrist(30), kSpeedingUp},
            {58, Guard(), kSlowingDown}};
}

Figure Covering() {
    return Guard()
        .Hips({0, 0, 80}, {.pitch = 4, .yaw = -20})
        .Spine({.pitch = 16, .yaw = 14})
        .Head({.pitch = 20})
        .Hands({5, -31, 25}, {0.3f, -0.5f, -1});
}

// The first and last keys are the same figure, so the loop closes without a jump.
Motion Block() { return {{0, Covering()}, {15, Covering().Sunk(1.5f)}, {30, Covering()}}; }

Motion CounterStance() {
    return {{0, Guard()}, {5, Inviting(), kSlowingDown}, {26, Inviting().Sunk(3)}, {38, Guard()}};
}

// Sweeps the blow aside and comes up under the chin.
Motion Counter() {
    const Figure ducked =
        Coiled().Sunk(16).Spine({.pitch = 24}).Hand(kLeft, {36, -30, 26}).Hand(kRight, {-24, -4, -22});
    const Figure struck = Driving().Hand(kRight, {0, -62, 14});
    const Figure risen = Driving()
                             .Hips({3, -18, 90}, {.yaw = 24})
                             .Spine({.pitch = -8, .yaw = 34})
                             .Head({.pitch = -18})
                             .Hand(kRight, {-2, -42, 56}, {-0.3f, -1, -1});
    return {{0, Inviting()},           {6, ducked},         {11, struck, kSpeedingUp},
            {16, risen, kSlowingDown}, {23, risen.Sunk(2)}, {38, Guard()}};
}

// Grip 0 is open and 1 is closed: the hands stay open through the reach and are shut by 17, where
// the strike span ends.
Motion Grab() {
    const Figure spread = Guard().Sunk(5).Hands({40, -22, 8}, {1, 0.4f, -1}).Grip(0);
    const Figure reaching = Clutching().Hips({0, -18, 82}, {.pitch = 16}).Hands({18, -60, 8}, {1, 0, -0.8f}).Grip(0);
    const Figure closed = reaching.Hands({8, -54, 2}, {1, 0, -0.8f}).Grip(1);
    return {{0, Guard()}, {6, spread}, {11, reaching, kSpeedingUp}, {17, closed}, {32, Guard()}};
}

// Keeps time with `Grabbed`.
Motion GrabAndKnee() {
    const Figure drawn = Clutching().Hips({0, 2, 83}, {.pitch = 10, .yaw = -22}).Hands({15, -52, 12}, {1, 0, -0.8f});
    const Figure kneeing = Clutching()
                               .Hips({5, -20, 93}, {.pitch = -14, .yaw = 14})
                               .Foot(kRight, {-6, -42, 66}, {.pitch = 30})
                               .Hands({17, -36, 0}, {1, 0.3f, -0.6f});
    const Figure gathering = Coiled().Hands({16, -22, 0}, {1, 0.6f, -0.6f}).Grip(0.3f);
    const Figure shoving = Driving().Spine({.pitch = 12, .yaw = -10}).Hands({13, -62, 10}, {1, 0, -1}).Grip(0);
    // The knee is up at 17, within the strike span of 15 to 20, and the hands are open at 40, the
    // clip's release. Shifting either key puts the victim's motion out of step.
    return {{0, Clutching()},      {10, drawn},     {17, kneeing, kSpeedingUp},
            {22, kneeing.Sunk(1)}, {34, gathering}, {40, shoving, kSpeedingUp},
            {50, shoving.Sunk(3)}, {66, Guard()}};
}

Motion Cast() {
    const Figure gathering = Coiled()
                                 .Spine({.pitch = 12, .yaw = -30})
                                 .Hand(kRight, {-24, 18, -22}, {0, 1, 0})
                                 .Hand(kLeft, {-26, 2, -6}, {0, -1, -0.6f})
                                 .Grip(0.4f);
    const Figure thrust =
        Lunging().Spine({.pitch = 2, .yaw = -8}).Hand(kRight, {-5, -60, 8}).Hand(kLeft, {5, -60, 18}).Grip(0.1f);
    // The key at 23 is two fifths of the way from gathering to thrust, with hips at 76.6 between
    // 81 and 70, and the front foot is then lifted over that blend. The thrust arrives at 26, the
    // clip's release.
    return {{0, Guard()},
            {12, gathering},
            {20, gathering.Sunk(5)},
            {23, Striding(gathering.Towards(thrust, 0.4f)), kSpeedingUp},
            {26, thrust, kSteady},
            {40, thrust.Sunk(2)},
            {47, Striding(Guard().Sunk(5)), kSpeedingUp},
            {54, Guard(), kSlowingDown}};
}

Motion Victory() {
    const Figure gathered =
        Guard().Sunk(18).Spine({.pitch = 28}).Head({.pitch = 25}).Hands({14, -22, -6}, {1, 0.5f, -1});
    const Figure proud = Guard()
                             .Hips({0, 0, 90}, {.pitch = -2, .yaw = -14})
                             .Spine({.pitch = -10, .roll = 8, .yaw = 14})
                             .Head({.pitch = -14})
                             .Hand(kRight, {-24, -6, 68}, {-1, -0.3f, 0})
                             .Hand(kLeft, {23, -6, -22}, {1, 0.4f, 0});
    const Figure pumped = proud.Sunk(6).Hand(kRight, {-32, -16, 34}, {-1, -0.3f, -0.5f});
    // Moved raises the hips from 90 to 116 and both ankles by 26, and the arms follow the chest.
    // The left ankle is placed afterwards because Moved would otherwise raise its 62 to 88.
    const Figure leaping = proud.Moved(kUp * 26).Foot(kLeft, {15, -16, 62}, {.pitch = 30});
    // Ends in the proud figure, not in Guard, and has it at both 82 and 120 so that the last 38
    // frames hold still.
    return {{0, Guard()},
            {16, gathered},
            {30, leaping, kSlowingDown},
            {41, proud, kSpeedingUp},
            {50, pumped, kSlowingDown},
            {60, proud},
            {72, pumped},
            {82, proud},
            {120, proud}};
}

}  // namespace sample::motions
