/*
 * Registers native functions and fields with the script system, then runs short scripts that use
 * them. An outcome is compared as one text: the returned value, followed by each reported message
 * after a bar. The fixture registers the Lamp and Native classes before each of its tests, and the
 * scripts reach them by class and member name. Further tests count memory allocations, call a
 * function through a name held in a value, and check how names are hashed and compared.
 */
#include <optional>

#include "engine/foundation/containers/SfString.h"
#include "engine/script/SfOSIClass.h"
#include "tests/engine/script/Outcome.h"
#include "tools/script/ScriptImageWriter.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime calls the first function on each allocation and the second on each
// release, which lets a test count blocks.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));
#endif

namespace {

struct Lamp : SxReferenceCountable {
    static ScAutoRefPtr<Lamp> Create() { return SrNew<Lamp>(); }
    void MoveTo(const ScVector& place) { position = place; }
    bool HasSpare(const Lamp* spare) const { return spare != nullptr; }

    ScVector position{0, 0, 0};
    StRGBABytes color{};
    std::array<ScOSIOwnedVariant, 2> variables;
};

ScNameString Label(std::int32_t number, std::string_view text) { return SrFormat("%d:%s", number, text.data()); }
// An absent factor counts as 10, and the offset keeps just eight bits: Scale(2, nothing, 257) is 2
// * 10 + 1 = 21.
float Scale(float value, std::optional<float> factor, std::uint8_t offset) {
    return value * factor.value_or(10) + offset;
}
ScOSIVariant Echo(const ScOSIVariant& value) { return value.Duplicate(); }

// This type is not registered as a script class, yet a function that takes a pointer to it can be.
struct Unregistered : SxReferenceCountable {};
bool IsPresent(const Unregistered* object) { return object != nullptr; }

class ScriptBindings : public testing::Test {
    void SetUp() override {
        // The number after a name says how many trailing parameters may be left out without a
        // report. The two elements of the array become mVar0 and mVar1.
        ScOSIClass<Lamp>("Lamp")
            .Function<&Lamp::Create>("Create")
            .Function<&Lamp::MoveTo>("MoveTo")
            .Function<&Lamp::HasSpare>("HasSpare", 1)
            .Components<&Lamp::position>("GetX", "GetY", "GetZ")
            .Getter<&Lamp::color>("GetColor")
            .Setter<&Lamp::color>("SetColor")
            .Properties<&Lamp::variables>("mVar");
        // Label is registered twice on purpose: the first function keeps the name, as the "2:5"
        // result below shows.
        ScOSIClass<>("Native")
            .Function<&Label>("Label")
            .Function<&Scale>("Scale", 2)
            .Function<&Echo>("Echo")
            .Function<&IsPresent>("IsPresent")
            .Function<&Echo>("Label");
    }
};

// Must match the engine's message letter for letter, including its spelling.
const std::string kNoConversion = " | Requested variant conversion unimplimented.  Recompile to debug for types";

// Arguments are converted to the native parameter types: 2.7 becomes the integer 2, 5 becomes
// text, and hexadecimal text gives 8 * 0.5 = 4. Function and class names ignore case. Class
// numbers of native objects start at 0x10000, above those of script classes.
TEST_F(ScriptBindings, ConvertArgumentsAndBoxResults) {
    ExpectOutcomes({
        {"return NATIVE::label(2.7, 5);", "'2:5'"},
        {"return Native::Scale(\"0x1p3\", \"0x.8\");", "4f"},
        {"return [Native::Scale(2), Native::Scale(\"2\", 3), Native::Scale(2, nothing, 257)];", "[20f, 6f, 21f]"},
        {"return Native::Echo([1.5, \"a\"]);", "[1.5f, 'a']"},
        {"var l: Lamp = Lamp::Create(); l.MoveTo(1, 2.5, 3); l.SetColor(#01020304);"
         "return [l.GetX(), l.GetY(), l.GetZ(), l.GetColor(), l.HasSpare(l), l.HasSpare()];",
         "[1f, 2.5f, 3f, #01020304, 1, 0]"},
        {"var l = Lamp::Create(); return [l is native, l == l, l == Lamp::Create(), classId(l) - 0x10000];",
         "[1, 1, 0, " + std::to_string(theOSIType<Lamp>) + "]"},
    });
}

// What happens after a report depends on the parameter. Surplus arguments are dropped and missing
// ones filled in, and the call goes ahead; a missing text or a missing object to call on prevents
// it, giving nothing; a plain object pointer may be null, so HasSpare still answers 0.
TEST_F(ScriptBindings, ReportFaultyCalls) {
    ExpectOutcomes({
        {"return Native::Unknown([]);", "nothing | Call to unregistered Game Function"},
        {"return Native::Scale();", "0f | Too few parameters passed to game function"},
        {"return Native::Echo(1, []);", "1 | Too many parameters passed to game function" + kNoConversion},
        {"return Native::Label(1, nothing);", "nothing | Missing object or text in call to Native::Label"},
        {"return Lamp::GetX(nothing);", "nothing" + kNoConversion + " | Missing object or text in call to Lamp::GetX"},
        {"return Lamp::HasSpare(Lamp::Create(), nothing);", "0" + kNoConversion},
        {"return Native::IsPresent(string([]) + 8);", "0 | Invalid operand to operator '+' (lhs) (type:00)"},
    });
}

// Property names can be computed at run time and ignore case. Assigning again replaces the old
// array, an unassigned property reads as nothing, and mVar2 lies past the two registered elements.
TEST_F(ScriptBindings, PropertiesOwnTheirValues) {
    ExpectOutcomes({
        {"var l = Lamp::Create(); l.mVar0 = [1]; l.mVar0 = [2]; l.(\"MVAR1\") = l.mVar0; return l.(\"mvar1\");", "[2]"},
        {"var l = Lamp::Create(); l.mVar2 = []; return l.mVar1;", "nothing | Reference to unregistered Game Variable"},
    });
}

TEST_F(ScriptBindings, ACallIsLookedUpAndCountedOnlyOnce) {
    // Both runs must use the same machine: the argument count is checked when a call site first
    // runs, so the second run gives the same values without the message.
    const auto machine = MachineFromScript("entry Main() { return [Native::Scale(), Native::Scale(1)]; }");
    EXPECT_EQ(Outcome(*machine, "Main"), "[0f, 10f] | Too few parameters passed to game function");
    EXPECT_EQ(Outcome(*machine, "Main"), "[0f, 10f]");
}

#ifdef __SANITIZE_ADDRESS__  // where every block comes from the host, and can be counted
TEST_F(ScriptBindings, CallsWithNumbersAllocateNothing) {
    const auto machine = MachineFromScript(R"(
        function Twice(n) { return Native::Scale(n, 2); }
        entry Numbers(n) { return Twice(n) + Twice(1.5); }
        entry Array() { return []; })");
    // Counting by thread keeps allocations of other threads out. The hooks go in after the machine
    // is built, but before the first call, so looking up the function is counted too.
    static thread_local int sAllocations = 0;
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, std::size_t) { ++sAllocations; },
                                              [](const volatile void*) {});
    // Twice(4) gives 8 and Twice(1.5) gives 3, together 11.
    const float result = machine->CallWithReturn("Numbers", 4)->AsFloat();
    EXPECT_EQ(sAllocations, 0);
    EXPECT_EQ(result, 11);
    // An array does need memory, which proves that the hooks were counting and the zero above
    // means something.
    machine->Call("Array");
    EXPECT_GT(sAllocations, 0);
}
#endif

