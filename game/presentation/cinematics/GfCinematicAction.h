#pragma once

#include <array>
#include <cstdint>

// With their parameters. Durations are in hundredths of a second, a character is named by its four letters, and a side
// is 0 for the upper face and subtitle, or 1 for the lower. Any other number does nothing.
enum class GeCinematicAction : std::uint32_t {
    kPlaySpline = 0,       // spline, character at whose place it is played or 0, duration or 0
    kStartStream = 3,      // slot, number of the stream
    kSwitchAnimation = 4,  // character, animation
    kShowLetterbox = 5,    // duration
    kHideLetterbox = 6,    // duration
    kShowFace = 7,         // face, side, duration of the slide
    kHideFace = 8,         // side, duration
    kShowSubtitle = 9,     // string, side, duration of the fade, duration of the scroll
    kHideSubtitle = 10,    // side, duration
    kEnd = 11,
    kFrameFight = 12,  // spline
    kSpeak = 13,       // side, face, string, duration of the scroll
};

// One row of a cinematic.
struct ActionNode {
    float mTime = 0;  // seconds from when the letterbox is in
    GeCinematicAction mType{};
    std::array<std::uint32_t, 4> mParams{};
};
