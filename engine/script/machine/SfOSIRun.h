// What the instructions work on, and how their handlers are written.
//
// Every row of SF_OSI_INSTRUCTIONS has a handler named BCL and the row's name. Its parameters say what it needs:
//
//     ScOSIVariant BCLGetMemberValue(const ScOSIVirtualMachine& machine, StOSIMemberId id, const ScOSIVariant& object);
//
// First comes the machine, or the run; then the operands from the byte code; then its inputs, the topmost values of the
// stack, lowest first. The dispatch checks the operands and the depth of the stack, calls the handler, releases the
// inputs (but those that the handler has taken) and pushes the result, if there is one.
//
// A handler that returns bool has no inputs: it works the stack itself, and says whether the run goes on.
// A handler that takes the run must be inline, or the run could not live in registers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/foundation/core/SfAssume.h"
#include "engine/script/SfOSIVM.h"

// An operand that indexes a table of the image. The handler is only called if the table has such an entry.
template <std::size_t (ScOSIScript::*kCount)() const>
struct StOSIIndex {
    std::uint16_t value = 0;

    bool IsIn(const ScOSIScript& script) const { return value < (script.*kCount)(); }
};

using StOSIStringId = StOSIIndex<&ScOSIScript::StringCount>;
using StOSIMemberId = StOSIIndex<&ScOSIScript::MemberCount>;
using StOSIClassIndex = StOSIIndex<&ScOSIScript::ClassCount>;

// Takes over the reference of an input.
inline ScOSIVariant SrOSITake(ScOSIVariant& input) { return std::exchange(input, {}); }

// The old value goes last, since releasing it may run script code that looks at the variable.
inline void SrOSIStore(ScOSIVariant& variable, ScOSIVariant value) { std::exchange(variable, value).Dispose(); }

// One call from native code: the program counter, and the part of the machine's stack from the call's entry marker up.
// No instruction reaches below the running function's frame, so scripts never see a marker.
class ScOSIRun {
public:
    explicit ScOSIRun(ScOSIVirtualMachine& machine)
        : mMachine(machine),
          mScript(machine.GetScript()),
          mImage(mScript.Image()),
          mCode(mScript.Code()),
          mFrame(machine.mFirstFreeSlot),
          mTop(machine.mFirstFreeSlot) {}

    ScOSIVirtualMachine& Machine() const { return mMachine; }
    ScOSIScript& Script() const { return mScript; }

    // Reports byte code that cannot go on, and gives false. The run then has no result.
    bool Abort(const char* reason) {
        mMachine.Error("%s", reason);
        mAborted = true;
        return false;
    }

    // Each aborts unless it holds. Nothing else here checks the stack but HasLocal, which only asks.
    bool Holds(std::size_t count) {
        return count <= static_cast<std::size_t>(mTop - mFrame) || Abort("Stack underflow");
    }
    bool HasRoom(std::size_t count) {
        return count <= std::size_t(mMachine.mStack.end() - mTop) || Abort("Stack overflow");
    }

    // The running function's arguments, locals and temporaries.
    std::span<ScOSIVariant> Frame() const { return {mFrame, mTop}; }
    bool HasLocal(std::size_t index) const { return AddressOf(mFrame, index) < AddressOf(mTop, 0); }
    std::span<ScOSIVariant> Topmost(std::size_t count) const { return {mTop - count, count}; }

    void Push(ScOSIVariant value) { *mTop++ = value; }
    [[nodiscard]] ScOSIVariant Pop() { return *--mTop; }
    void Drop(std::size_t count) {
        for (; count != 0; --count) (--mTop)->Dispose();
    }
    void DropDownTo(const ScOSIVariant* slot) {
        while (mTop != slot) (--mTop)->Dispose();
    }

    // Any native function and any release may call the machine again. That call leaves alone what is on the stack now.
    void ProtectStack() { mMachine.mFirstFreeSlot = mTop; }

    // Before each instruction.
    void StartInstruction() {
        ProtectStack();
        // Between instructions the frame lies within the used part of the stack. Told to the optimiser, this lets an
        // instruction see that the values which those before it pushed are there, and that the slots which they freed
        // are free, and leave out those tests.
        SrAssume(mFrame <= mTop && mTop <= mMachine.mStack.end());
    }

