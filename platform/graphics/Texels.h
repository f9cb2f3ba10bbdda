// The console's texel formats.
#pragma once

#include "platform/GXTexture.h"
#include "platform/graphics/Image.h"

namespace platform {

bool IsValid(const GXTexImage& source);

// The source must be valid.
Image DecodeTexels(const GXTexImage& source);

}  // namespace platform
