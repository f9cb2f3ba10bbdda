/*
 * Runs small scripts and hand-built byte code on the virtual machine and checks the results
 * together with the errors reported on the way. A test compiles or writes an image, makes a
 * machine from it and calls an entry point by name, often through Outcome, which joins result and
 * report into one text. Two native classes are registered first: Probe, whose live objects are
 * counted, and Host, whose functions enter or drop the machine from inside a call. The count must
 * be back at zero after each test, so objects lost by a failed call show up too.
 */
#include <gmock/gmock.h>

#include "engine/foundation/core/SfMessage.h"
#include "engine/script/SfOSIClass.h"
#include "engine/script/SfOSIStringTable.h"
#include "tests/engine/script/Outcome.h"
#include "tests/support/Damage.h"
#include "tests/support/Probe.h"
#include "tests/support/TestDisc.h"
#include "tools/script/ScriptCompiler.h"
#include "tools/script/ScriptImageWriter.h"

namespace {

using testing::HasSubstr;

// Holds the only pointer to a machine that its own script is going to drop.
ScAutoRefPtr<ScOSIVirtualMachine> gMachine;

// Enters the machine again while the script's call to this function is still open, and hands the
// inner result back to that script.
ScOSIOwnedVariant CallBack(ScOSIVirtualMachine& machine, std::string_view entry, int value) {
    return machine.CallWithReturn(entry, value);
}
void DropMachine() { gMachine = nullptr; }

class ScriptMachine : public testing::Test {
    void SetUp() override {
        Probe::Register();
        ScOSIClass<>("Host").Function<&CallBack>("CallBack").Function<&DropMachine>("DropMachine");
    }
    // The machines in a test's body are gone by now, so a probe still counted here was never
    // released.
    void TearDown() override { EXPECT_EQ(Probe::sLive, 0); }
};

// Builds a search tree: 4 is the root, 1 and 5 hang below it, then 9 goes right of 5 and 2 right
// of 1. Text walks it in order and writes a dot for each of the six missing children.
TEST_F(ScriptMachine, RunsAProgramAndLeavesNoObject) {
    const auto machine = MachineFromScript(R"(
        class Node {
            var value, left, right, probe;
            function Init(value) { this.value = value; probe = Probe::Create(); }
            function Insert(v) {
                if (v < value) left = Grown(left, v); else right = Grown(right, v);
                return this;
            }
            function Text() { return TextOf(left) + string(value) + TextOf(right); }
        }
        function Grown(node, v) { return node == nothing ? new Node(v) : node.Insert(v); }
        function TextOf(node) { return node == nothing ? "." : node.Text(); }
        entry Main() {
            var root;
            for (var v in [4, 1, 5, 9, 2]) root = Grown(root, v);
            return root.Text();
        })");
    EXPECT_EQ(Outcome(*machine, "Main"), "'.1.2.4.5.9.'");
    // The machine's own reference is the one left; anything from the run that still held the
    // script would raise the count.
    EXPECT_EQ(machine->GetScript().GetReferenceCount(), 1);
}

// An entry point is found when its whole name begins the requested one, in either case of letters:
// Pro answers to PROCESS, but not to Pr. Missing arguments arrive as nothing and surplus ones are
// dropped. The probes show that a dropped argument, or one of a failed call, is still released.
TEST_F(ScriptMachine, FindsEntryPointsByPrefixAndFitsTheirArguments) {
    const auto machine = MachineFromScript("entry Pro(a, b, c) { return [a, b, c]; }");
    EXPECT_EQ(Outcome(*machine, "PROCESS", 1.5f, "text"), "[1.5f, 'text', nothing]");
    EXPECT_EQ(Outcome(*machine, "Pro", 1, 2, 3, Probe::Create()), "[1, 2, 3]");
    EXPECT_EQ(Outcome(*machine, "Pr", Probe::Create()), "nothing | Unable to locate function Pr in scripts");
}

// Names are compared over their full length. Were they cut at the zero byte, the first entry point
// would read as Set, which begins SETUP, and the call would return 1.
TEST_F(ScriptMachine, ComparesEveryCharacterOfAnEntryPointsName) {
    using namespace std::string_view_literals;
    tools::ScriptImageWriter image;
    for (const auto& [name, result] : {std::pair("Set\0up"sv, 1), {"Setup"sv, 2}}) {
        // The entry point takes the current code position, so it must be added before its
        // instructions are emitted.
        image.AddEntryPoint(name, image.Code().Here(), 0);
        image.Code().Emit(SeOSIOpcode::kPushConstanti8, {result}).Emit(SeOSIOpcode::kReturn);
    }
    const auto machine = MachineFromImage(image.Write());
    EXPECT_EQ(Outcome(*machine, "SETUP"), "2");
    EXPECT_EQ(Outcome(*machine, "Set"), "nothing | Unable to locate function Set in scripts");
}

// Both entry points ask for 11 arguments. The call is reported but still runs with the ten it can
// pass: index 9 reads the tenth value, while index 10 lies past the last and yields nothing with a
// second report.
TEST_F(ScriptMachine, PassesAtMostTenArguments) {
    tools::ScriptImageWriter image;
    for (const std::uint16_t index : {9, 10}) {
        image.AddEntryPoint(index == 9 ? "Tenth" : "Eleventh", image.Code().Here(), 11);
        image.Code().Emit(SeOSIOpcode::kGetVariableValue, {index}).Emit(SeOSIOpcode::kReturn);
    }
    const auto machine = MachineFromImage(image.Write());
    const std::string tooMany = " | Too many args required (max 10) to call requested entry point.";
    EXPECT_EQ(Outcome(*machine, "Tenth", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), "10" + tooMany);
    EXPECT_EQ(Outcome(*machine, "Eleventh", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
              "nothing" + tooMany + " | Variable index out of range");
}

TEST_F(ScriptMachine, NamesTheLineOfAnError) {
    const auto machine = MachineFromScript("entry Main(zero) {\n\n return 1 / zero; }");
    testing::internal::CaptureStderr();
    machine->Call("Main", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "OSI Error on line 3: Divide by 0\n");
}

// A call, or a release that runs a script, leaves the line of other code behind; a loop's test is named on every turn.
TEST_F(ScriptMachine, NamesTheLineOfAnErrorAfterOtherCodeHasRun) {
    const auto machine = MachineFromScript(
        "var gMourned;\n"
        "entry Mourn(a, b, c) {\n"
        " gMourned = a; }\n"
        "function Elsewhere() {\n"
        " return \"text\"; }\n"
        "entry Main(probe) {\n"
        " var s = Elsewhere(); s++; probe = nothing; s--;\n"
        " var i = 0; while (i < 2 + (s == 1)) {\n"
        "  i++; }\n"
        " return gMourned; }");
    std::int32_t result = 0;
    const std::string report =
        ReportWhileMourning(*machine, [&] { result = machine->CallWithReturn("Main", Probe::Create())->AsInteger(); });
    EXPECT_EQ(result, 1);
    const std::string comparison = "OSI Error on line 8: Invalid operand to operator '=' (lhs) (type:16)\n";
    EXPECT_EQ(
        report,
        "OSI Error on line 7: increment of non-integral type\nOSI Error on line 7: decrement of non-integral type\n" +
            comparison + comparison + comparison);
}

// Middle's probe dies when Middle returns, the other one after its type test, and each death runs
// Mourn. The 12 at the end shows that both ran before gMourned was read; the other values show
// that the nested calls left the callers' variables alone.
TEST_F(ScriptMachine, IsEnteredAgainFromNativeFunctionsAndDestructors) {
    const auto machine = MachineFromScript(R"(
        var gMourned;
        entry Mourn(a, b, c) { gMourned += a + b + c; }
        entry Inner(n) { var local = n * 2; return local; }
        function Middle(n) { var probe = Probe::Create(); return [n, Host::CallBack("Inner", n), n]; }
        entry Outer(a) { gMourned = 0; var b = "kept"; return [a, Middle(4), b, Probe::Create() is native, gMourned]; })");
    // Declared after the machine, so it is destroyed first and does not outlive what it refers to.
    const ScProbeMourner mourner(*machine);
    EXPECT_EQ(Outcome(*machine, "Outer", 7), "[7, [4, 8, 4], 'kept', 1, 12]");
}

TEST_F(ScriptMachine, OutlivesItsLastHolderUntilTheCallReturns) {
    gMachine = MachineFromScript("entry Main() { Host::DropMachine(); return 5; }");
    // Taken before the call, because gMachine is null afterwards. A final count of 1 is this
    // pointer's own: the machine has gone and let go of the script.
    const ScAutoRefPtr<ScOSIScript> script = &gMachine->GetScript();
    EXPECT_EQ(gMachine->CallWithReturn("Main")->AsInteger(), 5);
    EXPECT_EQ(script->GetReferenceCount(), 1);
}

// Direct holds a probe at each level, and the overflow must release them all. In ThroughNative
// only the innermost call is refused; the levels above ignore its result and return normally, so
// the outermost gives 0 and one error is reported.
TEST_F(ScriptMachine, SurvivesEndlessRecursion) {
    const auto machine = MachineFromScript(R"(
        entry Direct() { var probe = Probe::Create(); return Direct(); }
        entry ThroughNative(n) { Host::CallBack("ThroughNative", n + 1); return n; }
        entry Deep(n) { return n == 0 ? 0 : 1 + Deep(n - 1); }
        entry Leaf(n) { return n; }
        entry Climb(n) { var got = Host::CallBack("Leaf", n); return got == n ? Climb(n + 1) : n; })");
    EXPECT_EQ(Outcome(*machine, "Direct"), "nothing | Stack overflow");
    EXPECT_EQ(Outcome(*machine, "ThroughNative", 0), "0 | Calls from native code are nested too deeply");
    // Three slots a level: at level 665 the call back finds the stack full, with no room for its marker and argument.
    EXPECT_EQ(Outcome(*machine, "Climb", 0), "665 | Stack overflow");
    EXPECT_EQ(Outcome(*machine, "Deep", 660), "660");  // three slots a level: nearly the whole stack is free again
}

// Each turn puts a script object, a probe and an array in front of the old head, so the end of
// Main releases a chain of 90000 holders. A release that recursed down the chain would need native
// stack for every one.
TEST_F(ScriptMachine, FreesVeryLongChains) {
    const auto machine = MachineFromScript(R"(
        class Link { var next; }
        entry Main() {
            var head;
            for (var i = 0; i < 30000; i++) {
                var link = new Link(), probe = Probe::Create();
                probe.next = [head];
                link.next = probe;
                head = link;
            }
        })");
    EXPECT_EQ(Outcome(*machine, "Main"), "nothing");
}

TEST_F(ScriptMachine, SharesGlobalsWithImagesThatAreGone) {
    MachineFromScript(R"(
        var gShared;
        class Box { var content; function Get() { return content; } }
        entry Main() { var box = new Box(); box.content = 3; gShared = [box, "far away"]; })")
        ->Call("Main");
    // The first machine was a temporary and is gone. Its gShared came first and is second here, so
    // globals are matched by name, in either case. The box keeps its 3, but the text now reads as
    // empty and the method cannot be called.
    const auto machine = MachineFromScript(R"(
        var gOther, GSHARED;
        class Box { var content; function Get() { return content; } }
        entry Read() { return [GSHARED[0].content, string(GSHARED[1])]; }
        entry Invoke() { return GSHARED[0].Get(); })");
    EXPECT_EQ(Outcome(*machine, "Read"), "[3, '']");
    EXPECT_EQ(Outcome(*machine, "Invoke"), "nothing | Call to undefined member method | Jump outside the byte code");
}

// clang-format off
const tools::Bytes kLiteralImage = {
    0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 2, 'h', 'i', 0,                 // strings
    0, 1, 1, 'g', 0,                      // globals
    0, 1, 2, 'G', 'o', 0, 0, 0, 55, 0, 0, // entry points
    0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 65, 1, 'C', 0,  // a class with property 1 and method 0
    0, 2, 1, 'm', 0, 1, 'p', 0,           // members
    0x13, 0, 0, 0x35, 0x12, 0, 0, 0x51, 1, 0x52,           // return new C().m()
    0x46, 0, 0, 0x52,                     // return "hi"
};
// clang-format on

TEST_F(ScriptMachine, LoadsAnImageFromTheDisc) {
    TestDisc disc;
    // The tables take 55 bytes, which is also where Go's code starts. Cut to 54, the image ends
    // inside the member names and must be refused.
    disc.Add("good.osi", kLiteralImage).Add("cut.osi", std::span(kLiteralImage).first(54)).PowerOn();

    const auto machine = ScOSISystem::CreateVM("/good.osi");
    ASSERT_TRUE(machine);
    EXPECT_EQ(Outcome(*machine, "go"), "'hi'");
    EXPECT_EQ(machine->GetScript().FindClassID("c"), 0);
    EXPECT_EQ(machine->GetScript().FindMemberID("P"), 1);
    EXPECT_EQ(machine->GetScript().FindMemberID("q"), ScOSIScript::kNotFound);

    for (const char* path : {"/cut.osi", "/missing.osi"}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ScOSISystem::CreateVM(path));
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path));
    }
}

