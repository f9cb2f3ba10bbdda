// Rain and snow. Both are simulated, and never drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/foundation/math/SfColor.h"
#include "engine/render/scene/SfRenderNode.h"

// A node that belongs to the effects director, and so is processed, from Start to Stop.
class GcWeather : public ScRenderNode {
public:
    int Render() override { return kDonePriority; }

    // Neither does anything a second time.
    void Start();
    void Stop();

protected:
    static constexpr StRGBABytes kUnsetColor{0, 0, 0, 1};

    virtual ScIdentifier JoinEffects() = 0;

    bool mRunning = false;

private:
    ScIdentifier mEffectId;
};

// Lines that are scattered over the screen anew in every frame.
class GcRain final : public GcWeather {
public:
    static constexpr std::uint32_t kMaxLines = 201;

    GcRain();

    bool Process(float time, float deltaTime) override;

    // The count, and what would shape the lines: two lengths and a slant.
    void SetLineParams(std::uint32_t count, float value1, float value2, float degrees);
    void SetRangeParams(float, float, StRGBABytes, StRGBABytes, StRGBABytes, StRGBABytes) {}

    // A start and an end for each line.
    std::span<const ScPoint3d> GetLineEnds() const { return std::span(mLineEnds).first(2 * mNumLines); }

private:
    struct LineRange {
        float xFrom = 0, xTo = 0, yFrom = 0, yTo = 0;  // of the starts, in pixels
    };

    ScIdentifier JoinEffects() override;

    LineRange mLineRange;
    std::uint32_t mNumLines = 0;
    float mLineValue1 = 0;
    float mLineValue2 = 0;
    float mLineSin = 0;
    float mLineCos = 0;
    std::array<StRGBABytes, 2> mColors{kUnsetColor, kUnsetColor};
    std::array<ScVector, kMaxLines> mLineVectors{};  // from a line's start to its end; nothing sets them
    std::array<ScPoint3d, 2 * kMaxLines> mLineEnds{};
    std::array<StRGBABytes, 2 * kMaxLines> mLineColors;
};

// Flakes that drift with the wind in a box around the camera. One that leaves by a face comes in by the opposite one.
class GcSnow final : public GcWeather {
public:
    static constexpr std::uint32_t kMaxFlakes = 2001;

    GcSnow();

    bool Process(float time, float deltaTime) override;

    void SetRange(float xFrom, float xTo, float yFrom, float yTo, float zFrom, float zTo);
    // Scatters the flakes through the box. The velocity is in units a second.
    void SetParams(std::uint32_t count, const ScVector& velocity, StRGBABytes color);

    std::span<const ScPoint3d> GetFlakes() const { return std::span(mFlakes).first(mNumFlakes); }

private:
    struct Range {
        float Pick() const;
        float Wrap(float value) const;

        float from = 0;
        float to = 0;
    };

    // Relative to the camera.
    struct Box {
        Range x, y, z;
    };

    ScIdentifier JoinEffects() override;

    Box mBox{{-100, 100}, {-100, 100}, {-150, 50}};
    std::uint32_t mNumFlakes = 0;
    ScVector mVelocity;
    StRGBABytes mColor = kUnsetColor;
    ScVector mLastViewOffset;  // the translation of the main camera's view at the last step
    std::array<ScPoint3d, kMaxFlakes> mFlakes{};
    std::array<StRGBABytes, kMaxFlakes> mFlakeColors;
};
