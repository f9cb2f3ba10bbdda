#include "sample/art/fighter/Clips.h"

#include <stdexcept>
#include <string>

#include "sample/art/fighter/Motions.h"

namespace sample {
namespace {

using enum GeBone;
using namespace motions;
using Id = ScIdentifier;

// Unless its row says otherwise, a clip ends on the spot: the game's own motion carries walks, jumps and climbs.
// clang-format off
constexpr Clip kClips[] = {
    {.id = Id("idle"), .motion = Idle, .frames = 60, .loops = true},
    {.id = Id("walk"), .motion = Walk, .frames = 48, .loops = true},
    {.id = Id("runn"), .motion = Run, .frames = 36, .loops = true},
    {.id = Id("jump"), .motion = Jump, .frames = 34},  // leads into "fall"
    {.id = Id("fall"), .motion = Fall, .frames = 30, .loops = true},
    {.id = Id("land"), .motion = Land, .frames = 14, .impact = 0},

    // The pole passes through the origin and the body is behind it: these two want a pole distance of 0, and must not
    // move the fighter to its pelvis when they are left.
    {.id = Id("pole"), .motion = HoldPole, .frames = 60, .loops = true},
    {.id = Id("clmb"), .motion = ClimbPole, .frames = 40, .loops = true},
    // The body is below the origin, by `kHangDrop`.
    {.id = Id("hang"), .motion = Hang, .frames = 80, .loops = true},
    {.id = Id("hmov"), .motion = HangAlong, .frames = 44, .loops = true},

    // The load stands upright on the hold point, overhead.
    {.id = Id("pick"), .motion = PickUp, .frames = 40, .grab = 14},
    {.id = Id("cidl"), .motion = CarryIdle, .frames = 60, .loops = true},
    {.id = Id("cwlk"), .motion = CarryWalk, .frames = 48, .loops = true},
    {.id = Id("thrw"), .motion = Throw, .frames = 38, .release = 17},

    {.id = Id("lit1"), .motion = Jab, .frames = 24, .strike = {{{6, 12}, kLeftHand, 133, 91}}, .chain = {{2, 14}}},
    {.id = Id("lit2"), .motion = Cross, .frames = 30, .strike = {{{8, 15}, kRightHand, 126, 95}}, .chain = {{2, 18}}},
    {.id = Id("lit3"), .motion = Kick, .frames = 42, .strike = {{{13, 21}, kRightFoot, 127, 111}}},
    {.id = Id("hevy"), .motion = Cleave, .frames = 58, .strike = {{{24, 32}, kHoldPoint, 133, 189}},
     .weapon = {{4, 52}}, .impact = 32},
    {.id = Id("blok"), .motion = Block, .frames = 30, .loops = true},
    {.id = Id("csta"), .motion = CounterStance, .frames = 38},
    {.id = Id("cntr"), .motion = Counter, .frames = 38, .strike = {{{9, 16}, kRightHand, 127, 85}}},
    // The reach for an opponent; if it connects, "knee" and the victim's "held" start together.
    {.id = Id("grab"), .motion = Grab, .frames = 32, .strike = {{{9, 17}, kRightHand, 120, 86}}},
    {.id = Id("knee"), .motion = GrabAndKnee, .frames = 66, .strike = {{{15, 20}, kRightCalf, 102, 61}}, .release = 40},
    {.id = Id("cast"), .motion = Cast, .frames = 54, .release = 26},
    {.id = Id("vict"), .motion = Victory, .frames = 120},  // ends in a pose to hold

    {.id = Id("hitf"), .motion = HitFront, .frames = 24},
    {.id = Id("hitb"), .motion = HitBack, .frames = 24},
    {.id = Id("hith"), .motion = HitHigh, .frames = 24},
    {.id = Id("hblk"), .motion = HitBlocking, .frames = 14},
    // Ends lying 130 further back, for "down" or "gtup" to follow.
    {.id = Id("kdwn"), .motion = KnockDown, .frames = 46, .impact = 23},
    // Drawn from the attacker's position and yaw. Ends lying 230 ahead, and wants half a turn when it is left.
    {.id = Id("held"), .motion = Grabbed, .frames = 88, .impact = 65},
    {.id = Id("tmbl"), .motion = Tumble, .frames = 30, .loops = true},  // hit in the air; lands with "crsh"
    {.id = Id("crsh"), .motion = Crash, .frames = 22, .impact = 0},
    {.id = Id("down"), .motion = Lie, .frames = 40, .loops = true},
    {.id = Id("gtup"), .motion = GetUp, .frames = 42},
    {.id = Id("lose"), .motion = Defeat, .frames = 100, .impact = 42},  // ends in a pose to hold
};
// clang-format on

}  // namespace

std::string ToString(ScIdentifier id) { return {id.Character(0), id.Character(1), id.Character(2), id.Character(3)}; }

std::span<const Clip> FighterClips() { return kClips; }

const Clip& FighterClip(ScIdentifier id) {
    for (const Clip& clip : kClips) {
        if (clip.id == id) return clip;
    }
    throw std::invalid_argument("the fighter has no clip " + ToString(id));
}

tools::Bytes WriteClip(const Clip& clip) {
    const Motion motion = clip.motion();
    if (motion.back().frame != clip.frames) throw std::logic_error("wrong length for clip " + ToString(clip.id));
    return WriteMotion(FighterSkeleton(), ToKeyPoses(motion));
}

}  // namespace sample
