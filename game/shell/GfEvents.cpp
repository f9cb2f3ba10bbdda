/*
 * Lends an event to the listener, if one is set, then copies its values in order into an argument
 * list and enters the script's "OnEvent" with it.
 */
#include "game/shell/GfEvents.h"

#include "engine/script/SfOSIVM.h"
#include "game/shell/GfGame.h"

void GrCallOnEvent(std::initializer_list<ScOSIVariant> numberAndValues) {
    if (gEventListener) gEventListener(numberAndValues);
    ScOSIVirtualMachine::ArgumentList arguments;
    auto argument = arguments.begin();
    for (const ScOSIVariant& value : numberAndValues) argument++->Reset(value);
    GcGame::sVM->Enter("OnEvent", arguments);
}
