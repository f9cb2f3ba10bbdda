#pragma once

#include "platform/VI.h"

namespace platform {

struct VideoSettings {
    VIRenderMode mode{};
    const void* frameBuffer = nullptr;
    bool black = true;
};

// What the television has been showing since the last retrace.
const VideoSettings& ShownVideo();

// The video interface's share of a retrace: latches the flushed settings and raises the interrupt.
void RetraceVideo();

}  // namespace platform
