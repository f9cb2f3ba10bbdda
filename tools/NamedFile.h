/*
 * Pairs a name with the bytes of a file, and joins lists of them by moving, so contents aren't
 * copied.
 */
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "tools/ByteWriter.h"

namespace tools {

struct NamedFile {
    std::string name;
    Bytes bytes;
};

using NamedFiles = std::vector<NamedFile>;

inline void Append(NamedFiles& files, NamedFiles more) {
    files.insert(files.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace tools
