/*
 * Writes one row for each animation, with its identifier and a nested array of its events. Nothing
 * here sorts the events, so they reach the file in the caller's order.
 */
#include "tools/characters/AnimationEventsWriter.h"

#include "tools/tables/SlbWriter.h"

namespace tools {
namespace {

void WriteEvent(SlbWriter& row, const _GcAnimationEvent& event) {
    row.U32(event.type).F32(event.time);
    for (const std::uint32_t parameter : event.parameters) row.U32(parameter);
}

void WriteEntry(SlbWriter& row, const AnimationEvents& entry) {
    row.U32(entry.animation).Array(entry.events, WriteEvent);
}

}  // namespace

Bytes WriteAnimationEvents(const std::vector<AnimationEvents>& animations) {
    return SlbWriter().Array(animations, WriteEntry).Finish();
}

}  // namespace tools
