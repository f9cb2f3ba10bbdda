#pragma once

#include <span>

#include "engine/foundation/tables/SfSLKManager.h"
#include "game/characters/animation/GfAnimationEvent.h"

// An animation set's "_anim_events.slb": a list of events for each animation that has any.
class GcAnimationEventFile : public ScSLKTable<GcAnimationEventFile> {
public:
    explicit GcAnimationEventFile(ScTableReader& table);

    // In the order in which they fire. Of two lists for one animation the first counts.
    std::span<const _GcAnimationEvent> GetEvents(ScIdentifier animation) const;

private:
    struct Entry {
        ScIdentifier animation;
        ScHeapVector<_GcAnimationEvent> events;
    };

    ScHeapVector<Entry> mEntries;
};
