// Every native function, called as a careless script would call it, in the middle of a fight.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/particles/SlOSIEmitter.h"
#include "engine/script/SfOSIVM.h"
#include "engine/script/machine/SfOSIBCLNative.h"
#include "game/characters/animation/GfFighterGepetto.h"
#include "game/characters/director/GfCharacterDirector.h"
#include "game/shell/GfGame.h"
#include "tests/game/sample/SampleTest.h"
#include "tests/support/TempFolder.h"

namespace {

using Function = ScOSISystem::RegisteredFunction;
using Arguments = std::vector<ScriptValue>;

// What would end the run or wait for ever by design, and so has no place in a run that goes on.
const std::set<std::string, std::less<>> kLeftOut = {
    "GcGame::ResetToDashBoard",  // switches the console off
};

class RegistryAbuse : public SampleTest {
protected:
    // Some objects of each class, from the fight and from the results of the calls so far.
    void Keep(const ScriptValue& value) {
        if (!value.Variant().IsGameObject()) return;
        auto& kept = mObjects[value.Variant().Type()];
        if (kept.size() < kObjectsPerClass) kept.push_back(value);
    }

    // Objects that scripts are only ever handed: characters and their animation players, what a hit gives, and a
    // particle's record once its call has ended.
    void KeepWhatScriptsAreHanded() {
        for (GcCharacter* character : GcCharacterDirector::sAllCharacters) {
            Keep(ScriptValue(character));
            Keep(ScriptValue(character->mGepetto));
        }
        for (const GameEvent& event : TakeEvents()) {
            for (const ScriptValue& value : event.values) Keep(value);
        }
        const auto emitters = mObjects.find(theOSIType<ScSLOSIEmitter>);
        if (emitters != mObjects.end() && !mObjects.contains(theOSIType<ScSLOSIParticleContainer>)) {
            const auto record = SrNew<ScSLOSIParticleContainer>(*emitters->second.front().As<ScSLOSIEmitter>());
            record->Detach();
            Keep(ScriptValue(record.Get()));
        }
    }

    // Every call that is made of one function: with nothing, with wrong types and with extreme numbers, on an object of
    // its class where there is one, and with none.
    void Abuse(const Function& function) {
        Call(function, {});
        Call(function, Arguments(function.maxArguments));
        Call(function, Arguments(kOSIMaxNativeArguments + 1));  // more than any function takes
        for (const ScriptValue& wrong : WrongValues()) Call(function, Replaced(function, wrong, IsOtherThan));
        for (const ScriptValue& extreme : ExtremeNumbers()) Call(function, Replaced(function, extreme, IsNumber));
        Arguments fitting = Fitting(function);
        Call(function, fitting);
        if (!fitting.empty() && function.ArgumentType(0) >= OSI_TYPE_FIRST_GAME_OBJECT) {
            fitting[0] = ScriptValue();
            Call(function, fitting);
        }
    }

private:
    static constexpr std::size_t kObjectsPerClass = 3;

    void Call(const Function& function, const Arguments& arguments) {
        std::vector<ScOSIVariant> slots;
        for (const ScriptValue& argument : arguments) slots.push_back(argument.Variant().Duplicate());
        const ScOSIOwnedVariant result(SrOSICallNative(*GcGame::sVM, function, slots));
        for (const ScOSIVariant& slot : slots) slot.Dispose();
        Keep(ScriptValue::Borrow(*result));
    }

    static bool IsNumber(SeOSIType code, const ScriptValue&) {
        return code == OSI_TYPE_INTEGER || code == OSI_TYPE_FLOAT || code == OSI_TYPE_VARIANT_REF;
    }
    static bool IsOtherThan(SeOSIType code, const ScriptValue& value) { return code != value.Variant().Type(); }

    // Fitting arguments, except that `value` takes each position that `where` picks.
    Arguments Replaced(const Function& function, const ScriptValue& value,
                       bool (*where)(SeOSIType, const ScriptValue&)) {
        Arguments arguments = Fitting(function);
        for (std::size_t position = 0; position < arguments.size(); ++position) {
            if (where(function.ArgumentType(position), value)) arguments[position] = value;
        }
        return arguments;
    }

    Arguments Fitting(const Function& function) {
        Arguments arguments;
        for (std::size_t position = 0; position < function.maxArguments; ++position) {
            arguments.push_back(FittingValue(function.ArgumentType(position)));
        }
        return arguments;
    }

    ScriptValue FittingValue(SeOSIType code) {
        switch (code) {
        case OSI_TYPE_INTEGER: return 1;
        case OSI_TYPE_FLOAT: return 0.5f;
        case OSI_TYPE_COLOR8888: return StRGBABytes{255, 128, 0, 255};
        case OSI_TYPE_STRING_ID:
        case OSI_TYPE_DYNAMIC_STRING: return ScriptValue(std::string_view("abuse"));
        default: break;
        }
        const auto kept = mObjects.find(code);
        if (kept == mObjects.end() || kept->second.empty()) return {};
        return kept->second[mTurn++ % kept->second.size()];
    }

    std::vector<ScriptValue> WrongValues() {
        std::vector<ScriptValue> values = {7, 2.5f, ScriptValue(std::string_view("wrong")),
                                           ScriptValue::Array({1, ScriptValue()})};
        for (const auto& [code, objects] : mObjects) {
            if (!objects.empty()) values.push_back(objects.front());
        }
        return values;
    }

    static std::vector<ScriptValue> ExtremeNumbers() {
        using Limits = std::numeric_limits<std::int32_t>;
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        return {0,     -1,        Limits::max(), Limits::min(), 0.0f, -1.0f, static_cast<float>(Limits::max()),
                1e30f, kInfinity, -kInfinity,    std::nanf("")};
    }

    // Names of files and things on the sample disc, from its scripts, and one that names nothing.
    static std::vector<std::string> NamesInTheScripts() {
        std::vector<std::string> names = {"abuse"};
        const std::regex quoted(R"x("([^" ]{1,40})")x");
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SAMPLE_SCRIPTS)) {
            if (!entry.is_regular_file()) continue;
            const std::vector<std::uint8_t> bytes = ReadHostFile(entry.path());
            const std::string text(bytes.begin(), bytes.end());
            for (auto match = std::sregex_iterator(text.begin(), text.end(), quoted); match != std::sregex_iterator();
                 ++match) {
                names.push_back((*match)[1]);
            }
        }
        std::ranges::sort(names);
        names.erase(std::ranges::unique(names).begin(), names.end());
        return names;
    }

    const std::vector<std::string> kTexts = NamesInTheScripts();
    std::map<SeOSIType, std::vector<ScriptValue>> mObjects;
    std::size_t mTurn = 0;
};

TEST_F(RegistryAbuse, EveryFunctionTakesBadArgumentsAndTheGameGoesOn) {
    GetToTheTitle();
    GetToTheFight();
    KeepWhatScriptsAreHanded();
    std::size_t leftOut = 0;
    // Twice, so that each function meets objects that only later functions make.
    for (int round = 0; round < 2; ++round) {
        for (const Function& function : ScOSISystem::Get().Functions()) {
            if (kLeftOut.contains(std::string(function.className) + "::" + std::string(function.name))) {
                ++leftOut;
                continue;
            }
            Abuse(function);
            RunFrames();
            KeepWhatScriptsAreHanded();
            TakeScriptErrors();
        }
    }
    RunFrames(kFramesPerSecond);
    EXPECT_EQ(leftOut, 2 * kLeftOut.size()) << "a function that is left out is no longer registered";
}

}  // namespace
