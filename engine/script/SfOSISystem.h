#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/memory/SfAllocator.h"
#include "engine/script/SfOSIOpcodes.h"
#include "engine/script/SfOSIVariant.h"

class ScOSIVirtualMachine;
struct StOSINativeCall;

// The hash of a name, without regard to letter case.
using ScOSIToken = std::uint32_t;

struct ScOSIDualToken {
    ScOSIToken member = 0;
    ScOSIToken owner = 0;  // the class

    auto operator<=>(const ScOSIDualToken&) const = default;
};

// The registry through which native code and scripts meet: native classes with their functions and properties, and the
// globals that all images share. Classes enter it through ScOSIClass.
class ScOSISystem {
public:
    using Binding = ScOSIVariant (*)(const StOSINativeCall& call);
    using PropertySlot = ScOSIVariant& (*)(const ScOSIVariant& object, std::size_t index);

    struct RegisteredFunction {
        ScHeapString className;
        ScHeapString name;
        Binding binding = nullptr;
        std::uint8_t maxArguments = 0;
        std::uint8_t minArguments = 0;

        // Where each code is kept, since a class may be named here before it has its tag. Null for an unused position.
        std::array<const SeOSIType*, kOSIMaxNativeArguments> argumentTypes{};

        SeOSIType ArgumentType(std::size_t position) const {
            return argumentTypes[position] ? *argumentTypes[position] : OSI_TYPE_NOTHING;
        }
    };

    // A property is a variant that its object owns.
    struct RegisteredVariable {
        PropertySlot slot = nullptr;
        std::size_t index = 0;

        ScOSIVariant& Of(const ScOSIVariant& object) const { return slot(object, index); }
    };

    // The source position that the running script last announced.
    struct SourceLine {
        std::uint32_t line;
        std::uint32_t file;
    };
    static inline SourceLine sCurrentLine{}, sCurrentLineAlt1{}, sCurrentLineAlt2{};

    static ScOSISystem& Get();

    // A machine with an image of its own. Null, with one line of report, for a file that is missing or damaged.
    static ScAutoRefPtr<ScOSIVirtualMachine> CreateVM(std::string_view path);

    static ScOSIToken GetToken(std::string_view name);

    // The four-character code that the text spells, or 0xFFFFFFFF for a text of any other length.
    static ScIdentifier ConvertStringToID(std::string_view text);

    // -1, 0 or 1. Letters compare as upper case, and bytes as signed.
    static int InsensitiveComparison(std::string_view a, std::string_view b);

    // Hands out the next tag, whether or not the name has one already.
    SeOSIType RegisterType(std::string_view className);
    std::string_view GetTypeString(SeOSIType type) const;
    ScOSIToken GetTypeToken(SeOSIType type) const;

    // The first registration of a name holds.
    void RegisterFunction(RegisteredFunction function);
    void RegisterVariable(std::string_view className, std::string_view name, RegisteredVariable variable);

    // Null when there is none.
    const RegisteredFunction* FindFunction(ScOSIDualToken key) const;
    const RegisteredVariable* FindVariable(ScOSIDualToken key) const;

    // In the order of registration. A function's place here is its handle in a rewritten call.
    std::span<const RegisteredFunction> Functions() const { return mFunctions; }
    std::size_t VariableCount() const { return mVariables.size(); }
    std::size_t TypeCount() const { return mTypes.size(); }

    // A global is nothing until it is set, and keeps its address for good.
    ScOSIToken AddGlobal(std::string_view name);
    ScOSIVariant* GetGlobalVariable(ScOSIToken token) { return &mGlobals[token]; }

private:
    struct Type {
        ScHeapString name;
        ScOSIToken token = 0;
    };

    const Type* FindType(SeOSIType type) const;

    ScHeapVector<Type> mTypes;
    ScHeapVector<RegisteredFunction> mFunctions;
    ScHeapMap<ScOSIDualToken, std::size_t> mFunctionIndex;
    ScHeapMap<ScOSIDualToken, RegisteredVariable> mVariables;
    ScHeapMap<ScOSIToken, ScOSIVariant> mGlobals;
};

// What a binding is handed. The arguments are the machine's own stack slots, and stay the machine's. Each has been
// converted to its code, or is invalid where that failed; there may be fewer or more than the function takes.
struct StOSINativeCall {
    ScOSIVirtualMachine& machine;
    const ScOSISystem::RegisteredFunction& function;
    std::span<const ScOSIVariant> arguments;
};

// Reports one line that names the script's current line.
void SrOSIError(std::string_view text);
