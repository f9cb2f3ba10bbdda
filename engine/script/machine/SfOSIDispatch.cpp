// The interpreter's loop, made from the table of instructions and the signatures of their handlers.
#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/script/machine/SfOSIBCLArrays.h"
#include "engine/script/machine/SfOSIBCLControl.h"
#include "engine/script/machine/SfOSIBCLNative.h"
#include "engine/script/machine/SfOSIBCLObjects.h"
#include "engine/script/machine/SfOSIBCLOperators.h"
#include "engine/script/machine/SfOSIBCLTypes.h"

namespace {

template <SeOSIOpcode kOpcode, auto kHandler>
class ScInstruction;

template <SeOSIOpcode kOpcode, class Result, class Context, class... Parameters,
          Result (*kHandler)(Context&, Parameters...)>
class ScInstruction<kOpcode, kHandler> {
public:
    // Whether the run goes on.
    static bool Execute(ScOSIRun& run) { return Execute(run, std::index_sequence_for<Parameters...>()); }

private:
    static constexpr StOSIOperandLayout kLayout = SrOSIOperandLayout(kOpcode);
    static constexpr std::size_t kLength = kLayout.InstructionLength();
    static constexpr std::size_t kInputCount = (std::is_reference_v<Parameters> + ... + 0);
    static constexpr std::size_t kOperandCount = sizeof...(Parameters) - kInputCount;
    static_assert(kOperandCount == kLayout.OperandCount());

    template <std::size_t... kIndex>
    static bool Execute(ScOSIRun& run, std::index_sequence<kIndex...>) {
        [[maybe_unused]] const std::uint8_t* const instruction = run.ProgramCounter();
        run.Advance(kLength);
        if (!(IsSound<Parameters, kIndex>(run, instruction) && ...)) return run.Abort("Operand out of range");
        if (kInputCount != 0 && !run.Holds(kInputCount)) return false;

        const auto handle = [&] { return kHandler(ContextOf(run), Fetch<Parameters, kIndex>(run, instruction)...); };
        if constexpr (std::is_same_v<Result, bool>) {
            static_assert(kInputCount == 0);
            return handle();
        } else if constexpr (std::is_void_v<Result>) {
            handle();
            ReleaseInputs(run);
            return true;
        } else {
            if (kInputCount == 0 && !run.HasRoom(1)) return false;
            const ScOSIVariant result = handle();
            ReleaseInputs(run);
            run.Push(result);
            return true;
        }
    }

    // The topmost first. Inputs are mostly numbers, which need only be discarded.
    static void ReleaseInputs(ScOSIRun& run) {
        if (std::ranges::any_of(run.Topmost(kInputCount), &ScOSIVariant::HoldsReference)) [[unlikely]] {
            run.Drop(kInputCount);
        } else {
            run.Discard(kInputCount);
        }
    }

    static Context& ContextOf(ScOSIRun& run) {
        if constexpr (std::is_same_v<std::remove_const_t<Context>, ScOSIRun>) {
            return run;
        } else {
            return run.Machine();
        }
    }

    template <class Parameter, std::size_t kIndex>
    static Parameter Fetch(const ScOSIRun& run, const std::uint8_t* instruction) {
        if constexpr (std::is_reference_v<Parameter>) {
            return run.Topmost(kInputCount)[kIndex - kOperandCount];
        } else {
            constexpr std::size_t kOffset = kLayout.Offset(kIndex);
            return static_cast<Parameter>(ReadOperand<kLayout.widths[kIndex]>(instruction + kOffset));
        }
    }

    template <std::size_t kWidth>
    static std::uint32_t ReadOperand(const std::uint8_t* bytes) {
        if constexpr (kWidth == 1) {
            return bytes[0];
        } else {
            return ReadOperand<kWidth - 1>(bytes) << 8 | bytes[kWidth - 1];
        }
    }

    template <class Parameter, std::size_t kIndex>
    static bool IsSound(const ScOSIRun& run, const std::uint8_t* instruction) {
        if constexpr (std::is_class_v<Parameter>) {
            return Fetch<Parameter, kIndex>(run, instruction).IsIn(run.Script());
        } else {
            return true;
        }
    }
};

bool Step(ScOSIRun& run) {
    run.ProtectStack();
    switch (static_cast<SeOSIOpcode>(*run.ProgramCounter())) {
#define SF_OSI_CASE(name, ...) \
    case SeOSIOpcode::k##name: return ScInstruction<SeOSIOpcode::k##name, &BCL##name>::Execute(run);
        SF_OSI_INSTRUCTIONS(SF_OSI_CASE)
#undef SF_OSI_CASE
    }
    return BCLUnused(run.Machine());
}

}  // namespace

[[gnu::flatten]] ScOSIVariant ScOSIVirtualMachine::Run(const ScOSIScript::EntryPoint& entry,
                                                       std::span<ScOSIOwnedVariant> arguments) {
    ScOSIRun run(*this);
    if (run.Begin(entry.codeOffset, arguments)) {
        while (Step(run)) {
        }
    }
    return run.End();
}
