/*
 * Makes sound in periods of 5 milliseconds. An interrupt that schedules itself anew plays the
 * periods that have passed, mixing the DMA stream first and the disc track on top. When nobody is
 * listening, both sources are skipped by the same stretch instead, so they keep their place in
 * time. The DMA callback runs from inside this work, when the current block runs out, and that is
 * its moment to set the next one.
 */
#include "platform/AI.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/audio/Speakers.h"
#include "platform/audio/TrackPlayer.h"
#include "platform/system/Clock.h"

namespace platform {
namespace {

// Sound is made a period at a time, as each ends.
constexpr std::uint32_t kPeriodMilliseconds = 5;
constexpr Ticks kPeriod = kPeriodMilliseconds * kTicksPerMillisecond;
constexpr std::size_t kPeriodFrames = kPeriodMilliseconds * kSpeakerRate / 1000;

// After a longer stall the sound goes on from where it was, instead of racing to catch up.
constexpr Ticks kLongestCatchUp = 250 * kTicksPerMillisecond;

class Dma {
public:
    AIDMACallback SetCallback(AIDMACallback callback) { return std::exchange(mCallback, callback); }
    void SetNextBlock(std::span<const std::int16_t> block) { mNextBlock = block; }
    void Start() { mStarted = true; }

    void Mix(std::span<Stereo> frames) {
        for (Stereo& frame : frames) frame += mConverter.Next([this] { return Read(); });
    }

    void Skip(std::size_t frames) {
        // Counts single samples, two to a frame, across as many blocks as it takes. Refill still
        // runs the callback at the end of each block, so the code that feeds the DMA keeps its
        // pace unheard.
        for (std::size_t left = mConverter.Skip(frames) * kChannels; left > 0 && Refill();) {
            const std::size_t run = std::min(left, mRest.size());
            mRest = mRest.subspan(run);
            left -= run;
        }
    }

private:
    static constexpr std::size_t kChannels = 2;

    // False if there is nothing to play.
    bool Refill() {
        if (mStarted && mRest.size() < kChannels) {
            // Comes before the block is taken, so a block set by the callback plays at once. If it
            // sets none, the last one plays again; after an empty one the next read asks anew.
            if (mCallback) mCallback();
            mRest = mNextBlock;
        }
        return mRest.size() >= kChannels;
    }

    Stereo Read() {
        if (!Refill()) return {};
        const Stereo frame{static_cast<float>(mRest[0]), static_cast<float>(mRest[1])};
        mRest = mRest.subspan(kChannels);
        return frame;
    }

    bool mStarted = false;
    AIDMACallback mCallback = nullptr;
    std::span<const std::int16_t> mRest;  // of the block now playing
    std::span<const std::int16_t> mNextBlock;
    RateConverter<Stereo> mConverter{kAIRate, kSpeakerRate};
};

Dma sDma;
bool sRunning = false;
Ticks sPeriodStart = 0;

void PlayPeriod() {
    // Starts out as silence, which is what goes to the speakers when nobody listens.
    std::array<std::int16_t, 2 * kPeriodFrames> samples{};
    if (IsAnyoneListening()) {
        std::array<Stereo, kPeriodFrames> frames;
        sDma.Mix(frames);
        MixTrack(frames);
        ToSamples(frames, samples);
    } else {
        sDma.Skip(kPeriodFrames);
        SkipTrack(kPeriodFrames);
    }
    Play(samples);
    sPeriodStart += kPeriod;
}

void ResumeAt(Ticks now) {
    // Rounds down to a whole period: at 12 ms the period starts at 10 ms, and the next one is due
    // in 3.
    sPeriodStart = now / kPeriod * kPeriod;
    PauseUntil(sPeriodStart);
}

void PlayDuePeriods() {
    const Ticks now = Now();
    if (now - sPeriodStart > kLongestCatchUp) ResumeAt(now);
    while (now - sPeriodStart >= kPeriod) PlayPeriod();
    // Less than a period is left over here, so the delay is above zero and at most one period.
    RaiseInterrupt(PlayDuePeriods, sPeriodStart + kPeriod - now);
}

}  // namespace
}  // namespace platform

using namespace platform;

void AIInit() {
    // A second call would start a second chain of interrupts beside the first.
    if (std::exchange(sRunning, true)) return;
    ResumeAt(Now());
    PlayDuePeriods();
}

AIDMACallback AIRegisterDMACallback(AIDMACallback callback) { return sDma.SetCallback(callback); }

void AIInitDMA(std::span<const std::int16_t> block) { sDma.SetNextBlock(block); }

void AIStartDMA() { sDma.Start(); }
