/*
 * Runs the fight camera for one frame. Process lets the current mode move the eye and the target,
 * tests the shown humans against the cutoff box, and only then rebuilds the view and passes the
 * new frustum on to the walls. Projection goes by the graphics driver's matrix, which all cameras
 * share, and not by this camera's own.
 */
#include "game/presentation/cameras/GfFighterCamera.h"

#include <algorithm>

#include "engine/foundation/input/SfControllerGroup.h"
#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/tables/SfSLKCubicSpline.h"
#include "engine/render/driver/SfGraphicsDriver.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/combat/collision/GfCollisionFrustum.h"
#include "game/shell/GfEvents.h"

namespace {

constexpr float kLongestStep = 0.1f;  // seconds

constexpr float kUsableHalfWidth = 0.95f;  // of the picture's

constexpr int kDebugController = 1;
constexpr float kDebugStep = 10;  // a frame

void Turn(ScVector& direction, const ScVector& axis, float degrees) {
    ScMatrix rotation;
    rotation.MakeRotation(axis * (degrees * kDegreesToRadians));
    SrVectorXMatrix(direction, rotation);
}

// 1, -1 or 0. Of two opposite buttons the first wins.
float ReadAxis(const ScController& pad, ScGamePad::Slot plus, ScGamePad::Slot minus) {
    if (pad.GetButton(plus).IsDown()) return 1;
    return pad.GetButton(minus).IsDown() ? -1 : 0;
}

}  // namespace

GcFighterCamera::GcFighterCamera(const ScPoint3d& eye, const ScPoint3d& target, const ScVector& up,
                                 float fieldOfViewDegrees, float aspect, float nearDistance, float farDistance)
    : GcLookatCamera(eye, target, up, fieldOfViewDegrees, aspect, nearDistance, farDistance),
      mCollisionFrustum(SrNew<GcCollisionFrustum>()) {}

// Defined here because the header only declares the classes that the smart pointers hold, and
// releasing them needs the full types.
GcFighterCamera::~GcFighterCamera() = default;

bool GcFighterCamera::Process(float, float deltaTime, ScRenderNode*) {
    const ScAutoRefPtr<GcFighterCamera> held = this;  // the script may drop the viewport in an event
    UpdateMatrices();

    const float step = std::min(deltaTime, kLongestStep);
    switch (mCameraAIMode) {
    case CameraAIModes::kScriptCameraMode: break;
    case CameraAIModes::kSplinePlaybackMode: PlaySpline(step); break;
    case CameraAIModes::kFramingMode: Frame(step); break;
    case CameraAIModes::kDebugCameraMode: FlyDebugCamera(); break;
    }

    GcCharacterDirector::ForEachShown([this](GcCharacter& character) {
        if (character.mIsHuman && !character.mPastCutoff) TestCutoff(character, character.GetPosition());
    });

    if (mViewDirty) BuildViewMatrix();
    // The walls stay put while the debug camera flies, so looking around does not shift the
    // fighters' limits.
    if (mCameraAIMode != CameraAIModes::kDebugCameraMode) UpdateCollisionFrustum();
    UpdateMatrices();
    return true;
}

void GcFighterCamera::SetCameraAIMode(CameraAIModes mode) {
    mCameraAIMode = mode;
    // Framing and playback both need the spline, so after script mode they do nothing until one is
    // set again.
    if (mode == CameraAIModes::kScriptCameraMode) mAISpline = nullptr;
    if (mode == CameraAIModes::kSplinePlaybackMode) mSplineTime = 0;
}

// The axis is the world's x, not the camera's right, so a camera that looks along x does not turn
// at all.
void GcFighterCamera::AddPitch(float degrees) {
    Turn(mDirection, kXAxis, degrees);
    mViewDirty = true;
}

void GcFighterCamera::AddYaw(float degrees) {
    Turn(mDirection, kYAxis, degrees);
    mViewDirty = true;
}