    std::uint8_t* ProgramCounter() const { return mProgramCounter; }
    void Advance(std::size_t length) { mProgramCounter += length; }
    std::size_t CodeOffset() const { return static_cast<std::size_t>(mProgramCounter - mImage); }

    bool JumpTo(std::size_t codeOffset) { return JumpToAddress(reinterpret_cast<std::uintptr_t>(mImage) + codeOffset); }
    // Counted from the program counter, which shows the next instruction while a handler runs.
    bool JumpBy(std::ptrdiff_t distance) {
        return JumpToAddress(reinterpret_cast<std::uintptr_t>(mProgramCounter) + static_cast<std::uintptr_t>(distance));
    }

    // Lays out the frame of an entry point, and takes over the arguments. There must be room for them and the marker.
    bool Begin(std::uint32_t codeOffset, std::span<ScOSIOwnedVariant> arguments) {
        Push({OSI_TYPE_ENTRY_MARKER, 0});
        mFrame = mTop;
        for (ScOSIOwnedVariant& argument : arguments) Push(argument.Take());
        return JumpTo(codeOffset);
    }

    // Calls a script function with the topmost values as its arguments. There must be room for the marker.
    bool Call(std::uint32_t codeOffset, std::size_t argumentCount) {
        ScOSIVariant* const marker = mTop - argumentCount;
        ScOSIVariant carried = ScOSIVariant::ReturnAddress(
            {.codeOffset = static_cast<std::uint32_t>(CodeOffset()), .frame = SlotOf(mFrame)});
        for (ScOSIVariant* slot = marker; slot != mTop; ++slot) carried = std::exchange(*slot, carried);
        Push(carried);
        mFrame = marker + 1;
        return JumpTo(codeOffset);
    }

    // Hands the topmost value to the calling script function. False if the caller is native code.
    bool Return() {
        ScOSIVariant& marker = mFrame[-1];
        if (marker.Type() == OSI_TYPE_ENTRY_MARKER) return false;

        const StOSIReturnAddress caller = marker.AsReturnAddress();
        marker = Pop();
        DropDownTo(mFrame);
        mFrame = FrameAt(caller.frame);
        mProgramCounter = mImage + caller.codeOffset;
        return true;
    }

    // Gives the topmost value, if the frame has one, and leaves the machine's stack as the run found it.
    [[nodiscard]] ScOSIVariant End() {
        ProtectStack();
        const ScOSIVariant result = mAborted || Frame().empty() ? ScOSIVariant() : Pop();
        DropDownTo(EntryMarker());
        ProtectStack();
        return result;
    }

private:
    // The frames of the run chain down through their return addresses to its entry marker. So the run need not keep
    // its bottom, which would take a register from the interpreter's loop.
    const ScOSIVariant* EntryMarker() const {
        const ScOSIVariant* frame = mFrame;
        while (frame[-1].Type() != OSI_TYPE_ENTRY_MARKER) frame = FrameAt(frame[-1].AsReturnAddress().frame);
        return frame - 1;
    }

    // A frame as its callee's return address holds it: in slots from the first of the machine's stack.
    std::uint32_t SlotOf(const ScOSIVariant* frame) const {
        return static_cast<std::uint32_t>(frame - mMachine.mStack.data());
    }
    ScOSIVariant* FrameAt(std::uint32_t slot) const { return mMachine.mStack.data() + slot; }

    // As a number, so that a jump far outside the image makes no pointer.
    bool JumpToAddress(std::uintptr_t address) {
        const std::uintptr_t offset = address - reinterpret_cast<std::uintptr_t>(mCode.data());
        if (offset >= mCode.size()) return Abort("Jump outside the byte code");
        mProgramCounter = mCode.data() + offset;
        return true;
    }

    // Of a slot counted from the given one; as a number, so that a count far beyond the stack makes no pointer.
    static std::uintptr_t AddressOf(const ScOSIVariant* slot, std::size_t count) {
        return reinterpret_cast<std::uintptr_t>(slot) + count * sizeof(ScOSIVariant);
    }

    ScOSIVirtualMachine& mMachine;
    ScOSIScript& mScript;  // the machine keeps its image, and the image its bytes, for as long as it lives
    std::uint8_t* const mImage;
    const std::span<std::uint8_t> mCode;
    ScOSIVariant* mFrame = nullptr;
    ScOSIVariant* mTop = nullptr;  // the next free slot
    std::uint8_t* mProgramCounter = nullptr;
    bool mAborted = false;
};
