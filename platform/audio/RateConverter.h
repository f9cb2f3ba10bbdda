#pragma once

#include <cstdint>

namespace platform {

// One instant of stereo sound, on the scale of 16-bit samples but not yet clipped to it.
struct Stereo {
    float left = 0;
    float right = 0;

    Stereo operator+(Stereo other) const { return {left + other.left, right + other.right}; }
    Stereo operator*(float gain) const { return {left * gain, right * gain}; }
    Stereo& operator+=(Stereo other) { return *this = *this + other; }
};

// Changes the rate of a stream by linear interpolation. Between equal rates it gives the samples back unchanged.
template <typename Sample>
class RateConverter {
public:
    // Only the ratio of the rates matters.
    constexpr RateConverter(std::uint32_t sourceRate, std::uint32_t outputRate)
        : mStep(sourceRate), mUnit(outputRate), mPhase(2 * mUnit) {}

    // The next output sample; `read` gives the source's next one.
    template <typename Read>
    Sample Next(Read&& read) {
        for (; mPhase >= mUnit; mPhase -= mUnit) {
            mFrom = mTo;
            mTo = read();
        }
        const float blend = static_cast<float>(mPhase) / static_cast<float>(mUnit);
        mPhase += mStep;
        return mFrom * (1 - blend) + mTo * blend;
    }

    // Passes over output samples, and returns how many the source must pass over to keep up.
    std::uint64_t Skip(std::uint64_t count) {
        const std::uint64_t lastPhase = mPhase + (count - 1) * mStep;
        mPhase = lastPhase % mUnit + mStep;
        return lastPhase / mUnit;
    }

private:
    std::uint64_t mStep = 1;
    std::uint64_t mUnit = 1;
    std::uint64_t mPhase = 0;  // how far the next output lies past mFrom; starts two samples on, to fill both ends
    Sample mFrom{};
    Sample mTo{};
};

}  // namespace platform
