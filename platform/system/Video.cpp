/*
 * Moves the picture settings through three copies: the VI setters change the wanted one, a flush
 * copies it to the flushed one, and a retrace makes the flushed one what is shown. A setter
 * therefore changes nothing on screen until both a flush and a retrace have followed. The retrace
 * also raises the interrupt that runs the game's callback.
 */
#include "platform/system/Video.h"

#include <limits>
#include <utility>

#include "platform/Console.h"
#include "platform/system/Clock.h"

namespace {

platform::VideoSettings sWanted;
platform::VideoSettings sFlushed;
platform::VideoSettings sShown;
VIRetraceCallback sPostRetrace = nullptr;
bool sInterruptPending = false;

void RetraceInterrupt() {
    // Cleared before the callback runs, so that a retrace passing during it can raise an interrupt
    // of its own.
    sInterruptPending = false;
    if (sPostRetrace) sPostRetrace(platform::RetraceCount());
}

}  // namespace

namespace platform {

const VideoSettings& ShownVideo() { return sShown; }

void RetraceVideo() {
    sShown = sFlushed;
    // Retraces that pass while interrupts are disabled make one interrupt between them.
    if (!std::exchange(sInterruptPending, true)) RaiseInterrupt(RetraceInterrupt);
}

}  // namespace platform

void VIInit() { sWanted = sFlushed = sShown = {}; }

void VIConfigure(const VIRenderMode& mode) { sWanted.mode = mode; }

void VISetNextFrameBuffer(const void* frameBuffer) { sWanted.frameBuffer = frameBuffer; }

void VISetBlack(bool black) { sWanted.black = black; }

void VIFlush() { sFlushed = sWanted; }

void VIWaitForRetrace() {
    const std::uint32_t count = platform::RetraceCount();
    while (platform::RetraceCount() == count) platform::WaitOnce(std::numeric_limits<platform::Ticks>::max());
}

void VISetPostRetraceCallback(VIRetraceCallback callback) { sPostRetrace = callback; }

std::uint32_t VIGetNextField() { return (platform::RetraceCount() + 1) % 2; }

bool VIGetDTVStatus() { return true; }
