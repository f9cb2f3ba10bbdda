/*
 * Runs rain and snow as screen effects that scripts start and stop. Starting joins the effects
 * director and keeps the id that it returns; stopping uses that id to hide and remove the effect.
 * Rain is scattered afresh in each frame, while snow keeps its flakes and moves them round a box.
 * Snow needs its range before its parameters, because setting the parameters places the flakes in
 * that box.
 */
#include "game/effects/weather/GfWeather.h"

#include <algorithm>
#include <cmath>

#include "engine/foundation/math/SfRandom.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "engine/script/SfOSIClass.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/presentation/hud/GfEffectsDirector.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfScriptClasses.h"

namespace {

constexpr float kDegreesToRadians = 0.017453f;

ScVector GetViewOffset() { return GcGame::sMainCamera->GetViewMatrix().GetTranslation(); }

// From one value to the other, anywhere.
float Scatter(float from, float to) { return from + (to - from) * SrRandomUnit(); }

}  // namespace

ScIdentifier GcEffectsDirector::AddRain(GcRain* rain) { return Add(rain); }

ScIdentifier GcEffectsDirector::AddSnow(GcSnow* snow) { return Add(snow); }

void GcWeather::Start() {
    // A second start changes nothing, so the id of the running effect is never overwritten.
    if (std::exchange(mRunning, true)) return;
    mEffectId = JoinEffects();
    GcEffectsDirector::Show(mEffectId);
}

void GcWeather::Stop() {
    // Stopping before a start, or twice, does nothing, so an id is removed only once for each
    // start.
    if (!std::exchange(mRunning, false)) return;
    GcEffectsDirector::Hide(mEffectId);
    GcEffectsDirector::Remove(mEffectId);
}

// The whole screen.
GcRain::GcRain() {
    const VIRenderMode& screen = ScGraphicsDriver::mRenderMode;
    const auto FBWIDTH = static_cast<float>(screen.frameBufferWidth);
    const auto FBHEIGHT = static_cast<float>(screen.embeddedHeight);
    mLineRange = {0, FBWIDTH, 0, FBHEIGHT};
    mLineColors.fill(kUnsetColor);
}

ScIdentifier GcRain::JoinEffects() { return GcEffectsDirector::AddRain(this); }

bool GcRain::Process(float, float) {
    if (!mRunning) return true;
    // No line moves from frame to frame: each gets a new random start. Line i owns ends 2i and 2i
    // + 1, and its far end may lie outside the range.
    for (std::uint32_t line = 0; line < mNumLines; ++line) {
        ScPoint3d& start = mLineEnds[2 * line];
        start.x = Scatter(mLineRange.xFrom, mLineRange.xTo);
        start.y = Scatter(mLineRange.yFrom, mLineRange.yTo);
        mLineEnds[2 * line + 1] = start + mLineVectors[line];
    }
    return true;
}

void GcRain::SetLineParams(std::uint32_t count, float value1, float value2, float degrees) {
    // The limit keeps the frame's loop within the lines that there is room for.
    mNumLines = std::min(count, kMaxLines);
    mLineValue1 = value1;
    mLineValue2 = value2;
    mLineSin = std::sin(degrees * kDegreesToRadians);
    mLineCos = std::cos(degrees * kDegreesToRadians);
}

// Starting from the present view keeps the first frame from seeing a jump.
GcSnow::GcSnow() : mLastViewOffset(GetViewOffset()) { mFlakeColors.fill(kUnsetColor); }

ScIdentifier GcSnow::JoinEffects() { return GcEffectsDirector::AddSnow(this); }

bool GcSnow::Process(float, float deltaTime) {
    const ScVector offset = GetViewOffset();
    // Flakes shift with the change in the view's translation as well as with their own velocity.
    const ScVector move = mVelocity * deltaTime + (offset - mLastViewOffset);
    // Updated while stopped too, or a restart would apply all the camera's movement since then at
    // once.
    mLastViewOffset = offset;
    if (!mRunning) return true;

    for (ScPoint3d& flake : std::span(mFlakes).first(mNumFlakes)) {
        const ScPoint3d moved = flake + move;
        flake = {mBox.x.Wrap(moved.x), mBox.y.Wrap(moved.y), mBox.z.Wrap(moved.z)};
    }
    return true;
}

void GcSnow::SetRange(float xFrom, float xTo, float yFrom, float yTo, float zFrom, float zTo) {
    mBox = {{xFrom, xTo}, {yFrom, yTo}, {zFrom, zTo}};
}

void GcSnow::SetParams(std::uint32_t count, const ScVector& velocity, StRGBABytes color) {
    mNumFlakes = std::min(count, kMaxFlakes);
    mVelocity = velocity;
    mColor = color;
    // Every call scatters the flakes in use anew, even if only the colour differs.
    for (std::uint32_t i = 0; i < mNumFlakes; ++i) {
        ScPoint3d& flake = mFlakes[i];
        flake.x = mBox.x.Pick();
        flake.y = mBox.y.Pick();
        flake.z = mBox.z.Pick();
        mFlakeColors[i] = color;
    }
}

float GcSnow::Range::Pick() const { return Scatter(from, to); }

// By one length at most: a flake that is far outside takes several frames to come back.
float GcSnow::Range::Wrap(float value) const {
    // In a box from -10 to 10, 11 becomes -9 and -11 becomes 9. A flake at 35 goes to 15, and to
    // -5 a frame later if nothing else moves it.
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
