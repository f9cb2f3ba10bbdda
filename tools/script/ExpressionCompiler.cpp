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

}  // namespace

ExpressionCompiler::ExpressionCompiler(Compilation compilation, const Scope& scope)
    : mTokens(compilation.tokens),
      mImage(compilation.image),
      mCode(compilation.image.Code()),
      mProgram(compilation.program),
      mScope(scope) {}

TypeName ExpressionCompiler::ElementType(const TypeName& array) {
    return array.ends_with("[]") ? array.substr(0, array.size() - 2) : TypeName();
}

void ExpressionCompiler::AssignmentOrCall() {
    const Operand target = Postfix();
    if (mTokens.Accept("=")) {
        Expression();
        return Store(target);
    }
    if (mTokens.Accept("++")) return Modify(target, kAdd, true);
    if (mTokens.Accept("--")) return Modify(target, kSubtract, true);
    for (const BinaryOperator& candidate : kBinaryOperators) {
        if (candidate.hasAssignment && mTokens.Accept(std::string(candidate.spelling) + "=")) {
            return Modify(target, candidate.opcode, false);
        }
    }
    if (target.kind == Kind::kCallResult) {
        mCode.Emit(kPop);
    } else if (target.kind != Kind::kNoResult) {
        mTokens.FailExpecting("an assignment or a call");
    }
}

TypeName ExpressionCompiler::Load(const Operand& operand) {
    switch (operand.kind) {
    case Kind::kValue:
    case Kind::kCallResult: break;
    case Kind::kNoResult: mTokens.Fail("this call has no result");
    case Kind::kVariable: mCode.Emit(kGetVariableValue, {operand.index}); break;
    case Kind::kOwnProperty: mCode.Emit(kGetThisMemberValue, {operand.index}); break;
    case Kind::kMember: mCode.Emit(kGetMemberValue, {operand.index}); break;
    case Kind::kNamedMember: mCode.Emit(kGetMemberValueFromString); break;
    case Kind::kElement: mCode.Emit(kGetArrayValue); break;
    }
    return operand.type;
}

// The value lies on top of whatever locates the place; the member instructions want it underneath.
void ExpressionCompiler::Store(const Operand& place) {
    switch (place.kind) {
    case Kind::kVariable: mCode.Emit(kSetVariableValue, {place.index}); break;
    case Kind::kOwnProperty: mCode.Emit(kSetThisMemberValue, {place.index}); break;
    case Kind::kMember: mCode.Emit(kSwap).Emit(kSetMemberValue, {place.index}); break;
    case Kind::kNamedMember:
        mCode.Emit(kPull, {3}).Emit(kPull, {3}).Emit(kSetMemberValueFromString).Emit(kPopN, {2});
        break;
    case Kind::kElement: mCode.Emit(kSetArrayValue); break;
    default: mTokens.Fail("only a variable, a property or an element can be assigned to");
    }
}

void ExpressionCompiler::Modify(const Operand& place, SeOSIOpcode operation, bool byOne) {
    if (byOne && place.kind == Kind::kVariable) {
        mCode.Emit(operation == kAdd ? kIncrementVariable : kDecrementVariable, {place.index});
        return;
    }
    if (place.kind == Kind::kMember) mCode.Emit(kDup);
    if (place.kind == Kind::kNamedMember || place.kind == Kind::kElement) mCode.Emit(kDupN, {2});
    Load(place);
    if (byOne) {
        mCode.PushInteger(1);
    } else {
        Expression();
    }
    mCode.Emit(operation);
    Store(place);
}

TypeName ExpressionCompiler::Expression() {
    TypeName type = Binary(kLoosest);
    if (!mTokens.Accept("?")) return type;

    const Label otherwise = mCode.NewLabel();
    const Label end = mCode.NewLabel();
    mCode.BranchIfFalse(otherwise);
    const TypeName first = Expression();
    mTokens.Expect(":");
    mCode.Branch(end).Place(otherwise);
    const TypeName second = Expression();
    mCode.Place(end);
    return first.empty() ? second : first;
}

TypeName ExpressionCompiler::Binary(int minimumPrecedence) {
    TypeName type = Unary();
    for (auto found = OperatorAt(mTokens); found && found->precedence >= minimumPrecedence;
         found = OperatorAt(mTokens)) {
        mTokens.Next();
        type.clear();
        if (found->spelling == "is") {
            TypeTest();
        } else if (found->spelling == "&&" || found->spelling == "||") {
            ShortCircuit(found->spelling == "&&", found->precedence);
        } else {
            Binary(found->precedence + 1);
            mCode.Emit(found->opcode);
            if (found->spelling == "!=") mCode.Emit(kNot);
        }
    }
    return type;
}

void ExpressionCompiler::ShortCircuit(bool isAnd, int precedence) {
    const Label decided = mCode.NewLabel();
    const Label end = mCode.NewLabel();
    if (!isAnd) mCode.Emit(kNot);
    mCode.BranchIfFalse(decided);
    Binary(precedence + 1);
    mCode.Emit(kNot).Emit(kNot);  // to 0 or 1
    mCode.Branch(end).Place(decided);
    mCode.PushInteger(isAnd ? 0 : 1).Place(end);
}

