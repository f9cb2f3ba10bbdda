#include "sample/art/fighter/Clips.h"

#include <stdexcept>
#include <string>

#include "sample/art/fighter/Motions.h"

namespace sample {
namespace {

using enum GeBone;
using namespace motions;

// Unless its row says otherwise, a clip ends on the spot: the game's own motion carries walks, jumps and climbs.
// clang-format off
constexpr Clip kClips[] = {
    {.id = "idle", .motion = Idle, .frames = 60, .loops = true},
    {.id = "walk", .motion = Walk, .frames = 48, .loops = true},
    {.id = "runn", .motion = Run, .frames = 36, .loops = true},
    {.id = "jump", .motion = Jump, .frames = 34},  // leads into "fall"
    {.id = "fall", .motion = Fall, .frames = 30, .loops = true},
    {.id = "land", .motion = Land, .frames = 14, .impact = 0},

    // The pole passes through the origin and the body is behind it: these two want a pole distance of 0, and must not
    // move the fighter to its pelvis when they are left.
    {.id = "pole", .motion = HoldPole, .frames = 60, .loops = true},
    {.id = "clmb", .motion = ClimbPole, .frames = 40, .loops = true},
    // The body is below the origin, by `kHangDrop`.
    {.id = "hang", .motion = Hang, .frames = 80, .loops = true},
    {.id = "hmov", .motion = HangAlong, .frames = 44, .loops = true},

    // The load stands upright on the hold point, overhead.
    {.id = "pick", .motion = PickUp, .frames = 40, .grab = 14},
    {.id = "cidl", .motion = CarryIdle, .frames = 60, .loops = true},
    {.id = "cwlk", .motion = CarryWalk, .frames = 48, .loops = true},
    {.id = "thrw", .motion = Throw, .frames = 38, .release = 17},

    {.id = "lit1", .motion = Jab, .frames = 24, .strike = {{{6, 12}, kLeftHand, 133, 91}}, .chain = {{2, 14}}},
    {.id = "lit2", .motion = Cross, .frames = 30, .strike = {{{8, 15}, kRightHand, 126, 95}}, .chain = {{2, 18}}},
    {.id = "lit3", .motion = Kick, .frames = 42, .strike = {{{13, 21}, kRightFoot, 127, 111}}},
    {.id = "hevy", .motion = Cleave, .frames = 58, .strike = {{{24, 32}, kHoldPoint, 133, 189}},
     .weapon = {{4, 52}}, .impact = 32},
    {.id = "blok", .motion = Block, .frames = 30, .loops = true},
    {.id = "csta", .motion = CounterStance, .frames = 38, .parry = {{2, 26}}},
    {.id = "cntr", .motion = Counter, .frames = 38, .strike = {{{9, 16}, kRightHand, 127, 85}}},
    // The reach for an opponent; if it connects, "knee" and the victim's "held" start together.
    {.id = "grab", .motion = Grab, .frames = 32, .strike = {{{9, 17}, kRightHand, 120, 86}}},
    {.id = "knee", .motion = GrabAndKnee, .frames = 66, .strike = {{{15, 20}, kRightCalf, 102, 61}}, .release = 40},
    {.id = "cast", .motion = Cast, .frames = 54, .release = 26},
    {.id = "vict", .motion = Victory, .frames = 120},  // ends in a pose to hold

    {.id = "hitf", .motion = HitFront, .frames = 24},
    {.id = "hitb", .motion = HitBack, .frames = 24},
    {.id = "hith", .motion = HitHigh, .frames = 24},
    {.id = "hblk", .motion = HitBlocking, .frames = 14},
    // Ends lying 130 further back, for "down" or "gtup" to follow.
    {.id = "kdwn", .motion = KnockDown, .frames = 46, .impact = 23},
    // Drawn from the attacker's position and yaw. Ends lying 230 ahead, and wants half a turn when it is left.
    {.id = "held", .motion = Grabbed, .frames = 88, .impact = 65},
    {.id = "tmbl", .motion = Tumble, .frames = 30, .loops = true},  // hit in the air; lands with "crsh"
    {.id = "crsh", .motion = Crash, .frames = 22, .impact = 0},
    {.id = "down", .motion = Lie, .frames = 40, .loops = true},
    {.id = "gtup", .motion = GetUp, .frames = 42},
    {.id = "lose", .motion = Defeat, .frames = 100, .impact = 42},  // ends in a pose to hold
};
// clang-format on

}  // namespace

std::span<const Clip> FighterClips() { return kClips; }

const Clip& FighterClip(std::string_view id) {
    for (const Clip& clip : kClips) {
        if (clip.id == id) return clip;
    }
    throw std::invalid_argument("the fighter has no clip " + std::string(id));
}

tools::Bytes WriteClip(const Clip& clip) {
    const Motion motion = clip.motion();
    if (motion.back().frame != clip.frames) throw std::logic_error(std::string("wrong length for clip ") + clip.id);
    return WriteMotion(FighterSkeleton(), ToKeyPoses(motion));
}

}  // namespace sample
