/*
 * Decodes ADPCM sound from auxiliary memory and holds the table of voices. Cursor addresses count
 * nibbles, two to a byte. Read and Skip both use EnterBlock to pass a block's header and StepPast
 * to go on, loop or stop, so both end at the same address.
 */
#include "platform/audio/Voice.h"

#include "platform/AR.h"

namespace platform {
namespace {

constexpr std::uint32_t kNibblesPerByte = 2;

}  // namespace

std::int16_t SoundCursor::Read() {
    if (!EnterBlock()) return 0;
    const std::uint8_t pair = ReadAram(address.current / kNibblesPerByte);
    const int nibble = address.current % kNibblesPerByte == 0 ? HighNibble(pair) : LowNibble(pair);

    AXAdpcmState& state = adpcm.state;
    AdpcmHistory history{state.last, state.beforeLast};
    const std::int16_t sample =
        voice_adpcm::Decode(adpcm.coefficients, history, static_cast<std::uint8_t>(state.predictorScale), nibble);
    // The old last sample moves to beforeLast, ready for the next nibble.
    state = {state.predictorScale, sample, state.last};
    StepPast(address.current);
    return sample;
}

void SoundCursor::Skip(std::uint64_t count) {
    while (count > 0 && EnterBlock()) {
        const std::uint32_t endOfBlock = address.current | (voice_adpcm::kBlockNibbles - 1);
        // A run stops at the sound's end or the block's, whichever is nearer. An end already
        // behind the cursor gives a run of one, as Read would.
        const std::uint32_t last = std::clamp(address.end, address.current, endOfBlock);
        const auto run = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, last - address.current + 1));
        count -= run;
        StepPast(address.current + run - 1);
    }
}

// Takes in the block's header if the cursor stands on it. False if there is nothing more to play.
bool SoundCursor::EnterBlock() {
    if (address.current / kNibblesPerByte >= kARSize) running = false;
    const std::uint32_t inBlock = address.current % voice_adpcm::kBlockNibbles;
    if (running && inBlock < voice_adpcm::kHeaderNibbles) {
        adpcm.state.predictorScale = ReadAram(address.current / kNibblesPerByte);
        address.current += voice_adpcm::kHeaderNibbles - inBlock;
    }
    return running;
}

void SoundCursor::StepPast(std::uint32_t played) {
    if (played < address.end) {
        address.current = played + 1;
    } else if (address.looping) {
        address.current = address.loop;
        // A loop may start in the middle of a block, where no header is read, so the scale must be
        // restored along with the history.
        adpcm.state = loopState;
    } else {
        running = false;
    }
}

std::array<AXVoice, kAXVoiceCount>& Voices() {
    static std::array<AXVoice, kAXVoiceCount> sVoices;
    return sVoices;
}

}  // namespace platform
