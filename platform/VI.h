// The console's video interface: shows a frame buffer, and marks time with the vertical retrace (59.94 Hz).
#pragma once

#include <cstdint>

enum class VITvMode { kNtscInterlaced, kNtscNonInterlaced, kNtscProgressive };

enum class VIFrameBufferMode { kSingleField, kDoubleField };

// How a picture gets from the graphics processor's embedded frame buffer, through an external one, to the television.
struct VIRenderMode {
    VITvMode tvMode = VITvMode::kNtscInterlaced;
    std::uint16_t frameBufferWidth = 0;
    std::uint16_t embeddedHeight = 0;
    std::uint16_t externalHeight = 0;
    std::uint16_t videoXOrigin = 0;
    std::uint16_t videoYOrigin = 0;
    std::uint16_t videoWidth = 0;
    std::uint16_t videoHeight = 0;
    VIFrameBufferMode frameBufferMode = VIFrameBufferMode::kDoubleField;
    bool fieldRendering = false;
    bool antiAliasing = false;
    std::uint8_t samplePattern[12][2] = {};
    std::uint8_t verticalFilter[7] = {};
};

// Forgets all settings and blanks the screen.
void VIInit();

// These take effect at the first retrace after a VIFlush.
void VIConfigure(const VIRenderMode& mode);
void VISetNextFrameBuffer(const void* frameBuffer);
void VISetBlack(bool black);
void VIFlush();

void VIWaitForRetrace();

// The callback runs as an interrupt after each retrace; null removes it.
using VIRetraceCallback = void (*)(std::uint32_t retraceCount);
void VISetPostRetraceCallback(VIRetraceCallback callback);

// Which field of an interlaced picture comes next: 0 or 1.
std::uint32_t VIGetNextField();

// Whether the video cable can carry progressive scan.
bool VIGetDTVStatus();
