// How far in from its anchor the fighting camera goes. A greater zoom is nearer to the fight.
#include <algorithm>
#include <array>
#include <utility>

#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionPhysics.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"

namespace {

// The box that stands for a camera target in the picture.
constexpr float kBoxHeight = 180;
constexpr float kBossBoxHeight = 600;
constexpr float kBoxBelowFeet = 10;
constexpr float kBoxRadiusShare = 0.75f;
constexpr ScVector kFeetToHead{0, 160, 0};

constexpr float kCot12Degrees = 4.7046299f;
constexpr float kCot16Degrees = 3.4874144f;

// In pixels from the middle of the picture.
constexpr float kHalfWidth = 320;
constexpr float kHalfHeight = 224;
constexpr float kUsableHalfHeight = 220;
constexpr float kPinnedAt = 285;
constexpr float kVerticalMarginGain = 1.2f;

// A margin is 1 with everyone in the middle of the picture, 0 at its edge, and negative outside it.
constexpr float kLeastMargin = -0.3f;
constexpr float kGlitchMargin = -0.2f;
constexpr float kRegainedMargin = 0.1f;
constexpr float kTightMargin = 0.33f;
constexpr float kRoomyMargin = 0.35f;
constexpr float kAmpleMargin = 0.5f;

constexpr float kPullBackSpeed = 2400;  // units a second
constexpr float kCloseInSpeed = 600;
constexpr float kLostPullBackShare = 0.5f;  // of that speed, with a fighter just at the edge
constexpr float kFastestChange = 1000;
constexpr float kFramingZoomInLimit = -10000;
constexpr float kNoZoom = 50000;  // wider than any that fits a camera target

constexpr float kWantedShare = 0.25f;  // of the zoom that is wanted, against the present one
constexpr float kMomentum = 0.7f;
constexpr float kSmoothingTime = 0.25f;  // seconds
constexpr float kSmoothZoomInRate = 0.25f;

// The part of the picture that the camera targets cover.
class Extents {
public:
    void Add(const ScPoint3d& projected) {
        mMin = {std::min(mMin.x, projected.x), std::min(mMin.y, projected.y)};
        mMax = {std::max(mMax.x, projected.x), std::max(mMax.y, projected.y)};
    }

    float GetMargin() const {
        const float least = std::min({1.0f, Vertical(mMin.y), Vertical(mMax.y), Sideways(mMin.x), Sideways(mMax.x)});
        return std::max(least, kLeastMargin);
    }

    bool ReachesLeftEdge() const { return mMin.x * kHalfWidth < -kPinnedAt; }
    bool ReachesRightEdge() const { return mMax.x * kHalfWidth > kPinnedAt; }

private:
    static constexpr float kFarOutside = 100000;

    static float Sideways(float x) { return (kHalfWidth - std::abs(kHalfWidth * x)) / kHalfWidth; }
    static float Vertical(float y) {
        const float margin = (kUsableHalfHeight - std::abs(kHalfHeight * y)) / kUsableHalfHeight;
        return margin > 0 ? margin * kVerticalMarginGain : margin;
    }

    ScPoint2d mMin{kFarOutside, kFarOutside};
    ScPoint2d mMax{-kFarOutside, -kFarOutside};
};

// Works out the zoom that holds everyone from their angles alone, as they are seen from the anchor.
class GeometricZoom {
public:
    explicit GeometricZoom(const ScMatrix& view) : mView(view) {}

    void Add(const ScPoint3d& feet) {
        const ScPoint3d point = InView(feet);
        mNearestDepth = std::min(mNearestDepth, -point.z);
        const Sighting sideways{.offset = std::abs(point.x), .depth = -point.z};
        if (const float zoom = sideways.ZoomToFit(kCot16Degrees); zoom < mTightestZoom) {
            mTightestZoom = zoom;
            mWidest = sideways;
        }
        AddVertical(point);
        AddVertical(InView(feet + kFeetToHead));
    }

    float Get(float presentZoom, float leastDepth) const {
        float zoom = mWidest.ZoomToFit(kCot16Degrees);
        if (presentZoom <= zoom) zoom = std::min(mWidest.ZoomToFit(kCot12Degrees), mNearestDepth - leastDepth);
        return std::min(zoom, mSteepest.ZoomToFit(kCot12Degrees));
    }

private:
    struct Sighting {
        // The zoom at which it is that angle off the viewing axis.
        float ZoomToFit(float cotangent) const { return depth - cotangent * offset; }

        float offset = 0;
        float depth = 0;
    };

    ScPoint3d InView(ScPoint3d point) const {
        SrPointXMatrix(point, mView);
        return point;
    }

    void AddVertical(const ScPoint3d& point) {
        if (const float cosine = -point.z / ScVector(0, point.y, point.z).Length(); cosine < mSteepestCosine) {
            mSteepestCosine = cosine;
            mSteepest = {.offset = std::abs(point.y), .depth = -point.z};
        }
    }

