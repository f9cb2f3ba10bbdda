/*
 * Registers the engine's script libraries, then the game's classes, in one fixed sequence. Moving,
 * inserting or dropping a call shifts the tags of whatever is registered after it.
 */
#include "game/shell/GfScriptClasses.h"

#include "engine/particles/SlOSIEmitter.h"
#include "engine/render/text/SfOSIExtTileFont.h"
#include "engine/script/libraries/SfOSILibraries.h"
#include "game/effects/projectiles/GfProjectile.h"

// Classes get their tags in this order, and scripts can see the tags.
void GrRegisterScriptClasses() {
    SrRegisterFoundationLibrary();
    SrRegisterRandomLibrary();
    SrRegisterStringLibrary();
    SrRegisterSplineLibrary();
    SrRegisterFileLibrary();
    SrRegisterTextClasses();
    SrRegisterParticleLibraries();

    // The engine's libraries come first, so a change to the game's list leaves their tags alone. A
    // class added at the very end shifts no other.
    GrRegisterGame();
    GrRegisterTimer();
    GrRegisterCharacter();
    GrRegisterCharacterDirector();
    GrRegisterPositionFile();
    GrRegisterAnimationEventManager();
    GrRegisterAttackCollisionInfo();
    GrRegisterDisplayElements();
    GrRegisterFighterGepetto();
    GrRegisterEmitters();
    GrRegisterViewPort();
    GrRegisterFighterCamera();
    GrRegisterCinematicDirector();
    GrRegisterLightsFile();
    GrRegisterLightDirector();
    GrRegisterWeather();
    GrRegisterBlurEffect();
    GcProjectile::RegisterScriptClass();
}
