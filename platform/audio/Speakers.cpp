/*
 * Sends finished samples to an SDL queue, a WAV file and a vector, whichever of them are in use.
 * One Speakers object holds all three and counts the frames recorded. Play feeds every output,
 * while PauseUntil compares the count with the clock and fills the gap with silence in the file
 * and the vector only. AttachSpeakers opens the outputs and registers the object, and OnSwitchOff
 * pads up to the present before it closes them.
 */
#include "platform/audio/Speakers.h"

#include <SDL.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/Console.h"
#include "platform/audio/Adpcm.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"

namespace platform {
namespace {

constexpr std::uint32_t kChannels = 2;
constexpr std::uint32_t kFrameBytes = kChannels * sizeof(std::int16_t);
constexpr std::uint32_t kFramesPerMillisecond = kSpeakerRate / 1000;

class WavFile {
public:
    bool IsOpen() const { return mFile.is_open(); }

    void Open(const std::string& path) {
        mPath = path;
        mFile.open(path, std::ios::binary);
        WriteHeader();
        if (!mFile) Fail();
    }

    void Write(std::span<const std::int16_t> samples) {
        // A batch that would pass kLongestData is dropped whole, so that both 32-bit sizes in the
        // header stay in range.
        if (!IsOpen() || mDataSize + samples.size_bytes() > kLongestData) return;
        mFile.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
        mDataSize += static_cast<std::uint32_t>(samples.size_bytes());
    }

    void Close() {
        if (!IsOpen()) return;
        // The header written by Open gave a data size of 0, as the length was not known yet. It is
        // written again here over the first one. Stream errors stick, so the test after close also
        // catches a Write that failed earlier.
        mFile.seekp(0);
        WriteHeader();
        mFile.close();
        if (!mFile) Fail();
    }

private:
    static_assert(std::endian::native == std::endian::little, "the header and the samples are written as they are");

    // The order of the members is the layout of the file. Each falls on its natural alignment, so
    // the 44 bytes have no padding and go out in one piece.
    struct Header {
        char riff[4] = {'R', 'I', 'F', 'F'};
        std::uint32_t riffSize = 0;  // of all that follows
        char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
        std::uint32_t formatSize = 16;
        std::uint16_t encoding = 1;  // plain samples
        std::uint16_t channels = kChannels;
        std::uint32_t framesPerSecond = kSpeakerRate;
        std::uint32_t bytesPerSecond = kSpeakerRate * kFrameBytes;
        std::uint16_t frameBytes = kFrameBytes;
        std::uint16_t sampleBits = 16;
        char data[4] = {'d', 'a', 't', 'a'};
        std::uint32_t dataSize = 0;
    };
    static constexpr std::size_t kLongestData = UINT32_MAX - sizeof(Header);  // six hours

    void WriteHeader() {
        // The size leaves out the first two members, 8 of the 44 bytes: with 4800 bytes of samples
        // riffSize is 36 + 4800 = 4836.
        constexpr std::uint32_t kRestOfHeader = sizeof(Header) - offsetof(Header, waveFormat);
        const Header header{.riffSize = kRestOfHeader + mDataSize, .dataSize = mDataSize};
        mFile.write(reinterpret_cast<const char*>(&header), sizeof header);
    }

    [[noreturn]] void Fail() const {
        platform::Fail(ExitStatus::kFailure, "%s: cannot be written: %s", mPath.c_str(), std::strerror(errno));
    }

    std::string mPath;
    std::ofstream mFile;
    std::uint32_t mDataSize = 0;
};

// The host's device has a clock of its own, and the game makes its sound in bursts; a queue takes up the difference.
class SoundDevice {
public:
    bool IsOpen() const { return mDevice != 0; }

    void Open() {
        SDL_AudioSpec format{};
        format.freq = kSpeakerRate;
        format.format = AUDIO_S16SYS;
        format.channels = kChannels;
        format.samples = kDeviceFrames;
        // With no callback in the format, SDL takes its samples from SDL_QueueAudio. The last 0
        // allows no change of format, so SDL converts if the hardware differs. A failed open
        // returns 0, which IsOpen reads as closed.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) mDevice = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
        if (IsOpen()) {
            // SDL opens a device paused, and nothing would sound without this.
            SDL_PauseAudioDevice(mDevice, false);
        } else {
            OSReport("Playing on without sound: %s\n", SDL_GetError());
        }
    }

