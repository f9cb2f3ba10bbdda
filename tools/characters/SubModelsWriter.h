#pragma once

#include "engine/foundation/core/SfIdentifier.h"
#include "tools/ByteWriter.h"

namespace tools {

// A rigid model on a bone. Its files lie in the character's folder: "<id>.mdl", and optionally "<id>s.mdl" for its
// shadow and "<id>r.mdl" for its reflective overlay.
struct SubModel {
    ScIdentifier id{};
    ScIdentifier bone{};  // the hash of its name
    bool shown = true;    // at first
};

// A "_models.slb" table.
Bytes WriteSubModels(const std::vector<SubModel>& models);

}  // namespace tools
