/*
 * Turns script source or a compiled image into a machine, source being compiled first and then
 * taking the image's path, and turns values into text that tests can compare.
 */
#include "tests/support/TestMachine.h"

#include <stdexcept>

#include "engine/foundation/containers/SfString.h"
#include "engine/script/SfOSIArray.h"
#include "tools/script/ScriptCompiler.h"

ScAutoRefPtr<ScOSIVirtualMachine> MachineFromScript(std::string_view source) {
    return MachineFromImage(tools::CompileScript(source));
}

ScAutoRefPtr<ScOSIVirtualMachine> MachineFromImage(std::span<const std::uint8_t> image) {
    const auto script = ScOSIScript::Create(image);
    if (!script) throw std::invalid_argument("the script image is damaged");
    return SrNew<ScOSIVirtualMachine>(*script);
}

std::string Describe(const ScOSIVirtualMachine& machine, const ScOSIVariant& value) {
    if (value.IsNothing()) return "nothing";
    if (value.IsInteger()) return std::to_string(value.AsInteger());
    if (value.IsFloat()) return SrFormat("%gf", value.AsFloat()).c_str();
    if (value.IsString()) return std::string("'").append(machine.TextOf(value)).append("'");
    if (value.Type() == OSI_TYPE_COLOR8888) return SrFormat("#%08X", value.Word()).c_str();

    const auto* array = value.As<ScOSIArray>();
    if (!array) return SrFormat("<%d>", value.Type()).c_str();
    std::string text = "[";
    // Text longer than the opening bracket means that an element came before, so a comma is due.
    // Nested arrays recurse, as in [1, [2]]; an array that contained itself would never end.
    for (const ScOSIVariant& element : *array)
        text.append(text.size() > 1 ? ", " : "").append(Describe(machine, element));
    return text.append("]");
}