// The control pad moves the camera, and the four face buttons turn it.
void GcFighterCamera::FlyDebugCamera() {
    // Flying leaves the zoom rule's history stale, so framing must start without it afterwards.
    sCamReset = true;
    const ScGamePad* const pad = ScControllerGroup::GetConnectedController(kDebugController);
    if (!pad) return;

    const ScVector forward = (mTargetPosition - mCameraPosition).Normalized();
    const ScVector right = SrCrossProduct(forward, kYAxis).Normalized();
    const ScVector up = SrCrossProduct(right, forward).Normalized();

    const float sideways = ReadAxis(*pad, ScGamePad::kRight, ScGamePad::kLeft);
    const ScVector move = forward * ReadAxis(*pad, ScGamePad::kUp, ScGamePad::kDown) + right * sideways;
    // While it moves left, the two buttons that turn it sideways trade places.
    const ScVector turn = up * ReadAxis(*pad, ScGamePad::kB, ScGamePad::kY) +
                          (sideways < 0 ? -right : right) * ReadAxis(*pad, ScGamePad::kX, ScGamePad::kA);
    // With nothing pressed neither point is set, so a turn by AddPitch or AddYaw survives.
    if (move == kZeroVector && turn == kZeroVector) return;

    SetCameraPosition(mCameraPosition + move * kDebugStep);
    // A move shifts both points and keeps the heading; a turn shifts the target alone. With the
    // target 400 away, 10 units sideways turn the view by about 1.4 degrees.
    SetTargetPosition(mTargetPosition + (move + turn) * kDebugStep);
}

// Takes any two opposite corners: x values of 300 and -100 are stored as -100 and 300. Clearing
// the marks lets the event come again, but does not give back kFramedByCamera.
void GcFighterCamera::SetCutoff(float x1, float x2, float z1, float z2, float height) {
    mCutoffCorner1 = {std::min(x1, x2), height, std::min(z1, z2)};
    mCutoffCorner2 = {std::max(x1, x2), height, std::max(z1, z2)};
    for (GcCharacter* character : GcCharacterDirector::sCharacters) {
        if (character->mIsHuman) character->mPastCutoff = false;
    }
}

void GcFighterCamera::TestCutoff(GcCharacter& character, const ScPoint3d& position) const {
    const bool inside = position.y < mCutoffCorner1.y && position.x > mCutoffCorner1.x &&
                        position.x < mCutoffCorner2.x && position.z > mCutoffCorner1.z && position.z < mCutoffCorner2.z;
    if (!inside) return;
    character.ClearFlag(GeCharacterFlag::kFramedByCamera);
    // Marked before the event goes out, so that a handler that calls SetCutoff can clear the mark
    // and have it stay cleared.
    character.mPastCutoff = true;
    GrSendEvent(GeEvent::kPastCameraCutoff, &character);
}

void GcFighterCamera::TurnOffFrustum() { gCameraWantsFrustumOff = true; }

void GcFighterCamera::UpdateCollisionFrustum() {
    const auto moved = [this](ScBoundingFrustum::Corner corner) {
        return SrPointsDiffer(mCollisionFrustum->GetCorners()[corner], mFrustum.GetCorners()[corner]);
    };
    // Two opposite corners stand for the whole frustum, which spares the walls a rebuild while the
    // camera rests.
    if (!moved(ScBoundingFrustum::kNearTopLeft) && !moved(ScBoundingFrustum::kFarBottomRight)) return;
    mCollisionFrustum->SetCorners(mFrustum.GetCorners());
    mCollisionFrustum->ChangeFrustumPlanes();
}

bool GcFighterCamera::WithinPossibleFrustrumLimits(const ScPoint3d& point) {
    const ScPoint3d projected = Project(point);
    return !(std::abs(projected.x) > kUsableHalfWidth || std::abs(projected.y) > 1);
}

ScPoint3d GcFighterCamera::Project(ScPoint3d point) {
    ScPoint3d projected;
    // This also divides by w, so the result is a place in the picture.
    PSMTX44MultVec(ScGraphicsDriver::mScreenMatrix, &point, &projected);
    return projected;
}
