/*
 * Interpolates a bone's positions and rotations between keys. PrepareTrack gives the position keys
 * their tangents, the middle ones first because the end ones are derived from them, and
 * InterpValue then blends two neighbouring keys by Hermite. Rotation keys bring their own control
 * points and need no such step. Both kinds find their keys through the track's cursor, so sampling
 * changes the object.
 */
#include "engine/render/animation/SfTCBInterpolator.h"

#include <cmath>

namespace {

constexpr float kTension = 0.25f;
constexpr float kContinuity = 0.25f;
constexpr float kBias = 0.25f;

// How much the steps before and after a key count towards its tangents.
constexpr float kHalfSlack = (1 - kTension) / 2;
// One weight serves both steps only because continuity and bias are equal. If either changes, the
// step after the key needs its own.
constexpr float kIncomingWeight = kHalfSlack * (1 - kContinuity) * (1 + kBias);  // alike for both steps
constexpr float kOutgoingWeightBefore = kHalfSlack * (1 + kContinuity) * (1 + kBias);
constexpr float kOutgoingWeightAfter = kHalfSlack * (1 - kContinuity) * (1 - kBias);

// Scales a tangent for keys that are unevenly spaced in time.
float SpacingFactor(float interval, float meanInterval) {
    // Keys at 0, 10 and 40 have a mean interval of 20, so the middle key's factors are 0.625
    // before it and 1.375 after it. Even spacing gives 1.
    const float share = meanInterval > 0 ? interval / meanInterval : 1;
    return (1 - kContinuity) * share + kContinuity;
}

// For a step of 4 beside a tangent of 4 this gives 3, the same as the rule for two keys.
ScVector EndTangent(const ScVector& step, const ScVector& neighbourTangent) {
    return kHalfSlack * (3 * step - neighbourTangent);
}

ScVector Hermite(const StPositionKey& from, const StPositionKey& to, float s) {
    // The tangents are measured per whole interval, as s runs from 0 to 1 whatever the interval's
    // length.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * from.value + (3 * s2 - 2 * s3) * to.value + (s3 - 2 * s2 + s) * from.outgoing +
           (s3 - s2) * to.incoming;
}

ScQuat Normalized(const ScQuat& q) {
    constexpr float kShortestLength = 0.0001f;
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A quaternion of almost no length is returned unchanged, to avoid dividing by zero.
    return length >= kShortestLength ? ScQuat{q.x / length, q.y / length, q.z / length, q.w / length} : q;
}

ScQuat Squad(const StRotationKey& from, const StRotationKey& to, float s) {
    ScQuat onKeys, onControls, result;
    onKeys.InterpolateSLERP(from.value, to.value, s);
    onControls.InterpolateSLERP(from.outgoing, to.incoming, s);
    // The control points' share is 0 at both keys and peaks at 0.5 halfway, so the curve passes
    // through the keys.
    result.InterpolateSLERP(onKeys, onControls, 2 * s * (1 - s));
    return Normalized(result);
}

}  // namespace

void ScTCBInterpolator::PrepareTrack() {
    // A single key is never interpolated, so it needs no tangents.
    if (mKeys.size() < 2) return;
    StPositionKey& first = mKeys.front();
    StPositionKey& last = mKeys.back();
    if (mKeys.size() == 2) {
        first.outgoing = last.incoming = (1 - kTension) * (last.value - first.value);
        return;
    }

    for (std::size_t i = 1; i + 1 < mKeys.size(); ++i) CompMiddleDeriv(i);
    const StPositionKey& second = mKeys[1];
    const StPositionKey& lastButOne = mKeys[mKeys.size() - 2];
    first.outgoing = EndTangent(second.value - first.value, second.incoming);
    last.incoming = EndTangent(last.value - lastButOne.value, lastButOne.outgoing);
}

void ScTCBInterpolator::CompMiddleDeriv(std::size_t index) {
    const StPositionKey& previous = mKeys[index - 1];
    const StPositionKey& next = mKeys[index + 1];
    StPositionKey& key = mKeys[index];

    const ScVector before = key.value - previous.value;
    const ScVector after = next.value - key.value;
    const float meanInterval = (next.time - previous.time) / 2;
    key.incoming = SpacingFactor(key.time - previous.time, meanInterval) * kIncomingWeight * (before + after);
    key.outgoing = SpacingFactor(next.time - key.time, meanInterval) *
                   (kOutgoingWeightBefore * before + kOutgoingWeightAfter * after);
}

ScVector ScTCBInterpolator::InterpValue(float time) { return Sample(time, Hermite); }

ScQuat ScTCBQuatInterpolator::InterpValue(float time) { return Sample(time, Squad); }
