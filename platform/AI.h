// The audio interface: plays blocks of samples from main memory, and mixes the disc track in.
#pragma once

#include <cstdint>
#include <span>

constexpr std::uint32_t kAIRate = 32000;

using AIDMACallback = void (*)();

// Nothing is heard, and no voice or disc track moves, before this.
void AIInit();

// The callback comes as an interrupt whenever a block is done. Returns the callback that it replaces: after AXInit that
// is the voice mixer's, whose voices stand still until it is put back.
AIDMACallback AIRegisterDMACallback(AIDMACallback callback);

// Names the block that follows the one now playing, and is repeated until another is named: left and right samples in
// turn, at kAIRate.
void AIInitDMA(std::span<const std::int16_t> block);
void AIStartDMA();
