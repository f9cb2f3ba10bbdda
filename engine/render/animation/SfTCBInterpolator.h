// The two kinds of track that move a bone. Times are frames.
#pragma once

#include <cstddef>

#include "engine/foundation/math/SfFastMatrix.h"
#include "engine/foundation/memory/SfAllocator.h"

// Keys in order of time. It remembers the last key found, so that playing forward finds the next in a step or two.
template <class Key>
class ScKeyTrack {
public:
    using Value = decltype(Key::value);

    void Reserve(std::size_t count) { mKeys.reserve(count); }
    void AddKey(const Key& key) { mKeys.push_back(key); }
    std::size_t GetKeyCount() const { return mKeys.size(); }

protected:
    // Before the first key the value is neutral, and from the last key on it is that key's. In between it is
    // `interpolate(from, to, fraction)`.
    template <class Interpolate>
    Value Sample(float time, Interpolate interpolate) {
        if (mKeys.empty() || time < mKeys.front().time) return {};
        if (time < mKeys[mCursor].time) mCursor = 0;
        while (mCursor + 1 < mKeys.size() && mKeys[mCursor + 1].time <= time) ++mCursor;

        const Key& from = mKeys[mCursor];
        if (mCursor + 1 == mKeys.size()) return from.value;
        const Key& to = mKeys[mCursor + 1];
        return interpolate(from, to, (time - from.time) / (to.time - from.time));
    }

    ScHeapVector<Key> mKeys;

private:
    std::size_t mCursor = 0;
};

struct StPositionKey {
    float time = 0;
    ScVector value;
    ScVector incoming{};  // tangents
    ScVector outgoing{};
};

// A Kochanek-Bartels spline through positions, with a tension, continuity and bias of 0.25 at every key.
class ScTCBInterpolator : public ScKeyTrack<StPositionKey> {
public:
    // Computes the tangents, once all keys are there.
    void PrepareTrack();

    ScVector InterpValue(float time);

private:
    void CompMiddleDeriv(std::size_t index);
};

struct StRotationKey {
    float time = 0;
    ScQuat value;
    ScQuat outgoing;  // inner control points
    ScQuat incoming;
};

// A spherical quadrangle spline through rotations, whose control points come with the keys.
class ScTCBQuatInterpolator : public ScKeyTrack<StRotationKey> {
public:
    ScQuat InterpValue(float time);
};
