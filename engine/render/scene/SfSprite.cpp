/*
 * Works out where a textured quad stands and how it turns to the camera, and wraps DoRender in
 * that placement. Render first puts off see-through world sprites until the transparent list.
 * GetPlacement then combines the node's world matrix with the pose of the current camera, and
 * MakeFacing builds the rotation.
 */
#include "engine/render/scene/SfSprite.h"

#include "engine/render/cameras/SfCamera.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfRenderer.h"

namespace {

constexpr float kAimDistance = 1000;    // world sprites face a point this far behind the camera
constexpr float kScreenMargin = 0.01f;  // screen sprites lie this far beyond the near plane

struct StCameraPose {
    ScPoint3d position = kZeroPoint3d;
    ScVector forward = ScCamera::kCameraForward;
    ScVector up = ScCamera::kCameraUp;
    float nearDistance = 0;
};

const ScMatrix& WorldMatrixOf(const ScRenderNode* node) {
    const ScMatrix* world = node ? node->GetWorldMatrix() : nullptr;
    return world ? *world : kIdentityMatrix;
}

// Without a current camera the pose keeps its defaults: the origin, the camera's standard axes and
// a near distance of 0.
StCameraPose GetCurrentCameraPose() {
    StCameraPose pose;
    const ScRenderNode* node = ScCameraDirector::sCurrentCamera;
    const ScRenderObject* camera = node ? node->GetRenderObject() : nullptr;
    if (!camera) return pose;

    ScVector right;
    camera->GetTransformedOrientation(pose.position, pose.forward, pose.up, right, WorldMatrixOf(node));
    // GetPlacement measures kAimDistance along this vector, so it needs length 1 even if the world
    // matrix scales.
    pose.forward.Normalize();
    if (camera->IsA<ScCamera>()) pose.nearDistance = static_cast<const ScCamera*>(camera)->GetNear();
    return pose;
}

// Turns the z axis to `facing`, and then the y axis to `up`.
ScMatrix MakeFacing(const ScVector& facing, const ScVector& up) {
    const ScQuaternion turn = SrVectorsToQuaternion(kZAxis, facing);
    // The first turn also moves the y axis, so the second must start from where that axis has
    // ended up.
    ScVector turnedUp = kYAxis;
    SrVectorXQuaternion(turnedUp, turn);

    ScMatrix matrix = SrQuaternionToMatrix(turn);
    matrix.Rotate(SrVectorsToQuaternion(turnedUp, up));
    return matrix;
}

}  // namespace

SR_DEFINE_TYPE(ScSprite, ScRenderObject);

ScSprite::ScSprite(std::string_view textureName, float width, float height)
    : mTextureName(textureName), mHalfWidth(width / 2), mHalfHeight(height / 2) {
    // The second value is the square of half the diagonal: a sprite of 6 by 8 gives 9 + 16 = 25.
    mBoundingSphere = {kZeroPoint3d, mHalfWidth * mHalfWidth + mHalfHeight * mHalfHeight};
}

int ScSprite::Render(ScRenderNode* node) {
    // In the transparent pass this test fails, so the sprite draws and is not queued again.
    if (IsSeeThrough() && !mScreenMode && !SrIsTransparentPass()) return ScRenderNode::kTransparentPriority;

    ScRenderer& renderer = *ScRendererDirector::sCurrentRenderer;
    renderer.PushModelTransform(GetPlacement(node));
    DoRender();
    renderer.PopModelTransform();
    return ScRenderNode::kDonePriority;
}

ScMatrix ScSprite::GetPlacement(const ScRenderNode* node) const {
    const StCameraPose camera = GetCurrentCameraPose();
    // A screen sprite of 20 by 10 starts from (10, -5, 0), half its size away from the node's
    // origin.
    ScPoint3d position = mScreenMode ? ScPoint3d(mHalfWidth, -mHalfHeight, 0) : kZeroPoint3d;
    SrPointXMatrix(position, WorldMatrixOf(node));

    ScVector facing = -camera.forward;
    if (mScreenMode) {
        // The node's own z is dropped. With the camera at z 0 and a near distance of 1, the sprite
        // lies at -1.01.
        position.z = camera.position.z - camera.nearDistance - kScreenMargin;
    } else {
        // For a camera at the origin that looks along -z, the point is (0, 0, 1000). A sprite at
        // (10, 0, -10) gets (-10, 0, 1010) before normalizing, so it turns only slightly from the
        // z axis.
        facing = (camera.position - camera.forward * kAimDistance - position).Normalized();
    }

    ScMatrix placement = MakeFacing(facing, camera.up);
    placement.Translate(position);
    return placement;
}
