#pragma once

#include "game/effects/emitters/GfEmitterAnchor.h"

// A line between two points of an anchor's space, and where it was last placed in the world.
class GcEmitterSegment {
public:
    GcEmitterSegment(GcCharacter* character, ScIdentifier bone, const ScPoint3d& start, const ScPoint3d& end)
        : mAnchor(character, bone), mLocalStart(start), mLocalEnd(end), mWorldStart(start) {}

    void SetEnds(const ScPoint3d& start, const ScPoint3d& end) {
        mLocalStart = start;
        mLocalEnd = end;
    }

    void Place() {
        mWorldStart = mAnchor.Place(mLocalStart);
        mWorldSpan = mAnchor.Place(mLocalEnd) - mWorldStart;
    }

    const ScPoint3d& GetWorldStart() const { return mWorldStart; }
    const ScVector& GetWorldSpan() const { return mWorldSpan; }  // from the start to the end

private:
    GcEmitterAnchor mAnchor;
    ScPoint3d mLocalStart;
    ScPoint3d mLocalEnd;
    ScPoint3d mWorldStart;
    ScVector mWorldSpan;
};
