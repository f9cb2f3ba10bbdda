/*
 * Builds the figures and keyed motions for standing, walking, running, jumping, hanging, climbing
 * and carrying. Loops such as the walk come from Cycle, which samples a function of phase at every
 * second frame; the others list a few figures at chosen frames. Many figures start from a shared
 * one, such as Guard, Falling or Laden, and change some parts, so an edit to a base figure reaches
 * the motions built on it. Ahead is -y and the left side is +x.
 */
#include <cmath>

#include "sample/art/fighter/Clips.h"
#include "sample/art/fighter/Motions.h"

namespace sample::motions {
namespace {

using enum Side;
using enum Ease;

// A loop of figures made from its phase, which runs from 0 to 1.
template <typename MakeFigure>
Motion Cycle(int frames, MakeFigure figureAt) {
    Motion motion;
    // The end frame is included, so the last figure, at phase 1, matches the first and the loop
    // closes: 48 frames give 25 keys. `frames` must be even, or the last key falls one frame
    // short.
    for (int frame = 0; frame <= frames; frame += 2) {
        motion.push_back({frame, figureAt(static_cast<float>(frame) / frames), kSteady});
    }
    return motion;
}

// Gives 1 at phases 0 and 1 and -1 at 0.5, so whatever is built on it is back at its start when
// the cycle ends.
float Wave(float phase) { return std::cos(2 * kPi * phase); }

// The right limbs are half a cycle behind the left.
float PhaseOf(Side side, float phase) { return std::fmod(phase + (side == kLeft ? 0 : 0.5f), 1.0f); }

// The hand positions are the left hand's, measured from the chest; Striding mirrors them for the
// right.
struct Gait {
    int frames = 0;  // for two steps
    float speed = 0;
    float contact = 0;  // the share of the cycle for which a foot is down
    float footLift = 0;
    float hipHeight = 0;
    float bob = 0;  // how far the hips rise over the planted foot; a runner's sink
    float lean = 0;
    Vector3 handAhead{}, handBehind{};
};

constexpr Gait kWalk{48, kWalkSpeed, 0.55f, 9, 91.5f, 2, 3, {22, -26, -24}, {26, 14, -34}};
constexpr Gait kRun{36, kRunSpeed, 0.3f, 36, 88, -3.5f, 15, {14, -40, 4}, {27, 22, -20}};

// A planted foot passes backwards at the gait's speed, so that it does not slide over the ground.
Figure Stepping(const Figure& figure, const Gait& gait, Side side, float phase) {
    // The ground the body covers while one foot is down: speed, times the seconds in a cycle,
    // times the share in contact.
    const float stride = gait.speed * gait.frames / kClipFramesPerSecond * gait.contact;
    const float across = 9 * FromLeft(side).x;
    constexpr float kHeelLift = 7, kHeelPitch = 32, kTrail = 4;
    if (phase < gait.contact) {
        const float t = phase / gait.contact;
        // The fourth power keeps the heel down until late: halfway through contact it has risen 7
        // * 0.0625, less than half a unit, and at the end the full 7.
        const float push = t * t * t * t;
        return figure.Foot(side, {across, kTrail + stride * (t - 0.5f), kAnkleHeight + kHeelLift * push},
                           {.pitch = kHeelPitch * push});
    }
    // The swing has to meet the contact at both ends. At t = 0 the foot is half a stride behind,
    // with the heel 7 up and pitched 32; at t = 1 it is half a stride ahead, flat and down.
    const float t = (phase - gait.contact) / (1 - gait.contact);
    // The bent argument brings the top of the arc forward to about t = 0.4 and still ends at a
    // whole kPi, where the lift is 0.
    const float arc = std::sin(kPi * t * (1.4f - 0.4f * t));
    // Positive in the first half and negative in the second, so the foot lingers behind and then
    // reaches beyond its landing place before settling. A run adds up to 21.6 each way.
    const float overshoot = 0.6f * gait.footLift * std::sin(2 * kPi * t);
    const float behind = kTrail + stride * (0.5f - Eased(kSmooth, t)) + overshoot;
    return figure.Foot(side, {across, behind, kAnkleHeight + kHeelLift * (1 - t) + gait.footLift * arc},
                       {.pitch = (kHeelPitch + 2 * gait.footLift * arc) * (1 - t)});
}

Figure Striding(const Gait& gait, float phase) {
    const float swing = Wave(phase + 0.05f);
    // Twice the phase gives one rise for each step, and subtracting the contact puts its peak at
    // the middle of each foot's time on the ground: phase 0.275 for the left foot in a walk.
    const float height = gait.hipHeight + gait.bob * Wave(2 * phase - gait.contact);
    Figure figure = Figure()
                        .Hips({0, 0, height}, {.pitch = gait.lean, .yaw = -8 * swing})
                        .Spine({.pitch = gait.lean / 3, .yaw = (12 + gait.lean) * swing});
    for (Side side : kSides) {
        // From 0 to 1, and opposite for the two sides. Near phase 0, as the left foot lands ahead,
        // the left hand is behind and the right hand ahead.
        const float ahead = (1 - swing * FromLeft(side).x) / 2;
        const Vector3 hand = gait.handBehind + (gait.handAhead - gait.handBehind) * ahead;
        figure = Stepping(figure, gait, side, PhaseOf(side, phase))
                     .Hand(side, Scaled(hand, FromLeft(side)), Scaled({0.2f, 1, -0.4f}, FromLeft(side)));
    }
    return figure;
}

Figure Falling() {
    return Figure()
        .Hips({0, 0, 95}, {.pitch = 4, .yaw = -15})
        .Head({.pitch = 16})
        .Foot(kLeft, {14, -18, 30}, {.pitch = 20})
        .Foot(kRight, {-14, 14, 17}, {.pitch = 35, .yaw = -20})
        .Hands({58, -12, 20}, {0.3f, 0.5f, -1})
        .Grip(0.4f);
}

// Each hand and foot holds on while the body rises past it, then reaches up again.
Figure OnPole(float phase) {
    Figure figure = Figure().Hips({0, 30, 88}, {.pitch = 6, .roll = 4 * Wave(phase)}).Head({.pitch = -22});
    for (Side side : kSides) {
        // Hand and foot of one side move apart together. At phase 0 the left hand is at 48 and its
        // foot at 19, while the right hand is at 10 and its foot at 53.
        const float reach = Wave(PhaseOf(side, phase));
        const float out = FromLeft(side).x;
        figure = figure.Hand(side, {8 * out, -23, 29 + 19 * reach}, {out, 0.2f, -0.6f})
                     .Foot(side, {9 * out, 8, 36 - 17 * reach}, {.pitch = -10, .yaw = 28 * out});
    }
    return figure;
}

// The hands are at the origin's height. `stride` is how far they are swung ahead and behind.
Figure Hanging(float phase, float stride) {
    Figure figure = Figure().Hips({0, 0, 112 - kHangDrop}, {.yaw = -stride / 2 * Wave(phase)}).Head({.pitch = -12});
    for (Side side : kSides) {
        const float out = FromLeft(side).x;
        const float swing = Wave(PhaseOf(side, phase));
        // The foot swings against the hand of its own side. With a stride of 0 the hands stay put
        // and the feet still sway by 4.
        figure = figure.Hand(side, {21 * out, -4 - stride * swing, 61}, {out, -0.4f, 0})
                     .Foot(side, {9 * out, 8 + (4 + stride) * swing, 32 - kHangDrop}, {.pitch = 40});
    }
    return figure;
}

// The load rests on the right hand, where the hold point is, and the left steadies it.
Figure Overhead(const Figure& figure) {
    // This replaces the bend of the spine and both arms but leaves hips and legs, so it can be
    // laid over a stride, as CarryWalk does.
    return figure.Spine({})
        .Hand(kRight, {-9, -6, 58}, {-1, -0.3f, 0})
        .Hand(kLeft, {19, -6, 58}, {1, -0.3f, 0})
        .Grip(0.6f)
        .Carrying();
}

Figure Laden() { return Overhead(Guard().Hips({0, 0, 88}, {.yaw = -10})); }

}  // namespace

Figure Guard() {
    return Figure()
        .Hips({0, 0, 88}, {.pitch = 2, .yaw = -34})
        .Spine({.pitch = 9, .yaw = 8})
        .Head({.pitch = 4})
        .Foot(kLeft, {17, -23, kAnkleHeight}, {.yaw = -6})
        .Foot(kRight, {-19, 23, kAnkleHeight}, {.yaw = -52})
        .Hand(kLeft, {13, -46, 9})
        .Hand(kRight, {-15, -22, 5});
}

Motion Idle() {
    return {
        {0, Guard()}, {30, Guard().Sunk(4.5f).Spine({.pitch = 12, .yaw = 8}).Hand(kLeft, {13, -46, 7})}, {60, Guard()}};
}

Motion Walk() {
    return Cycle(kWalk.frames, [](float phase) { return Striding(kWalk, phase); });
}

Motion Run() {
    return Cycle(kRun.frames, [](float phase) { return Striding(kRun, phase); });
}

// The game launches the body as the move starts, so there is no time to crouch first.
Motion Jump() {
    const Figure stretched = Falling()
                                 .Head({.pitch = -12})
                                 .Foot(kLeft, {11, -24, 50}, {.pitch = 25})
                                 .Foot(kRight, {-10, 12, 8}, {.pitch = 55})
                                 .Hand(kRight, {-24, -26, 48})
                                 .Hand(kLeft, {32, 16, -22})
                                 .Grip(1);
    const Figure tucked = Falling()
                              .Spine({.pitch = 22})
                              .Foot(kLeft, {13, -20, 58}, {.pitch = 25})
                              .Foot(kRight, {-13, 4, 50}, {.pitch = 45})
                              .Hands({42, -26, 0}, {0.5f, 0.6f, -1});
    // The last figure is the one with which Fall starts and ends.
    return {{0, Guard().Sunk(10)}, {6, stretched, kSlowingDown}, {20, tucked}, {34, Falling()}};
}

Motion Fall() {
    const Figure flailing = Falling().Hands({56, -6, 30}, {0.3f, 0.5f, -1}).Foot(kLeft, {14, -13, 24}, {.pitch = 25});
    return {{0, Falling()}, {15, flailing}, {30, Falling()}};
}

Motion Land() {
    const Figure absorbing = Guard().Sunk(26).Spine({.pitch = 30}).Hands({36, -28, -16}, {0.6f, 0.6f, -1});
    return {{0, Guard().Hands({52, -14, 10}, {0.3f, 0.5f, -1})}, {4, absorbing, kSlowingDown}, {14, Guard()}};
}

// Uses the climb's figure for phase 0, so a cut between holding and climbing at that phase shows
// no jump.
Motion HoldPole() { return {{0, OnPole(0)}, {30, OnPole(0).Sunk(2)}, {60, OnPole(0)}}; }

Motion ClimbPole() { return Cycle(40, OnPole); }

Motion Hang() {
    return Cycle(80, [](float phase) { return Hanging(phase, 0); });
}

Motion HangAlong() {
    return Cycle(44, [](float phase) { return Hanging(phase, 18); });
}

Motion PickUp() {
    const Figure stooped = Laden()
                               .Hips({0, 8, 46}, {.pitch = 42})
                               .Spine({.pitch = 30})
                               .Head({.pitch = 20})
                               .Hand(kRight, {-8, -34, -42})
                               .Hand(kLeft, {26, -36, -36});
    const Figure heaving = Laden().Sunk(14).Spine({.pitch = -8}).Hand(kRight, {-6, -44, -8}).Hand(kLeft, {28, -42, 6});
    // Starts in the guard but already carrying, so the setting is the same in every key. The stoop
    // is held from frame 12 to 16.
    return {
        {0, Guard().Carrying()}, {12, stooped}, {16, stooped}, {28, heaving, kSpeedingUp}, {40, Laden(), kSlowingDown}};
}

Motion CarryIdle() { return {{0, Laden()}, {30, Laden().Sunk(3)}, {60, Laden()}}; }

Motion CarryWalk() {
    return Cycle(kWalk.frames, [](float phase) { return Overhead(Striding(kWalk, phase)); });
}

Motion Throw() {
    const Figure arched = Laden()
                              .Hips({0, 10, 82}, {.pitch = -8, .yaw = -10})
                              .Spine({.pitch = -18})
                              .Hand(kRight, {-9, 22, 52}, {-1, -0.5f, 0})
                              .Hand(kLeft, {19, 22, 52}, {1, -0.5f, 0});
    const Figure hurling =
        Laden().Hips({0, -12, 84}, {.pitch = 14}).Spine({.pitch = 14}).Hands({14, -50, 32}, {1, 0, -0.5f}).Grip(0);
    // Taken from `hurling`, so the hands stay open after the release and the hips follow on from
    // there.
    const Figure spent = hurling.Sunk(6).Spine({.pitch = 30}).Hands({18, -46, -22}, {1, 0.4f, -0.5f});
    return {{0, Laden()}, {11, arched}, {17, hurling, kSpeedingUp}, {24, spent, kSlowingDown}, {38, Guard()}};
}

}  // namespace sample::motions
