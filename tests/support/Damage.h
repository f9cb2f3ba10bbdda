#pragma once

#include "tools/ByteWriter.h"

// For showing, under the sanitizers, that a decoder stays inside its file. The copies are the same on every run.

// Copies cut short, at lengths spread evenly from nothing upward: at every length, if the file is short enough.
std::vector<tools::Bytes> CutCopies(std::span<const std::uint8_t> file, std::size_t count = 64);

// Copies with one to three bits flipped. Half of the flips fall near either end, where the headers and trailers are.
std::vector<tools::Bytes> FlippedCopies(std::span<const std::uint8_t> file, std::size_t count = 200);

// Both kinds.
std::vector<tools::Bytes> DamagedCopies(std::span<const std::uint8_t> file);
