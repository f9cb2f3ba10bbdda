// Where a character's files lie: in a folder that is named after its id.
#pragma once

#include <string_view>

#include "engine/foundation/containers/SfString.h"
#include "game/shell/GfPaths.h"

// "/Models/<folder>/<name><suffix>"
inline ScNameString GrCharacterFile(ScIdentifier folder, ScIdentifier name, std::string_view suffix) {
    ScNameString path =
        SrFormat("%s/%.4s/%.4s", CharacterDirectory, SrAsString(folder).c_str(), SrAsString(name).c_str());
    path.append(suffix);
    return path;
}

// "/Models/<id>/<id><suffix>"
inline ScNameString GrCharacterFile(ScIdentifier id, std::string_view suffix) {
    return GrCharacterFile(id, id, suffix);
}
