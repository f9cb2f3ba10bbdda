/*
 * Binds helpers for four-character identifiers, string hashes and the clock as functions of a
 * class without instances. Two are bound straight to engine functions, and the other two are thin
 * wrappers defined here.
 */
#include "engine/foundation/process/SfClock.h"
#include "engine/script/SfOSIClass.h"
#include "engine/script/libraries/SfOSILibraries.h"

namespace {

struct ScSLOSIFoundation {
    static ScIdentifier HashString(std::string_view text) { return SrHashString(text); }

    // Backwards, so not the inverse of StringToIdentifier: 'none' gives "enon".
    static ScOSIVariant IdentifierToString(ScIdentifier id) {
        // The array has no terminator, which is why its size is passed along with it.
        const char text[] = {id.Character(3), id.Character(2), id.Character(1), id.Character(0)};
        return ScOSIVariant::String({text, sizeof text});
    }
};

}  // namespace

void SrRegisterFoundationLibrary() {
    ScOSIClass<>("ScSLOSIFoundation")
        .Function<&ScOSISystem::ConvertStringToID>("StringToIdentifier")
        .Function<&ScSLOSIFoundation::HashString>("HashString")
        .Function<&ScSLOSIFoundation::IdentifierToString>("IdentifierToString")
        .Function<&SrReadClock>("GetSeconds");
}
