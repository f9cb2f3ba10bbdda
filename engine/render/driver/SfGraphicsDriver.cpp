// The driver's video output and frames. Its matrices are in SfGraphicsDriverView.cpp.
#include "engine/render/driver/SfGraphicsDriver.h"

#include <algorithm>

#include "engine/foundation/core/SfNumeric.h"
#include "engine/foundation/process/SfClock.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "platform/OS.h"

namespace {

constexpr std::uint16_t kOverscanLines = 16;  // off the top, and off the bottom
constexpr std::uint16_t kExtraVideoWidth = 30;

constexpr std::uint16_t kFrameDoneToken = 0xFEED;
constexpr std::uint32_t kRetracesUntilHung = 4;

// One axis of the picture's place. It is kept as the shift of the scissor box, two pixels to a unit of the centre.
class ScreenAxis {
public:
    explicit constexpr ScreenAxis(std::int32_t middle) : mMiddle(middle) {}

    // With the middle at 320, a centre of 310 gives 340 and so a shift of 20, which GetCenter
    // turns back into 310. A centre of 300 gives 360, is clamped to 352 and reads back as 304, so
    // a caller can't count on getting its own value back.
    void SetCenter(float center) {
        const auto middle = static_cast<float>(mMiddle);
        mShift =
            std::clamp(SrToInt32(middle + 2 * (middle - center)), mMiddle - kMaxShift, mMiddle + kMaxShift) - mMiddle;
    }
    float GetCenter() const { return static_cast<float>(mMiddle) - 0.5f * static_cast<float>(mShift); }
    std::int32_t GetShift() const { return mShift; }

private:
    static constexpr std::int32_t kMaxShift = 32;

    std::int32_t mMiddle = 0;
    std::int32_t mShift = 0;
};

constinit ScreenAxis sScreenX(320);
constinit ScreenAxis sScreenY(224);

bool sHidingGarbage = true;  // from start-up on, whoever is playing

// From start-up the counter goes 2, 1, 0: the first swap keeps the screen black and the second
// shows it. If the counter is raised later, it still runs down on each swap, but blanking starts
// only if mHasHumanPlayers says yes. Once begun, blanking lasts until the counter reaches 0,
// whatever that function then says.
void HideGarbageFrames() {
    if (gDontShowGarbageHackCounter == 0) return;
    --gDontShowGarbageHackCounter;
    if (!sHidingGarbage && !ScGraphicsDriver::mHasHumanPlayers()) return;
    sHidingGarbage = gDontShowGarbageHackCounter > 0;
    VISetBlack(sHidingGarbage);
}

void SetVideoMode(const VIRenderMode& mode) {
    ScGraphicsDriver::mRenderMode = mode;
    GXAdjustForOverscan(ScGraphicsDriver::mRenderMode, 0, kOverscanLines);
}

void SetFullViewport() {
    const VIRenderMode& mode = ScGraphicsDriver::mRenderMode;
    GXSetViewport(0, 0, mode.frameBufferWidth, mode.externalHeight, 0, 1);
}

}  // namespace

void ScGraphicsDriver::InitVideoMode() {
    SetVideoMode(GXNtsc480IntDf);
    // Moving the origin left by half the extra width, 15 of 30, keeps the widened picture centred.
    mRenderMode.videoXOrigin -= kExtraVideoWidth / 2;
    mRenderMode.videoWidth += kExtraVideoWidth;
}

std::size_t ScGraphicsDriver::GetFrameBufferSize() {
    constexpr std::size_t kWidthStep = 16;
    constexpr std::size_t kBytesPerPixel = 2;
    // Rounds the width up to a multiple of 16: 640 stays 640, while 650 becomes 656. The size
    // follows mRenderMode, so it means nothing before InitVideoMode.
    const std::size_t paddedWidth = (mRenderMode.frameBufferWidth + kWidthStep - 1) / kWidthStep * kWidthStep;
    return paddedWidth * mRenderMode.externalHeight * kBytesPerPixel;
}

void ScGraphicsDriver::SetFrameBuffers(void* first, void* second) {
    mFrameBuffer1 = first;
    mFrameBuffer2 = mCurrentFrameBuffer = second;
}

