/*
 * Turns the tokens of one function body into stack code, statement by statement, leaving
 * expressions to ExpressionCompiler. Both work on one Scope: a declaration has its first value
 * pushed, and Define moves it into the next slot. A block gives its slots back by shrinking the
 * list, while mFrameSize keeps the widest extent for the instruction that creates the locals.
 * Compile repeats the pass over the same tokens until what the slots are assumed to hold agrees
 * with what was stored, so a pass must be repeatable from its first token.
 */
#include "tools/script/FunctionCompiler.h"

#include <algorithm>
#include <utility>

#include "tools/script/ScriptImageWriter.h"
#include "tools/script/TokenStream.h"

namespace tools {

using enum SeOSIOpcode;

FunctionCompiler::FunctionCompiler(Compilation compilation, const Function& function, const Class* owner)
    : mTokens(compilation.tokens),
      mImage(compilation.image),
      mCode(compilation.image.Code()),
      mFunction(function),
      mScope{owner, function.parameters},
      mExpressions(compilation, mScope) {
    // A method's object takes slot 0 and moves the parameters up by one: with two parameters, they
    // are slots 1 and 2, and the argument count is 3.
    if (owner) mScope.slots.insert(mScope.slots.begin(), {"this", owner->name});
}

// What a store to a local gives may depend on what the locals that it reads hold. So the body is compiled on what its
// slots are assumed to hold, and then again, from the image as it was, on what its stores gave, until they give no
// more.
void FunctionCompiler::Compile() {
    // A full copy, so that a discarded pass leaves neither code nor strings behind. It is later
    // assigned into the same image, which keeps mCode a valid reference.
    const ScriptImageWriter before = mImage;
    // Nothing is known of the arguments. A method may be passed more than it declares, and they lie where its locals
    // begin.
    mScope.unstored = mScope.owner ? Contents::kAny : Contents::kPlain;
    mScope.assumed.assign(mScope.slots.size(), Contents::kAny);
    for (;;) {
        // Starting from the assumption lets a pass add to it. For a local first set to 0 and later
        // to an unknown value, the first pass assumes kPlain and stores kAny; the second assumes
        // kAny, finds the same and ends.
        mScope.stored = mScope.assumed;
        CompileBody();
        // Slots first used in this pass have no entry in the assumption yet. Equal lengths make
        // the comparison one of contents, not of size.
        mScope.assumed.resize(mFrameSize, mScope.unstored);
        mScope.stored.resize(mFrameSize, mScope.unstored);
        if (mScope.stored == mScope.assumed) return;
        mScope.assumed = mScope.stored;
        mImage = before;
    }
}

void FunctionCompiler::CompileBody() {
    const auto argumentCount = static_cast<std::uint32_t>(mScope.slots.size());
    mFrameSize = argumentCount;
    mTokens.Seek(mFunction.body);
    mCode.Place(mFunction.code);
    if (mScope.owner) mCode.Emit(kMemberFunctionArgumentCheck, {argumentCount});

    // How many locals there are is known only at the end.
    const Label prologue = mCode.Here();
    // This must be settled before the body is compiled, as the instruction goes in front of it.
    // Its operand stays 0 until the frame size is known.
    const bool hasLocals = HasLocals();
    if (hasLocals) mCode.Emit(kCreateStackVariables, {0});
    Block();
    // Reached when the body runs off its end, which returns nothing.
    mCode.Emit(kPushNothing).Emit(kReturn);

    // Slots are counted, not declarations: two blocks in a row with two locals each need 2, since
    // the second reuses the slots of the first.
    if (!std::in_range<std::uint8_t>(mFrameSize - argumentCount)) mTokens.Fail("a function has at most 255 locals");
    if (hasLocals) mCode.PatchByteOperand(prologue, static_cast<std::uint8_t>(mFrameSize - argumentCount));
}

// Expects the stream at the start of the body. A for-each also starts with "var", so its unnamed
// slots are covered too.
bool FunctionCompiler::HasLocals() const {
    for (std::size_t ahead = 0; ahead < mFunction.bodyEnd - mTokens.Position(); ++ahead) {
        if (mTokens.At("var", ahead)) return true;
    }
    return false;
}

void FunctionCompiler::Statement() {
    if (mTokens.At("{")) return Block();
    if (mTokens.Accept("if")) return If();
    if (mTokens.Accept("while")) return While();
    if (mTokens.Accept("for")) return For();

    if (mTokens.Accept("break")) {
        LeaveLoop(&Loop::exit);
    } else if (mTokens.Accept("continue")) {
        LeaveLoop(&Loop::next);
    } else if (mTokens.At("return")) {
        Return();
    } else {
        SimpleStatement();
    }
    mTokens.Expect(";");
}

// Ends the scope of a local declared by a body without braces, as in "if (a) var b = 1;".
void FunctionCompiler::ScopedStatement() {
    const std::size_t outerSlots = mScope.slots.size();
    Statement();
    mScope.slots.resize(outerSlots);
}

void FunctionCompiler::Block() {
    const std::size_t outerSlots = mScope.slots.size();
    mTokens.Expect("{");
    while (!mTokens.Accept("}")) Statement();
    mScope.slots.resize(outerSlots);
}

void FunctionCompiler::SimpleStatement() {
    MarkLine();
    if (mTokens.Accept("var")) return Locals();
    mExpressions.AssignmentOrCall();
}

void FunctionCompiler::Locals() {
    do {
        Variable local = ReadVariable(mTokens);
        Contents contents = Contents::kPlain;
        if (mTokens.Accept("=")) {
            const Value value = mExpressions.Expression();
            if (local.type.empty()) local.type = value.type;
            contents = value.contents;
        } else {
            mCode.Emit(kPushNothing);  // The slot may have served another local, or an earlier turn of a loop.
        }
        // Defined after its initializer is compiled, so the initializer cannot see the new name.
        Define(std::move(local), contents);
    } while (mTokens.Accept(","));
}

void FunctionCompiler::If() {
    const Label otherwise = mCode.NewLabel();
    mTokens.Expect("(");
    Condition(otherwise);
    mTokens.Expect(")");
    ScopedStatement();
    if (!mTokens.Accept("else")) return mCode.Place(otherwise);

    const Label end = mCode.NewLabel();
    mCode.Branch(end).Place(otherwise);
    ScopedStatement();
    mCode.Place(end);
}

void FunctionCompiler::While() {
    const Loop loop{mCode.LoopHead(), mCode.NewLabel()};
    mTokens.Expect("(");
    Condition(loop.exit);
    mTokens.Expect(")");
    LoopBody(loop);
    mCode.Branch(loop.next).Place(loop.exit);
}

void FunctionCompiler::For() {
    const std::size_t outerSlots = mScope.slots.size();
    const Loop loop{mCode.NewLabel(), mCode.NewLabel()};
    mTokens.Expect("(");
    if (AtForEach()) {
        ForEach(loop);
    } else {
        CountingFor(loop);
    }
    mCode.Place(loop.exit);
    mScope.slots.resize(outerSlots);
}

// Emits no code and rewinds, so either form of loop reads its header from the start.
bool FunctionCompiler::AtForEach() {
    const std::size_t start = mTokens.Position();
    if (mTokens.Accept("var")) ReadVariable(mTokens);
    const bool found = mTokens.At("in");
    mTokens.Seek(start);
    return found;
}

void FunctionCompiler::CountingFor(const Loop& loop) {
    if (!mTokens.At(";")) SimpleStatement();
    mTokens.Expect(";");
    const Label test = mCode.LoopHead();
    if (!mTokens.At(";")) Condition(loop.exit);
    mTokens.Expect(";");

    // The step is written before the body but runs after it.
    const std::size_t step = mTokens.Position();
    mTokens.SkipPast(")");
    LoopBody(loop);
    const std::size_t end = mTokens.Position();
    mTokens.Seek(step);
    // "continue" lands here and not at the test, or it would skip the step.
    mCode.Place(loop.next);
    if (!mTokens.At(")")) SimpleStatement();
    mTokens.Expect(")");
    mTokens.Seek(end);
    mCode.Branch(test);
}

// Uses three slots in a row: the array, the index and the element. Keeping the array in a slot
// means that its expression runs once. With three elements the body runs for indexes 0, 1 and 2,
// and the test fails at 3; an empty array fails it at once.
void FunctionCompiler::ForEach(const Loop& loop) {
    MarkLine();
    mTokens.Expect("var");
    Variable element = ReadVariable(mTokens);
    mTokens.Expect("in");
    const TypeName arrayType = mExpressions.Expression().type;
    mTokens.Expect(")");
    if (element.type.empty()) element.type = ExpressionCompiler::ElementType(arrayType);

    const std::uint32_t array = Define({}, Contents::kAny);
    mCode.PushInteger(0);
    const std::uint32_t index = Define({}, Contents::kPlain);

    const Label test = mCode.Here();
    mCode.Emit(kGetVariableValue, {index}).Emit(kGetVariableValue, {array}).Emit(kElementsInArray).Emit(kLessThan);
    mCode.BranchIfFalse(loop.exit);
    mCode.Emit(kGetVariableValue, {array}).Emit(kGetVariableValue, {index}).Emit(kGetArrayValue);
    // The store lies inside the loop, so the slot is filled anew on every turn.
    Define(std::move(element), Contents::kAny);
    LoopBody(loop);
    mCode.Place(loop.next);
    mCode.Emit(kIncrementVariable, {index}).Branch(test);
}

void FunctionCompiler::Return() {
    MarkLine();
    mTokens.Expect("return");
    if (mTokens.At(";")) {
        mCode.Emit(kPushNothing);
    } else {
        mExpressions.Expression();
    }
    mCode.Emit(kReturn);
}

void FunctionCompiler::LeaveLoop(Label Loop::*destination) {
    if (mLoops.empty()) mTokens.Fail("there is no loop to leave or continue");
    mCode.Branch(mLoops.back().*destination);
}

void FunctionCompiler::Condition(Label whenFalse) {
    MarkLine();
    mExpressions.Expression();
    mCode.BranchIfFalse(whenFalse);
}

void FunctionCompiler::LoopBody(const Loop& loop) {
    // Only the body sees the loop as innermost; after the pop, "break" and "continue" mean the
    // enclosing one again.
    mLoops.push_back(loop);
    ScopedStatement();
    mLoops.pop_back();
}

void FunctionCompiler::MarkLine() { mCode.MarkLine(mTokens.Peek().line, mTokens.Peek().file); }

std::uint32_t FunctionCompiler::Define(Variable local, Contents value) {
    // The search covers the parameters and the locals of enclosing blocks, so an inner block
    // cannot redeclare their names.
    if (!local.name.empty() && FindNamed(mScope.slots, local.name)) {
        mTokens.Fail("'" + local.name + "' is already declared");
    }
    const auto index = static_cast<std::uint32_t>(mScope.slots.size());
    mScope.slots.push_back(std::move(local));
    mFrameSize = std::max(mFrameSize, mScope.slots.size());
    mExpressions.StoreLocal(index, value);
    return index;
}

}  // namespace tools
