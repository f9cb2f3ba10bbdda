/*
 * Checks the bounding rectangle, sphere and frustum, and the camera that builds the frustum.
 * Spheres are constructed from a squared radius. The camera's frustum is read after Process() or
 * UpdateProjection(), which bring it up to date with the settings, and a frustum's planes are
 * refreshed by Transform() but not by Offset().
 */
#include <gtest/gtest.h>

#include "engine/render/bounds/SfBoundingRect.h"
#include "engine/render/cameras/SfCamera.h"
#include "tests/support/Near.h"

namespace {

TEST(BoundingRect, GrowsFromNothingAndTestsARadiusAgainstTwoCornersOnly) {
    ScBoundingRect rect;
    EXPECT_FALSE(rect.ContainsPoint({2, 3}));
    rect.ExtendToPoint({2, 3});
    EXPECT_TRUE(rect.ContainsPoint({2, 3}));

    rect.ExtendToPoint({12, 13});
    // (2, 3) to (12, 13) shrinks to (3, 5) to (11, 11), and then moves to (0, 0) to (8, 6).
    rect.Inset({1, 2});
    rect.Offset({-3, -5});
    EXPECT_EQ(rect.mMin, kZeroPoint2d);
    EXPECT_EQ(rect.mMax, (ScPoint2d{8, 6}));
    EXPECT_TRUE(rect.ContainsPoint({10, 6}, 4));
    // A corner of the rectangle itself, but 8 and 6 away from the two corners that are tested.
    EXPECT_FALSE(rect.ContainsPoint({8, 0}, 4));
}

TEST(BoundingSphere, FollowsTheLargestScaleAndShrinksToNothing) {
    ScBoundingSphere sphere(kZeroPoint3d, 4);
    // Radii 2 and 3: touching at a distance of 5 counts.
    EXPECT_TRUE(sphere.Intersects(ScBoundingSphere({5, 0, 0}, 9)));
    EXPECT_FALSE(sphere.Intersects(ScBoundingSphere({5.1f, 0, 0}, 9)));

    ScMatrix matrix;
    matrix.Scale({1, 3, 2});
    matrix.Translate(1, 0, 0);
    sphere.Transform(matrix);
    EXPECT_EQ(sphere.GetCenter(), kXAxis);
    EXPECT_EQ(sphere.GetSquaredRadius(), 36);

    sphere.ExtendToPoint({1, 7, 0});
    EXPECT_EQ(sphere.GetRadius(), 7);
    // More than the radius of 7, so the centre is given up too.
    sphere.Inset(8);
    EXPECT_EQ(sphere.GetCenter(), kZeroPoint3d);
    EXPECT_EQ(sphere.GetRadius(), 0);
}

TEST(PerspectiveCamera, RebuildsItsProjectionAndFrustumOnDemand) {
    ScPerspectiveCamera camera(90, 1, 3, 2);
    camera.Process(0, 0, nullptr);
    const ScMatrix& projection = camera.GetProjectionMatrix();
    EXPECT_TRUE(Near({projection[0][0], projection[1][1], projection[2][2]}, {0.5f, 1, -2}));
    EXPECT_EQ(projection[2][3], -1);
    EXPECT_EQ(projection[3][2], -3);

    const auto& corners = camera.GetFrustum().GetCorners();
    // The near corners lie where the projected depth is 0: -2 * -1.5 - 3 = 0, so at 1.5 rather
    // than at the near distance of 1.
    EXPECT_TRUE(Near(corners[ScBoundingFrustum::kNearTopLeft], {-3, 1.5f, -1.5f}, 1e-3f));
    EXPECT_TRUE(Near(corners[ScBoundingFrustum::kFarBottomRight], {6, -3, -3}, 1e-3f));

    camera.SetAspectRatio(1);
    camera.Process(0, 0, nullptr);
    EXPECT_TRUE(Near(corners[ScBoundingFrustum::kFarBottomRight], {3, -3, -3}, 1e-3f));
}

TEST(BoundingFrustum, HasSixInwardPlanesThatFollowOnlyTransformations) {
    ScPerspectiveCamera camera(90, 1, 3, 1);
    camera.UpdateProjection();
    ScBoundingFrustum frustum = camera.GetFrustum();

    const ScPoint3d inside{0, 0, -2};
    EXPECT_TRUE(frustum.ContainsPoint(inside));
    const std::pair<ScBoundingFrustum::Side, ScPoint3d> outside[] = {
        {frustum.kNear, {0, 0, -1.4f}},  {frustum.kFar, {0, 0, -3.1f}}, {frustum.kRight, {2.1f, 0, -2}},
        {frustum.kLeft, {-2.1f, 0, -2}}, {frustum.kTop, {0, 2.1f, -2}}, {frustum.kBottom, {0, -2.1f, -2}}};
    for (const auto& [side, point] : outside) {
        SCOPED_TRACE(side);
        EXPECT_LT(frustum.GetPlane(side).DistanceTo(point), 0);
        EXPECT_FALSE(frustum.ContainsPoint(point));
        // The second argument is a squared radius: 0.2 reaches over the 0.1 by which the near and
        // far points are out, and 0.04 would not.
        EXPECT_TRUE(frustum.ContainsPoint(point, 0.04f));
        EXPECT_FALSE(frustum.IntersectsHull({&point, 1}));
        EXPECT_TRUE(frustum.IntersectsHull(std::array{point, inside}));
    }

    frustum.Offset({100, 0, 0});
    EXPECT_TRUE(frustum.ContainsPoint(inside, 0));
    frustum.Transform(kIdentityMatrix);
    EXPECT_FALSE(frustum.ContainsPoint(inside, 0));
}

}  // namespace
