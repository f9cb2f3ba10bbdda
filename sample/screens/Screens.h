#pragma once

#include "tools/NamedFile.h"

// What scripts/screens/ draws with.
namespace sample {

// It stays open for as long as the game runs.
inline constexpr char kScreensArchive[] = "UFSFILES/SCREENS.UFS";

// "font_30" for text and subtitles, with pictures of buttons and keys, and "font_64" for headings, in capitals only.
tools::NamedFiles FontFiles();

// The pictures that are stretched into panels and bars.
tools::NamedFiles SwatchFiles();

}  // namespace sample
