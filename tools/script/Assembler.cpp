/*
 * Assembles script bytecode and leaves out line marks where the machine is sure to be on the line
 * already. mLine follows what is known of the line at the end of the code, and each label gathers
 * what its branches bring. Branches to a label not yet placed wait in its target until Place fills
 * in the distance; calls wait for Link, which needs the code's final offset. A mark meant for a
 * label must follow it directly, as any other instruction settles the label first.
 */
#include "tools/script/Assembler.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace tools {

using enum SeOSIOpcode;

namespace {

// Those that run no code but their own, no script function and no native one, and release no value that nothing else
// holds: the last release of a native object may run a script. They leave the machine's line as it is.
// clang-format off
constexpr SeOSIOpcode kKeepTheLine[] = {
    kNop, kLineNumberAlt1, kLineNumberAlt2,
    kGetVariableValue, kCreateStackVariables, kIncrementVariable, kDecrementVariable,
    kSwap, kPull, kDupN, kDup,
    kPushConstanti32, kPushConstanti16, kPushConstanti8, kPushConstantf32, kPushConstant0, kPushConstantString,
    kPushNothing, kPushConstantColor8888, kPushConstantColor5551,
    kCompareAndBranchIfFalse,
    kEqualTo, kLessThan, kGreaterThan, kLessOrEqual, kGreaterOrEqual, kAnd, kOr, kNot, kBitwiseAnd, kBitwiseOr,
    kBitwiseXor, kAdd, kSubtract, kMultiply, kDivide, kPower, kModulus, kBitwiseNot, kShiftLeft, kShiftRight,
    kIncrement, kDecrement,
    kGetThisMemberValue, kCreateArray, kGetArrayValue, kElementsInArray, kAppendToArray, kInsertIntoArray,
    kIsInteger, kIsFloat, kIsString, kIsAnObject, kIsGameObject, kIsArray,
};
// clang-format on

}  // namespace

Assembler::LineState Assembler::LineState::Meet(const LineState& a, const LineState& b) {
    if (a.kind == Kind::kUnreached) return b;
    if (b.kind == Kind::kUnreached || a == b) return a;
    return {};
}

Assembler& Assembler::Emit(SeOSIOpcode opcode, std::initializer_list<std::int64_t> operands) {
    const auto widths = SrOSIOperandLayout(opcode).widths;
    // A width of 0 marks an unused operand place. Operands are matched to widths by position.
    if (operands.begin() + std::ranges::count_if(widths, [](int width) { return width != 0; }) != operands.end()) {
        throw std::invalid_argument("wrong number of operands");
    }
    Settle();
    mCode.U8(static_cast<std::uint8_t>(opcode));
    for (std::size_t i = 0; std::int64_t operand : operands) EmitOperand(operand, widths[i++]);
    FollowLine(opcode, operands);
    return *this;
}

Assembler& Assembler::Raw(std::span<const std::uint8_t> bytes) {
    Settle();
    mCode.Append(bytes);
    // The bytes may hold any instruction, so nothing is known of the line after them.
    mLine = {};
    return *this;
}

Assembler& Assembler::MarkLine(std::uint32_t line, std::uint32_t file) {
    const LineState wanted{LineState::Kind::kKnown, line, file};
    const bool isKnown = mLine == wanted;
    // Emptying the list here keeps the next instruction's Settle from discarding the line that
    // this mark has just established.
    const std::vector<Label> placed = std::exchange(mJustPlaced, {});
    const bool atLoopHead = !placed.empty() && std::ranges::all_of(placed, [&](Label label) {
        return mTargets.at(static_cast<std::size_t>(label)).isLoopHead;
    });
    // One ordinary label among those placed is enough to put the mark behind all of them, where
    // every branch runs it.
    if (!isKnown && !atLoopHead) return Emit(kLineNumber, {line, file});

    // Only the way in passes a mark before the head; the branches back bring the line, or mark it where they do not.
    if (!isKnown) Emit(kLineNumber, {line, file});
    for (Label label : placed) {
        Target& target = mTargets.at(static_cast<std::size_t>(label));
        // Moves the label past the mark, so that the loop does not repeat it. markOmitted then
        // obliges EmitBranch to bring the right line on each way back.
        target.position = mCode.Size();
        target.line = wanted;
        target.markOmitted = true;
    }
    return *this;
}

// Picks the shortest form that holds the value: -128 takes one byte, 200 takes two and 40000 takes
// four.
Assembler& Assembler::PushInteger(std::int32_t value) {
    if (value == 0) return Emit(kPushConstant0);
    if (std::in_range<std::int8_t>(value)) return Emit(kPushConstanti8, {value});
    if (std::in_range<std::int16_t>(value)) return Emit(kPushConstanti16, {value});
    return Emit(kPushConstanti32, {value});  // The machine does not run the 24-bit form.
}

