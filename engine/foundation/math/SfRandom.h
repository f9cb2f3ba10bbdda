// The program's one random sequence. Callers may name a channel, but all channels draw from that same sequence.
#pragma once

#include <cstdint>

#include "engine/foundation/core/SfIdentifier.h"

inline constexpr ScIdentifier kDefaultChannel("dltr");

// The lowest bit of the seed has no effect.
void SrSetRandomSeed(std::int32_t seed, ScIdentifier channel = kDefaultChannel);

std::uint32_t SrRandom(ScIdentifier channel = kDefaultChannel);

// One draw, read as a signed fraction: from -1 to 1.
float SrRandomSigned(ScIdentifier channel = kDefaultChannel);

// The magnitude of one signed draw: from 0 to 1.
float SrRandomUnit(ScIdentifier channel = kDefaultChannel);

// From 0 to 32767. A second, simple sequence, the same on every run and every host, which no seed reaches.
std::int32_t SrRand();
