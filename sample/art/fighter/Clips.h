#pragma once

#include <optional>
#include <span>
#include <string>

#include "sample/art/fighter/Figure.h"

// What the fighter's animations are, for those who make moves and animation events of them. Times are frames.
namespace sample {

inline constexpr float kClipFramesPerSecond = 60;
constexpr float Seconds(int frames) { return frames / kClipFramesPerSecond; }

// The speeds, in units a second, at which hands and feet do not slip.
inline constexpr float kWalkSpeed = 150;
inline constexpr float kRunSpeed = 420;
inline constexpr float kClimbSpeed = 110;
inline constexpr float kHangSpeed = 100;

// From the underside of a ledge, which is a hanging fighter's position, down to where it is once it lets go.
inline constexpr float kHangDrop = 210;

struct FrameSpan {
    int begin = 0;
    int end = 0;
};

struct Strike {
    FrameSpan frames{};
    GeBone bone = GeBone::kRoot;
    float height = 0;  // of the blow at its furthest
    float reach = 0;   // from the origin to the bone there, or to the tip of the weapon
};

struct Clip {
    ScIdentifier id{};  // of the move, and the name of its file
    Motion (*motion)() = nullptr;
    int frames = 0;
    bool loops = false;
    std::optional<Strike> strike{};
    std::optional<FrameSpan> chain{};   // a press in here leads to the next blow, best started as the span ends
    std::optional<FrameSpan> weapon{};  // the sabre is in the hand
    std::optional<int> grab{};          // the hands close on a load
    std::optional<int> release{};       // a load, a victim or a fireball leaves the hands
    std::optional<int> impact{};        // the body or the weapon meets the ground
};

// The four letters.
std::string ToString(ScIdentifier id);

std::span<const Clip> FighterClips();

// Throws if there is none.
const Clip& FighterClip(ScIdentifier id);

// The ".bkd" file. Throws if the motion is not as long as the clip says.
tools::Bytes WriteClip(const Clip& clip);

}  // namespace sample
