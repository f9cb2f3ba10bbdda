#pragma once

#include <string>

#include "tools/NamedFile.h"

// The temple courtyard, as four rigid characters; Layout.h has its measures. Each function returns the model,
// materials, bounds and textures of the character `id`, under "Models/<id>/". All stand at yaw 0 and have their light
// baked in for the place named here, so they want the game's lighting off.
namespace sample {

// Floor, walls, pillars, torch stands, basin and sky: at the origin.
tools::NamedFiles CourtyardFiles(const std::string& id);

tools::NamedFiles BlockFiles(const std::string& id);  // at `kBlock.Base()`
tools::NamedFiles LedgeFiles(const std::string& id);  // at `kLedge.Base()`
tools::NamedFiles PoleFiles(const std::string& id);   // at `kPole.base`

}  // namespace sample
