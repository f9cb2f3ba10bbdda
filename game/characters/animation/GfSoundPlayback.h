#pragma once

#include <array>
#include <cstdint>

// How a row of the event editor's sound table is played.
struct GsSoundPlayback {
    static constexpr std::uint16_t kNoVariant = 0xFFFF;

    float volume = 1;
    float volumeRange = 0;  // a random share of it is added
    float silenceChance = 0;
    std::array<std::uint16_t, 3> variants{kNoVariant, kNoVariant, kNoVariant};  // rows that may play in its place
};
