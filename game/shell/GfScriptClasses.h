// The game's script classes. Each file of bindings defines one of these functions.
#pragma once

// All of them, and the engine's. Once, at start-up.
void GrRegisterScriptClasses();

void GrRegisterCharacterDirector();
void GrRegisterEmitters();
void GrRegisterGame();
void GrRegisterPositionFile();
void GrRegisterTimer();
void GrRegisterDisplayElements();
void GrRegisterCharacter();
void GrRegisterAnimationEventManager();
void GrRegisterFighterGepetto();
void GrRegisterViewPort();
void GrRegisterFighterCamera();
void GrRegisterCinematicDirector();
void GrRegisterWeather();
void GrRegisterBlurEffect();
void GrRegisterLightsFile();
void GrRegisterLightDirector();
void GrRegisterAttackCollisionInfo();
