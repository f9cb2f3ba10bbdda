#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/script/Declarations.h"

namespace tools {

// What every stage of code generation works on.
struct Compilation {
    TokenStream& tokens;
    ScriptImageWriter& image;
    const Program& program;
};

// The names that one function can see besides the program's.
struct Scope {
    const Class* owner = nullptr;  // of a method
    std::vector<Variable> slots;   // the frame: a method's object, the parameters, then the locals now in scope
};

// Compiles expressions, and the assignments and calls that stand as statements.
class ExpressionCompiler {
public:
    ExpressionCompiler(Compilation compilation, const Scope& scope);

    // The code pushes one value.
    TypeName Expression();

    // The code leaves the stack as it found it.
    void AssignmentOrCall();

    static TypeName ElementType(const TypeName& array);

private:
    // What has been read of an expression. A place is not loaded until it is clear that no assignment follows.
    struct Operand {
        enum class Kind {
            kValue,        // on the stack
            kCallResult,   // on the stack, and may be dropped
            kNoResult,     // a built-in that pushes nothing
            kVariable,     // index: the variable index
            kOwnProperty,  // index: the property's place in the method's class
            kMember,       // index: the member id; the object is on the stack
            kNamedMember,  // the object and the name are on the stack
            kElement,      // the array and the index are on the stack
        };

        Kind kind = Kind::kValue;
        TypeName type{};
        std::uint32_t index = 0;
    };
    using Kind = Operand::Kind;

    // Places.
    TypeName Load(const Operand& operand);
    void Store(const Operand& place);
    void Modify(const Operand& place, SeOSIOpcode operation, bool byOne);

    // Operators, loosest first.
    TypeName Binary(int minimumPrecedence);
    void ShortCircuit(bool isAnd, int precedence);
    void TypeTest();
    TypeName Unary();
    bool NegativeLiteral();
    Operand Postfix();

    // Terms.
    Operand Primary();
    bool Literal();
    Operand Named(const std::string& name);
    Operand ConstantValue(const Constant& constant);
    Operand Member(const TypeName& objectType);

    // Calls (ExpressionCalls.cpp). Each starts before the argument list, with the object, if any, already pushed.
    std::uint32_t Arguments();
    void Arguments(std::string_view callee, std::size_t count);
    Operand CallByName(const std::string& name);
    Operand CallBuiltIn(const std::string& name);
    Operand CallNative(const std::string& className, const std::string& name, std::uint32_t objectCount);
    Operand CallMethod(const TypeName& objectType, const std::string& name);
    Operand CallNamedMethod();
    Operand ColorFromChannels();
    Operand New();

    // The declared type of a property or of a method's result. If the object's class is not known, every class with
    // such a member must agree.
    template <typename Declaration>
    TypeName MemberType(const TypeName& objectType, std::vector<Declaration> Class::*members,
                        const std::string& name) const {
        const bool classIsKnown = FindNamed(mProgram.classes, objectType) != nullptr;
        const Declaration* first = nullptr;
        for (const Class& candidate : mProgram.classes) {
            const Declaration* member = FindNamed(candidate.*members, name);
            if (!member || (classIsKnown && candidate.name != objectType)) continue;
            if (first && first->type != member->type) return {};
            first = member;
        }
        return first ? first->type : TypeName();
    }

    TokenStream& mTokens;
    ScriptImageWriter& mImage;
    Assembler& mCode;
    const Program& mProgram;
    const Scope& mScope;
    std::vector<const Constant*> mOpenConstants;  // those whose expressions are being read
};

}  // namespace tools