// A store normally makes the line unknown, since the value it overwrites may be the last hold on
// an object whose release runs a script. The caller vouches that this cannot happen here. Settling
// comes first, or the saved line might be one that a later branch to a label just placed does not
// bring.
Assembler& Assembler::StoreReleasingNothing(std::uint32_t variable) {
    Settle();
    const LineState line = mLine;
    Emit(kSetVariableValue, {variable});
    mLine = line;
    return *this;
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
    // The line stays known after a label only if the code before it and all the branches so far
    // agree.
    mLine = LineState::Meet(mLine, target.line);
    if (mLine.kind == LineState::Kind::kUnreached) mLine = {};  // a function's start, which calls reach
    target.line = mLine;
    mJustPlaced.push_back(label);
}

Label Assembler::LoopHead() {
    const Label label = NewLabel();
    // Set before Place and before any mark, because MarkLine reads it to decide whether the mark
    // can stay outside the loop.
    mTargets.at(static_cast<std::size_t>(label)).isLoopHead = true;
    Place(label);
    return label;
}

Assembler& Assembler::Branch(Label target) { return EmitBranch(kBranchAlways, target); }

Assembler& Assembler::BranchIfFalse(Label target) { return EmitBranch(kCompareAndBranchIfFalse, target); }

Assembler& Assembler::Call(Label function, std::uint32_t argumentCount) {
    // Uses the 32-bit form even for zero, unlike PushInteger, because Link needs four bytes to
    // overwrite with the function's address. They are the last four written.
    Emit(kPushConstanti32, {0});
    mCallSites.push_back({mCode.Size() - std::uint32_t{sizeof(std::uint32_t)}, function});
    return Emit(kJumpRelative, {argumentCount});
}

void Assembler::PatchByteOperand(Label instruction, std::uint8_t value) {
    // Skips the opcode's byte, so the label must stand directly at the instruction and the operand
    // must be its first.
    mCode.PatchU8(Position(instruction) + 1, value);
}

std::uint32_t Assembler::Position(Label label) const {
    // Throws for a label that was never placed, so Link fails on a call to a missing function.
    return mTargets.at(static_cast<std::size_t>(label)).position.value();
}

Bytes Assembler::Link(std::uint32_t codeOffset) const {
    // Patches a copy, so the same code can be linked again at another offset.
    ByteWriter code = mCode;
    for (const CallSite& site : mCallSites) code.PatchU32(site.operandPosition, codeOffset + Position(site.function));
    return code.Take();
}

Assembler& Assembler::EmitBranch(SeOSIOpcode opcode, Label label) {
    Settle();
    Target& target = mTargets.at(static_cast<std::size_t>(label));
    // Only a branch back to a head without a mark has to bring the line, and only if the branch
    // itself can be reached.
    const bool needsLine = target.position && target.markOmitted && mLine.kind != LineState::Kind::kUnreached;
    if (needsLine && mLine != target.line) {
        if (opcode != kBranchAlways) throw std::logic_error("a conditional branch back would bring another line");
        Emit(kLineNumber, {target.line.line, target.line.file});
    }
    // Saved before Emit, which makes the line unreached after an unconditional branch; the label
    // would then learn nothing from it.
    const LineState taken = mLine;
    Emit(opcode, {0});
    if (target.position) {
        AimBranch(mCode.Size(), *target.position);
    } else {
        // The end of the instruction is kept, as distances count from there.
        target.waitingBranches.push_back(mCode.Size());
        target.line = LineState::Meet(target.line, taken);
    }
    return *this;
}

void Assembler::EmitOperand(std::int64_t value, std::uint32_t width) {
    // Accepts signed and unsigned values alike: one byte takes -128 to 255. The bytes go out
    // highest first.
    const std::int64_t limit = std::int64_t{1} << (8 * width);
    if (value >= limit || value < -limit / 2) {
        throw std::length_error(std::to_string(value) + " is more than an instruction can hold");
    }
    while (width-- > 0) mCode.U8(static_cast<std::uint8_t>(value >> (8 * width)));
}

// A branch back to a label just placed may bring another line than the code before it did.
void Assembler::Settle() {
    if (mJustPlaced.empty()) return;
    mJustPlaced.clear();
    mLine = {};
}

void Assembler::FollowLine(SeOSIOpcode opcode, std::initializer_list<std::int64_t> operands) {
    if (opcode == kLineNumber) {
        mLine = {LineState::Kind::kKnown, operands.begin()[0], operands.begin()[1]};
    } else if (opcode == kBranchAlways || opcode == kReturn || opcode == kHalt) {
        // Nothing runs on from here, so code that follows is reached only through a label.
        mLine = {LineState::Kind::kUnreached};
    } else if (std::ranges::find(kKeepTheLine, opcode) == std::ranges::end(kKeepTheLine)) {
        mLine = {};
    }
}

void Assembler::AimBranch(std::uint32_t branchEnd, std::uint32_t destination) {
    // A branch that ends at 10 and goes to 4 has the distance -6, stored in the two bytes before
    // its end.
    const std::int64_t distance = std::int64_t{destination} - branchEnd;
    if (!std::in_range<std::int16_t>(distance)) throw std::length_error("too much code to branch across");
    mCode.PatchU16(branchEnd - sizeof(std::int16_t), static_cast<std::uint16_t>(distance));
}

}  // namespace tools
