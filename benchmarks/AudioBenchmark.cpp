/*
 * Times one retrace of sound output: voices that loop a short encoded tone are mixed and sent
 * through a reverb on an auxiliary bus. AI and AX are started before a voice is acquired, and
 * AXQuit ends each run so that the next set of arguments starts afresh.
 */
#include <benchmark/benchmark.h>

#include "platform/AI.h"
#include "platform/AR.h"
#include "platform/AX.h"
#include "platform/AXFX.h"
#include "platform/MIX.h"
#include "platform/VI.h"
#include "platform/audio/Speakers.h"
#include "tests/support/Sound.h"

namespace {

void StartLoop(tools::Bytes& blocks) {
    ARQPostRequest({.memory = blocks}, nullptr);
    AXVoice& voice = *AXAcquireVoice(1, nullptr, 0);
    // The end address counts nibbles, two to a byte, and is inclusive: 800 bytes end at 1599.
    AXSetVoiceAddr(voice, {.looping = true, .end = static_cast<std::uint32_t>(2 * blocks.size() - 1)});
    AXSetVoiceAdpcm(voice, {.coefficients = tools::kVoiceCoefficients});
    MIXInitChannel(voice, {.auxA = 0});
    AXSetVoiceState(voice, AXVoiceState::kRunning);
}

// The sound of one retrace, with reverb.
void MixOneRetrace(benchmark::State& state) {
    const tools::Samples tone = Tone(440, 1400, kAIRate);
    tools::AdpcmEncoder encoder(tools::AdpcmEncoder::Encoding::kVoice, tone);
    tools::Bytes blocks = tools::NextVoiceBlocks(encoder, 100);
    AIInit();
    AXInit();
    AXFXReverbStdInit({.coloration = 0.5f, .mix = 0.5f, .time = 3, .damping = 0.5f, .preDelay = 0.1f});
    AXRegisterAuxACallback(AXFXReverbStdCallback);
    for (int i = 0; i < state.range(0); ++i) StartLoop(blocks);

    const bool heard = state.range(1) != 0;
    if (heard) platform::StartListening();
    for (auto _ : state) {
        VIWaitForRetrace();
        if (heard) platform::TakeHeardSamples();
    }
    AXQuit();
    platform::StopListening();
}
// This makes four runs; those with 0 voices give the cost without any voice to mix.
BENCHMARK(MixOneRetrace)->ArgNames({"voices", "heard"})->ArgsProduct({{0, 16}, {0, 1}});

}  // namespace