void ScGraphicsDriver::Init() {
    VIInit();
    StartVideo();
    mDefaultContext = new ScDrawableContextGCN;
    // StartVideo has just reset the graphics processor through GXInit, so the context can set its
    // own state only after it.
    mDefaultContext->Init();
}

// Starts the video again without VIInit. The screen is black meanwhile, and StartVideo shows it
// again at its end. The caller still has to run the context's Init.
void ScGraphicsDriver::ReInit() {
    VISetBlack(true);
    StartVideo();
}

void ScGraphicsDriver::StartVideo() {
    Reset();
    // The clear values must be set before the copy, which uses them to clear the embedded frame
    // buffer.
    GXSetCopyClear({}, kGXFarthestDepth);
    GXCopyDisp(mCurrentFrameBuffer, true);

    VIConfigure(mRenderMode);
    VISetNextFrameBuffer(mFrameBuffer1);
    // After a hang either buffer may have been the current one. Since the first is now to be
    // shown, drawing must go on in the second.
    mCurrentFrameBuffer = mFrameBuffer2;
    // The video settings made above take effect at the first retrace after this flush, hence the
    // wait.
    VIFlush();
    VIWaitForRetrace();
    if (mRenderMode.tvMode == VITvMode::kNtscNonInterlaced) VIWaitForRetrace();
    VISetBlack(false);
}

void ScGraphicsDriver::Reset() {
    GXInit();
    SetFullViewport();
    GXSetScissor(0, 0, mRenderMode.frameBufferWidth, mRenderMode.embeddedHeight);
    GXSetDispCopySrc(mRenderMode.frameBufferWidth, mRenderMode.embeddedHeight);
    // GXInit has lost the projection, so it is loaded again from the driver's own copy.
    LoadProjection();
}

void ScGraphicsDriver::SwitchToProgressiveScan() {
    SetVideoMode(GXNtsc480Prog);
    VIConfigure(mRenderMode);
    VIFlush();
    VIWaitForRetrace();
    VIWaitForRetrace();
}

void ScGraphicsDriver::SwapBuffers() {
    // A change of blanking takes effect with the next VIFlush, which is in ShowFrame, so it
    // arrives together with the frame it is meant for.
    HideGarbageFrames();
    WaitForDrawing();
    ShowFrame();
    SrReadClock();
    VIWaitForRetrace();
    SrReadClock();
}

void ScGraphicsDriver::WaitForDrawing() {
    GXSetDrawSync(kFrameDoneToken);
    const std::uint32_t start = mFrameNumber;
    while (GXReadDrawSync() != kFrameDoneToken) {
        // The unsigned difference holds even when the counter wraps: from 0xFFFFFFFE to 2 is still
        // 4 retraces. RetraceCallback advances the counter while this loop waits.
        if (mFrameNumber - start >= kRetracesUntilHung) {
            OSReport("GX Hang detected: Aborting frame.\n");
            ReInit();
            mDefaultContext->Init();
            return;
        }
        OSYieldThread();
    }
}

void ScGraphicsDriver::ShowFrame() {
    // The copy clears only what may be written. The context is not told, so the next frame starts with this depth mode.
    GXSetZMode(true, GXCompare::kLessOrEqual, true);
    GXSetColorUpdate(true);
    GXSetAlphaUpdate(true);
    GXCopyDisp(mCurrentFrameBuffer, true);
    GXSetAlphaUpdate(false);

    VISetNextFrameBuffer(mCurrentFrameBuffer);
    VIFlush();
    // The other buffer may stay on the screen until the retrace. SwapBuffers therefore waits for
    // it before the next frame can be copied there.
    mCurrentFrameBuffer = mCurrentFrameBuffer == mFrameBuffer1 ? mFrameBuffer2 : mFrameBuffer1;
    SetFullViewport();
}

void ScGraphicsDriver::RetraceCallback(std::uint32_t) { ++mFrameNumber; }

void ScGraphicsDriver::SetScreenCenter(float x, float y) {
    sScreenX.SetCenter(x);
    sScreenY.SetCenter(y);
    // The two axes have opposite signs: a centre of (310, 214) gives the offset (20, -20).
    GXSetScissorBoxOffset(sScreenX.GetShift(), -sScreenY.GetShift());
}

float ScGraphicsDriver::GetScreenCenterX() { return sScreenX.GetCenter(); }

float ScGraphicsDriver::GetScreenCenterY() { return sScreenY.GetCenter(); }
