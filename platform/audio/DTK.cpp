/*
 * Streams disc tracks from a queue, decoding them block by block as they are mixed. The sound
 * period calls MixTrack or SkipTrack, and both go through Advance, which moves from one track to
 * the next within a single call. Queueing alone starts nothing: DTKSetState has to set the state
 * to playing, and it does so only when a track is queued.
 */
#include "platform/DTK.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/DVD.h"
#include "platform/audio/Adpcm.h"
#include "platform/audio/Speakers.h"
#include "platform/audio/TrackPlayer.h"
#include "platform/system/Clock.h"
#include "platform/system/Disc.h"

namespace platform {
namespace {

static_assert(track_adpcm::kRate == kSpeakerRate, "tracks are mixed in without conversion");

class Track {
public:
    explicit Track(const std::string& hostPath) : mFile(hostPath, std::ios::binary) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(hostPath, error);
        // Counts whole blocks only: 100 bytes are 3 blocks, or 84 frames. If the size cannot be
        // had, the length stays 0 and the track ends as soon as its turn comes.
        if (!error) mLength = size / track_adpcm::kBlockBytes * track_adpcm::kBlockSamples;
    }

    std::size_t FramesLeft() const { return mLength - mPosition; }
    // Moves the position alone; the next Read seeks to the right block. Callers must not pass more
    // than FramesLeft, or the subtraction there would wrap.
    void Skip(std::size_t frames) { mPosition += frames; }

    void Rewind() {
        mPosition = 0;
        // Decoding predicts from the last two samples, so a fresh start needs an empty history.
        mLeft = mRight = {};
    }

    Stereo Read() {
        Load(mPosition / track_adpcm::kBlockSamples);
        // Frame 30 lies in block 1 at index 2, which is byte 6 after the four header bytes.
        const std::uint8_t pair = mBlock[track_adpcm::kHeaderBytes + mPosition++ % track_adpcm::kBlockSamples];
        return {static_cast<float>(track_adpcm::Decode(mLeft, mBlock[0], LowNibble(pair))),
                static_cast<float>(track_adpcm::Decode(mRight, mBlock[1], HighNibble(pair)))};
    }

private:
    // A block that cannot be read is silent.
    void Load(std::size_t block) {
        // The block is already in mBlock. In steady play this holds for 27 frames out of 28, and
        // the next block then follows without a seek.
        if (block + 1 == mNextBlock) return;
        if (block != mNextBlock) {
            // An earlier read that failed would otherwise make the seek fail too.
            mFile.clear();
            mFile.seekg(static_cast<std::streamoff>(block * track_adpcm::kBlockBytes));
        }
        if (!mFile.read(reinterpret_cast<char*>(mBlock.data()), track_adpcm::kBlockBytes)) mBlock = {};
        mNextBlock = block + 1;
    }

    std::ifstream mFile;
    std::size_t mLength = 0;  // in frames
    std::size_t mPosition = 0;
    std::array<std::uint8_t, track_adpcm::kBlockBytes> mBlock{};
    std::size_t mNextBlock = 0;  // where the file stands, just past mBlock
    AdpcmHistory mLeft;
    AdpcmHistory mRight;
};

std::vector<Track> sQueue;  // the first is the one that plays
// Playing implies that the queue is not empty, which lets Advance take the front unchecked.
// EndTrack, DTKFlushTracks and DTKSetState each keep to this.
DTKState sState = DTKState::kStopped;
DTKRepeat sRepeat = DTKRepeat::kNone;
DTKVolume sVolume;

void EndTrack() {
    sQueue.front().Rewind();
    // A track without frames goes even when repeating, since it would keep Advance looping without
    // ever using up a frame.
    if (sRepeat == DTKRepeat::kNone || sQueue.front().FramesLeft() == 0) sQueue.erase(sQueue.begin());
    if (sQueue.empty()) sState = DTKState::kStopped;
}

// Hands `take` a track and a count of frames to take from it, until there are enough. Drive errors hold the track up.
template <typename Take>
void Advance(std::size_t frames, Take take) {
    while (frames > 0 && sState == DTKState::kPlaying && DVDCheckDisk()) {
        Track& track = sQueue.front();
        const std::size_t run = std::min(frames, track.FramesLeft());
        take(track, run);
        frames -= run;
        if (track.FramesLeft() == 0) EndTrack();
    }
}

}  // namespace

void MixTrack(std::span<Stereo> frames) {
    const Stereo gains{sVolume.left / float{UINT8_MAX}, sVolume.right / float{UINT8_MAX}};
    // Carries on across tracks, so the next one starts right after the last frame of the one
    // before. Frames that no track reaches stay as they were.
    auto output = frames.begin();
    Advance(frames.size(), [&](Track& track, std::size_t count) {
        for (; count > 0; --count) {
            const Stereo frame = track.Read();
            *output++ += {frame.left * gains.left, frame.right * gains.right};
        }
    });
}

void SkipTrack(std::size_t frames) {
    Advance(frames, [](Track& track, std::size_t count) { track.Skip(count); });
}

}  // namespace platform

using namespace platform;

void DTKInit() {
    DTKFlushTracks(nullptr);
    sRepeat = DTKRepeat::kNone;
    sVolume = {};
}

bool DTKQueueTrack(const char* path) {
    const std::optional<std::string> hostPath = FindDiscFile(path);
    if (hostPath) sQueue.emplace_back(*hostPath);
    return hostPath.has_value();
}

void DTKFlushTracks(DTKFlushCallback callback) {
    sQueue.clear();
    sState = DTKState::kStopped;
    if (callback) RaiseInterrupt(callback);
}

void DTKSetState(DTKState state) {
    // With nothing queued the request is ignored, and the state stays stopped.
    if (sQueue.empty()) return;
    // Stopping goes back to the start of the track; any other state keeps the position.
    if (state == DTKState::kStopped) sQueue.front().Rewind();
    sState = state;
}

DTKState DTKGetState() { return sState; }

void DTKSetRepeatMode(DTKRepeat mode) { sRepeat = mode; }

void DTKSetVolume(std::uint8_t left, std::uint8_t right) { sVolume = {left, right}; }

DTKVolume DTKGetVolume() { return sVolume; }
