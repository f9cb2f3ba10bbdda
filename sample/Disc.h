#pragma once

#include <map>
#include <string>

#include "tools/NamedFile.h"
#include "tools/archive/UfsWriter.h"

namespace sample {

// The game preloads this one itself. Any other archive is the scripts' to preload.
inline constexpr char kStartUpArchive[] = "UFSFILES/STARTUP.UFS";

// A disc in the making. Paths are below Data/GC/.
class Disc {
public:
    // Puts files in an archive, which its first file begins. The game finds them by name alone.
    void Add(const std::string& archive, const tools::NamedFile& file, tools::Packing packing = tools::Packing::kRaw);
    void Add(const std::string& archive, const tools::NamedFiles& files, tools::Packing packing = tools::Packing::kRaw);

    // For what is read straight from the disc: music streams and the movie.
    void AddLoose(const std::string& path, tools::Bytes bytes);

    // Empties the data folder first, so that no file of an earlier build stays behind. Throws if a write fails.
    void Write(const std::string& folder) const;

private:
    std::map<std::string, tools::UfsWriter> mArchives;
    tools::NamedFiles mLooseFiles;
};

}  // namespace sample
