// Rain and snow. Both are simulated, and never drawn.
#pragma once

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
    bool mRunning = false;

private:
    ScIdentifier mEffectId;
};

// Lines that are scattered over the screen anew in every frame.
class GcRain final : public GcWeather {
public:
    bool Process(float time, float deltaTime) override;

    // Only the count matters. The rest would shape and colour the lines.
    void SetLineParams(std::uint32_t count, float, float, float degrees);
    void SetRangeParams(float, float, StRGBABytes, StRGBABytes, StRGBABytes, StRGBABytes) {}

private:
    ScHeapVector<ScPoint2d> mLineStarts;
};

// Flakes that drift with the wind in a box around the camera. One that leaves by a face comes in by the opposite one.
class GcSnow final : public GcWeather {
public:
    GcSnow();

    bool Process(float time, float deltaTime) override;

    void SetRange(float xFrom, float xTo, float yFrom, float yTo, float zFrom, float zTo);
    // Scatters the flakes through the box. The velocity is in units a second.
    void SetParams(std::uint32_t count, const ScVector& velocity, StRGBABytes);

    std::span<const ScPoint3d> GetFlakes() const { return mFlakes; }

private:
    struct Range {
        float Pick() const;
        float Wrap(float value) const;

        float from = 0;
        float to = 0;
    };

    Range mRangeX{-100, 100};
    Range mRangeY{-100, 100};
    Range mRangeZ{-150, 50};
    ScVector mVelocity;
    ScVector mLastViewOffset;
    ScHeapVector<ScPoint3d> mFlakes;
};
