#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "engine/script/SfOSIOpcodes.h"
#include "tools/ByteWriter.h"

namespace tools {

// A place in the byte code, which may be named before it is reached.
enum class Label : std::size_t {};

// Encodes script instructions. Throws std::length_error for what an operand cannot hold.
class Assembler {
public:
    // Takes exactly the operands that the instruction set gives the opcode; signed ones may be negative.
    Assembler& Emit(SeOSIOpcode opcode, std::initializer_list<std::int64_t> operands = {});
    Assembler& Raw(std::span<const std::uint8_t> bytes);
    Assembler& PushInteger(std::int32_t value);  // in its shortest form
    // Stores the topmost value in a variable whose old value holds no reference, so that it releases nothing.
    Assembler& StoreReleasingNothing(std::uint32_t variable);

    // Marks a source line, unless the machine is sure to hold that line already: every way to this place set it, and
    // nothing since can have run other script code. A branch back to a place that relies on this sets the line first.
    Assembler& MarkLine(std::uint32_t line, std::uint32_t file);

    Label NewLabel();
    Label Here();
    // Here, for code that only what comes before it and branches back reach.
    Label LoopHead();
    void Place(Label label);
    Assembler& Branch(Label target);
    Assembler& BranchIfFalse(Label target);
    Assembler& Call(Label function, std::uint32_t argumentCount);  // the arguments are already pushed

    // Replaces the one-byte operand of the instruction at the label.
    void PatchByteOperand(Label instruction, std::uint8_t value);

    // Counted from the start of the byte code.
    std::uint32_t Position(Label label) const;

    // The finished code, for an image in which it starts at the given offset.
    Bytes Link(std::uint32_t codeOffset) const;

private:
    // The machine's current source line at a place in the code, as far as the code shows it.
    struct LineState {
        enum class Kind { kUnreached, kUnknown, kKnown };

        Kind kind = Kind::kUnknown;
        std::int64_t line = 0;
        std::int64_t file = 0;

        friend bool operator==(const LineState&, const LineState&) = default;
        static LineState Meet(const LineState& a, const LineState& b);
    };
    struct Target {
        std::optional<std::uint32_t> position;
        std::vector<std::uint32_t> waitingBranches;   // where each one ends
        LineState line{LineState::Kind::kUnreached};  // what the branches to it bring; once placed, the line there
        bool markOmitted = false;  // a line mark that its code begins with was left out, or moved before it
        bool isLoopHead = false;
    };
    struct CallSite {
        std::uint32_t operandPosition = 0;
        Label function{};
    };

    Assembler& EmitBranch(SeOSIOpcode opcode, Label label);
    void EmitOperand(std::int64_t value, std::uint32_t width);
    void AimBranch(std::uint32_t branchEnd, std::uint32_t destination);
    void Settle();
    void FollowLine(SeOSIOpcode opcode, std::initializer_list<std::int64_t> operands);

    ByteWriter mCode{std::endian::big};
    std::vector<Target> mTargets;
    std::vector<CallSite> mCallSites;
    LineState mLine;
    std::vector<Label> mJustPlaced;  // since the last instruction; until then the line that they have is a guess
};

}  // namespace tools
