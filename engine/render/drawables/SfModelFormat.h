// What the reader and the writer of models agree on.
#pragma once

#include <cstddef>
#include <cstdint>

// After its header, a model is a run of records of two words. Those that start with no marker are display-list bytes.
inline constexpr std::size_t kModelRecordSize = 8;

enum class SeModelMarker : std::uint32_t {
    kGroup = 0xDEADBEEF,   // with the number of 16-bit bone indices that follow
    kList = 0xBAADF00D,    // with its material; the list runs up to the next marker
    kArrays = 0xBEEFFEED,  // with the number of vertex arrays that follow; ends the last group
};

// The numbers between and after these are a second colour and more texture coordinates, which no vertex indexes.
enum class SeVertexArray : std::uint32_t { kPosition = 0, kNormal = 1, kColor = 2, kTexCoord = 4 };

inline constexpr std::uint32_t kModelMatrixIndexFlag = 0x100;  // in the header's second word: the model is skinned

inline constexpr std::size_t kMaxModelGroups = 24;
inline constexpr std::size_t kMaxListsInModelGroup = 50;
