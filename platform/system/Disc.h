// The disc is a folder of the host's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Ends the program unless the folder holds Data/GC/. An empty name inserts a blank disc.
void InsertDisc(const std::string& folder);

// The host's path of a file on the disc, for devices that stream from it. Never a path outside the disc's folder.
std::optional<std::string> FindDiscFile(std::string_view path);

}  // namespace platform
