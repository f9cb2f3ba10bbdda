/*
 * Turns written scores into a stereo loop. Play reads a score into notes, has the instrument sound
 * each one once, and adds that sound at every repeat, with any echoes, to two buffers of fixed
 * length. Adding wraps from the end of the buffers to their start, so the loop has no seam. Finish
 * comes last and scales both sides to samples.
 */
#include "sample/audio/Loop.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace sample {
namespace {

constexpr float kLoudestSample = 0.6f;
constexpr std::size_t kEchoSteps = 3;

struct Note {
    float hertz = 0;  // 0 for a rest
    std::size_t step = 0;
    std::size_t steps = 1;
};

float PitchOf(const std::string& word) {
    // A letter's index is its semitone above C, with spaces for the black keys. A4 has index 9, so
    // 16.3516 * 2^(4 + 9/12) gives 440 Hz.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr float kC0 = 16.3516f;
    const std::size_t letter = kScale.find(word.front());
    if (letter == kScale.npos || word.size() < 2) throw std::invalid_argument("not a note: " + word);
    const int semitones = static_cast<int>(letter) + (word[1] == '#') - (word[1] == 'b');
    return kC0 * std::exp2(static_cast<float>(word.back() - '0') + static_cast<float>(semitones) / kScale.size());
}

std::vector<Note> ReadScore(std::string score) {
    std::ranges::replace(score, '|', ' ');
    std::istringstream words(score);
    std::vector<Note> notes;
    std::size_t step = 0;
    for (std::string word; words >> word;) {
        // A hold after a rest lengthens the rest. With nothing before it, it goes on to PitchOf,
        // which throws.
        if (word == "." && !notes.empty()) {
            ++notes.back().steps;
        } else {
            notes.push_back({word == "-" ? 0 : PitchOf(word), step});
        }
        ++step;
    }
    return notes;
}

}  // namespace

Loop::Loop(int steps, float stepsPerMinute) : mSteps(steps) {
    constexpr std::size_t kBlock = platform::track_adpcm::kBlockSamples;
    const auto samples = static_cast<std::size_t>(static_cast<float>(steps) / stepsPerMinute * 60 * kSoundRate);
    mLeft = mRight = Signal(tools::BlocksFor(samples, kBlock) * kBlock);
}

void Loop::Play(const Part& part, std::string_view score) {
    const std::vector<Note> notes = ReadScore(std::string(score));
    // This is the number of words. In a loop of 128 steps a score of 8 plays 16 times, while one
    // of 6 throws.
    const std::size_t period = notes.empty() ? 0 : notes.back().step + notes.back().steps;
    if (period == 0 || mSteps % period != 0) throw std::invalid_argument("out of step: " + std::string(score));

    for (const Note& note : notes) {
        if (note.hertz == 0) continue;
        const Signal sound = part.instrument(note.hertz, static_cast<float>(StartOf(note.steps)) / kSoundRate);
        for (std::size_t step = note.step; step < mSteps; step += period) AddWithEchoes(part, sound, step);
    }
}

void Loop::AddWithEchoes(const Part& part, const Signal& note, std::size_t step) {
    constexpr float kEchoPan = 0.8f;
    Add(note, step, part.gain, part.pan);
    if (part.echo == 0) return;
    Add(note, step + kEchoSteps, part.gain * part.echo, -kEchoPan);
    Add(note, step + 2 * kEchoSteps, part.gain * part.echo * part.echo, kEchoPan);
}

void Loop::Add(const Signal& note, std::size_t step, float gain, float pan) {
    // The squares of the two add up to the gain squared, so a part keeps its loudness wherever it
    // is panned. In the middle each side gets 0.71 of the gain.
    const float left = gain * std::sqrt((1 - pan) / 2);
    const float right = gain * std::sqrt((1 + pan) / 2);
    std::size_t position = StartOf(step % mSteps);
    for (const float sample : note) {
        mLeft[position] += left * sample;
        mRight[position] += right * sample;
        if (++position == mLeft.size()) position = 0;
    }
}

tools::StereoSamples Loop::Finish() const {
    // Both sides share one gain, or the panning would shift. Something must have been played,
    // since silence would divide by zero.
    const float gain = kLoudestSample / std::max(Peak(mLeft), Peak(mRight));
    return {ToSamples(mLeft, gain), ToSamples(mRight, gain)};
}

}  // namespace sample
