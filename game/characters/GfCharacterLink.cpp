/*
 * Joins a link to its character's one shared anchor, so one Cut() reaches it.
 */
#include "game/characters/GfCharacterLink.h"

#include "game/characters/GfCharacter.h"

GcCharacterLink::GcCharacterLink(GcCharacter* character) {
    // Null leaves the link without an anchor.
    if (character) mAnchor = character->mLinkTarget.mAnchor;
}
