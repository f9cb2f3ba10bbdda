#include "tools/script/Assembler.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace tools {

using enum SeOSIOpcode;

Assembler& Assembler::Emit(SeOSIOpcode opcode, std::initializer_list<std::int64_t> operands) {
    const auto widths = SrOSIOperandLayout(opcode).widths;
    if (operands.begin() + std::ranges::count_if(widths, [](int width) { return width != 0; }) != operands.end()) {
        throw std::invalid_argument("wrong number of operands");
    }
    mCode.U8(static_cast<std::uint8_t>(opcode));
    for (std::size_t i = 0; std::int64_t operand : operands) EmitOperand(operand, widths[i++]);
    return *this;
}

Assembler& Assembler::Raw(std::span<const std::uint8_t> bytes) {
    mCode.Append(bytes);
    return *this;
}

Assembler& Assembler::PushInteger(std::int32_t value) {
    if (value == 0) return Emit(kPushConstant0);
    if (std::in_range<std::int8_t>(value)) return Emit(kPushConstanti8, {value});
    if (std::in_range<std::int16_t>(value)) return Emit(kPushConstanti16, {value});
    return Emit(kPushConstanti32, {value});  // The machine does not run the 24-bit form.
}

Label Assembler::NewLabel() {
    mTargets.emplace_back();
    return Label{mTargets.size() - 1};
}

Label Assembler::Here() {
    const Label label = NewLabel();
    Place(label);
    return label;
}

void Assembler::Place(Label label) {
    Target& target = mTargets.at(static_cast<std::size_t>(label));
    target.position = mCode.Size();
    for (std::uint32_t branchEnd : target.waitingBranches) AimBranch(branchEnd, *target.position);
}

Assembler& Assembler::Branch(Label target) { return EmitBranch(kBranchAlways, target); }

Assembler& Assembler::BranchIfFalse(Label target) { return EmitBranch(kCompareAndBranchIfFalse, target); }

Assembler& Assembler::Call(Label function, std::uint32_t argumentCount) {
    Emit(kPushConstanti32, {0});
    mCallSites.push_back({mCode.Size() - std::uint32_t{sizeof(std::uint32_t)}, function});
    return Emit(kJumpRelative, {argumentCount});
}

void Assembler::PatchByteOperand(Label instruction, std::uint8_t value) {
    mCode.PatchU8(Position(instruction) + 1, value);
}

std::uint32_t Assembler::Position(Label label) const {
    return mTargets.at(static_cast<std::size_t>(label)).position.value();
}

Bytes Assembler::Link(std::uint32_t codeOffset) const {
    ByteWriter code = mCode;
    for (const CallSite& site : mCallSites) code.PatchU32(site.operandPosition, codeOffset + Position(site.function));
    return code.Take();
}

Assembler& Assembler::EmitBranch(SeOSIOpcode opcode, Label label) {
    Emit(opcode, {0});
    Target& target = mTargets.at(static_cast<std::size_t>(label));
    if (target.position) {
        AimBranch(mCode.Size(), *target.position);
    } else {
        target.waitingBranches.push_back(mCode.Size());
    }
    return *this;
}

void Assembler::EmitOperand(std::int64_t value, std::uint32_t width) {
    const std::int64_t limit = std::int64_t{1} << (8 * width);
    if (value >= limit || value < -limit / 2) {
        throw std::length_error(std::to_string(value) + " is more than an instruction can hold");
    }
    while (width-- > 0) mCode.U8(static_cast<std::uint8_t>(value >> (8 * width)));
}

void Assembler::AimBranch(std::uint32_t branchEnd, std::uint32_t destination) {
    const std::int64_t distance = std::int64_t{destination} - branchEnd;
    if (!std::in_range<std::int16_t>(distance)) throw std::length_error("too much code to branch across");
    mCode.PatchU16(branchEnd - sizeof(std::int16_t), static_cast<std::uint16_t>(distance));
}

}  // namespace tools
