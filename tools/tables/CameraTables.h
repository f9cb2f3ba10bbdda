#pragma once

#include <array>

#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfVector.h"
#include "tools/ByteWriter.h"

namespace tools {

struct CameraSettings {
    float zoomInLimit = -4000;
    float zoomOutLimit = 100;  // how far behind its spline the eye may go
    float zoomFactor = 1;
    bool fog = false;
    StRGBABytes fogColor{};
    float fogStart = 0;
    float fogEnd = 0;
    bool reverb = false;
    std::array<std::uint32_t, 3> reverbValues{};
};

Bytes WriteCameraSettings(const CameraSettings& settings);

struct CameraKey {
    float time = 0;  // seconds in a flight; 0 to 1 on a path for framing, which uses the eye alone
    ScPoint3d eye{};
    ScPoint3d target{};
    float zoomFactor = 1;
};

// A spline table whose channels 0 to 6 pass through the keys.
Bytes WriteCameraSpline(const std::vector<CameraKey>& keys);

}  // namespace tools
