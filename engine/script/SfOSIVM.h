#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "engine/script/SfOSIScript.h"
#include "engine/script/SfOSIVariant.h"

// Runs the byte code of one image; ScOSISystem::CreateVM makes one from a file. A native function that a script has
// called may call the same machine again, and may let go of it: it lives until its outermost call returns.
class ScOSIVirtualMachine final : public SxReferenceCountable {
public:
    static constexpr std::size_t kStackSize = 2000;  // values, for all nested calls together

    using ArgumentList = std::array<ScOSIOwnedVariant, kOSIMaxNativeArguments>;

    explicit ScOSIVirtualMachine(ScOSIScript& script) : mScript(&script) {}
    ScOSIVirtualMachine(const ScOSIVirtualMachine&) = delete;
    ScOSIVirtualMachine& operator=(const ScOSIVirtualMachine&) = delete;

    ScOSIScript& GetScript() const { return *mScript; }

    // Runs an entry point. Each argument is boxed by CreateVariant, so the machine takes over the reference of a bare
    // ScOSIVariant. Parameters beyond the arguments are nothing, and so is the result if there is no such entry point.
    template <class... Arguments>
    ScOSIOwnedVariant CallWithReturn(std::string_view name, Arguments&&... arguments) {
        static_assert(sizeof...(Arguments) <= kOSIMaxNativeArguments);
        ArgumentList boxed{ScOSIOwnedVariant(CreateVariant(std::forward<Arguments>(arguments)))...};
        return Enter(name, boxed);
    }

    template <class... Arguments>
    void Call(std::string_view name, Arguments&&... arguments) {
        CallWithReturn(name, std::forward<Arguments>(arguments)...);
    }

    // The same, for arguments that are boxed already. It takes those that the entry point has parameters for.
    ScOSIOwnedVariant Enter(std::string_view name, ArgumentList& arguments);

    // Each reports one line; an error's names the script's current line. Neither stops anything.
    [[gnu::format(printf, 2, 3)]] void Message(const char* format, ...) const;
    [[gnu::format(printf, 2, 3), gnu::cold]] void Error(const char* format, ...) const;

    // The text of a string of either kind; empty for any other value.
    std::string_view TextOf(const ScOSIVariant& value) const;

    // The results of these hold a reference of their own. A conversion that is not defined gives an invalid value.
    [[nodiscard]] ScOSIVariant ConvertVariant(const ScOSIVariant& value, SeOSIType type) const;
    [[nodiscard]] ScOSIVariant ConvertStringIDToDynamicString(const ScOSIVariant& value) const;
    [[nodiscard]] ScOSIVariant ConstructObject(std::uint16_t classIndex) const;

private:
    friend class ScOSIRun;

    ScOSIVariant Run(const ScOSIScript::EntryPoint& entry, std::span<ScOSIOwnedVariant> arguments);

    ScAutoRefPtr<ScOSIScript> mScript;
    std::array<ScOSIVariant, kStackSize> mStack{};
    ScOSIVariant* mFirstFreeSlot = mStack.data();  // where a call from native code begins
};
