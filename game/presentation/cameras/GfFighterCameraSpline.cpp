// The fighting camera's spline: played as a flight, or searched for the place from which to watch a fight.
#include <algorithm>

#include "engine/foundation/math/SfAngle.h"
#include "engine/script/libraries/SfOSIExtSpline.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfEvents.h"

namespace {

constexpr float kFirstSearchStep = 0.01f;
// Ten halvings narrow the bracket 1024 times, so even the whole range from 0 to 1 ends up less
// than 0.001 wide.
constexpr int kNumHalvings = 10;

}  // namespace

void GcFighterCamera::SetCameraAISpline(const ScSLOSISLKCubicSpline& spline, std::uint8_t channel,
                                        const ScPoint3d& origin, float yawDegrees) {
    mAISpline = spline.GetTable();
    mSplineChannel = channel;
    mSplineOrigin = origin;
    mSplineYaw = yawDegrees * kDegreesToRadians;
    mSplineSpeed = 1;
}

// The numbers wrap round after 255.
const ScCubicSpline* GcFighterCamera::GetChannel(int channel) const {
    return mAISpline ? mAISpline->GetSpline(static_cast<std::uint8_t>(mSplineChannel + channel)) : nullptr;
}

// InterpolatePoint and PointIsBelowTValue use their channels without a null check, so this has to
// hold before they run. It is false as long as no spline is set.
bool GcFighterCamera::HasChannelsUpTo(Channel last) const {
    for (int channel = kEyeX; channel <= last; ++channel) {
        if (!GetChannel(channel)) return false;
    }
    return true;
}

ScPoint3d GcFighterCamera::InterpolatePoint(Channel first, float time) const {
    return {GetChannel(first)->Interpolate(time), GetChannel(first + 1)->Interpolate(time),
            GetChannel(first + 2)->Interpolate(time)};
}

void GcFighterCamera::PositionCameraAlongSpline(float time) {
    if (!HasChannelsUpTo(kTargetZ)) return;
    mSplineTime = time;

    ScMatrix yaw;
    yaw.RotateY(mSplineYaw);
    const auto inWorld = [&](Channel first) {
        ScPoint3d point = InterpolatePoint(first, time);
        // The turn comes before the origin is added, so the path turns about its own zero point
        // and not about the world's.
        SrVectorXMatrix(point, yaw);
        return point + mSplineOrigin;
    };
    SetCameraPosition(inWorld(kEyeX));
    SetZoomFactor(GetChannel(kZoomFactor)->Interpolate(time));
    SetTargetPosition(inWorld(kTargetX));
}

void GcFighterCamera::PlaySpline(float deltaTime) {
    if (!HasChannelsUpTo(kTargetZ)) return;
    // Makes GetZoom fit the zoom afresh, instead of easing on from the zoom before the flight.
    sCamReset = true;

    const float time = mSplineTime + deltaTime * mSplineSpeed;
    const float end = GetChannel(kEyeX)->GetMaxTime();
    if (time <= end) {
        PositionCameraAlongSpline(time);
        return;
    }
    PositionCameraAlongSpline(end);
    SetCameraAIMode(CameraAIModes::kScriptCameraMode);
    GrSendEvent(GeEvent::kCameraSplineEnded, this, time);
}

// Whether the point lies behind one who travels along the spline, seen from above.
bool GcFighterCamera::PointIsBelowTValue(const ScPoint3d& point, float time) const {
    // A dot product of the offset and the direction of travel. With the spline at x 5 and a
    // derivative of 2 along x alone, a point at x 3 gives (3 - 5) * 2 = -4, so it is behind.
    // Origin and yaw are left out, so the point must be in the spline's own space.
    const auto ahead = [&](Channel channel, float coordinate) {
        const ScCubicSpline& spline = *GetChannel(channel);
        return (coordinate - spline.Interpolate(time)) * spline.GetFirstDerivative(time);
    };
    return ahead(kEyeX, point.x) + ahead(kEyeZ, point.z) < 0;
}

// Where the spline passes the point. The search spreads out from the last answer, so as not to leap across a bend.
float GcFighterCamera::FindSplineTime(const ScPoint3d& point) const {
    float low = mSplineTime - kFirstSearchStep;
    // The steps double: from 0.5 the lower bound tries 0.49, 0.48, 0.46, 0.42 and so on.
    for (float step = kFirstSearchStep; low >= 0 && PointIsBelowTValue(point, low); step *= 2) low -= step;
    float high = mSplineTime + kFirstSearchStep;
    for (float step = kFirstSearchStep; high <= 1 && !PointIsBelowTValue(point, high); step *= 2) high += step;

    low = std::max(low, 0.0f);
    high = std::min(high, 1.0f);
    // The point stays between low and high. If it lies beyond an end of the range, the halvings
    // close in on that end.
    for (int halving = 0; halving < kNumHalvings; ++halving) {
        const float middle = (low + high) / 2;
        (PointIsBelowTValue(point, middle) ? high : low) = middle;
    }
    return (low + high) / 2;
}
