/*
 * Gives scripts a "Debug" class without instances, whose Print sends text to the machine's
 * messages and whose Assert prints only on failure.
 */
#include "engine/script/SfOSIClass.h"
#include "engine/script/SfOSIVM.h"
#include "engine/script/libraries/SfOSILibraries.h"

namespace {

struct ScSLOSIDebug {
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    static void Print(ScOSIVirtualMachine& machine, std::string_view text) { machine.Message("%s", text.data()); }

    // Only the low byte counts: 256 fails.
    static void Assert(ScOSIVirtualMachine& machine, std::uint8_t condition, std::string_view text) {
        if (condition == 0) Print(machine, text);
    }
};

}  // namespace

void InitSLOSIDebug(bool stop) {
    if (stop) return;
    ScOSIClass<>("Debug").Function<&ScSLOSIDebug::Print>("Print").Function<&ScSLOSIDebug::Assert>("Assert");
}
