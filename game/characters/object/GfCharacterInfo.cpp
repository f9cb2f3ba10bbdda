/*
 * Reads the table's values in the order in which the header declares the fields, so that order
 * must match the file.
 */
#include "game/characters/object/GfCharacterInfo.h"

GcCharacterInfo::GcCharacterInfo(ScTableReader& table)
    : mWeight(table.S32()), mHeadTurnLimit(table.F32()), mHeadTilt(table.F32()) {}
