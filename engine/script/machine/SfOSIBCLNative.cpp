#include "engine/script/machine/SfOSIBCLNative.h"

#include <algorithm>

namespace {

// Reports a function that is not registered, and gives null. A wrong number of arguments is only reported.
const ScOSISystem::RegisteredFunction* FindFunction(const ScOSIVirtualMachine& machine, ScOSIDualToken key,
                                                    std::size_t argumentCount) {
    const ScOSISystem::RegisteredFunction* function = ScOSISystem::Get().FindFunction(key);
    if (!function) {
        SrOSIError("Call to unregistered Game Function");
    } else if (argumentCount > function->maxArguments) {
        machine.Error("Too many parameters passed to game function");
    } else if (argumentCount < function->minArguments) {
        machine.Error("Too few parameters passed to game function");
    }
    return function;
}

// The handle takes the place of the two names; the argument count stays.
void RewriteAsDirectCall(std::uint8_t* instruction, std::uint32_t handle) {
    static_assert(SrOSIOperandLayout(SeOSIOpcode::kCallGameFunction).InstructionLength() ==
                  SrOSIOperandLayout(SeOSIOpcode::kCallGameFunctionDirect).InstructionLength());
    *instruction++ = static_cast<std::uint8_t>(SeOSIOpcode::kCallGameFunctionDirect);
    for (const int shift : {24, 16, 8, 0}) *instruction++ = static_cast<std::uint8_t>(handle >> shift);
}

}  // namespace

ScOSIVariant SrOSICallNative(ScOSIVirtualMachine& machine, const ScOSISystem::RegisteredFunction& function,
                             std::span<ScOSIVariant> arguments) {
    arguments = arguments.first(std::min<std::size_t>(arguments.size(), kOSIMaxNativeArguments));
    for (std::size_t position = 0; position < arguments.size(); ++position) {
        ScOSIVariant& argument = arguments[position];
        const SeOSIType code = function.ArgumentType(position);
        if (argument.Type() != code && code != OSI_TYPE_VARIANT_REF) {
            SrOSIStore(argument, machine.ConvertVariant(argument, code));
        }
    }
    return function.binding({machine, function, arguments});
}

ScOSIVariant SrOSICallAndRewrite(ScOSIVirtualMachine& machine, ScOSIDualToken key, std::span<ScOSIVariant> arguments,
                                 std::uint8_t* instruction) {
    const ScOSISystem::RegisteredFunction* function = FindFunction(machine, key, arguments.size());
    if (!function) return {};
    const auto handle = static_cast<std::uint32_t>(function - ScOSISystem::Get().Functions().data());
    const ScOSIVariant result = SrOSICallNative(machine, *function, arguments);
    RewriteAsDirectCall(instruction, handle);
    return result;
}

ScOSIVariant SrOSICallByName(ScOSIVirtualMachine& machine, ScOSIToken className, const ScOSIVariant& name,
                             std::span<ScOSIVariant> arguments) {
    if (!name.IsString()) machine.Error("Invalid member type for function call (must be a string)");
    const ScOSIDualToken key{ScOSISystem::GetToken(machine.TextOf(name)), className};
    const ScOSISystem::RegisteredFunction* function = FindFunction(machine, key, arguments.size());
    return function ? SrOSICallNative(machine, *function, arguments) : ScOSIVariant();
}
