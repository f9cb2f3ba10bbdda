// Instructions: calls of native functions.
#pragma once

#include "engine/script/machine/SfOSIRun.h"

// Converts the arguments where they lie, and calls the function.
ScOSIVariant SrOSICallNative(ScOSIVirtualMachine& machine, const ScOSISystem::RegisteredFunction& function,
                             std::span<ScOSIVariant> arguments);

// Each looks the function up and checks the number of arguments first. Given the place of its own instruction, the
// first turns that into a direct call.
ScOSIVariant SrOSICallAndRewrite(ScOSIVirtualMachine& machine, ScOSIDualToken key, std::span<ScOSIVariant> arguments,
                                 std::uint8_t* instruction);
ScOSIVariant SrOSICallByName(ScOSIVirtualMachine& machine, ScOSIToken className, const ScOSIVariant& name,
                             std::span<ScOSIVariant> arguments);

// Replaces the topmost values by what `call` makes of them.
inline bool SrOSIReplaceTopmost(ScOSIRun& run, std::size_t count, auto call) {
    if (count == 0 ? !run.HasRoom(1) : !run.Holds(count)) return false;
    const ScOSIVariant result = call(run.Topmost(count));
    run.Drop(count);
    run.Push(result);
    return true;
}

inline bool BCLCallGameFunction(ScOSIRun& run, StOSIStringId className, StOSIStringId name, std::uint8_t count) {
    constexpr std::size_t kLength = SrOSIOperandLayout(SeOSIOpcode::kCallGameFunction).InstructionLength();
    // The rewrite must not reach the bytes that guard the end of the image.
    if (!run.Script().IsCodeOffset(run.CodeOffset() - 1)) return run.Abort("Operand out of range");
    const ScOSIDualToken key{run.Script().GetStringTableToken(name.value),
                             run.Script().GetStringTableToken(className.value)};
    return SrOSIReplaceTopmost(run, count, [&](std::span<ScOSIVariant> arguments) {
        return SrOSICallAndRewrite(run.Machine(), key, arguments, run.ProgramCounter() - kLength);
    });
}

inline bool BCLCallGameFunctionDirect(ScOSIRun& run, std::uint32_t handle, std::uint8_t count) {
    const auto functions = ScOSISystem::Get().Functions();
    if (handle >= functions.size()) return run.Abort("Operand out of range");
    return SrOSIReplaceTopmost(run, count, [&](std::span<ScOSIVariant> arguments) {
        return SrOSICallNative(run.Machine(), functions[handle], arguments);
    });
}

// The function's name lies above the arguments.
inline bool BCLCallGameFunctionFromString(ScOSIRun& run, StOSIStringId className, std::uint8_t count) {
    return SrOSIReplaceTopmost(run, count + 1u, [&](std::span<ScOSIVariant> inputs) {
        return SrOSICallByName(run.Machine(), run.Script().GetStringTableToken(className.value), inputs.back(),
                               inputs.first(count));
    });
}

// Native properties are reached by the member instructions; these two do nothing.
inline void BCLGetGameVariable(ScOSIRun&, StOSIStringId, StOSIStringId) {}
inline void BCLSetGameVariable(ScOSIRun&, StOSIStringId, StOSIStringId) {}
