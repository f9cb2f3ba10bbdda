/*
 * Mixes the running voices into one output block for each audio frame. The DMA callback asks for
 * the block: RunAudioFrame fills it, hands it over with AIInitDMA and then calls the frame
 * callback, so what that callback changes is heard from the next frame on. When nobody listens,
 * the voices move on by the same time without being mixed.
 */
#include "platform/AX.h"

#include "platform/AI.h"
#include "platform/audio/Speakers.h"
#include "platform/audio/Voice.h"

namespace platform {
namespace {

using MainFrame = std::array<Stereo, kAXFrameSamples>;

AXFrameCallback sFrameCallback = nullptr;
AXAuxCallback sAuxCallback = nullptr;
// Outlives RunAudioFrame because the DMA goes on reading it afterwards. It is filled anew when the
// block that was playing has run out.
std::array<std::int16_t, 2 * kAXFrameSamples> sOutput{};

void MixVoice(AXVoice& voice, MainFrame& main, AXAuxFrame& aux) {
    for (int i = 0; i < kAXFrameSamples; ++i) {
        const float sample = voice.converter.Next([&] { return static_cast<float>(voice.cursor.Read()); });
        // Splits the sample between old and new gains. A quarter of the way through, a sample of
        // 100 gives 25 to the target and 75 to the start; gliding from gain 1 to 0.5 that makes
        // 87.5.
        const float toTarget = sample * static_cast<float>(i) / kAXFrameSamples;
        const float toStart = sample - toTarget;
        main[i] += voice.gains.main * toStart + voice.targetGains.main * toTarget;
        const Stereo sent = voice.gains.aux * toStart + voice.targetGains.aux * toTarget;
        aux.left[i] += sent.left;
        aux.right[i] += sent.right;
    }
    // The next frame begins its glide where this one was heading, so the level does not jump
    // between frames.
    voice.gains = voice.targetGains;
}

void MixVoices() {
    MainFrame main;
    AXAuxFrame aux;
    for (AXVoice& voice : Voices()) {
        if (voice.cursor.running) MixVoice(voice, main, aux);
    }
    // The callback rewrites the frame in place, and the result joins the main mix. Without a
    // callback, whatever was sent to the bus is dropped.
    if (sAuxCallback) {
        sAuxCallback(aux);
        for (int i = 0; i < kAXFrameSamples; ++i) main[i] += {aux.left[i], aux.right[i]};
    }
    ToSamples(main, sOutput);
}

void SkipVoices() {
    for (AXVoice& voice : Voices()) {
        if (voice.cursor.running) voice.cursor.Skip(voice.converter.Skip(kAXFrameSamples));
    }
}

void RunAudioFrame() {
    if (IsAnyoneListening()) {
        MixVoices();
    } else {
        SkipVoices();
    }
    AIInitDMA(sOutput);
    if (sFrameCallback) sFrameCallback();
}

}  // namespace
}  // namespace platform

using namespace platform;

void AXInit() {
    Voices().fill({});
    AIRegisterDMACallback(RunAudioFrame);
    AIInitDMA(sOutput);
    AIStartDMA();
}

void AXQuit() {
    AIRegisterDMACallback(nullptr);
    // The block that is playing still runs to its end; the empty one after it gives silence.
    AIInitDMA({});
}

void AXRegisterCallback(AXFrameCallback callback) { sFrameCallback = callback; }

void AXRegisterAuxACallback(AXAuxCallback callback) { sAuxCallback = callback; }

AXVoice* AXAcquireVoice(std::uint32_t priority, AXDropCallback dropCallback, std::uint32_t userValue) {
    // False sorts before true, so a free voice is preferred to a taken one; among taken voices the
    // lowest priority comes first.
    AXVoice& voice = *std::ranges::min_element(
        Voices(), {}, [](const AXVoice& candidate) { return std::pair(candidate.acquired, candidate.priority); });
    if (voice.acquired) {
        // An equal priority does not displace: if the lowest held is 3, a request at 3 gets null
        // and one at 4 takes the voice.
        if (voice.priority >= priority) return nullptr;
        // Has to run before the voice is overwritten, while its old user value can still be read.
        if (voice.dropCallback) voice.dropCallback(voice);
    }
    voice = {.acquired = true, .priority = priority, .dropCallback = dropCallback, .userValue = userValue};
    return &voice;
}

void AXFreeVoice(AXVoice& voice) { voice = {}; }

std::uint32_t AXGetVoiceUserValue(const AXVoice& voice) { return voice.userValue; }

void AXSetVoiceAddr(AXVoice& voice, const AXAddress& address) { voice.cursor.address = address; }

void AXSetVoiceAdpcm(AXVoice& voice, const AXAdpcm& adpcm) { voice.cursor.adpcm = adpcm; }

void AXSetVoiceAdpcmLoop(AXVoice& voice, const AXAdpcmState& state) { voice.cursor.loopState = state; }

void AXSetVoiceSrcRatio(AXVoice& voice, AXSrcRatio ratio) {
    // A sound that claims an absurd rate must not hold up the frame.
    constexpr std::uint32_t kHighestRatio = 8 * AXVoice::kRatioUnit;
    // The ratio counts source samples for each output sample: a whole of 1 with a fraction of half
    // a unit plays the sound one and a half times as fast.
    voice.converter = {std::min(ratio.whole * AXVoice::kRatioUnit + ratio.fraction, kHighestRatio),
                       AXVoice::kRatioUnit};
}

std::uint32_t AXGetVoiceCurrentAddr(const AXVoice& voice) { return voice.cursor.address.current; }

void AXSetVoiceEndAddr(AXVoice& voice, std::uint32_t address) { voice.cursor.address.end = address; }

void AXSetVoiceState(AXVoice& voice, AXVoiceState state) { voice.cursor.running = state == AXVoiceState::kRunning; }

AXVoiceState AXGetVoiceState(const AXVoice& voice) {
    return voice.cursor.running ? AXVoiceState::kRunning : AXVoiceState::kStopped;
}
