/*
 * Makes test tones, gathers what the console plays, decodes files with ffmpeg and measures sounds.
 * Hear and FfmpegSound both end in SplitChannels, since recorded and decoded sound alike come with
 * left and right samples alternating. Loudness and LargestError then take one channel at a time,
 * and a tone from Tone can serve as the expected sound.
 */
#include "tests/support/Sound.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <stdexcept>

#include "platform/Console.h"
#include "platform/audio/Speakers.h"
#include "platform/system/Clock.h"
#include "tests/support/TempFolder.h"
#include "tools/audio/SoundWriter.h"

namespace {

tools::Bytes Ffmpeg(std::string_view name, std::span<const std::uint8_t> file, const std::string& outputOptions) {
    const TempFolder folder;
    // The output's name has no extension from which ffmpeg could tell a format, so outputOptions
    // must name one with -f.
    const std::string command = "ffmpeg -nostdin -v error -i '" + folder.Write(name, file).string() + "' " +
                                outputOptions + " '" + (folder.Path() / "decoded").string() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
    return folder.Read("decoded");
}

}  // namespace

tools::Samples Tone(float hertz, std::size_t count, std::uint32_t rate, float amplitude) {
    tools::Samples samples(count);
    // The angle gained per sample: 480 Hz at 48000 Hz is a hundredth of a turn, so a period lasts
    // 100 samples.
    const double step = 2 * std::numbers::pi * hertz / rate;
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(std::lround(amplitude * std::sin(step * static_cast<double>(i))));
    }
    return samples;
}

tools::Bytes DspTone(float hertz, std::size_t count, std::uint32_t rate, float amplitude) {
    return tools::WriteDsp(Tone(hertz, count, rate, amplitude), rate);
}

tools::StereoSamples Hear(std::uint32_t milliseconds) {
    platform::StartListening();
    platform::WaitTicks(milliseconds * platform::kTicksPerMillisecond);
    return SplitChannels(platform::TakeHeardSamples());
}

tools::StereoSamples SplitChannels(std::span<const std::int16_t> interleaved) {
    tools::StereoSamples sound;
    for (std::size_t i = 0; i < interleaved.size(); ++i) (i % 2 ? sound.right : sound.left).push_back(interleaved[i]);
    return sound;
}

float Loudness(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float LargestError(std::span<const std::int16_t> heard, std::span<const std::int16_t> expected, float gain) {
    // Without this check an empty expectation would pass with an error of 0, and a short recording
    // would be read past its end.
    if (expected.empty() || heard.size() < expected.size()) throw std::invalid_argument("too few samples to compare");
    float largest = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
        largest = std::max(largest, std::abs(heard[i] - expected[i] * gain));
    return largest;
}

tools::StereoSamples FfmpegSound(std::string_view name, std::span<const std::uint8_t> file) {
    const tools::Bytes bytes = Ffmpeg(name, file, "-f s16le");
    // The s16le output has no header, just two bytes a sample. No option sets the channel count,
    // so the file must be stereo for the split to be right.
    tools::Samples samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return SplitChannels(samples);
}

tools::Bytes FfmpegPictures(std::string_view name, std::span<const std::uint8_t> file) {
    return Ffmpeg(name, file, "-vsync passthrough -f rawvideo -pix_fmt rgb24");
}
