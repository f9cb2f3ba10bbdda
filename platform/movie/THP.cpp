#include "platform/THP.h"

#include <algorithm>
#include <memory>

#include "platform/AI.h"
#include "platform/audio/Speakers.h"
#include "platform/movie/MovieFile.h"
#include "platform/system/Clock.h"
#include "platform/system/Disc.h"

namespace platform {
namespace {

// A longer gap between two frames is a stall, such as a disc error's screen, and does not count in full. The sound may
// run this far ahead of the picture.
constexpr Ticks kLongestStep = 250 * kTicksPerMillisecond;

class Player {
public:
    bool Open(const std::string& hostPath) {
        if (!mFile.Open(hostPath)) return false;
        if (mFile.HasSound()) mConverter = {mFile.SoundRate(), kAIRate};
        return true;
    }

    MovieFile& File() { return mFile; }
    std::span<const std::uint8_t> Picture() const { return mPicture; }
    void SetBuffer(std::span<std::uint8_t> buffer) { mPicture = buffer; }
    void SetSoundOn(bool on) { mSoundOn = on && mFile.HasSound(); }

    THPDecodeResult Decode() {
        const Ticks now = Now();
        mPosition += std::min(now - mLastDecode.value_or(now), kLongestStep);
        mLastDecode = now;

        // Looking half a retrace ahead keeps a frame that is due right on a retrace from landing on either side of it.
        const std::uint64_t due = FrameAt(mPosition + kTicksPerRetrace / 2);
        if (due >= mFile.FrameCount()) return THPDecodeResult::kEnded;
        if (due == mCurrentFrame) return THPDecodeResult::kOk;
        if (!mFile.ReadPicture(static_cast<std::uint32_t>(due), mPicture)) return THPDecodeResult::kDamaged;
        mCurrentFrame = due;
        return THPDecodeResult::kOk;
    }

    Stereo NextSound() {
        return mSoundOn ? mConverter.Next([this] { return ReadSound(); }) : Stereo{};
    }

private:
    std::uint64_t FrameAt(Ticks position) const {
        return static_cast<std::uint64_t>(static_cast<double>(position) / kOSTicksPerSecond * mFile.FrameRate());
    }

    Stereo ReadSound() {
        if (mSoundPlayed == mSound.size() && mNextSoundFrame <= FrameAt(mPosition + kLongestStep)) {
            mSound = mFile.ReadSound(mNextSoundFrame++);
            mSoundPlayed = 0;
        }
        return mSoundPlayed < mSound.size() ? mSound[mSoundPlayed++] : Stereo{};
    }

    MovieFile mFile;
    std::span<std::uint8_t> mPicture;
    std::optional<std::uint64_t> mCurrentFrame;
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
    if (!hostPath || !sPlayer->Open(*hostPath)) THPSimpleClose();
    return sPlayer != nullptr;
}

void THPSimpleClose() { sPlayer.reset(); }

THPVideoInfo THPSimpleGetVideoInfo() { return {OpenPlayer().File().Width(), OpenPlayer().File().Height()}; }

std::uint32_t THPSimpleCalcNeedMemory() { return OpenPlayer().File().PictureSize(); }

void THPSimpleSetBuffer(std::span<std::uint8_t> buffer) { OpenPlayer().SetBuffer(buffer); }

bool THPSimplePreLoad() { return OpenPlayer().File().Reaches(0); }

THPDecodeResult THPSimpleDecode() { return OpenPlayer().Decode(); }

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
