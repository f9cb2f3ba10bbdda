/*
 * Spells an identifier in a static buffer, whose fifth byte stays zero.
 */
#include "engine/foundation/core/SfIdentifier.h"

const char* ScIdentifier::AsString() const {
    static char text[5];
    for (int i = 0; i < 4; ++i) text[i] = Character(i);
    return text;
}
