#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/foundation/containers/SfString.h"

constexpr std::size_t kMaxPathLength = 255;

using ScPath = ScFixedStringTemplate<kMaxPathLength>;

// The path rule: where on the disc a game path lies. Nothing if the result would be too long.
std::optional<ScPath> SrGetAbsolutePath(std::string_view path);

// The name by which the archives know a file: no folders, no ";1" version.
std::string_view SrArchiveEntryName(std::string_view path);
