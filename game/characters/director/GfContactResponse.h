// What boundary contacts do to a character, apart from pushing it.
#pragma once

#include <span>

#include "game/characters/GfCharacterLink.h"
#include "game/combat/collision/GfContact.h"

// Who has just stepped off which platform. For this frame and the next, that platform does not catch it again.
class GcFallerTable {
public:
    void BeginFrame();
    void Add(GcCharacter& faller, GcCharacter* platform, std::uint8_t polygon);

    // Whether one of the contacts is such a catch.
    bool WouldCatch(GcCharacter& faller, GcCharacter& platform, std::span<const GsContact> contacts) const;

private:
    static constexpr std::size_t kMaxFallers = 4;  // in a frame; one more replaces the last

    struct Faller {
        GcCharacterLink character;
        GcCharacterLink platform;
        std::uint8_t polygon = 0;

        bool operator==(const Faller&) const = default;
    };

    ScHeapVector<Faller> mCurrent;
    ScHeapVector<Faller> mPrevious;
};

// Makes the character land, fall or let go, and queues the reports. The other is null for a wall of the camera. This
// may reach the script, so the director's lists must be locked.
void GrProcessCollisionResults(GcCharacter& character, GcCharacter* other, std::span<const GsContact> contacts,
                               GcFallerTable& fallers);