TEST_F(ScriptBindings, AFunctionCanBeNamedByAValue) {
    tools::ScriptImageWriter image;
    // The entry takes two parameters, the argument and then the function name. They already lie on
    // the stack in the order the call instruction expects, so the code pushes nothing itself.
    image.AddEntryPoint("Main", image.Code().Here(), 2);
    image.Code()
        .Emit(SeOSIOpcode::kCallGameFunctionFromString, {image.StringId("Native"), 1})
        .Emit(SeOSIOpcode::kReturn);
    const auto machine = MachineFromImage(image.Write());
    EXPECT_EQ(Outcome(*machine, "Main", 3, "scale"), "30f");
    EXPECT_EQ(Outcome(*machine, "Main", 3, "Echo"), "3");
    EXPECT_EQ(
        Outcome(*machine, "Main", 3, 4),
        "nothing | Invalid member type for function call (must be a string) | Call to unregistered Game Function");
}

TEST(ScriptRegistry, TreatsNamesWithoutRegardToCase) {
    // Letters are raised to upper case before hashing, and each step multiplies by 131. A byte
    // above 127 counts as negative, so 0xFF is -1 and fills all 32 bits.
    EXPECT_EQ(ScOSISystem::GetToken("aB"), 65u * 131 + 66);
    EXPECT_EQ(ScOSISystem::GetToken("\xFF"), 0xFFFFFFFF);
    EXPECT_EQ(ScOSISystem::InsensitiveComparison("abc", "ABC"), 0);
    // A text that is the beginning of another sorts before it.
    EXPECT_EQ(ScOSISystem::InsensitiveComparison("ab", "abc"), -1);
    EXPECT_EQ(ScOSISystem::InsensitiveComparison("b", "A"), 1);
}

}  // namespace
