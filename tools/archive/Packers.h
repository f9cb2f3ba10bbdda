#pragma once

#include "engine/foundation/files/SfPackFormats.h"
#include "tools/ByteWriter.h"

namespace tools {

Bytes PackLzss(std::span<const std::uint8_t> data);

using RncMethod = SeRNCMethod;

// An RNC ProPack container. Its header is big-endian everywhere but in our archives.
Bytes PackRnc(std::span<const std::uint8_t> data, RncMethod method, std::endian headerOrder);

}  // namespace tools
