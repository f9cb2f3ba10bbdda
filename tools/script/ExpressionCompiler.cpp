/*
 * Compiles expressions and assignments in one pass, from tokens straight to stack code without
 * building a tree. Expression descends through Binary, Unary and Postfix to Primary. The first
 * three leave a value on the stack, whereas Postfix and Primary return an Operand, which may be a
 * place whose object, name or index is pushed but whose value is not; Load or Store completes it.
 * Contents travel up with the values to say whether a reference is possible, and StoreLocal
 * chooses its instruction by such knowledge. A constant moves the token position to its own
 * expression and back.
 */
#include "tools/script/ExpressionCompiler.h"

#include <algorithm>
#include <bit>

#include "tools/script/ScriptImageWriter.h"
#include "tools/script/TokenStream.h"

namespace tools {
namespace {

using enum SeOSIOpcode;

struct BinaryOperator {
    std::string_view spelling;
    int precedence = 0;
    SeOSIOpcode opcode = kNop;  // none for those that take more than one instruction
    // Whether AssignmentOrCall accepts the spelling followed by "=".
    bool hasAssignment = false;
};

constexpr int kLoosest = 1;

// Power binds tighter than the unary operators, so it is read with them.
constexpr BinaryOperator kBinaryOperators[] = {
    {"||", 1},
    {"or", 1, kOr},
    {"&&", 2},
    {"and", 2, kAnd},
    {"|", 3, kBitwiseOr, true},
    {"^", 4, kBitwiseXor, true},
    {"&", 5, kBitwiseAnd, true},
    {"==", 6, kEqualTo},
    {"!=", 6, kEqualTo},
    {"<", 7, kLessThan},
    {">", 7, kGreaterThan},
    {"<=", 7, kLessOrEqual},
    {">=", 7, kGreaterOrEqual},
    {"is", 7},
    {"<<", 8, kShiftLeft, true},
    {">>", 8, kShiftRight, true},
    {"+", 9, kAdd, true},
    {"-", 9, kSubtract, true},
    {"*", 10, kMultiply, true},
    {"/", 10, kDivide, true},
    {"%", 10, kModulus, true},
    {"**", 11, kPower, true},
};

struct TypeTestName {
    std::string_view name;
    SeOSIOpcode opcode = kNop;
};

constexpr TypeTestName kTypeTests[] = {{"int", kIsInteger}, {"float", kIsFloat},     {"string", kIsString},
                                       {"array", kIsArray}, {"object", kIsAnObject}, {"native", kIsGameObject}};

const BinaryOperator* OperatorAt(const TokenStream& tokens) {
    for (const BinaryOperator& candidate : kBinaryOperators) {
        if (tokens.At(candidate.spelling)) return &candidate;
    }
    return nullptr;
}

// What an operator's instruction may give. "+" joins strings where either operand is one. Otherwise, for an operand of
// another type than a number, "+", "-", "*", "%" and "**" give a value of the left operand's type, or nothing if either
// operand is a reference; the others give integers.
Contents ResultOf(SeOSIOpcode operation, Contents lhs, Contents rhs) {
    // StoreLocal may leave out a release on the strength of this, so a doubtful case must give the
    // wider contents: a sum that may be a joined string gives kAny.
    switch (operation) {
    case kAdd: return lhs == Contents::kPlain && rhs == Contents::kPlain ? Contents::kPlain : Contents::kAny;
    case kSubtract:
    case kMultiply:
    case kModulus:
    case kPower: return lhs == Contents::kPlain ? Contents::kPlain : Contents::kUncounted;
    default: return Contents::kPlain;
    }
}

}  // namespace

ExpressionCompiler::ExpressionCompiler(Compilation compilation, Scope& scope)
    : mTokens(compilation.tokens),
      mImage(compilation.image),
      mCode(compilation.image.Code()),
      mProgram(compilation.program),
      mScope(scope) {}

// "Foo[][]" gives "Foo[]", and "Foo[]" gives "Foo". Whatever is not an array gives an empty type,
// which stands for undeclared.
TypeName ExpressionCompiler::ElementType(const TypeName& array) {
    return array.ends_with("[]") ? array.substr(0, array.size() - 2) : TypeName();
}

void ExpressionCompiler::AssignmentOrCall() {
    // The place stays unloaded, so that the right side is compiled on top of whatever locates it.
    const Operand target = Postfix();
    if (mTokens.Accept("=")) return Store(target, Expression().contents);
    if (mTokens.Accept("++")) return Modify(target, kAdd, true);
    if (mTokens.Accept("--")) return Modify(target, kSubtract, true);
    for (const BinaryOperator& candidate : kBinaryOperators) {
        if (candidate.hasAssignment && mTokens.Accept(std::string(candidate.spelling) + "=")) {
            return Modify(target, candidate.opcode, false);
        }
    }
    // A statement must leave the stack as it found it, so an unused call result is popped. A call
    // without a result has nothing to pop.
    if (target.kind == Kind::kCallResult) {
        mCode.Emit(kPop);
    } else if (target.kind != Kind::kNoResult) {
        mTokens.FailExpecting("an assignment or a call");
    }
}

Value ExpressionCompiler::Load(const Operand& operand) {
    switch (operand.kind) {
    case Kind::kValue:
    case Kind::kCallResult: break;
    case Kind::kNoResult: mTokens.Fail("this call has no result");
    case Kind::kLocal:
    case Kind::kGlobal: mCode.Emit(kGetVariableValue, {operand.index}); break;
    case Kind::kOwnProperty: mCode.Emit(kGetThisMemberValue, {operand.index}); break;
    case Kind::kMember: mCode.Emit(kGetMemberValue, {operand.index}); break;
    case Kind::kNamedMember: mCode.Emit(kGetMemberValueFromString); break;
    case Kind::kElement: mCode.Emit(kGetArrayValue); break;
    }
    return {operand.type, operand.contents};
}

// The value lies on top of whatever locates the place; the member instructions want it underneath.
void ExpressionCompiler::Store(const Operand& place, Contents value) {
    switch (place.kind) {
    case Kind::kLocal: StoreLocal(place.index, value); break;
    case Kind::kGlobal: mCode.Emit(kSetVariableValue, {place.index}); break;
    case Kind::kOwnProperty: mCode.Emit(kSetThisMemberValue, {place.index}); break;
    case Kind::kMember: mCode.Emit(kSwap).Emit(kSetMemberValue, {place.index}); break;
    case Kind::kNamedMember:
        // From object, name, value the two pulls make object, name, value, object, name. The set
        // instruction takes the upper three, and kPopN removes the two left over.
        mCode.Emit(kPull, {3}).Emit(kPull, {3}).Emit(kSetMemberValueFromString).Emit(kPopN, {2});
        break;
    case Kind::kElement: mCode.Emit(kSetArrayValue); break;
    default: mTokens.Fail("only a variable, a property or an element can be assigned to");
    }
}

// Stepping a variable changes only an integer, so what the variable may hold stays as it was.
void ExpressionCompiler::Modify(const Operand& place, SeOSIOpcode operation, bool byOne) {
    if (byOne && (place.kind == Kind::kLocal || place.kind == Kind::kGlobal)) {
        mCode.Emit(operation == kAdd ? kIncrementVariable : kDecrementVariable, {place.index});
        return;
    }
    // Loading uses up what locates the place, so that is copied first for the store. For "a[i] +=
    // 2" the stack goes from a, i, a, i to a, i, old, then a, i, old, 2 and a, i, sum.
    if (place.kind == Kind::kMember) mCode.Emit(kDup);
    if (place.kind == Kind::kNamedMember || place.kind == Kind::kElement) mCode.Emit(kDupN, {2});
    const Contents old = Load(place).contents;
    Contents operand = Contents::kPlain;
    if (byOne) {
        mCode.PushInteger(1);
    } else {
        operand = Expression().contents;
    }
    mCode.Emit(operation);
    Store(place, ResultOf(operation, old, operand));
}

// The store releases the slot's old value. If no value in the slot can hold a reference, that runs no code.
void ExpressionCompiler::StoreLocal(std::uint32_t slot, Contents value) {
    if (mScope.stored.size() <= slot) mScope.stored.resize(slot + 1, mScope.unstored);
    // The record only widens: after an integer and then a constant string the slot stays at
    // kUncounted, even if another integer follows.
    mScope.stored[slot] = std::max(mScope.stored[slot], value);
    // The cheaper store is right only if the assumption covers whatever the slot may hold when
    // this runs, including what later lines store and a loop brings back.
    if (mScope.Assumed(slot) == Contents::kAny) {
        mCode.Emit(kSetVariableValue, {slot});
    } else {
        mCode.StoreReleasingNothing(slot);
    }
}

Value ExpressionCompiler::Expression() {
    const Value value = Binary(kLoosest);
    if (!mTokens.Accept("?")) return value;

    const Label otherwise = mCode.NewLabel();
    const Label end = mCode.NewLabel();
    mCode.BranchIfFalse(otherwise);
    const Value first = Expression();
    mTokens.Expect(":");
    mCode.Branch(end).Place(otherwise);
    // This is a whole expression again, so "a ? b : c ? d : e" groups to the right.
    const Value second = Expression();
    mCode.Place(end);
    // Either way one value is left, but which one is unknown here. So the wider contents count,
    // and the type is the first one that was declared.
    return {first.type.empty() ? second.type : first.type, std::max(first.contents, second.contents)};
}

// Reads operators that bind at least as tightly as the minimum. The right side starts one level
// higher, so equal operators group to the left: in "10 - 4 - 3" the inner call stops at the second
// "-", and the result is 3.
Value ExpressionCompiler::Binary(int minimumPrecedence) {
    Value value = Unary();
    for (auto found = OperatorAt(mTokens); found && found->precedence >= minimumPrecedence;
         found = OperatorAt(mTokens)) {
        mTokens.Next();
        // The result of an operator counts as undeclared. An expression without one skips the loop
        // and keeps its type.
        value.type.clear();
        if (found->spelling == "is") {
            TypeTest();
            value.contents = Contents::kPlain;
        } else if (found->spelling == "&&" || found->spelling == "||") {
            // "and" and "or" take the last case instead, which computes both sides.
            ShortCircuit(found->spelling == "&&", found->precedence);
            value.contents = Contents::kPlain;
        } else {
            const Value rhs = Binary(found->precedence + 1);
            mCode.Emit(found->opcode);
            if (found->spelling == "!=") mCode.Emit(kNot);
            value.contents = ResultOf(found->opcode, value.contents, rhs.contents);
        }
    }
    return value;
}

void ExpressionCompiler::ShortCircuit(bool isAnd, int precedence) {
    const Label decided = mCode.NewLabel();
    const Label end = mCode.NewLabel();
    // Inverting the left side of "||" lets one branch serve both operators: in "5 || x" kNot gives
    // 0, the branch skips x, and 1 is pushed.
    if (!isAnd) mCode.Emit(kNot);
    mCode.BranchIfFalse(decided);
    Binary(precedence + 1);
    mCode.Emit(kNot).Emit(kNot);  // to 0 or 1
    mCode.Branch(end).Place(decided);
    // The branch has used up the left side, so this way must push a result of its own to end with
    // one value, as the other way does.
    mCode.PushInteger(isAnd ? 0 : 1).Place(end);
}

void ExpressionCompiler::TypeTest() {
    const std::string& name = mTokens.ExpectWord();
    // Kinds are tried before classes, so "int" means the kind even if a class has that name.
    for (const TypeTestName& test : kTypeTests) {
        if (test.name != name) continue;
        mCode.Emit(test.opcode);
        return;
    }
    const Class* wanted = FindNamed(mProgram.classes, name);
    if (!wanted) mTokens.Fail("'" + name + "' is neither a kind of value nor a script class");

    // Asking for the class of anything but an object is reported.
    const Label notAnObject = mCode.NewLabel();
    const Label end = mCode.NewLabel();
    // The test uses up the copy. The original remains for the class lookup or, on the other way,
    // for kPop, and both ways leave one integer.
    mCode.Emit(kDup).Emit(kIsAnObject).BranchIfFalse(notAnObject);
    mCode.Emit(kGetObjectClassID).PushInteger(wanted->index).Emit(kEqualTo).Branch(end).Place(notAnObject);
    mCode.Emit(kPop).PushInteger(0).Place(end);
}

Value ExpressionCompiler::Unary() {
    // Tried first so that "-5" becomes a single push instead of a multiplication.
    if (NegativeLiteral()) return {{}, Contents::kPlain};
    if (mTokens.Accept("-")) {
        const Contents negated = Unary().contents;
        // The operand stays on the left, because the type of a product follows the left side when
        // that is no number.
        mCode.PushInteger(-1).Emit(kMultiply);
        return {{}, ResultOf(kMultiply, negated, Contents::kPlain)};
    }
    if (mTokens.At("!") || mTokens.At("~")) {
        const SeOSIOpcode opcode = mTokens.Next().text == "!" ? kNot : kBitwiseNot;
        Unary();
        mCode.Emit(opcode);
        return {{}, Contents::kPlain};
    }
    const Value base = Load(Postfix());
    if (!mTokens.Accept("**")) return base;
    // The exponent is a unary expression itself, so "2 ** -1" is accepted and "2 ** 3 ** 2" is 2
    // ** 9 = 512. Binary therefore finds no "**" left to read; that row of the table serves "**=".
    const Contents exponent = Unary().contents;
    mCode.Emit(kPower);
    return {{}, ResultOf(kPower, base.contents, exponent)};
}

bool ExpressionCompiler::NegativeLiteral() {
    // Power binds first: "-2 ** 2" is left to Unary, which negates the 4 and gets -4.
    if (!mTokens.At("-") || mTokens.At("**", 2)) return false;
    const Token& number = mTokens.Peek(1);
    if (number.kind == Token::Kind::kInteger) {
        // Subtracting unsigned bits also covers the lowest integer: 0 - 0x80000000 is again
        // 0x80000000, which the cast makes -2147483648.
        mCode.PushInteger(static_cast<std::int32_t>(0 - number.bits));
    } else if (number.kind == Token::Kind::kFloat) {
        mCode.Emit(kPushConstantf32, {std::bit_cast<std::uint32_t>(-std::bit_cast<float>(number.bits))});
    } else {
        return false;
    }
    // Both tokens were only peeked at, so the minus and the number are passed over here.
    mTokens.Seek(mTokens.Position() + 2);
    return true;
}

ExpressionCompiler::Operand ExpressionCompiler::Postfix() {
    Operand operand = Primary();
    // Each further step loads the place reached so far, and the last one stays unloaded. In
    // "a.b[i] = 1", a and b are loaded and the element is left for Store.
    for (;;) {
        if (mTokens.Accept(".")) {
            operand = Member(Load(operand).type);
        } else if (mTokens.Accept("[")) {
            // The load must come before the index is compiled, since the array has to lie below
            // the index.
            operand = {Kind::kElement, ElementType(Load(operand).type)};
            Expression();
            mTokens.Expect("]");
        } else {
            return operand;
        }
    }
}

ExpressionCompiler::Operand ExpressionCompiler::Member(const TypeName& objectType) {
    if (mTokens.Accept("(")) {
        Expression();
        mTokens.Expect(")");
        // The object and the name now both lie on the stack, where Load, Store and CallNamedMethod
        // expect them.
        return mTokens.At("(") ? CallNamedMethod() : Operand{Kind::kNamedMember};
    }
    const std::string& name = mTokens.ExpectWord();
    if (mTokens.At("(")) return CallMethod(objectType, name);
    return {Kind::kMember, MemberType(objectType, &Class::properties, name), mImage.MemberId(name)};
}

ExpressionCompiler::Operand ExpressionCompiler::Primary() {
    if (const std::optional<Contents> literal = Literal()) return {.contents = *literal};
    if (mTokens.Accept("new")) return New();
    // Loaded at once and returned as a value, so Store refuses an assignment to "this".
    if (mTokens.Accept("this")) return {Kind::kValue, Load(Named("this")).type};
    if (mTokens.Accept("(")) {
        const Value value = Expression();
        mTokens.Expect(")");
        return {.type = value.type, .contents = value.contents};
    }
    if (mTokens.Accept("[")) {
        mCode.Emit(kCreateArray);
        mTokens.List("]", [&] {
            // Appending uses up an array and a value, so each element gets a copy and the original
            // stays as the result.
            mCode.Emit(kDup);
            Expression();
            mCode.Emit(kAppendToArray);
        });
        return {};
    }
    if (mTokens.Peek().kind != Token::Kind::kWord) mTokens.FailExpecting("a value");
    const std::string& name = mTokens.ExpectName();
    if (mTokens.Accept("::")) return CallNative(name, mTokens.ExpectWord(), 0);
    return mTokens.At("(") ? CallByName(name) : Named(name);
}

std::optional<Contents> ExpressionCompiler::Literal() {
    const std::size_t start = mTokens.Position();
    const Token& token = mTokens.Next();
    if (token.kind == Token::Kind::kInteger) {
        mCode.PushInteger(static_cast<std::int32_t>(token.bits));
    } else if (token.kind == Token::Kind::kFloat) {
        mCode.Emit(kPushConstantf32, {token.bits});
    } else if (token.kind == Token::Kind::kColor) {
        mCode.Emit(kPushConstantColor8888, {token.bits});
    } else if (token.kind == Token::Kind::kString) {
        mCode.Emit(kPushConstantString, {mImage.StringId(token.text)});
        // A constant string is not taken for a reference, but it is not plain either: ResultOf
        // must know that "+" may join it.
        return Contents::kUncounted;
    } else if (token.text == "true" || token.text == "false") {
        mCode.PushInteger(token.text == "true");
    } else if (token.text == "nothing") {
        mCode.Emit(kPushNothing);
    } else {
        // The token is put back, so that Primary can read it as a name, a keyword or a bracket.
        mTokens.Seek(start);
        return std::nullopt;
    }
    return Contents::kPlain;
}

ExpressionCompiler::Operand ExpressionCompiler::Named(const std::string& name) {
    const Constant* constant = FindNamed(mProgram.constants, name);
    // Inside a constant only other constants are visible, even where a local has the same name, so
    // its meaning does not depend on the place of use.
    if (!mOpenConstants.empty()) {
        if (!constant) mTokens.Fail("'" + name + "' is not a constant");
        return ConstantValue(*constant);
    }
    if (const Variable* local = FindNamed(mScope.slots, name)) {
        // The position in slots is also the variable's number in the instructions.
        const auto slot = static_cast<std::uint32_t>(local - mScope.slots.data());
        return {Kind::kLocal, local->type, slot, mScope.Assumed(slot)};
    }
    if (const Variable* property = mScope.owner ? FindNamed(mScope.owner->properties, name) : nullptr) {
        const auto index = static_cast<std::uint32_t>(property - mScope.owner->properties.data());
        return {Kind::kOwnProperty, property->type, index};
    }
    // Globals and constants are claimed from one set of names, so it makes no difference which of
    // the two is looked at first.
    if (const Variable* global = FindNamed(mProgram.globals, name)) {
        return {Kind::kGlobal, global->type, mImage.GlobalVariableIndex(name)};
    }
    if (!constant) mTokens.Fail("'" + name + "' is not declared");
    return ConstantValue(*constant);
}

// A constant's expression is compiled wherever it is used.
ExpressionCompiler::Operand ExpressionCompiler::ConstantValue(const Constant& constant) {
    if (constant.enumerator) {
        mCode.PushInteger(*constant.enumerator);
        return {.contents = Contents::kPlain};
    }
    // With "A = B" and "B = A", a use of A opens A, then B, then meets A again and fails here
    // instead of recursing without end.
    if (std::ranges::count(mOpenConstants, &constant) != 0) mTokens.Fail("'" + constant.name + "' depends on itself");
    const std::size_t use = mTokens.Position();
    mOpenConstants.push_back(&constant);
    mTokens.Seek(constant.expression);
    const Contents contents = Expression().contents;
    // The expression must reach its semicolon; otherwise the seek back would silently drop
    // leftover tokens.
    mTokens.Expect(";");
    mTokens.Seek(use);
    mOpenConstants.pop_back();
    return {.contents = contents};
}

}  // namespace tools
