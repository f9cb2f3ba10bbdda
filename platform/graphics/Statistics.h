#pragma once

namespace platform {

// Counts the costly work since power-on. None of it belongs in a frame that shows nothing new.
struct GraphicsStatistics {
    int shadersCompiled = 0;
    int texturesDecoded = 0;
    int constantListsDecoded = 0;

    bool operator==(const GraphicsStatistics&) const = default;
};

inline GraphicsStatistics gGraphicsStatistics;

}  // namespace platform
