// What the script classes of all kinds of emitter share.
#pragma once

#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"
#include "game/effects/emitters/GfEmitter.h"

// The class, with its "kill".
template <class Kind>
ScOSIClass<Kind> GrEmitterClass(std::string_view name) {
    return ScOSIClass<Kind>(name).template Function<&Kind::kill>("kill");
}

// The same, with the property "mVar".
template <class Kind>
ScOSIClass<Kind> GrEmitterClassWithVar(std::string_view name) {
    return GrEmitterClass<Kind>(name).template Property<&Kind::mVar>("mVar");
}

// For the settings that scripts make and that have no effect on this console.
template <class... Ignored>
void OSIGcEmitterIgnore(GcEmitter&, Ignored...) {}
