#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/math/SfMatrix.h"
#include "platform/GX.h"

class ScDrawableContextGCN;

// The screen in which the HUD, text and the scissor box are laid out, whatever the size of the frame buffer.
inline constexpr float kVirtualScreenWidth = 640;
inline constexpr float kVirtualScreenHeight = 480;

// Counts swaps down. Until it reaches 0 the screen stays blank, to hide frames that were drawn half set up.
inline std::uint32_t gDontShowGarbageHackCounter = 2;

// Owns the video output, the two frame buffers, the current view and projection, and the one drawable context.
class ScGraphicsDriver {
public:
    ScGraphicsDriver() = delete;

    // ---- Start-up, in this order: InitVideoMode, SetFrameBuffers, Init. Only Init needs the heap.

    static void InitVideoMode();
    static std::size_t GetFrameBufferSize();  // in bytes
    static void SetFrameBuffers(void* first, void* second);
    static void Init();

    // Puts the graphics processor back to its defaults. The context's Init must follow.
    static void Reset();

    static void SwitchToProgressiveScan();

    // ---- The end of a frame

    // Shows the finished frame and waits for the retrace.
    static void SwapBuffers();

    // Hands the frame over for the next retrace and starts an empty one, without waiting: for a retrace callback.
    static void ShowFrame();

    // Until this is installed as the post-retrace callback, SwapBuffers cannot notice a hang.
    static void RetraceCallback(std::uint32_t retraceCount);

    // ---- View and projection

    static void SetViewMatrix(const ScMatrix& view);

    // A perspective matrix serves mScreenMatrix only: what is drawn always has the driver's own fixed perspective.
    static void SetProjectionMatrix(const ScMatrix& projection, GXProjectionType type);

    // Orthographic, in virtual pixels from the top left corner. It holds until a camera is rendered.
    static void SetScreenProjection();

    // Loads view × model into slot 0 of the matrix palette, and makes that slot the current one.
    static void LoadModelMatrix(const ScFastMatrix& model);

    // Sets the alpha of every pixel and leaves its colour. Afterwards depth writing is on, and alpha update off.
    static void ZapScreenAlpha(std::uint8_t alpha);

    // Moves the picture. The centre starts at (320, 224), and goes at most 16 from there each way.
    static void SetScreenCenter(float x, float y);
    static float GetScreenCenterX();
    static float GetScreenCenterY();

    // Made by Init, and never destroyed.
    static inline ScDrawableContextGCN* mDefaultContext = nullptr;

    // After start-up, gDontShowGarbageHackCounter blanks the screen only while this says yes. The game installs it.
    static inline bool (*mHasHumanPlayers)() = [] { return false; };

    // For others to read. The matrices act on column vectors.
    static inline VIRenderMode mRenderMode;
    static inline ScFastMatrix mViewMatrix;
    static inline ScFastMatrix mInverseViewMatrix;  // its rotation only: the way the camera is turned
    static inline Mtx44 mScreenMatrix = {};         // from the world to clip space

private:
    static void ReInit();
    static void StartVideo();
    static void WaitForDrawing();
    static void ConcatMatrices();
    static void LoadProjection();

    static inline void* mFrameBuffer1 = nullptr;
    static inline void* mFrameBuffer2 = nullptr;
    static inline void* mCurrentFrameBuffer = nullptr;  // the one that is not being shown
    static inline std::uint32_t mFrameNumber = 0;       // counts retraces

    static inline ScMatrix mProjectionMatrix;  // as it was given, for row vectors
    static inline GXProjectionType mProjectionType = GXProjectionType::kOrthographic;
};
