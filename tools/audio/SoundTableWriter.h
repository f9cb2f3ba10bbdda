#pragma once

#include <string>
#include <vector>

#include "game/characters/animation/GfSoundPlayback.h"
#include "tools/NamedFile.h"

namespace tools {

struct SoundRow {
    std::string name;  // without its extension
    GsSoundPlayback playback{};
};

// The table of the sounds that animation events name by row. It belongs in the start-up archive.
NamedFile WriteSoundTable(const std::vector<SoundRow>& rows);

}  // namespace tools