    const ScMatrix& mView;
    Sighting mWidest;
    float mTightestZoom = kNoZoom;
    Sighting mSteepest;
    float mSteepestCosine = GcFighterCamera::kNoCosine;
    float mNearestDepth = GcFighterCamera::kNoDepth;
};

// Two opposite corners of a camera target's box.
std::array<ScPoint3d, 2> GetBox(const GcCharacter& character, const ScPoint3d& feet) {
    const GcBoundingCylinder* const body = character.mCollisionPhysics->mCylinder.Get();
    const ScPoint3d& axis = body && !character.HasFlag(GeCharacterFlag::kThug) ? body->mCentre : feet;
    const float radius = body ? kBoxRadiusShare * body->mRadius : 0;
    const float height = character.mCharacterID == kBossCharacterID ? kBossBoxHeight : kBoxHeight;
    return {ScPoint3d(axis.x + radius, feet.y - kBoxBelowFeet, axis.z + radius),
            ScPoint3d(axis.x - radius, feet.y + height, axis.z - radius)};
}

// What the zoom rule remembers from frame to frame, for all cameras together.
struct History {
    // A fighter who is suddenly far outside is believed only in the second frame.
    float FilterGlitch(float margin) {
        const float last = std::exchange(lastMargin, margin);
        return last > kGlitchMargin && margin < kGlitchMargin ? last : margin;
    }

    void Record(float zoom, float deltaTime) {
        if (deltaTime != 0)
            lastChangeInZoom = std::clamp((zoom - lastZoom) / deltaTime, -kFastestChange, kFastestChange);
        lastZoom = zoom;
    }

    bool lostLast = false;  // a fighter was out of the picture
    float lastMargin = 0.3f;
    float lastZoom = 0;
    float lastChangeInZoom = 0;  // a second
};

constinit History gHistory;

}  // namespace

constinit GcFighterCamera::PinnedEdges GcFighterCamera::sCharacterUpAgainstFrustum;

void GcFighterCamera::UpdateZoom(float deltaTime) {
    float zoom = GetZoom(deltaTime);
    if (!mZoomRuleApplied) {
        const float step = deltaTime * (zoom - mZoom) / kSmoothingTime;
        zoom = mZoom + (zoom > mZoom ? step * kSmoothZoomInRate : step);
    }
    mAtZoomOutLimit = -zoom > mZoomOutLimit;
    mZoom = mAtZoomOutLimit ? -mZoomOutLimit : std::min(zoom, -mZoomInLimit);
}

// The zoom rule. It judges the margins by the picture of the last frame, and leaves the eye at the anchor.
float GcFighterCamera::GetZoom(float deltaTime) {
    SetCameraPosition(mAnchor);
    BuildViewMatrix();
    mZoomInLimit = kFramingZoomInLimit;
    sCharacterUpAgainstFrustum = {};

    Extents extents;
    GeometricZoom geometric(mViewMatrix);
    bool anyTarget = false;
    for (const GcCharacter* character : GcCharacterDirector::sCharacters) {
        if (!character->HasFlag(GeCharacterFlag::kCameraTarget)) continue;
        anyTarget = true;
        const ScPoint3d feet = character->GetReferencePosition();
        for (const ScPoint3d& corner : GetBox(*character, feet)) extents.Add(Project(corner));
        geometric.Add(feet + character->mMoveInterpreter->mVelocity * deltaTime);
    }

    // With nobody in the picture the margin is at its least, and the camera pulls back.
    const PinnedEdges atEdges{.left = extents.ReachesLeftEdge(), .right = extents.ReachesRightEdge()};
    const float wanted = ZoomForMargin(gHistory.FilterGlitch(extents.GetMargin()), atEdges, deltaTime);
    float zoom = kWantedShare * wanted + (1 - kWantedShare) * mZoom + kMomentum * gHistory.lastChangeInZoom * deltaTime;
    if (std::exchange(sCamReset, false)) {
        // The zoom of a snap stands until there is somebody to fit.
        zoom = gHistory.lastZoom = anyTarget ? geometric.Get(mZoom, kCameraDist) : mZoom;
    }
    gHistory.Record(zoom, deltaTime);
    return zoom;
}

float GcFighterCamera::ZoomForMargin(float margin, PinnedEdges atEdges, float deltaTime) {
    const auto zoomAt = [&](float speed) {
        mZoomRuleApplied = true;
        return mZoom + speed * deltaTime;
    };
    const float anchorDistance = (mTargetPosition - mAnchor).Length();
    const float eyeDistance = anchorDistance - mZoom;

    gHistory.lostLast = margin < (gHistory.lostLast ? kRegainedMargin : 0);
    if (gHistory.lostLast) {
        sCharacterUpAgainstFrustum = atEdges;
        return zoomAt(-kPullBackSpeed * (kLostPullBackShare + margin / kLeastMargin));
    }
    if (margin < kTightMargin) {
        if (eyeDistance < sMaxDist) return zoomAt(-kPullBackSpeed * (1 - margin / kTightMargin));
        sCharacterUpAgainstFrustum = atEdges;
        return mZoom;
    }
    if (eyeDistance < sMinDist) {
        const float weight = 2 * (1 - eyeDistance / sMinDist);
        return (1 - weight) * mZoom + weight * (anchorDistance - (1 + sMinDist));
    }
    if (margin < kRoomyMargin) return mZoom;
    return zoomAt(kCloseInSpeed * (margin > kAmpleMargin ? 1 : (margin - kRoomyMargin) / kRoomyMargin));
}

// The zoom of a snap.
float GcFighterCamera::GetZoom() const { return SrApproximateLength(mTargetPosition - mAnchor) - 2 * kCameraDist; }

void GcFighterCamera::ZoomCamera() { SetCameraPosition(mAnchor + (mTargetPosition - mAnchor).Normalized() * mZoom); }
