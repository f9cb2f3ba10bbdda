#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/foundation/core/SfByteReader.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/foundation/files/SfPath.h"

inline ScPath SrWithExtension(std::string_view name, std::string_view extension) {
    ScPath path(name);
    path.append(extension);
    return path;
}

// Loads a file and returns what `decode(ScByteReader&)` makes of it, which must not point into the file. Nothing if the
// file is missing, or if the reader fails: then the file is refused.
template <class Decode>
auto SrDecodeFile(std::string_view path, std::endian order, Decode decode)
    -> std::optional<std::invoke_result_t<Decode&, ScByteReader&>> {
    const ScFileData file = FileLoad(path);
    if (!file) return std::nullopt;

    ScByteReader reader(file.Bytes(), order);
    auto contents = decode(reader);
    if (reader.Ok()) return contents;
    SrRefuseFile(path);
    return std::nullopt;
}
