/*
 * Replaces the perspective projection of the look-at camera with one that maps a fixed rectangle
 * onto the range from -1 to 1.
 */
#include "game/presentation/cameras/GfOrthoCamera.h"

namespace {

constexpr float kNoFieldOfView = 0;
constexpr float kNoAspect = 0;
constexpr float kNearDistance = 0;
constexpr float kFarDistance = 15000;

}  // namespace

GcOrthoCamera::GcOrthoCamera(const ScPoint3d& eye, const ScPoint3d& target, const ScVector& up, float left, float right,
                             float top, float bottom)
    : GcLookatCamera(eye, target, up, kNoFieldOfView, kNoAspect, kNearDistance, kFarDistance),
      mTop(top),
      mLeft(left),
      mBottom(bottom),
      mRight(right) {}

void GcOrthoCamera::BuildOrthoMatrix() {
    const float width = mRight - mLeft;
    const float height = mTop - mBottom;
    const float depth = mFar - mNear;
    mProjection.MakeIdentity();
    // With left 0 and right 640, x 0 goes to -1, 320 to 0 and 640 to 1. The rectangle needs a
    // width and a height, since both are divisors.
    mProjection.Scale({2 / width, 2 / height, 2 / depth});
    mProjection.SetTranslation({-(mRight + mLeft) / width, -(mTop + mBottom) / height, -(mFar + mNear) / depth});
    mProjectionDirty = false;
}
