/*
 * Keeps a camera's projection matrix and frustum in step with its settings and hands the
 * projection and view to the current renderer. Process and Render both go through
 * UpdateProjection, which rebuilds only while mProjectionDirty is set. The perspective rebuild
 * writes the matrix, clears the flag and derives the frustum from the new matrix.
 */
#include "engine/render/cameras/SfCamera.h"

#include "engine/foundation/math/SfAngle.h"
#include "engine/render/scene/SfRenderDirectors.h"
#include "engine/render/scene/SfRenderer.h"

namespace {

// The four corners at depth 0 come first, then the four at depth 1 in the same order. With near 1
// and far 1000, depth 0 falls at z = -2000/1001, about -2.
constexpr ScBoundingFrustum::Corners kClipSpaceCorners{
    {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}};

}  // namespace

SR_DEFINE_TYPE(ScCamera, ScRenderObject);
SR_DEFINE_TYPE(ScPerspectiveCamera, ScCamera);

bool ScCamera::Process(float, float, ScRenderNode*) {
    UpdateProjection();
    return true;
}

int ScCamera::Render(ScRenderNode* node) {
    UpdateProjection();

    ScMatrix view;
    // The view leads from world to camera space, so it is the inverse of the node's matrix.
    // Without a node or a matrix, view stays as constructed.
    if (const ScMatrix* world = node ? node->GetWorldMatrix() : nullptr) SrMatrixInvert(view, *world);

    ScRenderer& renderer = *ScRendererDirector::sCurrentRenderer;
    renderer.SetViewTransform(view);
    renderer.SetProjectionTransform(mProjection);
    return ScRenderNode::kDonePriority;
}

void ScCamera::CalculateFrustum() {
    ScMatrix fromClipSpace;
    SrMatrixInvert(fromClipSpace, mProjection);
    // The corners are set afresh before each transform, so that rebuilds do not build on one
    // another.
    mFrustum.SetCorners(kClipSpaceCorners);
    mFrustum.Transform(fromClipSpace);
}

void ScCamera::UpdateProjection() {
    if (mProjectionDirty) BuildProjectionMatrix();
}

ScPerspectiveCamera::ScPerspectiveCamera(float fieldOfViewDegrees, float nearDistance, float farDistance, float aspect)
    : ScCamera(nearDistance, farDistance), mFieldOfView(fieldOfViewDegrees * kDegreesToRadians), mAspect(aspect) {}

void ScPerspectiveCamera::BuildProjectionMatrix() {
    // A field of view of 90 degrees gives 1, and the default 35 gives about 3.17. The angle must
    // not be 0, and near and far must differ, since both end up in divisors.
    const float cotangent = std::cos(mFieldOfView / 2) / std::sin(mFieldOfView / 2);
    const float depth = mFar - mNear;
    // clang-format off
    mProjection = {cotangent / mAspect, 0,         0,                           0,
                   0,                   cotangent, 0,                           0,
                   0,                   0,         -(mFar + mNear) / depth,     -1,
                   0,                   0,         -(2 * mFar * mNear) / depth, 0};
    // clang-format on
    mProjectionDirty = false;
    // This inverts mProjection, so it has to come after the assignment above.
    CalculateFrustum();
}

void ScPerspectiveCamera::SetAspectRatio(float aspect) {
    mAspect = aspect;
    // The matrix and frustum getters keep giving the old values until the next UpdateProjection.
    mProjectionDirty = true;
}