TEST_F(ScriptMachine, ReadsStringTables) {
    // After the count of 2 and eight more bytes come the strings, each with its length, its
    // characters and a closing zero; the first is empty. The cut copy lacks just the last zero and
    // is refused.
    const tools::Bytes file = {9, 9, 9, 9, 0, 0, 0, 2, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 2, 'h', 'i', 0};
    TestDisc disc;
    disc.Add("texts", file).Add("cut", std::span(file).first(file.size() - 1)).PowerOn();
    EXPECT_FALSE(ScOSIStringTable::Create("cut"));

    // Writing to the table and removing from it are reported and change nothing, so the length is
    // still 2. Index 2 is one past the end.
    const auto machine =
        MachineFromScript("entry Main(t) { t[0] = []; remove(t, 0); return [len(t), t is array, t[0], t[1], t[2]]; }");
    EXPECT_EQ(Outcome(*machine, "Main", ScOSIStringTable::Create("texts")),
              "[2, 0, '', 'hi', nothing] | Assigning into string table is illegal | "
              "Removal from string table is illegal | Reference beyond end of string table");
}

TEST_F(ScriptMachine, StaysInsideDamagedImages) {
    // No loop and no recursion, which damage could make endless.
    const tools::Bytes image = tools::CompileScript(R"(
        var gText;
        class Pair { var a, b; function Set(x) { a = x; b = [x]; return len(b); } }
        entry Main(n) {
            var pair = new Pair();
            gText = "n" + string(pair.Set(n) * 2.5);
            if (pair.("a") == 3) return Probe::Create() is native;
            return red(#102030) / n;
        })");
    gMessagingLevel = -1;
    int loaded = 0;
    for (const tools::Bytes& copy : DamagedCopies(image)) {
        const auto script = ScOSIScript::Create(copy);
        if (!script) continue;
        ++loaded;
        SrNew<ScOSIVirtualMachine>(*script)->Call("Main", 3);
    }
    // Without this the test would pass even if the loader refused every copy and no damaged code
    // ever ran.
    EXPECT_GT(loaded, 100);
}

}  // namespace
