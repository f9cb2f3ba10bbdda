/*
 * Gives scripts functions to cut, search, measure and change the case of strings, and the way to
 * create a string table. Left, Right and Mid return views into the text they were given, and bring
 * out-of-range counts into range instead of failing. The case functions work on a copy.
 */
#include <algorithm>

#include "engine/foundation/containers/SfString.h"
#include "engine/script/SfOSIClass.h"
#include "engine/script/SfOSIStringTable.h"
#include "engine/script/libraries/SfOSILibraries.h"

namespace {

// Negative counts are raised to 0 before the cast; otherwise -1 would turn into a huge size and
// select the whole text.
std::size_t ClampTo(std::string_view text, std::int32_t count) {
    return std::min(static_cast<std::size_t>(std::max(count, 0)), text.size());
}

// Scripts get -1 for no match, since npos is an unsigned value.
std::int32_t PositionOrNone(std::size_t position) {
    return position == _ScBaseString::npos ? -1 : static_cast<std::int32_t>(position);
}

// Positions and counts are in bytes.
struct ScSLOSIStringFuncs {
    static std::string_view Left(std::string_view text, std::int32_t count) {
        return text.substr(0, ClampTo(text, count));
    }
    static std::string_view Right(std::string_view text, std::int32_t count) {
        // For "hello" and 2 it starts at 5 - 2 = 3 and gives "lo". Clamping keeps the subtraction
        // from going below 0.
        return text.substr(text.size() - ClampTo(text, count));
    }
    static std::string_view Mid(std::string_view text, std::int32_t start, std::int32_t count) {
        // For "hello", 1 and 3 it cuts to "ello" and then to "ell". A start beyond the end is
        // clamped to the size, which leaves an empty text.
        return Left(text.substr(ClampTo(text, start)), count);
    }

    static ScNameString ToUpper(std::string_view text) {
        ScNameString result(text);
        // The second byte of a two-byte character is skipped, as it may have the value of a
        // lowercase letter. The step is decided from the original text because the result has
        // already been changed at that position.
        for (std::size_t i = 0; i < result.size(); i += SrIsLeadByte(text[i]) ? 2 : 1) {
            result.data()[i] = SrToUpper(text[i]);
        }
        return result;
    }

    // Unlike ToUpper, it knows nothing of two-byte characters.
    static ScNameString ToLower(std::string_view text) {
        ScNameString result(text);
        std::ranges::transform(result.View(), result.data(), SrToLower);
        return result;
    }

    static std::int32_t Find(std::string_view text, std::string_view pattern) {
        return PositionOrNone(_ScBaseString(text).find(pattern));
    }
    // Gives the start of the last match, still counted from the front: "an" in "banana" is at 3,
    // where Find gives 1.
    static std::int32_t FindRev(std::string_view text, std::string_view pattern) {
        return PositionOrNone(_ScBaseString(text).rfind(pattern));
    }
    static std::size_t Length(std::string_view text) { return text.size(); }
};

}  // namespace

void SrRegisterStringLibrary() {
    ScOSIClass<>("ScSLOSIStringFuncs")
        .Function<&ScSLOSIStringFuncs::Mid>("Mid")
        .Function<&ScSLOSIStringFuncs::Left>("Left")
        .Function<&ScSLOSIStringFuncs::Right>("Right")
        .Function<&ScSLOSIStringFuncs::ToUpper>("ToUpper")
        .Function<&ScSLOSIStringFuncs::ToLower>("ToLower")
        .Function<&ScSLOSIStringFuncs::Find>("Find")
        .Function<&ScSLOSIStringFuncs::FindRev>("FindRev")
        .Function<&ScSLOSIStringFuncs::Length>("Length")
        .Function<&ScOSIStringTable::Create>("GetStringTable");
}
