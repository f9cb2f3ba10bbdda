#pragma once

#include <cstdint>

#include "engine/foundation/tables/SfSLKManager.h"

struct GsArenaPlacement {
    ScIdentifier object;  // its key in the object table
    ScPoint3d position;
    float pitch = 0;  // degrees
    float yaw = 0;
    float roll = 0;
    std::uint32_t tier = 0;
};

// An arena table: where each of the arena's objects stands.
class GcArena : public ScSLKTable<GcArena> {
public:
    explicit GcArena(ScTableReader& table);

    // Builds a character for each placement.
    void LoadArena() const;
    // Puts those characters back as they were built. The object table's counts must have been cleared.
    void ResetArena() const;
    // Removes the objects of every arena.
    static void CleanupArena();

private:
    ScHeapVector<GsArenaPlacement> mPlacements;
};
