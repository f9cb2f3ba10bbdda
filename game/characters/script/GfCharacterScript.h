// The parts of the script class "GcCharacter" that have files of their own.
#pragma once

#include "engine/script/SfOSIClass.h"
#include "game/characters/GfCharacter.h"

using GcCharacterScriptClass = ScOSIClass<GcCharacter>;

void GrBindCharacterMoves(GcCharacterScriptClass& binding);
void GrBindCharacterCombat(GcCharacterScriptClass& binding);
void GrBindCharacterAI(GcCharacterScriptClass& binding);
void GrBindCharacterAppearance(GcCharacterScriptClass& binding);
