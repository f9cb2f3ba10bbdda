/*
 * Takes an event to the handler registered for its type, or sends it on as a game event with its
 * animation, type, time and all five parameters. Handlers are kept by address in a static map, so
 * they must outlive it. A function bound for scripts switches the dispatch on and off.
 */
#include "game/characters/animation/GfAnimationEventManager.h"

#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/shell/GfEvents.h"
#include "game/shell/GfScriptClasses.h"

void GcAnimationEventManager::RegisterHandler(ScIdentifier type, const GcAnimationEventHandler& handler) {
    sEventHandlers.insert(type, &handler);
}

void GcAnimationEventManager::HandleEvents(GcCharacter& character, ScIdentifier animation,
                                           const _GcAnimationEvent& event) {
    if (!sHandleEvents) return;

    if (const auto* handler = sEventHandlers.Lookup(event.type)) {
        (*handler)->HandleEvent(character, event);
    } else {
        const auto& [p0, p1, p2, p3, p4] = event.parameters;
        GrSendEvent(GeEvent::kAnimationEvent, &character, animation, event.type, event.time, p0, p1, p2, p3, p4);
    }
}

void GrRegisterAnimationEventManager() {
    ScOSIClass<>("GcAnimationEventManager").Function<&GcAnimationEventManager::DoHandleEvents>("DoHandleEvents");
}
