/*
 * Builds the motions of a fighter who is struck, thrown, seized or beaten. Light blows go through
 * Flinch, which moves from a resting figure to a hurt one and back; heavier ones end in
 * ThenFloored, which adds the flight, the bounce and the lying still. The figures form a chain,
 * Guard to Reeling to Flying to Lying to Bouncing, each keeping what it does not set, so a change
 * to one carries on to those after it.
 */
#include "sample/art/fighter/Motions.h"

namespace sample::motions {
namespace {

using enum Side;
using enum Ease;

// A blow shows in the very first frame, and wears off slowly.
Motion Flinch(const Figure& rest, const Figure& hurt, int frames) {
    // With 24 frames the keys fall at 0, 3, 12 and 24, the hurt still at 0.8 halfway through.
    // `frames` must be at least 8, or the halfway key would not come after frame 3.
    return {
        {0, rest.Towards(hurt, 0.5f)}, {3, hurt, kSlowingDown}, {frames / 2, rest.Towards(hurt, 0.8f)}, {frames, rest}};
}

Figure Winded() {
    return Guard()
        .Hips({0, 14, 83}, {.pitch = 16, .yaw = -18})
        .Spine({.pitch = 42})
        .Head({.pitch = 38})
        .Hands({12, -14, -26}, {1, 0.3f, 0});
}

Figure Reeling() {
    return Guard()
        .Hips({0, 8, 86}, {.pitch = -8, .yaw = -26})
        .Spine({.pitch = -24, .yaw = -8})
        .Head({.pitch = -42, .yaw = -20})
        .Hands({40, -28, 0}, {1, 0.3f, -1})
        .Grip(0.3f);
}

// Thrown backwards, with the limbs trailing.
Figure Flying() {
    return Reeling()
        .Hips({0, 0, 80}, {.pitch = -62})
        .Spine({.pitch = -8})
        .Head({.pitch = -60})
        .Foot(kLeft, {14, -70, 78}, {.pitch = -55})
        .Foot(kRight, {-14, -62, 48}, {.pitch = -35})
        .Hands({42, -22, 30}, {1, 0.3f, -1});
}

// On the back, with the feet forward.
Figure Lying() {
    return Flying()
        .Hips({0, 0, 13}, {.pitch = -90})
        .Spine({})
        .Head({.pitch = -82, .roll = 10})
        .Foot(kLeft, {15, -66, 9}, {.pitch = -45, .yaw = 12})
        .Foot(kRight, {-20, -84, 8}, {.pitch = -75, .yaw = -15})
        .Hands({56, -20, -6}, {1, 0.8f, 0});
}

Figure Bouncing() {
    // Sinking by a negative depth lifts the hips from 13 to 22. Callers sink it by 9 again for the
    // moment when the back first meets the ground.
    return Lying()
        .Sunk(-9)
        .Spine({.pitch = 14})
        .Head({.pitch = -60})
        .Foot(kLeft, {15, -62, 48}, {.pitch = -80})
        .Foot(kRight, {-18, -74, 36}, {.pitch = -80})
        .Hands({54, -14, 14}, {1, 0.6f, -0.5f});
}

// Goes on from a motion's last figure: off the feet, down on the back and still, `distance` behind the origin.
Motion ThenFloored(Motion motion, float distance) {
    // The motion must not be empty, since the added frames count from its last key. It is read
    // before the insertion changes which key is last.
    const int start = motion.back().frame;
    // Takes how far short of the end the body still is. For a distance of 130, 65 gives a point 65
    // behind the origin, 18 gives 112 and 0 gives the full 130.
    const auto behind = [&](float shortBy) { return kForward * (shortBy - distance); };
    motion.insert(motion.end(), {{start + 11, Flying().Moved(behind(65) + kUp * 12), kSteady},
                                 {start + 23, Bouncing().Sunk(9).Moved(behind(18)), kSpeedingUp},
                                 {start + 29, Bouncing().Moved(behind(7)), kSlowingDown},
                                 {start + 37, Lying().Moved(behind(0)), kSpeedingUp},
                                 {start + 46, Lying().Moved(behind(0))}});
    return motion;
}

}  // namespace

Motion HitFront() { return Flinch(Guard(), Winded(), 24); }

Motion HitHigh() { return Flinch(Guard(), Reeling(), 24); }

Motion HitBack() {
    // Struck from behind, the hips go forward while the spine bends back and the hands trail.
    const Figure arched = Reeling()
                              .Hips({0, -18, 85}, {.pitch = 16, .yaw = -20})
                              .Spine({.pitch = -40})
                              .Head({.pitch = -30})
                              .Hands({44, 20, -10}, {0.5f, 1, 0});
    return Flinch(Guard(), arched, 24);
}

Motion HitBlocking() { return Flinch(Covering(), Covering().Hips({0, 12, 78}, {.pitch = -6, .yaw = -20}), 14); }

Motion KnockDown() { return ThenFloored({{0, Reeling()}}, 130); }

Motion Tumble() {
    // The feet keep their places from Flying; only the trunk and arms change, and the motion
    // returns to its first figure so that it can repeat.
    const Figure flailing = Flying().Hips({0, 0, 66}, {.pitch = -78}).Hands({50, -4, 32}, {1, 0.3f, -1});
    return {{0, Flying()}, {15, flailing}, {30, Flying()}};
}

Motion Crash() {
    // The same bounce and settling as at the end of ThenFloored, but on the spot.
    return {{0, Bouncing().Sunk(9)}, {6, Bouncing(), kSlowingDown}, {14, Lying(), kSpeedingUp}, {22, Lying()}};
}

Motion Lie() { return {{0, Lying()}, {20, Lying().Spine({.pitch = 3})}, {40, Lying()}}; }

Motion GetUp() {
    const Figure sitting = Lying()
                               .Hips({0, 0, 14}, {.pitch = -35})
                               .Spine({.pitch = 30})
                               .Head({.pitch = 10})
                               .Foot(kLeft, {17, -42, kAnkleHeight}, {.pitch = -15})
                               .Foot(kRight, {-19, -44, kAnkleHeight}, {.pitch = -25, .yaw = -25})
                               .Hands({32, 18, -34}, {0.5f, 1, 0});
    // Built on the guard, so the feet are already in their final places and stay planted from
    // frame 26 to 42.
    const Figure crouching = Guard()
                                 .Hips({0, 4, 42}, {.pitch = 28, .yaw = -24})
                                 .Spine({.pitch = 30})
                                 .Head({.pitch = 15})
                                 .Hand(kLeft, {24, -30, -12})
                                 .Hand(kRight, {-30, -4, -48}, {-0.5f, 1, 0});
    return {{0, Lying()}, {13, sitting}, {26, crouching}, {42, Guard()}};
}

// The game gives the victim the attacker's position and yaw, so this is drawn at arm's length, facing back.
Motion Grabbed() {
    const Figure seized = Reeling().Spine({.pitch = -6}).Head({.pitch = -12}).Hands({26, -28, 6}, {1, 0, -1});
    const auto away = [](const Figure& figure, float distance) { return figure.Moved(kForward * -distance); };
    // The victim is drawn facing the usual way and moved backwards. With a start of 42, the
    // floored keys run from frame 53 to 88 and end 230 away.
    Motion motion = ThenFloored({{0, away(seized, 66)},
                                 {13, away(seized, 62)},
                                 {18, away(Winded(), 72).Moved(kUp * 10), kSpeedingUp},
                                 {26, away(Winded(), 74)},
                                 {38, away(Winded().Towards(seized, 0.7f), 72)},
                                 {42, away(Reeling(), 92), kSteady}},
                                230);
    // Done after ThenFloored so that its keys turn too. The half turn takes a body 66 behind the
    // origin to 66 in front of it, facing back.
    for (KeyFigure& key : motion) key.figure = key.figure.TurnedAbout();
    return motion;
}

Motion Defeat() {
    const Figure swaying = Winded().Spine({.pitch = 20, .roll = 10}).Hands({26, -12, -40}, {0.4f, 1, 0}).Grip(0.3f);
    const Figure kneeling = swaying.Hips({0, 0, 51}, {.pitch = 4})
                                .Spine({.pitch = 4})
                                .Head({.pitch = -15})
                                .Foot(kLeft, {13, 36, 15}, {.pitch = 80})
                                .Foot(kRight, {-13, 36, 15}, {.pitch = 80});
    // Keeps the feet of `kneeling`, so only the upper body sinks forward. The figure is then held
    // from frame 80 to 100.
    const Figure slumped = kneeling.Hips({0, 14, 42}, {.pitch = 30})
                               .Spine({.pitch = 44})
                               .Head({.pitch = 75})
                               .Hands({24, -22, -50}, {0.6f, 1, 0});
    return {{0, Reeling()},         {22, swaying}, {42, kneeling, kSpeedingUp},
            {56, kneeling.Sunk(2)}, {80, slumped}, {100, slumped}};
}

}  // namespace sample::motions