void ExpressionCompiler::TypeTest() {
    const std::string& name = mTokens.ExpectWord();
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
    mCode.Emit(kDup).Emit(kIsAnObject).BranchIfFalse(notAnObject);
    mCode.Emit(kGetObjectClassID).PushInteger(wanted->index).Emit(kEqualTo).Branch(end).Place(notAnObject);
    mCode.Emit(kPop).PushInteger(0).Place(end);
}

TypeName ExpressionCompiler::Unary() {
    if (NegativeLiteral()) return {};
    if (mTokens.Accept("-")) {
        Unary();
        mCode.PushInteger(-1).Emit(kMultiply);
    } else if (mTokens.At("!") || mTokens.At("~")) {
        const SeOSIOpcode opcode = mTokens.Next().text == "!" ? kNot : kBitwiseNot;
        Unary();
        mCode.Emit(opcode);
    } else {
        TypeName type = Load(Postfix());
        if (!mTokens.Accept("**")) return type;
        Unary();
        mCode.Emit(kPower);
    }
    return {};
}

bool ExpressionCompiler::NegativeLiteral() {
    if (!mTokens.At("-") || mTokens.At("**", 2)) return false;
    const Token& number = mTokens.Peek(1);
    if (number.kind == Token::Kind::kInteger) {
        mCode.PushInteger(static_cast<std::int32_t>(0 - number.bits));
    } else if (number.kind == Token::Kind::kFloat) {
        mCode.Emit(kPushConstantf32, {std::bit_cast<std::uint32_t>(-std::bit_cast<float>(number.bits))});
    } else {
        return false;
    }
    mTokens.Seek(mTokens.Position() + 2);
    return true;
}

ExpressionCompiler::Operand ExpressionCompiler::Postfix() {
    Operand operand = Primary();
    for (;;) {
        if (mTokens.Accept(".")) {
            operand = Member(Load(operand));
        } else if (mTokens.Accept("[")) {
            operand = {Kind::kElement, ElementType(Load(operand))};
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
        return mTokens.At("(") ? CallNamedMethod() : Operand{Kind::kNamedMember};
    }
    const std::string& name = mTokens.ExpectWord();
    if (mTokens.At("(")) return CallMethod(objectType, name);
    return {Kind::kMember, MemberType(objectType, &Class::properties, name), mImage.MemberId(name)};
}

ExpressionCompiler::Operand ExpressionCompiler::Primary() {
    if (Literal()) return {};
    if (mTokens.Accept("new")) return New();
    if (mTokens.Accept("this")) return {Kind::kValue, Load(Named("this"))};
    if (mTokens.Accept("(")) {
        const TypeName type = Expression();
        mTokens.Expect(")");
        return {Kind::kValue, type};
    }
    if (mTokens.Accept("[")) {
        mCode.Emit(kCreateArray);
        mTokens.List("]", [&] {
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

bool ExpressionCompiler::Literal() {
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
    } else if (token.text == "true" || token.text == "false") {
        mCode.PushInteger(token.text == "true");
    } else if (token.text == "nothing") {
        mCode.Emit(kPushNothing);
    } else {
        mTokens.Seek(start);
        return false;
    }
    return true;
}

ExpressionCompiler::Operand ExpressionCompiler::Named(const std::string& name) {
    const Constant* constant = FindNamed(mProgram.constants, name);
    if (!mOpenConstants.empty()) {
        if (!constant) mTokens.Fail("'" + name + "' is not a constant");
        return ConstantValue(*constant);
    }
    if (const Variable* local = FindNamed(mScope.slots, name)) {
        return {Kind::kVariable, local->type, static_cast<std::uint32_t>(local - mScope.slots.data())};
    }
    if (const Variable* property = mScope.owner ? FindNamed(mScope.owner->properties, name) : nullptr) {
        const auto index = static_cast<std::uint32_t>(property - mScope.owner->properties.data());
        return {Kind::kOwnProperty, property->type, index};
    }
    if (const Variable* global = FindNamed(mProgram.globals, name)) {
        return {Kind::kVariable, global->type, mImage.GlobalVariableIndex(name)};
    }
    if (!constant) mTokens.Fail("'" + name + "' is not declared");
    return ConstantValue(*constant);
}

// A constant's expression is compiled wherever it is used.
ExpressionCompiler::Operand ExpressionCompiler::ConstantValue(const Constant& constant) {
    if (constant.enumerator) {
        mCode.PushInteger(*constant.enumerator);
        return {};
    }
    if (std::ranges::count(mOpenConstants, &constant) != 0) mTokens.Fail("'" + constant.name + "' depends on itself");
    const std::size_t use = mTokens.Position();
    mOpenConstants.push_back(&constant);
    mTokens.Seek(constant.expression);
    Expression();
    mTokens.Expect(";");
    mTokens.Seek(use);
    mOpenConstants.pop_back();
    return {};
}

}  // namespace tools
