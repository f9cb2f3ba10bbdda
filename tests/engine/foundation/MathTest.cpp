/*
 * Checks vectors, planes, matrices, quaternions, angle wrapping and random numbers, against values
 * worked by hand or against a second form of the same calculation. Two conventions meet here: the
 * steps of a ScMatrix act in the order they are given, while a product of ScFastMatrix acts from
 * right to left. The twister has state that lasts for the whole process, so what the random tests
 * see depends on any seeding before them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <sstream>

#include "engine/foundation/math/SfAngle.h"
#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/math/SfMatrix.h"
#include "engine/foundation/math/SfPlane.h"
#include "engine/foundation/math/SfRandom.h"
#include "tests/support/Near.h"

namespace {

constexpr float kQuarterTurn = kPi / 2;
constexpr float kRootHalf = 0.70710678f;

// SrPointXMatrix changes its argument, so the point is taken by value and the caller's stays as it
// was.
ScPoint3d Transformed(ScPoint3d point, const ScMatrix& matrix) {
    SrPointXMatrix(point, matrix);
    return point;
}

ScVector Turned(ScVector vector, const ScQuaternion& rotation) {
    SrVectorXQuaternion(vector, rotation);
    return vector;
}

TEST(Vector, NormalizesAndGivesTheZAxisWhenTooShort) {
    EXPECT_TRUE(Near(ScVector(3, -4, 0).Normalized(), {0.6f, -0.8f, 0}));
    EXPECT_EQ(kZeroVector.Normalized(), kZAxis);
    // A length of 1e-6 already counts as too short, although it is not zero.
    EXPECT_EQ(ScVector(1e-6f, 0, 0).Normalized(), kZAxis);
}

TEST(Plane, FacesTheAnticlockwiseSide) {
    // The edges (0, 0, 5) and (5, 0, 0) have the cross product (0, 25, 0), so the normal points
    // up. Swapping two of the points would turn it over and make the distance -3.
    const ScPlane floor({0, 2, 0}, {0, 2, 5}, {5, 2, 0});
    EXPECT_TRUE(Near(floor.normal, kYAxis));
    EXPECT_FLOAT_EQ(floor.DistanceTo({7, 5, 7}), 3);
}

TEST(Matrix, StepsActInTheOrderGiven) {
    ScMatrix matrix;
    matrix.Translate(1, 0, 0);
    matrix.Scale({2, 3, 4});
    matrix.RotateY(kQuarterTurn);
    // (0, 1, 1) moves to (1, 1, 1), scales to (2, 3, 4) and turns to (4, 3, -2).
    EXPECT_TRUE(Near(Transformed({0, 1, 1}, matrix), {4, 3, -2}));

    ScMatrix lift;
    lift.Translate(kYAxis);
    // PreConcat puts the lift before all the other steps, so it is scaled by 3 and adds 3 to y.
    // PostConcat puts it after them, where it adds just 1.
    matrix.PreConcat(lift);
    EXPECT_TRUE(Near(Transformed({0, 1, 1}, matrix), {4, 6, -2}));
    matrix.PostConcat(lift);
    EXPECT_TRUE(Near(Transformed({0, 1, 1}, matrix), {4, 7, -2}));
}

TEST(Matrix, DividesPointsByTheMagnitudeOfW) {
    ScMatrix matrix;
    // This makes w = -2. The point is divided by 2, not by -2, so its signs stay.
    matrix[3][3] = -2;
    EXPECT_EQ(Transformed({2, -4, 6}, matrix), ScPoint3d(1, -2, 3));
}

TEST(Matrix, InvertsWithAZeroDiagonalAndStopsAtAZeroRow) {
    ScMatrix inverse;
    // The upper three diagonal elements are zero, so rows must be exchanged to find something to
    // divide by. The last row holds the translation.
    SrMatrixInvert(inverse, {0, 2, 0, 0, 0, 0, 4, 0, 8, 0, 0, 0, 8, 4, 12, 1});
    EXPECT_EQ(inverse, ScMatrix(0, 0, 0.125f, 0, 0.5f, 0, 0, 0, 0, 0.25f, 0, 0, -2, -3, -1, 1));

    // The first row is inverted to 0.5. The second is zero and ends the work, so the 4 is not
    // reached and the result keeps the 1 of the identity there.
    SrMatrixInvert(inverse, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1});
    EXPECT_EQ(inverse, ScMatrix(0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
}

TEST(Rotation, EveryFormTurnsAboutXThenYThenZ) {
    const ScPoint3d angles{0.3f, -1.1f, 2};
    const ScVector v{1, 2, 3};
    // Read from the right: X acts first, then Y, then Z. The other forms are all compared with
    // this one.
    const ScFastMatrix fast =
        ScFastMatrix::RotationZ(angles.z) * ScFastMatrix::RotationY(angles.y) * ScFastMatrix::RotationX(angles.x);
    const ScQuaternion quaternion = SrEulerToQuaternion(angles.x, angles.y, angles.z);
    ScMatrix matrix;
    matrix.MakeRotation(angles);

    EXPECT_TRUE(Near(Transformed(v, matrix), fast * v));
    EXPECT_TRUE(Near(Transformed(v, fast.ToMatrix()), fast * v));
    EXPECT_TRUE(Near(Turned(v, quaternion), fast * v));
    EXPECT_TRUE(Near(Transformed(v, SrQuaternionToMatrix(quaternion)), fast * v));
    // Agreement alone would not show a direction that every form had wrong, so this fixes it: a
    // quarter turn about Z takes X to Y.
    EXPECT_TRUE(Near(ScFastMatrix::RotationZ(kQuarterTurn) * kXAxis, kYAxis));
}

TEST(Rotation, TakesOneVectorOntoAnother) {
    const ScVector slanted{0.6f, 0, 0.8f};
    // Besides a common case this covers equal vectors, which need no turn, and opposite ones,
    // whose cross product is zero and gives no axis.
    for (const ScVector& to : {kYAxis, slanted, -slanted}) {
        EXPECT_TRUE(Near(Turned(slanted, SrVectorsToQuaternion(slanted, to)), to));
    }
    // Any axis square to X would do for this half turn; the expected one is Z.
    EXPECT_EQ(SrVectorsToQuaternion(kXAxis, -kXAxis), ScQuaternion(0, 0, 1, 0));
}

TEST(Quat, MatrixTurnsByTheConjugate) {
    ScFastMatrix matrix;
    // The old translation must be gone after ToMatrix, or it would show up in the turned vector.
    matrix.Translate(5, 5, 5);
    ScQuat{0, 0, kRootHalf, kRootHalf}.ToMatrix(matrix);
    EXPECT_TRUE(Near(matrix * kXAxis, -kYAxis));
}

TEST(Quat, SlerpTakesTheShortWayOnlyBelowMinusAHalf) {
    // An arc of 2 has the cosine -0.42 and is followed the long way, to 1. An arc of 2.2 has
    // -0.59, so the target is negated and halfway is (2.2 - pi) / 2 = -0.47. At pi the negated
    // target is the start itself.
    const struct { float arc, halfway; } cases[] = {{0, 0}, {1, 0.5f}, {2, 1}, {2.2f, (2.2f - kPi) / 2}, {kPi, 0}};
    for (const auto& [arc, halfway] : cases) {
        ScQuat q;
        q.InterpolateSLERP(q, {std::sin(arc), 0, 0, std::cos(arc)}, 0.5f);
        EXPECT_NEAR(q.x, std::sin(halfway), 1e-5f) << arc;
        EXPECT_NEAR(q.w, std::cos(halfway), 1e-5f) << arc;
    }
}

TEST(FastMatrix, ListsMultiplyInPlaceFromTheLeft) {
    ScFastMatrix step;
    step.Translate(kXAxis);
    const ScFastMatrix turn = ScFastMatrix::RotationZ(kQuarterTurn);
    ScFastMatrix bones[] = {step, step};
    const ScFastMatrix turns[] = {turn, turn};
    const std::uint32_t children[] = {1};

    // Each result is turn * step, which carries the translation (1, 0, 0) to (0, 1, 0). The other
    // order would leave it at (1, 0, 0).
    ScFastMatrix::MultiplyTwoLists(bones, turns, bones);
    // Only the listed index 1 is multiplied: (0, 1, 0) turns to (-1, 0, 0) and gains (0, 1, 0).
    // The matrix at 0 stays as it was.
    ScFastMatrix::PostMultiplyToSparseList(bones, bones[0], children);
    EXPECT_TRUE(Near(bones[0].GetTranslation(), kYAxis));
    EXPECT_TRUE(Near(bones[1].GetTranslation(), {-1, 1, 0}));
}

TEST(FastMatrix, DropsPointsAlongTheLightOntoThePlane) {
    ScFastMatrix shadow;
    // This light runs parallel to the plane and never meets it, so the matrix becomes a default
    // one.
    shadow.DropShadow(kXAxis, 0, 0.5f, 0);
    EXPECT_EQ(shadow, ScFastMatrix());
    // The numbers 0, 0.5, 0 mean the plane 0.5 * y = 1, which is y = 2. From (1, 8, 3) the light
    // has to fall by 6 and so travels three times its vector, to (4, 2, 3).
    shadow.DropShadow({1, -2, 0}, 0, 0.5f, 0);
    EXPECT_TRUE(Near(shadow * ScFastVector(1, 8, 3), {4, 2, 3}));
}

TEST(MatrixLibrary, ProjectionKeepsTheSignOfW) {
    const Mtx44 projection = {{1, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, -1, 0}};
    ScPoint3d point{3, 6, 2};
    // Here w = -z = -2 and the signs turn over: x is (3 + 1) / -2 = -2. Source and target are the
    // same point, so the result must not be stored before the input is read.
    PSMTX44MultVec(projection, &point, &point);
    EXPECT_EQ(point, ScPoint3d(-2, -3, -1));
}

// The standard library's generator, put into the state that our seeding makes.
std::mt19937 ReferenceGenerator(std::uint32_t word) {
    std::stringstream state;
    // Each word is 69069 times the one before, modulo 2^32.
    for (std::size_t i = 0; i < std::mt19937::state_size; ++i, word *= 69069) state << word << ' ';
    // libstdc++ reads the position after the words. At state_size the words count as used up, so
    // the first draw makes a fresh block.
    state << std::mt19937::state_size;
    std::mt19937 generator;
    state >> generator;
    return generator;
}

// Worked in single precision. 3600 degrees are 62.8307991 radians: ten steps of 6.2831855 take them to -0.00105190277,
// whole turns counted with 0.15915494 to -0.00105428696, and an exact remainder would give -0.00105571747. Steps take
// 1000 to 0.972613335, whole turns to 0.973510742. Past 2^27 a step changes nothing: 1e9 keeps its exact remainder,
// -2.11739779, and whole turns counted so coarsely leave -57.7168159, which the one step after them cannot mend.
TEST(Angle, EachWrapTakesItsOwnStepsOfATurn) {
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    // SrWrapRadians repeats its steps, SrFoldRadiansOnce takes one at most, so 10 becomes 3.7168,
    // and SrWrapRadiansTurnsFirst removes counted turns and then takes one step. Plus and minus pi
    // stay as they are, and infinities and NaN give 0.
    const struct {
        float angle, steps, once, turnsFirst;
    } cases[] = {
        {3, 3, 3, 3},
        {4, -2.28318548f, -2.28318548f, -2.28318548f},
        {kPi, kPi, kPi, kPi},
        {-kPi, -kPi, -kPi, -kPi},
        {10, -2.56637096f, 3.71681452f, -2.56637096f},
        {-30, 1.41592884f, -23.716814f, 1.41592741f},
        {3600 * kDegreesToRadians, -0.00105190277f, 56.5476151f, -0.00105428696f},
        {1000, 0.972613335f, 993.716797f, 0.973510742f},
        {-1000, -0.972613335f, -993.716797f, -0.973510742f},
        {1e9f, -2.11739779f, 1e9f, -57.7168159f},
        {kEndless, 0, 0, 0},
        {-kEndless, 0, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
    };
    for (const auto& [angle, steps, once, turnsFirst] : cases) {
        SCOPED_TRACE(angle);
        // The comparison is exact on purpose: for -30 the first and third ways differ only from
        // the sixth decimal on.
        EXPECT_EQ(SrWrapRadians(angle), steps);
        EXPECT_EQ(SrFoldRadiansOnce(angle), once);
        EXPECT_EQ(SrWrapRadiansTurnsFirst(angle), turnsFirst);
    }
}

TEST(Random, TheSimpleSequenceIgnoresTheSeed) {
    SrSetRandomSeed(99);
    // SrRand keeps a state of its own that the seed does not touch. The numbers expected here need
    // that state to be still at its start.
    for (int expected : {16838, 5758, 10113}) EXPECT_EQ(SrRand(), expected);
}

TEST(Random, IsOneTwisterForAllChannels) {
    std::mt19937 reference = ReferenceGenerator(4357);
    // The identifier changes with each call, but all calls draw from one sequence. 1300 draws go
    // past two refills of 624 words. This part needs a process in which no seed has been set yet.
    for (int i = 0; i < 1300; ++i) ASSERT_EQ(SrRandom(ScIdentifier(i)), reference()) << i;

    SrSetRandomSeed(123456);
    reference = ReferenceGenerator(123457);
    for (int i = 0; i < 10; ++i) {
        // The 32 bits are read as a signed number and divided by 2^31: 0x40000000 gives 0.5 and
        // 0x80000000 gives -1.
        EXPECT_FLOAT_EQ(SrRandomSigned(), std::ldexp(static_cast<std::int32_t>(reference()), -31));
    }
}

}  // namespace
