#pragma once

#include "tools/ByteWriter.h"

// Noise mixed with repeats of every length and distance that the packers have a code for; the same on every run.
tools::Bytes PackableData(std::size_t size);
