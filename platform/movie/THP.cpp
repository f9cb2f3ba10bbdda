/*
 * Plays one movie at a time behind the THPSimple calls. A movie has to be open for them, except
 * for closing and audio output, which also work without one. The caller asks how much memory a
 * picture needs, hands over a buffer of that size, then calls decode and draw in turn. Decoding
 * picks the frame by the time that has passed, not by the number of calls, so a slow caller skips
 * frames. Sound is pulled separately, block by block, and is held to the picture's position.
 */
#include "platform/THP.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/AI.h"
#include "platform/VI.h"
#include "platform/audio/Speakers.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Overlay.h"
#include "platform/graphics/Renderer.h"
#include "platform/movie/MovieFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Disc.h"

namespace platform {
namespace {

// A longer gap between two frames is a stall, such as a disc error's screen, and does not count in full. The sound may
// run this far ahead of the picture.
constexpr Ticks kLongestStep = 250 * kTicksPerMillisecond;

// Decode alone moves mPosition; ReadSound reads it to learn how far the sound may go.
// mCurrentFrame is empty until a first picture has been read, and Draw does nothing until then.
class Player {
public:
    bool Open(const std::string& hostPath) {
        if (!mFile.Open(hostPath)) return false;
        if (mFile.HasSound()) mConverter = {mFile.SoundRate(), kAIRate};
        return true;
    }

    MovieFile& File() { return mFile; }
    // The memory stays the caller's. Draw copies from it at the first drawing after a new picture,
    // so the contents must last until then.
    void SetBuffer(std::span<std::uint8_t> buffer) { mPicture = buffer; }
    void SetSoundOn(bool on) { mSoundOn = on && mFile.HasSound(); }

    THPDecodeResult Decode() {
        const Ticks now = Now();
        // The first call adds nothing, since value_or makes the gap zero. Later a gap of 400 ms
        // adds 250.
        mPosition += std::min(now - mLastDecode.value_or(now), kLongestStep);
        mLastDecode = now;

        // Looking half a retrace ahead keeps a frame that is due right on a retrace from landing on either side of it.
        const std::uint64_t due = FrameAt(mPosition + kTicksPerRetrace / 2);
        if (due >= mFile.FrameCount()) return THPDecodeResult::kEnded;
        // At 29.97 frames a second a frame lasts two retraces: one retrace in, 1.5 / 2 gives frame
        // 0 again; two in, 2.5 / 2 gives frame 1.
        if (due == mCurrentFrame) return THPDecodeResult::kOk;
        // On failure mCurrentFrame keeps its old value, so the next call tries again with the
        // frame due by then.
        if (!mFile.ReadPicture(static_cast<std::uint32_t>(due), mPicture)) return THPDecodeResult::kDamaged;
        mCurrentFrame = due;
        mTexture.reset();
        return THPDecodeResult::kOk;
    }

    void Draw(const Box& box) {
        if (!mCurrentFrame || !ActiveRenderer()) return;
        if (!mTexture) {
            static_assert(sizeof(GXColor) == MovieFile::kBytesPerPixel);
            Image image(static_cast<int>(mFile.Width()), static_cast<int>(mFile.Height()));
            std::memcpy(static_cast<void*>(image.pixels.data()), mPicture.data(), mFile.PictureSize());
            mTexture = std::make_shared<Texture>(image);
        }
        DrawOverlay(mTexture, box);
    }

    Stereo NextSound() {
        return mSoundOn ? mConverter.Next([this] { return ReadSound(); }) : Stereo{};
    }

private:
    std::uint64_t FrameAt(Ticks position) const {
        return static_cast<std::uint64_t>(static_cast<double>(position) / kOSTicksPerSecond * mFile.FrameRate());
    }

    Stereo ReadSound() {
        // At 30 frames a second and position 0 the limit is frame 7, as 250 ms are 7.5 frames.
        // Once the sound of frames 0 to 7 is used up, silence follows until Decode moves the
        // position.
        if (mSoundPlayed == mSound.size() && mNextSoundFrame <= FrameAt(mPosition + kLongestStep)) {
            mSound = mFile.ReadSound(mNextSoundFrame++);
            mSoundPlayed = 0;
        }
        return mSoundPlayed < mSound.size() ? mSound[mSoundPlayed++] : Stereo{};
    }

    MovieFile mFile;
    std::span<std::uint8_t> mPicture;
    std::optional<std::uint64_t> mCurrentFrame;
    std::shared_ptr<const Texture> mTexture;  // of the current frame, once it has been drawn
    std::optional<Ticks> mLastDecode;
    Ticks mPosition = 0;

    bool mSoundOn = false;
    std::vector<Stereo> mSound;  // of one frame
    std::size_t mSoundPlayed = 0;
    std::uint32_t mNextSoundFrame = 0;
    RateConverter<Stereo> mConverter{kAIRate, kAIRate};
};

std::unique_ptr<Player> sPlayer;

Player& OpenPlayer() {
    if (!sPlayer) OSPanic("No movie is open");
    return *sPlayer;
}

}  // namespace
}  // namespace platform

using namespace platform;

bool THPSimpleOpen(const char* path) {
    const std::optional<std::string> hostPath = FindDiscFile(path);
    sPlayer = std::make_unique<Player>();
    // A failed open closes again, so sPlayer is set exactly while a movie is open.
    if (!hostPath || !sPlayer->Open(*hostPath)) THPSimpleClose();
    return sPlayer != nullptr;
}

void THPSimpleClose() { sPlayer.reset(); }

THPVideoInfo THPSimpleGetVideoInfo() { return {OpenPlayer().File().Width(), OpenPlayer().File().Height()}; }

std::uint32_t THPSimpleCalcNeedMemory() { return OpenPlayer().File().PictureSize(); }

void THPSimpleSetBuffer(std::span<std::uint8_t> buffer) { OpenPlayer().SetBuffer(buffer); }

bool THPSimplePreLoad() { return OpenPlayer().File().Reaches(0); }

THPDecodeResult THPSimpleDecode() { return OpenPlayer().Decode(); }

void THPSimpleDrawCurrentFrame(const VIRenderMode& mode, std::int32_t x, std::int32_t y, std::uint32_t width,
                               std::uint32_t height) {
    // Turns frame buffer pixels into screen units: a box as wide as the frame buffer becomes as
    // wide as kScreenSize.
    const float across = static_cast<float>(kScreenSize.width) / mode.frameBufferWidth;
    const float down = static_cast<float>(kScreenSize.height) / mode.embeddedHeight;
    OpenPlayer().Draw({static_cast<float>(x) * across, static_cast<float>(y) * down, static_cast<float>(width) * across,
                       static_cast<float>(height) * down});
}

void THPSimpleAudioStart() { OpenPlayer().SetSoundOn(true); }

void THPSimpleAudioStop() { OpenPlayer().SetSoundOn(false); }

void THPSimpleAudioOutput(std::span<std::int16_t> block, std::int32_t volume) {
    std::vector<Stereo> frames(block.size() / 2);
    if (sPlayer) {
        const float gain = static_cast<float>(volume) / kTHPFullVolume;
        for (Stereo& frame : frames) frame = sPlayer->NextSound() * gain;
    }
    ToSamples(frames, block);
}
