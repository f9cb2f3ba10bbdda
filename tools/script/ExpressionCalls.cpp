/*
 * Compiles calls to script functions, methods, native functions, built-in instructions and
 * constructors. Arguments go from left to right straight onto the stack, above the object if there
 * is one, and the instruction that makes a script or native call is told how many values it gets,
 * the object included. CallByName handles a bare name and falls back to CallBuiltIn, while
 * CallMethod turns to CallNative when the declared type is not a script class. The kind of the
 * returned operand tells AssignmentOrCall whether a result must be popped.
 */
#include <algorithm>

#include "tools/script/ExpressionCompiler.h"
#include "tools/script/ScriptImageWriter.h"
#include "tools/script/TokenStream.h"

namespace tools {
namespace {

using enum SeOSIOpcode;

constexpr std::string_view kConstructorName = "Init";

// An instruction that is written as a call.
struct BuiltIn {
    std::string_view name;
    SeOSIOpcode opcode = kNop;
    std::size_t argumentCount = 1;
    bool hasResult = true;
};

constexpr BuiltIn kBuiltIns[] = {
    {"len", kElementsInArray},
    {"append", kAppendToArray, 2, false},
    {"insert", kInsertIntoArray, 3, false},
    {"remove", kRemoveFromArray, 2, false},
    {"int", kConvertToInteger},
    {"float", kConvertToFloat},
    {"string", kConvertToString},
    {"classId", kGetObjectClassID},
    {"red", kGetRedValue},
    {"green", kGetGreenValue},
    {"blue", kGetBlueValue},
    {"alpha", kGetAlphaValue},
    {"withRed", kSetRedValue, 2},
    {"withGreen", kSetGreenValue, 2},
    {"withBlue", kSetBlueValue, 2},
    {"withAlpha", kSetAlphaValue, 2},
};

}  // namespace

std::uint32_t ExpressionCompiler::Arguments() {
    mTokens.Expect("(");
    return mTokens.List(")", [&] { Expression(); });
}

// The arguments are compiled before their number is compared, so a mismatch is reported only after
// the closing parenthesis.
void ExpressionCompiler::Arguments(std::string_view callee, std::size_t count) {
    const std::uint32_t given = Arguments();
    if (given == count) return;
    mTokens.Fail("'" + std::string(callee) + "' takes " + std::to_string(count) +
                 (count == 1 ? " argument, not " : " arguments, not ") + std::to_string(given));
}

ExpressionCompiler::Operand ExpressionCompiler::CallByName(const std::string& name) {
    // A method of the surrounding class hides a function of the same name, and either of them
    // hides a built-in.
    const Function* method = mScope.owner ? FindNamed(mScope.owner->methods, name) : nullptr;
    const Function* callee = method ? method : FindNamed(mProgram.functions, name);
    if (!callee) return CallBuiltIn(name);
    // Built-ins have already returned above, so a constant may use "len" or "rgba" but no script
    // function.
    if (!mOpenConstants.empty()) mTokens.Fail("a constant cannot call '" + name + "'");

    const auto count = static_cast<std::uint32_t>(callee->parameters.size());
    if (method) {
        // The object goes under the arguments and counts as one of them: a method with 2
        // parameters jumps with 3.
        Load(Named("this"));
        Arguments(name, count);
        mCode.Emit(kGetThisMemberFunction, {mImage.MemberId(name)}).Emit(kJumpAbsolute, {count + 1});
    } else {
        Arguments(name, count);
        mCode.Call(callee->code, count);
    }
    return {Kind::kCallResult, callee->type};
}

ExpressionCompiler::Operand ExpressionCompiler::CallBuiltIn(const std::string& name) {
    if (name == "rgba") return ColorFromChannels();
    const BuiltIn* builtIn = std::ranges::find(kBuiltIns, name, &BuiltIn::name);
    if (builtIn == std::end(kBuiltIns)) mTokens.Fail("there is no function '" + name + "'");
    Arguments(name, builtIn->argumentCount);
    mCode.Emit(builtIn->opcode);
    // With kNoResult, Load refuses the call as a value and AssignmentOrCall pops nothing. With
    // kValue, the call cannot stand alone as a statement.
    return {builtIn->hasResult ? Kind::kValue : Kind::kNoResult};
}

ExpressionCompiler::Operand ExpressionCompiler::ColorFromChannels() {
    // Starts from the colour 0 and replaces one channel after each expression. The separators
    // expected below enforce exactly four arguments, so no count is checked.
    mCode.Emit(kPushConstantColor8888, {0});
    mTokens.Expect("(");
    for (SeOSIOpcode setChannel : {kSetRedValue, kSetGreenValue, kSetBlueValue, kSetAlphaValue}) {
        Expression();
        mCode.Emit(setChannel);
        mTokens.Expect(setChannel == kSetAlphaValue ? ")" : ",");
    }
    return {};
}

ExpressionCompiler::Operand ExpressionCompiler::CallNative(const std::string& className, const std::string& name,
                                                           std::uint32_t objectCount) {
    // An object that is already on the stack uses up one of the 10, which leaves 9 arguments for a
    // native method.
    const std::uint32_t count = objectCount + Arguments();
    if (count > kOSIMaxNativeArguments) mTokens.Fail("a native function takes at most 10 arguments");
    mCode.Emit(kCallGameFunction, {mImage.StringId(className), mImage.StringId(name), count});
    return {Kind::kCallResult};
}

ExpressionCompiler::Operand ExpressionCompiler::CallMethod(const TypeName& objectType, const std::string& name) {
    if (objectType.ends_with("[]")) mTokens.Fail("an array has no methods");
    // A declared type that is no script class is taken for a native one. An empty type means a
    // script object, whose method is looked up by its member id.
    if (!objectType.empty() && !FindNamed(mProgram.classes, objectType)) return CallNative(objectType, name, 1);

    const auto hasMethod = [&](const Class& candidate) { return FindNamed(candidate.methods, name) != nullptr; };
    if (std::ranges::none_of(mProgram.classes, hasMethod)) {
        mTokens.Fail("no class has a method '" + name + "'; if the object is native, declare its class");
    }
    const std::uint32_t count = 1 + Arguments();
    // kPull copies the value that lies so many places from the top, counted from 1. With 2
    // arguments the stack is object, a, b, so kPull 3 brings up the object for the lookup.
    mCode.Emit(kPull, {count}).Emit(kGetMemberFunction, {mImage.MemberId(name)}).Emit(kJumpAbsolute, {count});
    return {Kind::kCallResult, MemberType(objectType, &Class::methods, name)};
}

// The name waits below the object until the call returns.
ExpressionCompiler::Operand ExpressionCompiler::CallNamedMethod() {
    mCode.Emit(kSwap);
    const std::uint32_t count = 1 + Arguments();
    // With 1 argument the stack is name, object, a. kPull 2 copies the object, which moves the
    // name to fourth place, hence count + 2 = 4. After the call the result lies on the name, so
    // the swap and pop remove the name.
    mCode.Emit(kPull, {count}).Emit(kPull, {count + 2}).Emit(kGetMemberFunctionFromString).Emit(kJumpAbsolute, {count});
    mCode.Emit(kSwap).Emit(kPop);
    return {Kind::kCallResult};
}

ExpressionCompiler::Operand ExpressionCompiler::New() {
    const std::string& name = mTokens.ExpectName();
    const Class* made = FindNamed(mProgram.classes, name);
    if (!made) mTokens.Fail("there is no class '" + name + "'");

    mCode.Emit(kCreateObject, {made->index});
    if (const Function* constructor = FindNamed(made->methods, kConstructorName)) {
        const auto count = static_cast<std::uint32_t>(constructor->parameters.size());
        // The constructor takes the copy as its object, and its own result is popped, which leaves
        // the new object on the stack.
        mCode.Emit(kDup);
        Arguments(name, count);
        mCode.Call(constructor->code, count + 1).Emit(kPop);
    } else {
        Arguments(name, 0);
    }
    return {Kind::kCallResult, name};
}

}  // namespace tools
