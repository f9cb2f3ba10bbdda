/*
 * Evaluates calls to the script libraries in a booted game and compares their results with values
 * worked out here. ExpectResults takes a table of calls, puts the library's prefix in front of
 * each and names the call that disagrees. Many cases sit at the edges: arguments out of range,
 * missing files, conditions and indices wider than a byte.
 */
#include <gmock/gmock.h>

#include "engine/foundation/math/SfRandom.h"
#include "platform/OS.h"
#include "tests/game/support/GameTest.h"
#include "tools/tables/SplineTable.h"

namespace {

using testing::ElementsAre;

class ScriptLibraries : public GameTest {
protected:
    struct Case {
        const char* call;
        ScriptValue result;
    };

    void ExpectResults(const std::string& prefix, std::initializer_list<Case> cases) {
        for (const auto& [call, result] : cases) EXPECT_EQ(Eval(prefix + call), result) << call;
    }
};

TEST_F(ScriptLibraries, DebugPrintsItsTextAsItStands) {
    Boot();
    TakeReport();
    // The text is not taken as a format. An assertion looks at the low byte of its condition, so
    // 256 (0x100) counts as false like 0.
    Execute(R"(Debug::Print("%s%n"); Debug::Assert(1, "holds"); Debug::Assert(0, "zero"); Debug::Assert(256, "low");)");
    EXPECT_THAT(TakeReport(), ElementsAre("%s%n", "zero", "low"));
}

TEST_F(ScriptLibraries, Foundation) {
    Boot();
    // An identifier packs four characters, the first one highest, and a text of two gives -1. The
    // hash multiplies by 131 before adding the next character: 97 * 131 + 98 = 12805.
    ExpectResults("ScSLOSIFoundation::", {
                                             {R"(StringToIdentifier("dltr"))", 0x646C7472},
                                             {R"(StringToIdentifier("dl"))", -1},
                                             {R"(HashString("ab"))", 'a' * 131 + 'b'},
                                             {"IdentifierToString('none')", "enon"},
                                         });
    // Moves the clock on, so that a GetSeconds stuck at zero would fail.
    platform::WaitTicks(kOSTicksPerSecond);
    EXPECT_NEAR(Eval("ScSLOSIFoundation::GetSeconds()").Number(), static_cast<float>(OSGetTick()) / kOSTicksPerSecond,
                1e-4);
}

TEST_F(ScriptLibraries, Strings) {
    Boot();
    // Ranges outside the text are clipped: a start of -1 counts as 0 and one past the end gives an
    // empty string. In the case functions 0xF0 shields the byte after it, so of the two z's that
    // follow just the second changes; 0xFF does not.
    ExpectResults("ScSLOSIStringFuncs::", {
                                              {R"(Mid("abcdef", 2, 3))", "cde"},
                                              {R"(Mid("abc", 1, 10))", "bc"},
                                              {R"(Mid("abc", 4, 1))", ""},
                                              {R"(Mid("abc", -1, 2))", "ab"},
                                              {R"(Left("abc", 2))", "ab"},
                                              {R"(Left("abc", -1))", ""},
                                              {R"(Right("abc", 2))", "bc"},
                                              {R"(Right("abc", 5))", "abc"},
                                              {R"(ToUpper("a1{\xF0zz\xFFz\xFE"))", "A1{\xF0zZ\xFFZ\xFE"},
                                              {R"(ToLower("A1[\xF0Z"))", "a1[\xF0z"},
                                              {R"(Find("abcabc", "bc"))", 1},
                                              {R"(FindRev("abcabc", "bc"))", 4},
                                              {R"(Find("abc", "B"))", -1},
                                              {R"(Length("abc"))", 3},
                                              {R"(GetStringTable("missing"))", {}},
                                          });
}

TEST_F(ScriptLibraries, StringTableIsIndexedLikeAnArray) {
    mDisc.Add("text.str", tools::Bytes{9, 9, 9, 9, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 0, 2, 'b', 'c', 0});
    Boot();
    EXPECT_EQ(Eval(R"(ScSLOSIStringFuncs::GetStringTable("text.str")[1])"), "bc");
}

TEST_F(ScriptLibraries, RandomFunctionsEachShapeOneDraw) {
    Boot();
    // A draw with its top bit set tells signed from unsigned.
    std::int32_t seed = 1;
    std::uint32_t draw = 0;
    // Tries odd seeds from 3 on. The one that ends the loop is set again before every case, so
    // each call works on this same draw.
    while (draw < 0x80000000) {
        SrSetRandomSeed(seed += 2);
        draw = SrRandom();
    }
    // Read as signed, a draw with its top bit set makes this fraction negative, from -1 up to just
    // below 0.
    const float fraction = static_cast<float>(static_cast<std::int32_t>(draw)) / 2147483648.0f;
    const std::string remainder = std::to_string(draw % 1000);

    // Whole ranges include both ends, so 0 to 999 is a remainder by 1000. A maximum of -1, or a
    // minimum one above the maximum, makes the width wrap to 0, and the draw is used whole.
    const std::pair<std::string, ScriptValue> cases[] = {
        {"Random()", draw},
        {"RandomMax(999, 'chan')", draw % 1000},
        {"RandomMax(-1)", draw},
        {"RandomMinMax(-5, 4)", draw % 10 - 5},
        {"RandomMinMax(7, 6)", draw + 7},
        {"RandomBoolean(" + remainder + ", 999)", 1},
        {"RandomBoolean(" + remainder + " - 1, 999)", 0},
        {"RandomFloat()", fraction},
        {"RandomMaxFloat(8)", 8 * fraction},
        {"RandomMinMaxFloat(2, 6)", 2 + 4 * fraction},
    };
    for (const auto& [call, result] : cases) {
        Execute("ScSLOSIRandom::SetRandomSeed(" + std::to_string(seed) + ");");
        EXPECT_EQ(Eval("ScSLOSIRandom::" + call), result) << call;
    }
}

TEST_F(ScriptLibraries, Splines) {
    mDisc.Add("path.slb", tools::WriteSplineTable({{{0, 0}, {1, 1}}, {{1, 10}, {3, 20}}}));
    BootScript(R"(
        var gPath: ScSLOSISLKCubicSpline, gMissing: ScSLOSISLKCubicSpline;
        entry Setup() {
            gPath = ScSLOSISLKCubicSpline::Create("path.slb");
            gMissing = ScSLOSISLKCubicSpline::Create("missing.slb");
        })");
    // Curve 257 is read as 1, its low byte, and halfway from (1, 10) to (3, 20) gives 15. Curve 2
    // does not exist and gives 0, as do the queries on a missing file.
    ExpectResults("", {
                          {"gPath.GetCount()", 2},
                          {"gPath.Interpolate(257, 2)", 15.0f},
                          {"gPath.GetMinTime(1)", 1.0f},
                          {"gPath.GetMaxTime(1)", 3.0f},
                          {"gPath.Interpolate(2, 2)", 0.0f},
                          {"gMissing.GetCount()", 0},
                          {"gMissing.GetMaxTime(0)", 0.0f},
                      });
    // Curve 1 climbs 10 over 2, a slope of 5.
    EXPECT_NEAR(Eval("gPath.GetFirstDerivative(1, 2)").Number(), 5, 0.05);
}

}  // namespace
