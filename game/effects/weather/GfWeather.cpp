#include "game/effects/weather/GfWeather.h"

#include <algorithm>

#include "engine/foundation/math/SfRandom.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/script/SfOSIClass.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/hud/GfEffectsDirector.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfScriptClasses.h"

namespace {

constexpr std::uint32_t kMaxRainLines = 201;
constexpr std::uint32_t kMaxSnowFlakes = 2001;

ScVector GetViewOffset() { return GcGame::sMainCamera->GetViewMatrix().GetTranslation(); }

}  // namespace

void GcWeather::Start() {
    if (std::exchange(mRunning, true)) return;
    mEffectId = GcEffectsDirector::Add(this);
    GcEffectsDirector::Show(mEffectId);
}

void GcWeather::Stop() {
    if (std::exchange(mRunning, false)) GcEffectsDirector::Remove(mEffectId);
}

bool GcRain::Process(float, float) {
    if (!mRunning) return true;
    const VIRenderMode& screen = ScGraphicsDriver::mRenderMode;
    for (ScPoint2d& start : mLineStarts) {
        start.x = screen.frameBufferWidth * SrRandomUnit();
        start.y = screen.embeddedHeight * SrRandomUnit();
    }
    return true;
}

void GcRain::SetLineParams(std::uint32_t count, float, float, float) {
    mLineStarts.resize(std::min(count, kMaxRainLines));
}

GcSnow::GcSnow() : mLastViewOffset(GetViewOffset()) {}

bool GcSnow::Process(float, float deltaTime) {
    const ScVector offset = GetViewOffset();
    const ScVector move = mVelocity * deltaTime + (offset - mLastViewOffset);
    mLastViewOffset = offset;
    if (!mRunning) return true;

    for (ScPoint3d& flake : mFlakes) {
        const ScPoint3d moved = flake + move;
        flake = {mRangeX.Wrap(moved.x), mRangeY.Wrap(moved.y), mRangeZ.Wrap(moved.z)};
    }
    return true;
}

void GcSnow::SetRange(float xFrom, float xTo, float yFrom, float yTo, float zFrom, float zTo) {
    mRangeX = {xFrom, xTo};
    mRangeY = {yFrom, yTo};
    mRangeZ = {zFrom, zTo};
}

void GcSnow::SetParams(std::uint32_t count, const ScVector& velocity, StRGBABytes) {
    mVelocity = velocity;
    mFlakes.resize(std::min(count, kMaxSnowFlakes));
    for (ScPoint3d& flake : mFlakes) {
        flake.x = mRangeX.Pick();
        flake.y = mRangeY.Pick();
        flake.z = mRangeZ.Pick();
    }
}

float GcSnow::Range::Pick() const { return from + (to - from) * SrRandomUnit(); }

// By one length at most: a flake that is far outside takes several frames to come back.
float GcSnow::Range::Wrap(float value) const {
    if (value < from) value += to - from;
    if (value > to) value -= to - from;
    return value;
}

void GrRegisterWeather() {
    ScOSIClass<GcRain>("GcRain")
        .Constructor<>("Create")
        .Function<&GcRain::SetLineParams>("SetLineParams")
        .Function<&GcRain::SetRangeParams>("SetRangeParams")
        .Function<&GcRain::Start>("Start")
        .Function<&GcRain::Stop>("Stop");

    ScOSIClass<GcSnow>("GcSnow")
        .Constructor<>("Create")
        .Function<&GcSnow::SetRange>("SetRange")
        .Function<&GcSnow::SetParams>("SetParams")
        .Function<&GcSnow::Start>("Start")
        .Function<&GcSnow::Stop>("Stop");
}
