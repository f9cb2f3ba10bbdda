/*
 * Ties a rectangle of the screen to a fighting camera and enters both where the engine looks for
 * them. One ID serves for the viewport on the screen and for the camera node in the director, and
 * Cleanup uses it to take both out again. WorldToScreen runs a point through the camera's matrices
 * and then into the rectangle.
 */
#include "game/presentation/cameras/GfViewPort.h"

#include "engine/foundation/process/SfProcessManager.h"
#include "engine/foundation/registry/SfDirector.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfScreen.h"
#include "game/presentation/cameras/GfFighterCamera.h"
#include "game/shell/GfGame.h"

namespace {

constexpr ScPoint3d kFirstEye{0, 0, 6000};
constexpr float kFieldOfViewDegrees = 35;
constexpr float kAspect = 4.0f / 3;
constexpr float kNearDistance = 100;
constexpr float kFarDistance = 60000;

constexpr SeProcessPriority kCameraPriority = SeProcessPriority::kEarly;

}  // namespace

GcViewPort::GcViewPort(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, ScIdentifier id)
    : ScViewPort(id, {}) {
    SetBoundingRect(x, y, width, height);

    mCameraNode = SrNew<ScRenderNode>(new GcFighterCamera(kFirstEye, kZeroPoint3d, kYAxis, kFieldOfViewDegrees, kAspect,
                                                          kNearDistance, kFarDistance));
    ScDirector::Add(mCameraNode.Get(), id, ScCameraDirector::kCameraDirector);
    // The main loop itself processes the main camera.
    if (id != GcGame::kMainViewID) gProcessManager->AddProcess(mCameraNode.Get(), kCameraPriority);

    ScScreenManager::sPrimaryScreen->AddViewPort(this);
}

// The cast holds because the constructor puts a GcFighterCamera into the node.
GcFighterCamera* GcViewPort::GetCamera() const { return static_cast<GcFighterCamera*>(mCameraNode->GetRenderObject()); }

void GcViewPort::SetBoundingRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    const ScPoint2d corner{static_cast<float>(x), static_cast<float>(y)};
    mRect = {corner, {corner.x + static_cast<float>(width), corner.y + static_cast<float>(height)}};
}

void GcViewPort::WorldToScreen(const ScPoint3d& point) {
    GcFighterCamera& camera = *GetCamera();
    camera.UpdateProjection();
    ScPoint3d clip = point;
    SrPointXMatrix(clip, camera.GetViewMatrix());
    SrPointXMatrix(clip, camera.GetProjectionMatrix());

    const float width = std::trunc(mRect.GetWidth());
    const float height = std::trunc(mRect.GetHeight());
    // Clip y points up and pixel y points down, so y is taken from the bottom edge. In a 640 by
    // 480 viewport at the corner, clip (0.5, 0.5) gives x = 1.5 * 640 / 2 = 480 and y = 480 - 1.5
    // * 480 / 2 = 120.
    mScreenPoint = {mRect.mMin.x + (1 + clip.x) * width / 2, mRect.mMin.y + height - (1 + clip.y) * height / 2,
                    point.z};
}

void GcViewPort::Cleanup() {
    const ScAutoRefPtr<GcViewPort> held = this;  // the screen may be the last holder
    ScScreenManager::sPrimaryScreen->RemoveViewPort(GetID());
    gProcessManager->RemoveProcess(mCameraNode.Get(), kCameraPriority);
    ScDirector::Remove(GetID(), ScCameraDirector::kCameraDirector);
}
