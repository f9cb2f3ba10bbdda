#pragma once

#include <cstdint>
#include <optional>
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

// What a value may be, as far as the code shows it.
enum class Contents {
    kPlain,      // a number, a colour or nothing
    kUncounted,  // one of those or a string of the image: nothing that a release has work for
    kAny,
};

// The names that one function can see besides the program's.
struct Scope {
    const Class* owner = nullptr;  // of a method
    std::vector<Variable> slots;   // the frame: a method's object, the parameters, then the locals now in scope

    // By slot: what every value in it may be, as the code is compiled on; and that, with what the stores compiled so
    // far give. Beyond their ends, what a local holds before its first store.
    std::vector<Contents> assumed{};
    std::vector<Contents> stored{};
    Contents unstored = Contents::kPlain;

    Contents Assumed(std::uint32_t slot) const { return slot < assumed.size() ? assumed[slot] : unstored; }
};

// What the code of an expression pushes.
struct Value {
    TypeName type;
    Contents contents = Contents::kAny;
};

// Compiles expressions, and the assignments and calls that stand as statements.
class ExpressionCompiler {
public:
    ExpressionCompiler(Compilation compilation, Scope& scope);

    // The code pushes one value.
    Value Expression();

    // The code leaves the stack as it found it.
    void AssignmentOrCall();

    // Stores the topmost value in a slot of the frame.
    void StoreLocal(std::uint32_t slot, Contents value);

    static TypeName ElementType(const TypeName& array);

private:
    // What has been read of an expression. A place is not loaded until it is clear that no assignment follows.
    struct Operand {
        enum class Kind {
            kValue,        // on the stack
            kCallResult,   // on the stack, and may be dropped
            kNoResult,     // a built-in that pushes nothing
            kLocal,        // index: the slot in the frame
            kGlobal,       // index: the variable index
            kOwnProperty,  // index: the property's place in the method's class
            kMember,       // index: the member id; the object is on the stack
            kNamedMember,  // the object and the name are on the stack
            kElement,      // the array and the index are on the stack
        };

        Kind kind = Kind::kValue;
        TypeName type{};
        std::uint32_t index = 0;
        Contents contents = Contents::kAny;
    };
    using Kind = Operand::Kind;

    // Places.
    Value Load(const Operand& operand);
    void Store(const Operand& place, Contents value);
    void Modify(const Operand& place, SeOSIOpcode operation, bool byOne);

    // Operators, loosest first.
    Value Binary(int minimumPrecedence);
    void ShortCircuit(bool isAnd, int precedence);
    void TypeTest();
    Value Unary();
    bool NegativeLiteral();
    Operand Postfix();

    // Terms.
    Operand Primary();
    std::optional<Contents> Literal();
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
    Scope& mScope;
    std::vector<const Constant*> mOpenConstants;  // those whose expressions are being read
};

}  // namespace tools
