#pragma once

#include <string_view>

#include "sample/audio/Instruments.h"

namespace sample {

// A piece of music that goes round: whatever rings past its end is heard at its start.
class Loop {
public:
    struct Part {
        Instrument instrument = nullptr;
        float gain = 1;
        float pan = 0;   // -1 is left, 1 right
        float echo = 0;  // how much comes back, from side to side
    };

    // A track holds whole blocks, so the length is rounded to those.
    Loop(int steps, float stepsPerMinute);

    // The score has a word for each step: a note such as "C#4" or "Bb2", "." to hold the note before, or "-" to rest.
    // It is repeated to fill the loop. Bar lines, "|", are for the eye. Throws if a word is none of these.
    void Play(const Part& part, std::string_view score);

    tools::StereoSamples Finish() const;

private:
    std::size_t StartOf(std::size_t step) const { return step * mLeft.size() / mSteps; }
    void AddWithEchoes(const Part& part, const Signal& note, std::size_t step);
    void Add(const Signal& note, std::size_t step, float gain, float pan);

    std::size_t mSteps = 0;
    Signal mLeft;
    Signal mRight;
};

}  // namespace sample
