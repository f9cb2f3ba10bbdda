/*
 * Loads a table of animations, each with its own list of events, and looks lists up by animation,
 * giving an empty span for an animation without one.
 */
#include "game/characters/animation/GfAnimationEventFile.h"

#include <algorithm>

namespace {

constexpr std::size_t kEntrySize = 12;
// In bytes: five 4-byte parameters and a 4-byte time leave 4 for the type's identifier.
constexpr std::size_t kEventSize = 28;

_GcAnimationEvent ReadEvent(ScTableReader& row) {
    _GcAnimationEvent event{.type = row.Identifier(), .time = row.F32()};
    for (std::uint32_t& parameter : event.parameters) parameter = row.U32();
    return event;
}

}  // namespace

GcAnimationEventFile::GcAnimationEventFile(ScTableReader& table)
    : mEntries(table.Array(kEntrySize, [](ScTableReader& row) {
          return Entry{.animation = row.Identifier(), .events = row.Array(kEventSize, ReadEvent)};
      })) {}

std::span<const _GcAnimationEvent> GcAnimationEventFile::GetEvents(ScIdentifier animation) const {
    const auto entry = std::ranges::find(mEntries, animation, &Entry::animation);
    if (entry == mEntries.end()) return {};
    return entry->events;
}
