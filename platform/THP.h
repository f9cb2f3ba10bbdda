// The movie player: plays a ".thp" file from the disc, at the movie's own pace however often it is asked for a frame.
#pragma once

#include <cstdint>
#include <span>

struct VIRenderMode;

struct THPVideoInfo {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

enum class THPDecodeResult {
    kOk = 0,
    kDamaged = 1,
    kEnded = 2,  // the last frame has had its time; it stays the current one
};

inline constexpr std::int32_t kTHPFullVolume = 127;

// False if the disc has no such file, or it is not a movie. All that follows needs an open movie.
bool THPSimpleOpen(const char* path);

// Stops the sound too, and lets go of the buffer.
void THPSimpleClose();

THPVideoInfo THPSimpleGetVideoInfo();

// The buffer, of at least this many bytes, holds the current frame.
std::uint32_t THPSimpleCalcNeedMemory();
void THPSimpleSetBuffer(std::span<std::uint8_t> buffer);

// False if the first frame cannot be read.
bool THPSimplePreLoad();

// Makes the frame that is due the current one. The first call starts the movie's clock. While these calls stay away,
// the movie and its sound wait.
THPDecodeResult THPSimpleDecode();

// Draws into this rectangle of the frame buffer, which may reach past its edges. Drawing state is not touched.
void THPSimpleDrawCurrentFrame(const VIRenderMode& mode, std::int32_t x, std::int32_t y, std::uint32_t width,
                               std::uint32_t height);

void THPSimpleAudioStart();
void THPSimpleAudioStop();

// Fills a block for AIInitDMA with the next of the movie's sound. It is silence while the sound is stopped, and this
// alone may be called with no movie open.
void THPSimpleAudioOutput(std::span<std::int16_t> block, std::int32_t volume);
