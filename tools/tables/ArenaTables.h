// The tables that furnish an arena: the kinds of object, where they stand, and named places for the script.
#pragma once

#include <array>

#include "engine/foundation/math/SfVector.h"
#include "game/characters/GfCharacterFlags.h"
#include "game/characters/GfCharacterIDs.h"
#include "game/characters/rendering/GfShadowCircle.h"
#include "tools/ByteWriter.h"

namespace tools {

// Where the game looks for the object table.
inline constexpr char kObjectTableFile[] = "/KTL/objecttable.slb";

struct ObjectKind {
    ScIdentifier id;           // its low byte must be 0: the instances are id, id + 1 and so on
    ScIdentifier characterID;  // names the files that build it
    bool shown = true;
    GcCharacterFlags flags = kArenaPieceFlags;  // these replace the character's own
    std::int32_t throwValue = 0;
    std::int32_t dropValue = 0;
    std::array<std::int32_t, kNumCharacterVars> vars{};
    GsShadowCircle shadow{};
};

struct Placement {
    ScIdentifier object;  // the id of its ObjectKind
    ScPoint3d position{};
    float pitch = 0;  // degrees
    float yaw = 0;
    float roll = 0;
    std::uint32_t tier = 0;
};

struct NamedPosition {
    ScIdentifier id;
    ScPoint3d position{};
    float orientation = 0;
};

Bytes WriteObjectTable(const std::vector<ObjectKind>& kinds);
Bytes WriteArenaTable(const std::vector<Placement>& placements);
Bytes WritePositionTable(const std::vector<NamedPosition>& positions);

}  // namespace tools
