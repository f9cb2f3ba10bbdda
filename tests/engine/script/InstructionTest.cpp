/*
 * Checks single script instructions by their results and by the messages they report. Most tests
 * compile short script bodies and compare each outcome as text, the value first and then any
 * messages. The last two go round the compiler: ExpectCode places raw bytes in an image with a
 * single entry point and runs them, which reaches instruction sequences and faults that scripts do
 * not produce. Operand errors are reported and the script carries on with a substitute value,
 * while faulty code ends the run.
 */
#include "tests/engine/script/Outcome.h"
#include "tools/script/ScriptImageWriter.h"

namespace {

// Integer and float arithmetic stay apart. The exponent 16777217 is odd but would round to an even
// number as a float, turning -1 into 1. Integers wrap on overflow, and the lowest integer divided
// by -1 stays as it is instead of trapping. Right shifts bring in zeros, so -1 >> 28 is 15. Shift
// counts wrap at 64, not 32: 1 << 32 is 0 and 1 << 65 is 2. Division by zero gives 0 for integers
// and infinity for floats.
TEST(ScriptInstructions, ComputeWithNumbers) {
    ExpectOutcomes({
        {"return (-1.0) ** 16777217;", "-1f"},
        {"return [7 / 2, -7 / 2, 7.0 / 2, -7 % 2, 1 + 0.5, 3 - 0.5, 1.5 * 2];", "[3, -3, 3.5f, -1, 1.5f, 2.5f, 3f]"},
        {"return [2 ** 10, 2 ** 0, 2.0 ** 3, 4 ** 0.5, 2.0 ** (-1)];", "[1024, 1, 8f, 2f, 0.5f]"},
        {"return [2 ** (-1), (-1) ** (-1)];", "[0, -1]"},
        {"var low = 0x7FFFFFFF + 1; return [low, low / -1, low % -1, 65536 * 65536];",
         "[-2147483648, -2147483648, 0, 0]"},
        {"var i = 0x7FFFFFFF, j = 0; i++; j--; return [i, j];", "[-2147483648, -1]"},
        {"return [1 / 0, 1 % 0, 1.0 / 0];", "[0, 0, inff] | Divide by 0 | Divide by 0 | Divide by 0"},
        {"return [1 < 2.5, -1 > 0, 2 <= 2, 2.5 >= 3, 2 == 2.0];", "[1, 0, 1, 0, 1]"},
        {"return [-1 >> 28, 1 << 32, 1 << 65, 6 & 3, 6 | 3, 6 ^ 3];", "[15, 0, 2, 2, 7, 5]"},
        {"return [!5, !nothing, ~0, ~nothing, 3 and 0, 3 or 0];", "[0, 1, -1, 1, 0, 1]"},
    });
}

// Each bad operand is reported, then the script goes on with a fallback. 5 - nothing keeps the 5,
// an exclusive or with 1.0 uses the bits of the float, 0x3F800000 or 1065353216, and a condition
// of 0.0 takes the branch. Comparing two arrays reports both sides but still finds the same array
// equal to itself.
TEST(ScriptInstructions, ReportWrongOperandsAndGoOn) {
    ExpectOutcomes({
        {"return nothing + 1;", "nothing | Invalid operand to operator '+' (lhs) (type:0F)"},
        {"return 5 - nothing;", "5 | Invalid operand to operator '-' (rhs) (type:0F)"},
        {"return [] * 2;", "nothing | Invalid left-hand-side operand to operator '*' (type:05)"},
        {"return 1 + \"a\";", "nothing | Invalid operand to string operator '+' (lhs) (type:10)"},
        {"return [] and 1;", "1 | Invalid operand to operator 'and' (lhs) (type:05)"},
        {"return 0 ^ 1.0;", "1065353216 | Invalid operand to operator '@' (rhs) (type:12)"},
        {"return ![];", "0 | Invalid operand to operator 'not' (type:05)"},
        {"return \"a\" == 0;", "0 | Invalid operand to operator '=' (lhs) (type:16)"},
        {"var a = []; return a == a;",
         "1 | Invalid operand to operator '=' (lhs) (type:05) | Invalid operand to operator '=' (rhs) (type:05)"},
        {"if (0.0) return 1; return 2;", "1 | Results of comparison expression is not integral"},
        {"var f = 1.5; f++; return f;", "1.5f | increment of non-integral type"},
    });
}

// Comparison ignores case. Joining two texts of 200 characters yields the first one unchanged,
// neither 400 characters nor a shortened mix. Conversion to an integer reads the leading number
// and stops at the ends of the 32-bit range, for text and floats alike. A conversion that is
// impossible gives an empty value shown as <0>, which differs from nothing.
TEST(ScriptInstructions, JoinCompareAndConvertStrings) {
    const std::string longText(200, 'x');
    ExpectOutcomes({
        {R"(return ["ab" + "cd", "Ab" == "a" + "B", nothing == nothing, nothing == 0];)", "['abcd', 1, 1, 0]"},
        {"var s = \"" + longText + "\"; return s + s;", "'" + longText + "'"},
        {R"(return [string(7), string(0.5), int("12abc"), float("abc"), int(-2.7)];)", "['7', '0.500000', 12, 0f, -2]"},
        {R"(return [int(" +3"), float(" -1.5e1x"), float("1e60"), int("-99999999999"), int(1e20)];)",
         "[3, -15f, inff, -2147483648, 2147483647]"},
        {"return [string(nothing), int([])];", "[<0>, <0>]"},
        {R"(return [1 is int, 1 is float, "" is string, string(1) is string, [] is array, [] is object];)",
         "[1, 0, 1, 1, 1, 0]"},
    });
}

// Text becomes a float as the C library's atof reads it: the longest number at its start, in decimal or hexadecimal.
// It is read as a double first, so 1.0000000596046447755, just past halfway to the next float, still becomes 1.
TEST(ScriptInstructions, ReadFloatsFromTextAsTheCLibraryDoes) {
    // An incomplete ending is dropped rather than spoiling the number: "0x" is the 0 before the x,
    // and "0x1p+-3" is 1 because no digits follow the first sign. A minus sign survives on zero. A
    // value can fit a double and still leave the float range: 1e39 becomes infinity and 1e-46
    // becomes 0.
    const std::pair<const char*, const char*> cases[] = {
        {"0x10", "16f"},        {"0x1p3", "8f"},      {" -0X1.8p1", "-3f"}, {"+0x.8", "0.5f"},
        {"0x1P-2xyz", "0.25f"}, {"0xff.8", "255.5f"}, {"0x", "0f"},         {"0xg1", "0f"},
        {"-0x-1", "-0f"},       {"--1", "0f"},        {"-x", "0f"},         {"1e5000", "inff"},
        {"-1e5000", "-inff"},   {"0x1p5000", "inff"}, {"1e-5000", "0f"},    {"-1e-5000", "-0f"},
        {"0x1p-5000", "0f"},    {"1e39", "inff"},     {"1e-46", "0f"},      {"\t2.5e+1z", "25f"},
        {"INFINITY", "inff"},   {"0x1p+-3", "1f"},    {"0x1p+-5000", "1f"}, {"1.0000000596046447755", "1f"},
    };
    for (const auto& [text, outcome] : cases) {
        EXPECT_EQ(Outcome(*MachineFromScript(std::string("entry Main() { return float(\"") + text + "\"); }"), "Main"),
                  outcome)
            << text;
    }
}

// The first script goes from [1, 2, 3] to [2, 3], [2, [9], 3], [5, [9], 3] and then appends the
// length 3. Inserting at an index equal to the length is reported but still done; further out,
// nothing is inserted. Colours are written red, green, blue, alpha. A channel above 255 is limited
// to 255 and so is -1, which does not become 0.
TEST(ScriptInstructions, WorkOnArraysAndColours) {
    ExpectOutcomes({
        {"var a = [1, 2, 3]; remove(a, 0); insert(a, 1, [9]); a[0] = 5; append(a, len(a)); return a;",
         "[5, [9], 3, 3]"},
        {"var a = [1]; insert(a, 1, 2); insert(a, 3, []); return a;",
         "[1, 2] | insertion outside of array bounds | insertion outside of array bounds"},
        {"var a = [1]; a[1] = []; remove(a, 1); return [a, a[-1]];",
         "[[1], nothing] | Access beyond end of array | removal outside of array bounds | "
         "Reference beyond start/end of array"},
        {"append(1, []); return len(1);", "0 | array reference on non-array | array reference on non-array"},
        {"var c = #FF203040; return [red(c), green(c), blue(c), alpha(c)];", "[255, 32, 48, 64]"},
        {"var c = #10203040; return [withRed(c, 300), withGreen(c, -1), withBlue(c, 1), withAlpha(c, 0)];",
         "[#FF203040, #10FF3040, #10200140, #10203000]"},
        {"return withBlue([], 1.0);",
         "nothing | cant access blue value of anything but a color | cant set blue to a non-integral value"},
    });
}

// Reset passes a single argument to Set, so the second parameter is nothing; a surplus argument is
// reported and dropped. Objects are equal only when they are the same object. Class numbers follow
// the order of declaration, which makes Other 0 and Pair 1. Unknown properties are reported and
// the script continues, but after an unknown method the run ends and the return of 1 is not
// reached.
TEST(ScriptInstructions, WorkOnObjects) {
    ExpectOutcomes(
        {
            {"var p = new Pair(); p.second = 2; p.(\"FIRST\") = 1; return [p.first, p.(\"sec\" + \"ond\")];", "[1, 2]"},
            {"var p = new Pair(); p.Set(1, 2); return p.(\"Reset\")();", "[3, nothing]"},
            {"var p = new Pair(); return [p == p, p == new Pair(), classId(p), p is Other];", "[1, 0, 1, 0]"},
            {"var p = new Pair(); var o = [p][0]; o.other = []; return o.(\"No\");",
             "nothing | Reference to non-existant member property \"other\" | "
             "Reference to non-existant member property \"No\""},
            {"var p = [new Pair()][0]; return p.Set(1, 2, 3);", "[1, 2] | Too many arguments to method"},
            {"var n = 1; n.first = []; n.(\"first\") = []; return classId(n);",
             "nothing | Member property of non member variable | Member property of non object variable | "
             "Cant get classID of non object"},
            {"var o = [new Other()][0]; o.Set(); return 1;",
             "nothing | Call to undefined member method | Jump outside the byte code"},
        },
        R"(class Other { var other; }
           class Pair {
               var first, second;
               function Set(a, b) { first = a; second = b; return [first, second]; }
               function Reset() { return this.("Set")(3); }
           })");
}

// The image has one string, and no member, class or global.
void ExpectCode(const tools::Bytes& code, std::string_view outcome) {
    tools::ScriptImageWriter image;
    // Gives the image a string at index 0, so that index 1 is the first one out of range.
    image.StringId("text");
    // The entry is recorded before the bytes are added and therefore points at the first of them.
    // With no parameters, the program starts on an empty stack.
    image.AddEntryPoint("Main", image.Code().Here(), 0);
    image.Code().Raw(code);
    const auto machine = MachineFromImage(image.Write());
    // Several callers loop over programs, so a failure prints the bytes to show which one it was.
    EXPECT_EQ(Outcome(*machine, "Main"), outcome) << testing::PrintToString(code);
}

// Each row is a complete program with its expected result. These sequences are valid for the
// machine, so apart from the last two rows they must run without a message.
TEST(ScriptInstructions, RunWhatTheCompilerNeverWrites) {
    ExpectCode({0x00, 0x05, 0, 1, 0, 1, 0x06, 0, 1, 0, 1, 0x42, 0x80, 0x00, 0x52}, "-32768");
    ExpectCode({0x43, 1, 0x43, 3, 0x32, 0x71, 0x52}, "2");
    ExpectCode({0x43, 1, 0x43, 3, 0x34, 2, 0x71, 0x71, 0x71, 0x52}, "-4");
    ExpectCode({0x43, 1, 0x90, 0x90, 0x31, 2, 0x7A, 0x7A, 0x7B, 0x52}, "2");
    ExpectCode({0x90, 0x7A, 0x52}, "[]");
    ExpectCode({0x44, 0x3F, 0x7F, 0xFF, 0xFF, 0x7A, 0x52}, "1f");
    ExpectCode({0x49, 0x80, 0x00, 0x52}, "<20>");
    ExpectCode({0x43, 7, 0x80, 0, 0, 0, 0, 0x81, 0, 0, 0, 0, 0x52}, "7");
    ExpectCode({0x90, 0xFF}, "nothing");
    ExpectCode({0x02, 0x45, 0x52}, "0 | Debugger not enabled! but encountered DebugOn");
    ExpectCode({0x16, 0, 0, 0x52}, "nothing | Member property of non member variable");
}

// A fault stops the program with a message in place of running on. The result may still be a value
// already on the stack, as the 7 in the second row shows.
TEST(ScriptInstructions, StopAtFaultyCode) {
    ExpectCode({0x79}, "nothing | Call of undefined instruction");
    ExpectCode({0x43, 7, 0xBE}, "7 | Call of undefined instruction");
    ExpectCode({0x00}, "nothing | Call of undefined instruction");
    ExpectCode({0x41, 0, 0, 1, 0x52}, "nothing | unwritten instruction BCL_PushConstanti24 called");
    ExpectCode({0x90, 0x50, 0}, "nothing | Internal error: Jump to non-integral address");
    // The jump distance counts from the end of the instruction. Here it is -4, back to the first
    // byte, so the loop adds one value to the stack on every round until no room is left.
    ExpectCode({0x90, 0x54, 0xFF, 0xFC}, "nothing | Stack overflow");
    ExpectCode({0x45, 0x54, 0, 0, 0x52}, "0");  // onto the last byte
    // Targets are refused on both sides of the code. The second program jumps back 4 from offset
    // 3, to one byte before the start; the third goes one byte further than the valid jump above
    // and so lands just past the end.
    for (const tools::Bytes& code :
         {tools::Bytes{0x54, 0x7F, 0xFF}, {0x54, 0xFF, 0xFC}, {0x45, 0x54, 0, 1, 0x52}, {0x43, 0xFF, 0x51, 0}}) {
        ExpectCode(code, "nothing | Jump outside the byte code");
    }
    // Nothing is on the stack at the start, so an instruction that needs more values than were
    // pushed must be caught before it reads below the bottom.
    for (const tools::Bytes& code : {tools::Bytes{0x30}, {0x52}, {0x90, 0x70}, {0x90, 0x33, 2}, {0x90, 0x31, 2}}) {
        ExpectCode(code, "nothing | Stack underflow");
    }
    // These programs never set variables up, so even index 0 is out of range.
    for (const tools::Bytes& code : {tools::Bytes{0x21, 0, 0}, {0x90, 0x22, 0, 0}, {0x24, 0x80, 0}}) {
        ExpectCode(code, "nothing | Variable index out of range");
    }
    for (const tools::Bytes& code :
         {tools::Bytes{0x46, 0, 1}, {0x13, 0, 0}, {0x90, 0x11, 0, 0}, {0x84, 0xFF, 0, 0, 0, 0}, {0x90, 0x33, 0}}) {
        ExpectCode(code, "nothing | Operand out of range");
    }
    ExpectCode({0x82, 0, 0, 0, 0}, "nothing | Operand out of range");  // cut short by the end of the image
}

}  // namespace
