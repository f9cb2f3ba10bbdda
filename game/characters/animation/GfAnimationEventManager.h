#pragma once

#include "engine/foundation/containers/SfIdentifierMap.h"
#include "game/characters/animation/GfAnimationEvent.h"

class GcCharacter;

// Gives one type of animation event its effect. Handlers have no state, and last for the whole run.
class GcAnimationEventHandler {
public:
    virtual void HandleEvent(GcCharacter& character, const _GcAnimationEvent& event) const = 0;

protected:
    ~GcAnimationEventHandler() = default;
};

// Takes each animation event to the handler of its type, or to the script if there is none.
class GcAnimationEventManager {
public:
    GcAnimationEventManager() = delete;

    // The first handler of a type stays.
    static void RegisterHandler(ScIdentifier type, const GcAnimationEventHandler& handler);
    static void HandleEvents(GcCharacter& character, ScIdentifier animation, const _GcAnimationEvent& event);

    // While this is off, events pass without effect.
    static void DoHandleEvents(bool on) { sHandleEvents = on; }

private:
    static inline ScIdentifierMap<const GcAnimationEventHandler*> sEventHandlers;
    static inline bool sHandleEvents = true;
};

// Registers the game's own handlers.
void GrRegisterAnimationEventHandlers();
