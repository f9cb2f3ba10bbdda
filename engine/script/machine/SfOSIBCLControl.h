// Instructions: source lines, variables, the stack, constants, calls and branches.
#pragma once

#include "engine/script/machine/SfOSIRun.h"

inline bool BCLUnused(const ScOSIVirtualMachine& machine) {
    machine.Error("Call of undefined instruction");
    return false;
}

inline bool BCLHalt(ScOSIRun& run) {
    if (run.HasRoom(1)) run.Push({});
    return false;
}

// Source lines.

inline void BCLNop(ScOSIRun&) {}

inline void BCLDebugOn(const ScOSIVirtualMachine& machine) {
    machine.Error("Debugger not enabled! but encountered DebugOn");
}

inline void BCLDebugOff(const ScOSIVirtualMachine& machine) {
    machine.Error("Debugger not enabled! but encountered DebugOff");
}

inline void BCLLineNumber(ScOSIRun&, std::uint16_t line, std::uint16_t file) {
    ScOSISystem::sCurrentLine = {line, file};
}

inline void BCLLineNumberAlt1(ScOSIRun&, std::uint16_t line, std::uint16_t file) {
    ScOSISystem::sCurrentLineAlt1 = {line, file};
}

inline void BCLLineNumberAlt2(ScOSIRun&, std::uint16_t line, std::uint16_t file) {
    ScOSISystem::sCurrentLineAlt2 = {line, file};
}

// Variables.

// Gives what `use` gives of the variable, or aborts the run and gives false if there is no such variable.
template <class Use>
bool SrOSIWithVariable(ScOSIRun& run, std::uint16_t index, Use use) {
    // The stack is too small for a global's index to pass this test.
    static_assert(ScOSIVirtualMachine::kStackSize < OSI_VM_GLOBAL_VARIABLE_INDICATOR);
    if (run.HasLocal(index)) [[likely]] {
        return use(run.Frame()[index]);
    }

    const auto globalNumber = static_cast<std::uint8_t>(index);
    if ((index & OSI_VM_GLOBAL_VARIABLE_INDICATOR) != 0 && globalNumber < run.Script().GlobalCount()) {
        return use(run.Script().GetGlobalVariable(globalNumber));
    }
    return run.Abort("Variable index out of range");
}

inline bool BCLGetVariableValue(ScOSIRun& run, std::uint16_t index) {
    return SrOSIWithVariable(run, index, [&](const ScOSIVariant& variable) {
        if (!run.HasRoom(1)) return false;
        run.Push(variable.Duplicate());
        return true;
    });
}

inline bool BCLSetVariableValue(ScOSIRun& run, std::uint16_t index) {
    if (!run.Holds(1)) return false;
    const ScOSIVariant value = run.Pop();
    const bool stored = SrOSIWithVariable(run, index, [&](ScOSIVariant& variable) {
        SrOSIStore(variable, value);
        return true;
    });
    if (!stored) value.Dispose();
    return stored;
}

inline bool BCLCreateStackVariables(ScOSIRun& run, std::uint8_t count) {
    if (!run.HasRoom(count)) return false;
    for (; count != 0; --count) run.Push({});
    return true;
}

inline bool SrOSIStepVariable(ScOSIRun& run, std::uint16_t index, std::int32_t step, const char* complaint) {
    return SrOSIWithVariable(run, index, [&](ScOSIVariant& variable) {
        if (!variable.IsInteger()) [[unlikely]] {
            run.Machine().Error("%s", complaint);
            return true;
        }
        variable = {OSI_TYPE_INTEGER, variable.AsWord() + static_cast<std::uint32_t>(step)};
        return true;
    });
}

inline bool BCLIncrementVariable(ScOSIRun& run, std::uint16_t index) {
    return SrOSIStepVariable(run, index, 1, "increment of non-integral type");
}

inline bool BCLDecrementVariable(ScOSIRun& run, std::uint16_t index) {
    return SrOSIStepVariable(run, index, -1, "decrement of non-integral type");
}

