// Where the fighting camera stands and what it aims at, while it frames a fight.
#include <algorithm>
#include <optional>

#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/moves/GfMoveInterpreter.h"
#include "game/presentation/cameras/GfFighterCamera.h"

namespace {

constexpr ScVector kFeetToChest{0, 80, 0};
constexpr float kHighestAimAboveSpline = 200;
constexpr float kAnchorRise = 0.25f;  // over its distance from the fight

constexpr float kFollowTime = 0.4f;         // seconds
constexpr float kAnchorFollowRate = 0.65f;  // against the target's
constexpr float kDoubleFollowSpeed = 400;   // fighters this fast are followed twice as briskly

constexpr float kLoneMinDist = 650;
constexpr float kGroupMinDist = 500;
constexpr float kLoneSpeed = 500;  // what a lone camera target counts as having
constexpr float kFullSpread = 350;
constexpr float kLeastGroupingBlend = 0.5f;

// Since the position was last noted.
constexpr float kNoticedMove = 20;
constexpr float kBigVerticalMove = 50;

constexpr float kCos10Degrees = 0.9848080f;
constexpr float kCos12Degrees = 0.9781476f;
constexpr float kCos15Degrees = 0.9659258f;
constexpr float kCos20Degrees = 0.9396926f;

constexpr float kFarDepthInCameraDists = 1.5f;
constexpr float kWideDepthSpread = 2500;
constexpr float kNarrowDepthSpread = 2000;
constexpr float kPairChange = 0.015f;  // in the cosine, below which the widest pair is kept

constexpr float kEpsilon = 0.00001f;

float LargestComponent(const ScVector& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Of a line in the ground plane, x over z. Nothing if it runs along x.
std::optional<float> Slope(float x, float z) {
    if (std::abs(z) < kEpsilon) return std::nullopt;
    return x / z;
}

// The point between a and b from which, as seen from the origin, they are at equal angles; at their mean height.
ScPoint3d PointAtEqualAngles(const ScPoint3d& a, const ScPoint3d& b) {
    const ScPoint3d middle = (a + b) / 2;
    const ScVector across = b.Horizontal().Normalized() - a.Horizontal().Normalized();
    const std::optional<float> bisector = Slope(-across.z, across.x);
    const std::optional<float> line = Slope(b.x - a.x, b.z - a.z);
    if (!line) return {bisector ? *bisector * a.z : middle.x, middle.y, a.z};

    const float intercept = a.x - *line * a.z;
    if (!bisector) return {intercept, middle.y, 0};
    if (std::abs(*bisector - *line) <= kEpsilon) return middle;
    const float z = intercept / (*bisector - *line);
    return {*bisector * z, middle.y, z};
}

}  // namespace

// What one framing pass has seen of the camera targets. Angles are from the viewing axis.
struct GcFighterCamera::Survey {
    void AddToSpread(const ScPoint3d& position) {
        if (positions.empty()) midpoint = position;
        spread += (midpoint - position).Length();
        midpoint = (midpoint + position) / 2;
        positions.push_back(position);
    }

    void AddToView(ScPoint3d point, bool moved) {
        SrPointXMatrix(point, view);
        inView.push_back(point);

        const float sideways = -point.Horizontal().Normalized().z;
        leastSidewaysCosine = std::min(leastSidewaysCosine, sideways);
        greatestSidewaysCosine = std::max(greatestSidewaysCosine, sideways);
        leastVerticalCosine = std::min(leastVerticalCosine, -point.z / ScVector(0, point.y, point.z).Length());

        if (-point.z < nearestDepth) {
            nearestDepth = -point.z;
            nearestMoved = moved;
        }
        furthestDepth = std::max(furthestDepth, -point.z);
    }

    // All are near and central, and nothing happens that the viewer would notice.
    bool IsSettled() const {
        return leastSidewaysCosine >= kCos12Degrees && leastVerticalCosine > kCos10Degrees &&
               nearestDepth < kFarDepthInCameraDists * kCameraDist && !nearestMoved && !bigVerticalMove;
    }

    ScMatrix view;
    ScHeapVector<ScPoint3d> positions{};
    ScHeapVector<ScPoint3d> inView{};

