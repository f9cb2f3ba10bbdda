// What the tunes and the effects are played on. Each gives one note, which may ring on past its length.
#pragma once

#include "sample/audio/Synth.h"

namespace sample {

using Instrument = Signal (*)(float hertz, float length);

Signal Drum(float hertz, float length);
Signal Snare(float hertz, float length);
Signal Shaker(float hertz, float length);
Signal WoodBlock(float hertz, float length);
Signal Bell(float hertz, float length);
Signal Gong(float hertz, float length);

Signal Bass(float hertz, float length);
Signal Brass(float hertz, float length);
Signal Zither(float hertz, float length);
Signal Flute(float hertz, float length);
Signal Strings(float hertz, float length);

}  // namespace sample