// The stack.

inline void BCLPop(ScOSIRun&, const ScOSIVariant&) {}

inline bool BCLPopN(ScOSIRun& run, std::uint8_t count) {
    if (!run.Holds(count)) return false;
    run.Drop(count);
    return true;
}

inline bool BCLSwap(ScOSIRun& run) {
    if (!run.Holds(2)) return false;
    std::swap(run.Topmost(2).front(), run.Topmost(2).back());
    return true;
}

// The topmost value is at depth 1.
inline bool BCLPull(ScOSIRun& run, std::uint8_t depth) {
    if (depth == 0) return run.Abort("Operand out of range");
    if (!run.Holds(depth) || !run.HasRoom(1)) return false;
    run.Push(run.Topmost(depth).front().Duplicate());
    return true;
}

inline bool BCLDupN(ScOSIRun& run, std::uint8_t count) {
    if (!run.Holds(count) || !run.HasRoom(count)) return false;
    for (const ScOSIVariant& value : run.Topmost(count)) run.Push(value.Duplicate());
    return true;
}

inline bool BCLDup(ScOSIRun& run) { return BCLPull(run, 1); }

// Constants.

inline ScOSIVariant BCLPushConstant0(ScOSIRun&) { return ScOSIVariant::Integer(0); }
inline ScOSIVariant BCLPushConstanti8(ScOSIRun&, std::int8_t value) { return ScOSIVariant::Integer(value); }
inline ScOSIVariant BCLPushConstanti16(ScOSIRun&, std::int16_t value) { return ScOSIVariant::Integer(value); }
inline ScOSIVariant BCLPushConstanti32(ScOSIRun&, std::int32_t value) { return ScOSIVariant::Integer(value); }
inline ScOSIVariant BCLPushConstantf32(ScOSIRun&, std::uint32_t bits) { return {OSI_TYPE_FLOAT, bits}; }
inline ScOSIVariant BCLPushConstantString(ScOSIRun&, StOSIStringId id) { return {OSI_TYPE_STRING_ID, id.value}; }
inline ScOSIVariant BCLPushConstantColor5551(ScOSIRun&, std::uint16_t color) { return {OSI_TYPE_COLOR5551, color}; }
inline ScOSIVariant BCLPushConstantColor8888(ScOSIRun&, std::uint32_t color) { return {OSI_TYPE_COLOR8888, color}; }
inline ScOSIVariant BCLPushNothing(ScOSIRun&) { return {}; }

inline bool BCLPushConstanti24(const ScOSIVirtualMachine& machine, std::uint32_t) {
    machine.Error("unwritten instruction BCL_PushConstanti24 called");
    return false;
}

// Calls and branches.

inline bool BCLJumpRelative(ScOSIRun& run, std::uint8_t argumentCount) {
    if (!run.Holds(argumentCount + 1u)) return false;
    if (!run.Topmost(1).front().IsInteger()) return run.Abort("Internal error: Jump to non-integral address");
    return run.Call(run.Pop().AsWord(), argumentCount);
}

// A method's address has to fit a script's integer, so it is a code offset too.
inline bool BCLJumpAbsolute(ScOSIRun& run, std::uint8_t argumentCount) { return BCLJumpRelative(run, argumentCount); }

inline bool BCLReturn(ScOSIRun& run) { return run.Holds(1) && run.Return(); }

inline bool BCLBranchAlways(ScOSIRun& run, std::int16_t distance) { return run.JumpBy(distance); }

inline bool BCLCompareAndBranchIfFalse(ScOSIRun& run, std::int16_t distance) {
    if (!run.Holds(1)) return false;
    const ScOSIVariant condition = run.Pop();
    if (condition.IsInteger()) [[likely]] {
        return condition.AsInteger() != 0 || BCLBranchAlways(run, distance);
    }
    if (condition.IsNothing()) return BCLBranchAlways(run, distance);

    run.Machine().Error("Results of comparison expression is not integral");
    condition.Dispose();
    return true;
}
