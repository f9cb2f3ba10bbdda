/*
 * Checks the script compiler by the exact bytes, error texts and run-time reports that come of
 * small scripts. Expected code is written in the notation that Hex reads, and the two table tests
 * of code compare just the end of an image, where the function in question lies. ErrorOf turns a
 * refusal into text, so that mistakes fit in a table as well. One test runs its script on a
 * machine, where the line marks decide which line an error report names.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/script/SfOSIClass.h"
#include "tests/support/Probe.h"
#include "tests/support/TestMachine.h"
#include "tools/script/ScriptCompiler.h"

namespace tools {
namespace {

// Pairs of hexadecimal digits; "L" stands for the instruction that marks line 1 of the first file.
Bytes Hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'L') {
            bytes.insert(bytes.end(), {0x04, 0, 1, 0, 0});
        } else if (text[i] != ' ') {
            // A pair takes two steps, i++ here and ++i in the loop, so no space may split a pair.
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

std::string Repeat(int count, std::string_view before, std::string_view after) {
    std::string text;
    for (int i = 0; i < count; ++i) text.append(before).append(std::to_string(i)).append(after);
    return text;
}

std::string ErrorOf(const std::string& source, const ScriptReader& includes = {}) {
    try {
        // Just ScriptError becomes text; another exception would escape and fail the test.
        CompileScript(source, includes);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ScriptCompiler, WritesEveryTableWithOffsetsFromTheStartOfTheFile) {
    // Names have their length before them and a zero after. Code offsets are absolute: the tables
    // end at 0x35, E takes 20 bytes and F 11, so F starts at 0x49 and M at 0x54. E calls F and
    // stores to g before either is declared. The top bit of the slot in 228000 marks a global.
    const Bytes expected =
        Hex("00000000 00000000"
            "0001 01 73 00"                          // strings: s
            "0001 01 67 00"                          // globals: g
            "0001 01 45 00000035 0001"               // entry points: E
            "0001 0001 0000 0001 0001 00000054"      // classes: one property, one method
            "01 43 00"                               // class names: C
            "0002 01 70 00 01 6D 00"                 // member names: p, m
            "L 460000 4000000049 5001 228000 47 52"  // 0x35: E
            "L 210000 52 47 52"                      // 0x49: F
            "1402 L 210001 150000 47 52");           // 0x54: M
    EXPECT_EQ(CompileScript("entry E(a) { g = F(\"s\"); } function F(x) { return x; } var g;"
                            "class C { var P; function M(v) { P = v; } }"),
              expected);
}

TEST(ScriptCompiler, CompilesStatementsAsTheyAreAssembledByHand) {
    // Branches (53 and 54) count from the end of their own instruction. In the while loop, 540006
    // takes break past the end, and 54FFEF, 17 bytes back, takes continue to the line mark before
    // the condition. In the for loop continue is 540000, as the step comes next. For a || b, a is
    // negated so that 53, which jumps on false, skips b when a is true.
    const struct {
        const char* body;  // of the method M(a, b), in which slot 0 is the object; x is member 0, M member 1
        const char* code;
    } cases[] = {
        {"a = [0, -128, 128, 32768, 'ab\\x00d', -1.5, #102030];",
         "L 90 35 45 94  35 4380 94  35 420080 94  35 4000008000 94  35 4061620064 94  35 44BFC00000 94"
         "35 48102030FF 94 220001"},
        {"a = 1 - 2 - b * -3 ** 2;", "L 4301 4302 71 210002 4303 4302 74 43FF 72 72 71 220001"},
        {"a = kTwo * kSum != kMinusOne;", "L 4302 4301 4302 70 72 43FF 60 6C 220001"},
        {"a = a || b;", "L 210001 6C 530008 210002 6C6C 540002 4301 220001"},
        {"a = a && b;", "L 210001 530008 210002 6C6C 540001 45 220001"},
        {"a = b is C;", "L 210002 35 BB 530006 BF 45 60 540002 30 45 220001"},
        {"if (a) b++; else b--;", "L 210001 530006 240002 540003 250002"},
        {"while (a) { break; continue; }", "L 210001 530009 540006 54FFEF 54FFEC"},
        {"for (; a; b++) continue;", "L 210001 530009 540000 240002 54FFEC"},
        {"for (var e in a) {}",
         "2303 L 210001 220003 45 220004  210004 210003 92 61 530010  210003 210004 91 220005  240004 54FFE5"},
        {"{ var c; } var d = 0;", "2301 L 47 220003 L 45 220003"},
        {"a.x += 1; a[b] *= 2;", "L 210001 35 110000 4301 70 32 100000  L 210001 210002 3402 91 4302 72 93"},
        {"a.(b) = x;", "L 210001 210002 160000 3303 3303 1A 3102"},
        {"a.M(1); M(1, 2);", "L 210001 4301 3302 120001 5102 30  L 210000 4301 4302 170001 5103 30"},
        {"a.(b)(1);", "L 210001 210002 32 4301 3302 3304 19 5102 32 30 30"},
        {"Gc::Go(1); g[0].Go(1);", "L 4301 820000000101 30  L 218000 45 91 4301 820000000102 30"},
        {"insert(a, 0, rgba(1, 2, 3, 4));", "L 210001 45 4800000000 4301A0 4302A1 4303A2 4304A3 96"},
    };
    // kSum uses kTwo before the enum declares it, and is compiled as the sum 4301 4302 70 where it
    // is used, not as a 3.
    const std::string declarations =
        "const kSum = 1 + kTwo; enum { kMinusOne = -1, kZero, kOne, kTwo } var g: Gc[];"
        "class C { var x; function M(a, b) {";
    for (const auto& [body, code] : cases) {
        const Bytes image = CompileScript(declarations + body + "} }");
        const Bytes expected = Hex(std::string("1403") + code + "47 52");
        // The method's code ends the image, so its tail is compared. A shorter image would make
        // the subtraction below leave the image.
        ASSERT_GT(image.size(), expected.size()) << body;
        EXPECT_EQ(Bytes(image.end() - std::ssize(expected), image.end()), expected) << body;
    }
}

// A store keeps the machine's line if no value that the slot may hold has a reference: then it releases nothing.
TEST(ScriptCompiler, MarksTheLineAgainOnlyAfterAStoreThatMayReleaseAReference) {
    // In the first case s and i hold just integers, so one mark serves the whole loop. In the
    // second s may hold a joined string, so a mark follows the store inside the loop. A slot is
    // judged over the whole function, not up to the store: where a = g follows var a = 0, even the
    // store of 0 has a mark after it.
    const struct {
        const char* function;
        const char* code;
    } cases[] = {
        {"entry E() { var s = 0; for (var i = 0; i < 9; i++) s = s + i * 3 % 7; }",
         "2302 L 45 220000 45 220001  210001 4309 61 530016  210000 210001 4303 72 4307 75 70 220000  240001 54FFE1"},
        // s + "x" joins strings, so even the first store may release one.
        {"entry E() { var s = 0; for (var i = 0; i < 9; i++) s = s + \"x\"; }",
         "2302 L 45 220000 L 45 220001  210001 4309 61 530015  210000 460000 70 220000 L  240001 54FFE2"},
        {"entry E() { var x; x = 1.5; x = -x; x = x < #102030; }",
         "2301 L 47 220000 44 3FC00000 220000 210000 43FF 72 220000 210000 48102030FF 61 220000"},
        // A string of the image is no reference, and "*" gives a value of its left operand's type.
        {"entry E() { var s = \"x\"; s = s * 2; s = 0; }", "2301 L 460000 220000 210000 4302 72 220000 45 220000"},
        {"entry E() { { var a = [1]; } var b = 0; b = 1; }", "2301 L 90 35 4301 94 220000 L 45 220000 L 4301 220000"},
        {"entry E(p) { p = 0; p = 1; }", "L 45 220000 L 4301 220000"},
        {"var g; entry E() { var a = 0; a = g; a = 1; }", "2301 L 45 220000 L 218000 220000 L 4301 220000"},
        // What a reads from b, b reads back from a.
        {"var g; entry E() { var a = 0, b = 0; a = b; b = a + 1; b = g; }",
         "2302 L 45 220000 45 220001 L 210001 220000 L 210000 4301 70 220001 L 218000 220001"},
    };
    for (const auto& [function, code] : cases) {
        const Bytes image = CompileScript(function);
        const Bytes expected = Hex(std::string(code) + "47 52");
        ASSERT_GT(image.size(), expected.size()) << function;
        EXPECT_EQ(Bytes(image.end() - std::ssize(expected), image.end()), expected) << function;
    }
}

// A method may be passed more arguments than it declares; the extra ones lie where its locals begin.
TEST(ScriptCompiler, MarksTheLineAgainAfterAStoreThatMayHaveRunAScript) {
    Probe::Register();
    const auto machine = MachineFromScript(
        "entry Mourn() {\n"
        " return 1 / 0; }\n"
        "class C { function M() { var x = 0; x = 1 / 0; } }\n"
        "entry Main() {\n"
        " var kept = 0; kept = Probe::Create(); kept = 0; kept = kept / 0;\n"
        " var c = new C(); c.M(Probe::Create()); }");
    EXPECT_EQ(ReportWhileMourning(*machine, [&] { machine->Call("Main"); }),
              "OSI Error on line 2: Divide by 0\nOSI Error on line 5: Divide by 0\n"
              "OSI Error on line 6: Too many arguments to method\n"
              "OSI Error on line 2: Divide by 0\nOSI Error on line 3: Divide by 0\n");
    EXPECT_EQ(Probe::sLive, 0);
}

TEST(ScriptCompiler, RefusesMistakesAndWhatTheMachineWouldMisread) {
    const struct {
        std::string source;
        const char* error;
    } cases[] = {
        {"entry E() {\n var a = 1\n a++; }", "2: expected ';' before 'a'"},
        {"/*\n*/ entry E() { { var a; }\n a = 1; }", "3: 'a' is not declared"},
        {"entry E() {\n if (1) {\n}\nentry F() {}", "3: expected '}' before 'entry'"},
        {"entry E() { F(1, 2); }\nfunction F(a) {}", "1: 'F' takes 1 argument, not 2"},
        {"entry E(a) { a.Show(); }", "1: no class has a method 'Show'; if the object is native, declare its class"},
        {"entry E(a) { a = append(a, 1); }", "1: this call has no result"},
        {"entry E(a) { a == 1; }", "1: expected an assignment or a call before '=='"},
        {"entry E() { break; }", "1: there is no loop to leave or continue"},
        {"const k = 1; entry E() { k = 2; }", "1: only a variable, a property or an element can be assigned to"},
        {"const k = a;\nentry E(a) { return k; }", "1: 'a' is not a constant"},
        {"const k = k + 1; entry E() { return k; }", "1: 'k' depends on itself"},
        {"const k = 4294967296;", "1: bad number '4294967296'"},
        {"const k = 'abc';", "1: a code in single quotes has four characters"},
        {"const k = \"a\\x00\";", "1: a string cannot hold a zero byte"},
        {"const k = \"a;\n", "1: the closing quote is missing"},
        {"var score;\nvar Score;", "2: 'Score' is already declared"},
        {"entry pro() {}\nentry Process() {}", "2: the earlier entry point 'pro' would be called for 'Process'"},
        {"entry E(" + Repeat(11, "a", ",") + ") {}", "1: an entry point has at most 10 parameters"},
        {Repeat(257, "var g", ";\n"), "257: an image has at most 256 globals"},
        {"entry E() {" + Repeat(256, "var a", ";") + "}", "1: a function has at most 255 locals"},
        {"entry E() { return \"" + std::string(256, 'a') + "\"; }", "1: a string or name has at most 255 characters"},
        {"entry E(a) { if (a) {" + Repeat(3100, "a=", ";") + "} }", "1: too much code to branch across"},
    };
    for (const auto& [source, error] : cases) EXPECT_EQ(ErrorOf(source), std::string("script.ember:") + error);
}

TEST(ScriptCompiler, IncludesEachFileOnceAndKeepsItsLines) {
    const ScriptReader reader = [](const std::string& name) -> std::optional<std::string> {
        // This file includes the main one in turn, which must not start it again.
        if (name == "good.ember") return "include \"script.ember\";\n\nfunction F() { return; }";
        if (name == "bad.ember") return "\nfunction G() { H(); }";
        return std::nullopt;
    };
    EXPECT_EQ(CompileScript("include \"good.ember\"; include \"good.ember\";", reader),
              Hex("00000000 00000000 0000 0000 0000 0000 0000  04 0003 0001 47 52 47 52"));
    EXPECT_EQ(ErrorOf("include \"bad.ember\";", reader), "bad.ember:2: there is no function 'H'");
    EXPECT_EQ(ErrorOf("\ninclude \"lost.ember\";", reader), "script.ember:2: cannot read 'lost.ember'");
}

}  // namespace
}  // namespace tools
