#pragma once

#include <vector>

#include "game/characters/animation/GfAnimationEvent.h"
#include "tools/ByteWriter.h"

namespace tools {

// One animation's events, which should stand in the order of their times.
struct AnimationEvents {
    ScIdentifier animation;
    std::vector<_GcAnimationEvent> events;
};

// An animation set's "_anim_events.slb".
Bytes WriteAnimationEvents(const std::vector<AnimationEvents>& animations);

}  // namespace tools
