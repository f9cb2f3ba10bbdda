/*
 * Writes a character's three values, then 48 zero bytes, as one small table.
 */
#include "tools/characters/CharacterInfoWriter.h"

#include "tools/tables/SlbWriter.h"

namespace tools {

Bytes WriteCharacterInfo(const CharacterInfo& info) {
    constexpr std::size_t kUnusedSize = 48;
    return SlbWriter().S32(info.weight).F32(info.headTurnLimit).F32(info.headTilt).Zeros(kUnusedSize).Finish();
}

}  // namespace tools
