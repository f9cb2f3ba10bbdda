// The reverb for the voices' effects bus.
#pragma once

struct AXAuxFrame;

struct AXFXReverbStd {
    float coloration = 0;  // 0 to 1: from distinct echoes to a wash
    float mix = 0;         // 0 to 1: how loud
    float time = 0;        // seconds to die away by 60 dB
    float damping = 0;     // 0 to 1: how much sooner high tones die
    float preDelay = 0;    // seconds before it sets in
};

void AXFXReverbStdInit(const AXFXReverbStd& settings);

// For AXRegisterAuxACallback.
void AXFXReverbStdCallback(AXAuxFrame& frame);
