// The intro movie, which has a frame loop of its own.
#include <array>

#include "engine/foundation/files/SfDiscErrors.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/render/driver/SfDrawableContextGCN.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfReset.h"
#include "platform/AI.h"
#include "platform/OS.h"
#include "platform/THP.h"

namespace {

constexpr const char* kMoviePath = "Data/GC/Movie/intro.thp";
// An upper limit: the loop also ends with the file's last frame or a skip.
constexpr int kMaxFrames = 3550;

// In the script's button map.
constexpr std::size_t kStartButton = 15;
// Both indices hold only while kScriptControllerMap is on the pad; nothing here installs it.
constexpr std::size_t kAButton = 6;

// ---- Sound: one block is filled while the other plays

constexpr std::size_t kStereoFramesPerBlock = 240;
using SoundBlock = std::array<std::int16_t, 2 * kStereoFramesPerBlock>;

// Each block takes 240 frames × 2 channels × 2 bytes = 960 bytes.
std::array<SoundBlock, 2> sSoundBlocks{};
std::size_t sCurrentBlock = 0;

// Runs when the hardware has begun a block: it turns to the other one, fills it and queues it to
// play next.
void AudioCallback() {
    sCurrentBlock ^= 1;
    THPSimpleAudioOutput(sSoundBlocks[sCurrentBlock], kTHPFullVolume);
    AIInitDMA(sSoundBlocks[sCurrentBlock]);
}

// Takes the audio DMA away from the voices, and returns their callback.
AIDMACallback AudioInit() {
    const AIDMACallback oldCallback = AIRegisterDMACallback(AudioCallback);
    // No movie is open yet, so the first block is silence.
    sSoundBlocks[sCurrentBlock].fill(0);
    AIInitDMA(sSoundBlocks[sCurrentBlock]);
    AIStartDMA();
    return oldCallback;
}

// ---- Pictures

// Returns the player's buffer, to be kept until the movie is closed.
ScFileData OpenMovie() {
    // The order matters: the memory needed depends on the opened file, and preloading needs the
    // buffer.
    if (!THPSimpleOpen(kMoviePath)) OSPanic("Movie file not found");
    ScFileData buffer = ScFileData::Allocate(THPSimpleCalcNeedMemory());
    if (!buffer) OSPanic("Can't allocate the memory\n");
    THPSimpleSetBuffer(buffer.WritableBytes());
    if (!THPSimplePreLoad()) OSPanic("THPSimplePreLoad fail");
    return buffer;
}

void DrawCentred() {
    const VIRenderMode& mode = ScGraphicsDriver::mRenderMode;
    const auto [width, height] = THPSimpleGetVideoInfo();
    // The sizes are made signed first, so a movie wider than the frame buffer gets a negative
    // offset: (640 - 704) / 2 = -32. Unsigned, it would wrap.
    const std::int32_t x = (mode.frameBufferWidth - static_cast<std::int32_t>(width)) / 2;
    const std::int32_t y = (mode.embeddedHeight - static_cast<std::int32_t>(height)) / 2;
    THPSimpleDrawCurrentFrame(mode, x, y, width, height);
}

bool IsSkipPressed() {
    const ScGamePad* pad = ScControllerGroup::GetConnectedController(0);
    return pad && (pad->GetButton(kStartButton).pressed || pad->GetButton(kAButton).pressed);
}

void ShowFrames() {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        // The game's own frame loop stands still during the movie, so this one has to look for a
        // reset and poll the pads itself. Without the poll, IsSkipPressed would see no new press.
        GrCheckForReset();
        ScControllerGroupGCN::PollControllers();

        const THPDecodeResult result = THPSimpleDecode();
        if (result == THPDecodeResult::kDamaged) OSPanic("Fail to decode video data");
        if (result == THPDecodeResult::kEnded) return;
        DrawCentred();
        SrWaitOutDiscErrors();
        ScGraphicsDriver::SwapBuffers();

        // Waits until the first picture has been handed over, so that the sound doesn't run ahead
        // of it.
        if (frame == 0) THPSimpleAudioStart();
        if (IsSkipPressed()) return;
    }
}

void PlayMovie() {
    // Must outlive THPSimpleClose, since the player works in this memory; it is released on
    // return.
    const ScFileData buffer = OpenMovie();
    ShowFrames();
    THPSimpleAudioStop();
    THPSimpleClose();
}

}  // namespace

// Plays kMoviePath whatever name it is given, and returns when the movie is over or skipped.
void GcGame::PlayMpeg(std::string_view /*name*/) {
    const AIDMACallback oldCallback = AudioInit();
    PlayMovie();

    ScGraphicsDriver::SwapBuffers();
    // The player draws with graphics settings of its own, so the driver and the context are set up
    // afresh before the game draws again.
    ScGraphicsDriver::Reset();
    ScGraphicsDriver::mDefaultContext->Init();
    SetScreenCenter(GetScreenCenterX(), GetScreenCenterY());
    // Gives the audio DMA back to the voices.
    AIRegisterDMACallback(oldCallback);
}
