// Colours, rates, random values and turbulence, as particles use them.
#pragma once

#include "engine/foundation/math/SfColor.h"
#include "engine/foundation/math/SfRandom.h"
#include "engine/foundation/math/SfVector.h"

// A colour, or a change of one. Full intensity is 1; nothing is clamped before it is drawn.
struct GsParticleColor {
    static constexpr float kFullByte = 255;

    static constexpr GsParticleColor FromBytes(StRGBABytes bytes) {
        return {bytes.red / kFullByte, bytes.green / kFullByte, bytes.blue / kFullByte, bytes.alpha / kFullByte};
    }

    constexpr GsParticleColor WithAlpha(float newAlpha) const { return {red, green, blue, newAlpha}; }

    constexpr GsParticleColor operator+(const GsParticleColor& c) const {
        return {red + c.red, green + c.green, blue + c.blue, alpha + c.alpha};
    }
    constexpr GsParticleColor operator-(const GsParticleColor& c) const { return *this + c * -1; }
    constexpr GsParticleColor operator*(float s) const { return {red * s, green * s, blue * s, alpha * s}; }
    constexpr GsParticleColor operator/(float s) const { return {red / s, green / s, blue / s, alpha / s}; }
    constexpr GsParticleColor& operator+=(const GsParticleColor& c) { return *this = *this + c; }

    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

inline constexpr GsParticleColor kWhiteParticleColor{1, 1, 1, 1};

// A change per second. Its step is worked out once in a frame, for all of an emitter's particles.
template <class Value>
struct GsRate {
    constexpr void BeginFrame(float deltaTime) { step = perSecond * deltaTime; }

    Value perSecond{};
    Value step{};
};

constexpr void GrBeginFrame(float deltaTime, auto&... rates) { (rates.BeginFrame(deltaTime), ...); }

// A value that particles are born with, and that then changes at a steady rate.
template <class Value>
struct GsRamp : GsRate<Value> {
    constexpr void Set(const Value& from, const Value& to, float seconds) {
        start = from;
        this->perSecond = (to - from) / seconds;
    }

    Value start{};
};

struct GsColorRamp : GsRamp<GsParticleColor> {
    using GsRamp::Set;
    constexpr void Set(StRGBABytes from, StRGBABytes to, float seconds) {
        Set(GsParticleColor::FromBytes(from), GsParticleColor::FromBytes(to), seconds);
    }
};

struct GsTurbulence {
    // Pushes a particle about, by its life and its place. The push is the same however long the frame is.
    void Stir(ScPoint3d& position, float life) const;

    float strength = 0;
    float frequency = 0;
    float scale = 0;
};

// Three signed random values, named for the order in which they are drawn.
ScVector GrRandomXYZ();
ScVector GrRandomZYX();

// Raises a value below a half by a half. That takes a random unit value to 0.5..1, and a signed one to -0.5..1.
constexpr float GrRaiseLowHalf(float value) { return value < 0.5f ? value + 0.5f : value; }
