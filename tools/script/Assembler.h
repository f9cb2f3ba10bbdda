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

    Label NewLabel();
    Label Here();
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
    struct Target {
        std::optional<std::uint32_t> position;
        std::vector<std::uint32_t> waitingBranches;  // where each one ends
    };
    struct CallSite {
        std::uint32_t operandPosition = 0;
        Label function{};
    };

    Assembler& EmitBranch(SeOSIOpcode opcode, Label label);
    void EmitOperand(std::int64_t value, std::uint32_t width);
    void AimBranch(std::uint32_t branchEnd, std::uint32_t destination);

    ByteWriter mCode{std::endian::big};
    std::vector<Target> mTargets;
    std::vector<CallSite> mCallSites;
};

}  // namespace tools
