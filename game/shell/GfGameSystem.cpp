/*
 * Translates the console's language setting into the game's, with English for those it has no case
 * for, and restarts the console into its menu.
 */
#include "game/shell/GfGame.h"
#include "platform/OS.h"

GeLanguage GcGame::GetLanguage() {
    switch (OSGetLanguage()) {
    case OSLanguage::kFrench: return GeLanguage::kFrench;
    case OSLanguage::kSpanish: return GeLanguage::kSpanish;
    case OSLanguage::kGerman: return GeLanguage::kGerman;
    case OSLanguage::kItalian: return GeLanguage::kItalian;
    default: return GeLanguage::kEnglish;
    }
}

void GcGame::ResetToDashBoard() { OSResetSystem(OSResetKind::kHotReset, /*toMenu=*/true); }
