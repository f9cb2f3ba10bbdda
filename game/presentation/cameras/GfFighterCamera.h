#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/foundation/memory/SfAllocator.h"
#include "game/presentation/cameras/GfLookatCamera.h"

class GcCharacter;
class GcCollisionFrustum;
class ScCubicSpline;
class ScSLKCubicSpline;
class ScSLOSISLKCubicSpline;

// The game's main camera. While it frames a fight, an anchor slides along a spline through the arena, the target
// follows the camera targets' centre, and the eye lies on the line between the two, as far in as leaves room for all.
// Its view also makes the walls that keep the fighters in the picture.
class GcFighterCamera : public GcLookatCamera {
public:
    // Any other number acts as the first, but keeps the spline.
    enum class CameraAIModes : std::int32_t { kScriptCameraMode, kSplinePlaybackMode, kFramingMode, kDebugCameraMode };

    // Where searches for the least, or with a minus the greatest, start.
    static constexpr float kNoCosine = 1.5f;  // beyond any real one
    static constexpr float kNoDepth = 10000;  // beyond any camera target

    // Each frame (GfFighterCamera.cpp).

    GcFighterCamera(const ScPoint3d& eye, const ScPoint3d& target, const ScVector& up, float fieldOfViewDegrees,
                    float aspect, float nearDistance, float farDistance);
    ~GcFighterCamera() override;

    // May raise script events.
    bool Process(float time, float deltaTime, ScRenderNode* node) override;

    CameraAIModes GetCameraAIMode() const { return mCameraAIMode; }
    // The script mode drops the spline, and playback starts from time 0.
    void SetCameraAIMode(CameraAIModes mode);

    // About the world's axes. The turn lasts until the eye or the target is next set.
    void AddPitch(float degrees);
    void AddYaw(float degrees);

    // The script hears of each human that is below the height inside this box, once until the box is next set.
    void SetCutoff(float x1, float x2, float z1, float z2, float height);

    const GcCollisionFrustum& GetCollisionFrustum() const { return *mCollisionFrustum; }
    void TurnOffFrustum();  // until the next snap

    // Whether a point is well inside the picture of the last view pass.
    static bool WithinPossibleFrustrumLimits(const ScPoint3d& point);

    // Splines (GfFighterCameraSpline.cpp). Without the channels that it needs, a mode does nothing.

    // The origin and the yaw apply to playback only.
    void SetCameraAISpline(const ScSLOSISLKCubicSpline& spline, std::uint8_t channel, const ScPoint3d& origin,
                           float yawDegrees);
    void PositionCameraAlongSpline(float time);

    // Framing (GfFighterCameraFraming.cpp) and zoom (GfFighterCameraZoom.cpp).

    // The next two framing steps go straight to where the camera belongs.
    void CameraCutScene();

    // The range of the distance from the eye to the target. Every framing pass sets the least anew.
    void SetMinDist(float distance) { sMinDist = distance; }
    void SetMaxDist(float distance) { sMaxDist = distance; }

    // The zoom stays between minus the one and minus the other. The zoom rule sets the first anew.
    float mZoomInLimit = -4000;
    float mZoomOutLimit = 100;
    bool mAtZoomOutLimit = false;  // it can pull back no further, so the walls must stop the camera targets

    float mSplineSpeed = 1;  // of playback, in the spline's time a second

private:
    // A spline's channels, from mSplineChannel on. Framing uses the eye's alone.
    enum Channel : std::uint8_t { kEyeX, kEyeY, kEyeZ, kZoomFactor, kTargetX, kTargetY, kTargetZ };

    struct Survey;

    // A camera target is at that edge of the picture, and the camera is not making room in time.
    struct PinnedEdges {
        bool left = false;
        bool right = false;
    };

    static constexpr float kCameraDist = 400;  // the unit of the distances that it keeps from the fighters

    // Where the last view pass puts a point: the picture spans -1 to 1.
    static ScPoint3d Project(ScPoint3d point);

    // Each frame.
    void FlyDebugCamera();
    void TestCutoff(GcCharacter& character, const ScPoint3d& position) const;
    void UpdateCollisionFrustum();

    // Splines.
    const ScCubicSpline* GetChannel(int channel) const;
    bool HasChannelsUpTo(Channel last) const;
    ScPoint3d InterpolatePoint(Channel first, float time) const;
    void PlaySpline(float deltaTime);
    bool PointIsBelowTValue(const ScPoint3d& point, float time) const;
    float FindSplineTime(const ScPoint3d& point) const;

    // Framing.
    void Frame(float deltaTime);
    bool TakeSnapRequest();
    void Follow(ScPoint3d onSpline, const ScPoint3d& centre, ScPoint3d aim, float deltaTime);
    ScPoint3d AdjustCameraCenterOfCharacters(const ScPoint3d& centroid);
    ScPoint3d AdjustCameraCenterOfCharacters() const;
    void SurveyTarget(GcCharacter& character, Survey& survey);
    void ChooseWidestPair(const Survey& survey);
    void UpdateWideFraming(const Survey& survey);

    // Zoom.
    void UpdateZoom(float deltaTime);
    float GetZoom(float deltaTime);
    float GetZoom() const;
    float ZoomForMargin(float margin, PinnedEdges atEdges, float deltaTime);
    void ZoomCamera();

    CameraAIModes mCameraAIMode = CameraAIModes::kScriptCameraMode;
    ScAutoRefPtr<GcCollisionFrustum> mCollisionFrustum;
    ScPoint3d mCutoffCorner1;  // has the lesser x and z; both have the height
    ScPoint3d mCutoffCorner2;

    ScAutoRefPtr<ScSLKCubicSpline> mAISpline;
    ScPoint3d mSplineOrigin;
    float mSplineYaw = 0;  // radians
    std::uint8_t mSplineChannel = 0;
    float mSplineTime = 0.5f;  // 0 to 1 while framing

    ScPoint3d mAnchor;
    float mZoom = 0;                // from the anchor towards the target; negative is behind it
    bool mCutScene = false;         // a snap is due
    bool mFollow = false;           // it has framed before
    bool mZoomRuleApplied = false;  // at a rate of its own, which needs no smoothing
    bool mWideFraming = false;      // it aims between the widest pair, not at the centroid
    ScHeapVector<ScPoint3d> mLastTargetPositions;

    // The two camera targets that look furthest apart, by their order among the camera targets.
    std::size_t mPairFirst = 0;
    std::size_t mPairSecond = 0;
    float mWidestPairDot = kNoCosine;

    // All cameras share these.
    static inline float sMinDist = 420;
    static inline float sMaxDist = 1500;
    static inline float sGroupingBlendFactor = 1;  // how high the anchor rises as the fighters spread out
    static inline float sAverageTargSpeed = 0;
    static inline bool sTwice = false;    // the second snap is due
    static inline bool sCamReset = true;  // the zoom rule has no history to go on
    static PinnedEdges sCharacterUpAgainstFrustum;
};
