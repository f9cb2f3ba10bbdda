#pragma once

#include <string>

#include "tools/NamedFile.h"

// Rigid things to carry. The game lights them.
namespace sample {

inline constexpr float kCrateSize = 56;

// The character `id`: a cube that stands on its origin. Having no bones, it casts no shadow.
tools::NamedFiles CrateFiles(const std::string& id);

// The blade lies between these distances along the hold point's +z.
inline constexpr float kSabreGuard = 9;
inline constexpr float kSabreTip = 95;

// The sub-model `id` of the character `owner`, for its hold point, with its shadow model.
tools::NamedFiles SabreFiles(const std::string& owner, const std::string& id);

}  // namespace sample
