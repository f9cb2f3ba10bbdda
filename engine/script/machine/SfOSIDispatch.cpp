// The interpreter's loop, made from the table of instructions and the signatures of their handlers, and a table of the
// instructions that compiled code often runs one after another, which it runs without going back round the loop.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <span>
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

    // The topmost first.
    static void ReleaseInputs(ScOSIRun& run) {
        [&]<std::size_t... kInput>(std::index_sequence<kInput...>) { (((void)kInput, run.Pop().Dispose()), ...); }
        (std::make_index_sequence<kInputCount>());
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

// The handler of each instruction.
template <SeOSIOpcode kOpcode>
constexpr auto kHandlerOf = nullptr;
#define SF_OSI_HANDLER(name, ...) \
    template <>                   \
    constexpr auto kHandlerOf<SeOSIOpcode::k##name> = &BCL##name;
SF_OSI_INSTRUCTIONS(SF_OSI_HANDLER)
#undef SF_OSI_HANDLER

template <SeOSIOpcode kOpcode>
using Instruction = ScInstruction<kOpcode, kHandlerOf<kOpcode>>;

using enum SeOSIOpcode;

// Instructions that compiled code often runs one after another. Once the first of one has run, the next is run at once
// if it is the one that the program counter now shows, and so on: just what the loop would do, but for the dispatch
// between them. As each next instruction is looked for where the last one left the program counter, a sequence may
// hold any instruction, even one that branches or stops.

// One place of a sequence, which any of these instructions may take.
struct StStep {
    static constexpr std::size_t kMaxChoices = 5;

    std::array<SeOSIOpcode, kMaxChoices> opcodes{};
    std::size_t count = 0;

    constexpr StStep() = default;
    constexpr StStep(SeOSIOpcode opcode) : opcodes{opcode}, count(1) {}
    constexpr StStep(std::initializer_list<SeOSIOpcode> choices) : count(choices.size()) {
        std::copy(choices.begin(), choices.end(), opcodes.begin());
    }

    constexpr std::span<const SeOSIOpcode> Choices() const { return {opcodes.data(), count}; }
    constexpr bool Allows(SeOSIOpcode opcode) const { return std::ranges::find(Choices(), opcode) != Choices().end(); }
};

struct StSequence {
    static constexpr std::size_t kMaxLength = 8;

    std::array<StStep, kMaxLength> steps{};
    std::size_t length = 0;

    constexpr StSequence(std::initializer_list<StStep> list) : length(list.size()) {
        std::copy(list.begin(), list.end(), steps.begin());
    }
};

constexpr StStep kLoopBound{kPushConstanti8, kPushConstanti16, kPushConstanti32};

// Where one sequence offers several instructions next, they are looked for in the order of the table.
// clang-format off
constexpr StSequence kSequences[] = {
    // Operands.
    {kGetVariableValue, kGetVariableValue, kGetArrayValue},
    // The test of a counting loop, alone and after the loop's step.
    {kGetVariableValue, kLoopBound, kLessThan, kCompareAndBranchIfFalse},
    {kIncrementVariable, kBranchAlways, kGetVariableValue, kLoopBound, kLessThan, kCompareAndBranchIfFalse},
    {kLineNumber, kIncrementVariable, kBranchAlways, kGetVariableValue, kLoopBound, kLessThan, kCompareAndBranchIfFalse},
    // More operands.
    {kGetVariableValue, {kPushConstant0, kGetArrayValue}},
    {kGetArrayValue, kPushConstanti8},
    {kGetThisMemberValue, kGetThisMemberValue},
    {kPushConstanti8, {kAdd, kSubtract, kMultiply, kModulus}},
    // Conditions.
    {{kLessThan, kGreaterThan, kLessOrEqual, kGreaterOrEqual, kEqualTo}, kCompareAndBranchIfFalse},
    // Assignments, calls and returns.
    {{kAdd, kSubtract, kMultiply, kGetArrayValue}, kSetVariableValue},
    {kAdd, kSetArrayValue},
    {kSetArrayValue, kLineNumber, kIncrementVariable, kBranchAlways, kGetVariableValue, kLoopBound, kLessThan,
     kCompareAndBranchIfFalse},
    {kPushConstanti32, kJumpRelative, {kCreateStackVariables, kLineNumber}},
    {kPull, kGetMemberFunction, kJumpAbsolute},
    {kPushNothing, kReturn},
};
// clang-format on

// The instructions that may follow a path with which sequences of the table begin: each once, in the table's order.
struct StFollowers {
    std::array<SeOSIOpcode, std::size(kSequences) * StStep::kMaxChoices> opcodes{};
    std::size_t count = 0;
};

constexpr StFollowers FollowersOf(std::initializer_list<SeOSIOpcode> path) {
    StFollowers followers;
    for (const StSequence& sequence : kSequences) {
        if (sequence.length <= path.size() ||
            !std::equal(path.begin(), path.end(), sequence.steps.begin(),
                        [](SeOSIOpcode opcode, const StStep& step) { return step.Allows(opcode); })) {
            continue;
        }
        for (const SeOSIOpcode next : sequence.steps[path.size()].Choices()) {
            const std::span<const SeOSIOpcode> found{followers.opcodes.data(), followers.count};
            if (std::ranges::find(found, next) == found.end()) followers.opcodes[followers.count++] = next;
        }
    }
    return followers;
}

template <SeOSIOpcode... kPath>
bool Execute(ScOSIRun& run);

// Runs the follower of the path that comes next, if there is one, trying those from the given one on.
template <std::size_t kIndex, SeOSIOpcode... kPath>
bool ExecuteFollower(ScOSIRun& run) {
    static constexpr StFollowers kFollowers = FollowersOf({kPath...});
    if constexpr (kIndex == kFollowers.count) {
        return true;
    } else {
        constexpr SeOSIOpcode kNext = kFollowers.opcodes[kIndex];
        if (*run.ProgramCounter() != static_cast<std::uint8_t>(kNext))
            return ExecuteFollower<kIndex + 1, kPath...>(run);
        run.StartInstruction();
        return Execute<kPath..., kNext>(run);
    }
}

// Runs the last instruction of the path, then whichever of its followers comes next.
template <SeOSIOpcode... kPath>
bool Execute(ScOSIRun& run) {
    return Instruction<std::array{kPath...}.back()>::Execute(run) && ExecuteFollower<0, kPath...>(run);
}

bool Step(ScOSIRun& run) {
    run.StartInstruction();
    switch (static_cast<SeOSIOpcode>(*run.ProgramCounter())) {
#define SF_OSI_CASE(name, ...) \
    case SeOSIOpcode::k##name: return Execute<SeOSIOpcode::k##name>(run);
        SF_OSI_INSTRUCTIONS(SF_OSI_CASE)
#undef SF_OSI_CASE
    }
    return BCLUnused(run.Machine());
}

}  // namespace

[[gnu::flatten]] ScOSIVariant ScOSIVirtualMachine::Run(const ScOSIScript::EntryPoint& entry,
                                                       std::span<ScOSIOwnedVariant> arguments) {
    ScOSIRun run(*this);
    // The end of a run unwinds to its entry marker, so a run that has no room for one ends here.
    if (!run.HasRoom(1 + arguments.size())) return {};
    if (run.Begin(entry.codeOffset, arguments)) {
        while (Step(run)) {
        }
    }
    return run.End();
}
