/*
 * Turns the bindings that ScOSIClass derives from C++ signatures into records in ScOSISystem, and
 * answers a call that lacks a required argument with an error and nothing.
 */
#include "engine/script/SfOSIClass.h"

#include "engine/foundation/containers/SfString.h"

ScOSIVariant ScOSIClassBase::Refuse(const StOSINativeCall& call) {
    SrOSIError(SrFormat("Missing object or text in call to %s::%s", call.function.className.c_str(),
                        call.function.name.c_str()));
    return {};
}

void ScOSIClassBase::AddFunction(std::string_view name, ScOSISystem::Binding binding,
                                 std::initializer_list<Parameter> parameters, std::size_t optionalCount) const {
    ScOSISystem::RegisteredFunction function{
        .className = ScHeapString(mName), .name = ScHeapString(name), .binding = binding};
    for (const Parameter& parameter : parameters) {
        // A parameter adds its code once for each script value it takes, so a vector fills three
        // places.
        for (std::size_t i = 0; i < parameter.width; ++i)
            function.argumentTypes[function.maxArguments++] = parameter.code;
    }
    // Optional arguments are counted as script values: a vector and an integer with optionalCount
    // 1 allow four at most and need three.
    function.minArguments = static_cast<std::uint8_t>(function.maxArguments - optionalCount);
    ScOSISystem::Get().RegisterFunction(std::move(function));
}

void ScOSIClassBase::AddProperties(std::string_view stem, ScOSISystem::PropertySlot slot, std::size_t count) const {
    for (std::size_t index = 0; index < count; ++index) {
        ScOSISystem::Get().RegisterVariable(mName, ScNameString(stem).append(SrFormat("%zu", index)), {slot, index});
    }
}