    void Queue(std::span<const std::int16_t> samples) const {
        if (!IsOpen()) return;
        const std::uint32_t queuedFrames = SDL_GetQueuedAudioSize(mDevice) / kFrameBytes;
        // Above 150 ms, or 7200 frames, the new batch is dropped, or a slow device would let the
        // sound lag further and further behind.
        if (queuedFrames > kLongestQueue) return;
        // An empty queue means a first batch or one after a gap. 50 ms of silence, 2400 frames,
        // goes ahead of it, so that the queue does not run dry again before the next burst.
        if (queuedFrames == 0) {
            const std::int16_t headStart[kHeadStart * kChannels] = {};
            SDL_QueueAudio(mDevice, headStart, sizeof headStart);
        }
        SDL_QueueAudio(mDevice, samples.data(), static_cast<std::uint32_t>(samples.size_bytes()));
    }

    void Close() {
        if (IsOpen()) SDL_CloseAudioDevice(std::exchange(mDevice, 0));
    }

private:
    static constexpr std::uint16_t kDeviceFrames = 512;
    static constexpr std::uint32_t kHeadStart = 50 * kFramesPerMillisecond;
    static constexpr std::uint32_t kLongestQueue = 150 * kFramesPerMillisecond;

    SDL_AudioDeviceID mDevice = 0;
};

class Speakers final : public Device {
public:
    void Open(const Options& options) {
        if (!options.audioOut.empty()) mFile.Open(options.audioOut);
        if (!options.IsHeadless()) mDevice.Open();
    }

    void StartListening() { mHeard.emplace(); }
    void StopListening() { mHeard.reset(); }
    // Leaves an empty vector behind, so listening goes on. Without a StartListening before it,
    // value() throws.
    std::vector<std::int16_t> TakeHeard() { return std::exchange(mHeard.value(), {}); }
    bool HasListener() const { return mHeard || mFile.IsOpen() || mDevice.IsOpen(); }

    void Play(std::span<const std::int16_t> samples) {
        mDevice.Queue(samples);
        Record(samples);
    }

    // The sound device needs no telling: it runs dry.
    void PauseUntil(Ticks time) {
        // Frames due since tick 0: half a millisecond gives 24.
        const std::uint64_t end = time * kFramesPerMillisecond / kTicksPerMillisecond;
        const std::int16_t silence[kFramesPerMillisecond * kChannels] = {};
        while (mFramesPlayed < end) {
            // Goes in steps of at most one millisecond. A gap of 100 frames is filled with 48, 48
            // and 4.
            Record(std::span(silence).first(std::min(std::size(silence), (end - mFramesPlayed) * kChannels)));
        }
    }

    void OnSwitchOff() override {
        // Must come before the file is closed, since Write ignores samples after that.
        PauseUntil(Now());
        mDevice.Close();
        mFile.Close();
    }

private:
    void Record(std::span<const std::int16_t> samples) {
        // Counts even when no output is open, or a later PauseUntil would fill this stretch a
        // second time.
        mFramesPlayed += samples.size() / kChannels;
        mFile.Write(samples);
        if (mHeard) mHeard->insert(mHeard->end(), samples.begin(), samples.end());
    }

    SoundDevice mDevice;
    WavFile mFile;
    std::optional<std::vector<std::int16_t>> mHeard;
    std::uint64_t mFramesPlayed = 0;
};

Speakers& TheSpeakers() {
    static Speakers sSpeakers;
    return sSpeakers;
}

}  // namespace

void StartListening() { TheSpeakers().StartListening(); }

void StopListening() { TheSpeakers().StopListening(); }

std::vector<std::int16_t> TakeHeardSamples() { return TheSpeakers().TakeHeard(); }

void AttachSpeakers() {
    TheSpeakers().Open(GetOptions());
    Attach(TheSpeakers());
}

bool IsAnyoneListening() { return TheSpeakers().HasListener(); }

void Play(std::span<const std::int16_t> samples) { TheSpeakers().Play(samples); }

void PauseUntil(std::uint64_t ticks) { TheSpeakers().PauseUntil(ticks); }

void ToSamples(std::span<const Stereo> frames, std::span<std::int16_t> samples) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5
        // becomes 4.
        samples[kChannels * i] = ClampSample(std::lrint(frames[i].left));
        samples[kChannels * i + 1] = ClampSample(std::lrint(frames[i].right));
    }
}

}  // namespace platform