    ScPoint3d midpoint{};
    float spread = 0;
    float totalSpeed = 0;

    bool anyMoved = false;
    bool nearestMoved = false;
    bool bigVerticalMove = false;

    float leastSidewaysCosine = kNoCosine;
    float greatestSidewaysCosine = -kNoCosine;
    float leastVerticalCosine = kNoCosine;
    float nearestDepth = kNoDepth;
    float furthestDepth = 0;
};

void GcFighterCamera::Frame(float deltaTime) {
    if (!HasChannelsUpTo(kEyeZ)) return;

    ScPoint3d centroid = GcCharacterDirector::sMainGuyNode->GetCameraCentre();
    if (centroid == kZeroPoint3d) centroid = mTargetPosition;
    const ScPoint3d centre = TakeSnapRequest() ? centroid : AdjustCameraCenterOfCharacters(centroid);
    if (!HasChannelsUpTo(kEyeZ)) return;  // the script has dropped the spline in an event

    mSplineTime = FindSplineTime(centre);
    const ScPoint3d onSpline = InterpolatePoint(kEyeX, mSplineTime);
    if (mCutScene) {
        mAnchor = onSpline;
        SetTargetPosition(centroid + kFeetToChest);
        mZoom = GetZoom();
        mCutScene = false;
    } else {
        Follow(onSpline, centre + kFeetToChest, centroid + kFeetToChest, deltaTime);
        UpdateZoom(deltaTime);
    }
    mFollow = true;
    ZoomCamera();
}

void GcFighterCamera::CameraCutScene() {
    mCutScene = true;
    mAtZoomOutLimit = false;
}

// It snaps twice, since the first snap goes by the centroid from before the script placed the fighters.
bool GcFighterCamera::TakeSnapRequest() {
    if (!mCutScene && !sTwice) return false;
    if (sTwice) gCameraWantsFrustumOff = false;
    sTwice = !sTwice;
    mCutScene = true;
    sCamReset = true;
    sCharacterUpAgainstFrustum = {};
    return true;
}

void GcFighterCamera::Follow(ScPoint3d onSpline, const ScPoint3d& centre, ScPoint3d aim, float deltaTime) {
    const float distance = (onSpline - centre).Length();
    aim.y = std::min(aim.y, onSpline.y + kHighestAimAboveSpline);
    onSpline.y = aim.y + sGroupingBlendFactor * kAnchorRise * distance;
    mAnchor += (onSpline - mAnchor) * (kAnchorFollowRate * deltaTime / kFollowTime);

    if (mWideFraming) {
        const ScPoint3d wide = AdjustCameraCenterOfCharacters();
        aim = {wide.x, std::min(wide.y, aim.y), wide.z};
    }

    // It never turns away from a fighter who is pinned at an edge.
    const float side = Project(aim).x;
    if ((sCharacterUpAgainstFrustum.left && side > 0) || (sCharacterUpAgainstFrustum.right && side < 0)) return;

    const float briskness = (kDoubleFollowSpeed + sAverageTargSpeed) / kDoubleFollowSpeed;
    SetTargetPosition(mTargetPosition + (aim - mTargetPosition) * briskness * (deltaTime / kFollowTime));
}

// The framing pass. Returns the point beside which the anchor belongs.
ScPoint3d GcFighterCamera::AdjustCameraCenterOfCharacters(const ScPoint3d& centroid) {
    mZoomRuleApplied = false;
    Survey survey{.view = mViewMatrix};
    GcCharacterDirector::ForEachShown([&](GcCharacter& character) {
        if (character.HasFlag(GeCharacterFlag::kCameraTarget)) SurveyTarget(character, survey);
    });

    const std::size_t count = survey.positions.size();
    const float divisor = static_cast<float>(std::max<std::size_t>(count, 1));
    sMinDist = count == 1 ? kLoneMinDist : kGroupMinDist;
    sAverageTargSpeed = count == 1 ? kLoneSpeed : survey.totalSpeed / (2 * divisor);
    sGroupingBlendFactor = std::clamp(survey.spread / divisor / kFullSpread, kLeastGroupingBlend, 1.0f);

    ChooseWidestPair(survey);
    if (mFollow || survey.anyMoved) {
        std::ranges::copy(survey.positions, mLastTargetPositions.begin());
        if (mFollow || !survey.IsSettled()) UpdateWideFraming(survey);
    }
    if (count <= 2) return centroid;

    ScPoint3d middle = (survey.inView[mPairFirst] + survey.inView[mPairSecond]) / 2;
    SrPointXMatrix(middle, mInverseViewMatrix);
    return {middle.x, centroid.y, middle.z};
}

void GcFighterCamera::SurveyTarget(GcCharacter& character, Survey& survey) {
    const GcMoveInterpreter& mover = *character.mMoveInterpreter;
    const std::size_t index = survey.positions.size();
    const ScPoint3d position = character.GetReferencePosition();
    survey.totalSpeed += mover.mVelocity.Length();
    survey.AddToSpread(position);

    TestCutoff(character, position);

    if (index == mLastTargetPositions.size()) mLastTargetPositions.push_back(kZeroPoint3d);
    const ScVector change = position - mLastTargetPositions[index];
    const bool moved =
        mover.mAirborne || SrPointsDiffer(mover.mVelocity, kZeroVector) || LargestComponent(change) > kNoticedMove;
    survey.anyMoved |= moved;
    survey.bigVerticalMove |= std::abs(change.y) > kBigVerticalMove;
    survey.AddToView(character.GetReferencePosition(), moved);  // afresh: the script may just have rescued it
}

void GcFighterCamera::ChooseWidestPair(const Survey& survey) {
    const std::size_t count = survey.inView.size();
    if (count <= 2) {
        mPairFirst = 0;
        mPairSecond = count == 2 ? 1 : 0;
        return;
    }

    const auto bearing = [&](std::size_t index) { return survey.inView[index].Horizontal().Normalized(); };
    float least = kNoCosine;
    std::pair<std::size_t, std::size_t> widest;
    for (std::size_t first = 0; first < count; ++first) {
        for (std::size_t second = first + 1; second < count; ++second) {
            const float cosine = SrDotProduct(bearing(first), bearing(second));
            if (cosine < least) {
                least = cosine;
                widest = {first, second};
            }
        }
    }
    if (survey.anyMoved && std::abs(mWidestPairDot - least) > kPairChange) {
        mWidestPairDot = least;
        mPairFirst = widest.first;
        mPairSecond = widest.second;
    }
    if (mPairFirst >= count) mPairFirst = 0;
    if (mPairSecond >= count) mPairSecond = count - 1;
}

// It is entered and left at different limits, so that it does not flicker.
void GcFighterCamera::UpdateWideFraming(const Survey& survey) {
    if (mAtZoomOutLimit && survey.greatestSidewaysCosine < kCos20Degrees) return;

    const float depthSpread = survey.furthestDepth - survey.nearestDepth;
    if (mWideFraming) {
        mWideFraming = !(survey.leastSidewaysCosine > kCos12Degrees && depthSpread < kNarrowDepthSpread);
    } else {
        mWideFraming = survey.leastSidewaysCosine < kCos15Degrees || depthSpread > kWideDepthSpread;
    }
}

// The aim of wide framing: it puts the widest pair equally far to the left and to the right.
ScPoint3d GcFighterCamera::AdjustCameraCenterOfCharacters() const {
    ScHeapVector<ScVector> fromEye;
    for (const GcCharacter* character : GcCharacterDirector::sCharacters) {
        if (character->HasFlag(GeCharacterFlag::kCameraTarget)) {
            fromEye.push_back(character->GetPosition() - mCameraPosition);
        }
    }
    if (fromEye.empty()) return mTargetPosition;
    if (fromEye.size() == 1) return mCameraPosition + fromEye.front() + kFeetToChest;

    const ScVector& first = mPairFirst < fromEye.size() ? fromEye[mPairFirst] : fromEye.front();
    const ScVector& second = mPairSecond < fromEye.size() ? fromEye[mPairSecond] : fromEye.back();
    return mCameraPosition + PointAtEqualAngles(first, second) + kFeetToChest;
}
