/*
 * Checks the table format, from its raw bytes up to splines loaded from the disc. A table holds
 * numbers with the high byte first, and after them a trailer with the low byte first that lists
 * which words are pointers. Decode reads through a ScTableReader and afterwards asks the
 * ScTableImage whether everything was in order. SampleFile and SampleRows describe the same table,
 * so they must be changed together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/foundation/tables/SfSLKCubicSpline.h"
#include "tests/support/Damage.h"
#include "tests/support/TestDisc.h"
#include "tools/tables/SlbWriter.h"
#include "tools/tables/SplineTable.h"

namespace {

using tools::Bytes;

struct Row {
    ScIdentifier id;
    ScHeapVector<ScHeapString> names;

    bool operator==(const Row&) const = default;
};

// Identifier, name count and pointer to the names, four bytes each.
constexpr std::size_t kRowSize = 12;

// Nothing if the table is refused.
std::optional<ScHeapVector<Row>> Decode(const Bytes& file) {
    const ScTableImage image(file);
    auto rows = ScTableReader(image).Array(kRowSize, [](ScTableReader& row) {
        return Row{row.Identifier(), row.StringArray()};
    });
    // Asked only after the rows are read, because reading them can bring faults to light. Until
    // then the rows may be incomplete.
    return image.Ok() ? std::optional(rows) : std::nullopt;
}

ScHeapVector<Row> SampleRows() { return {{ScIdentifier("idle"), {}}, {ScIdentifier("kick"), {"hi"}}}; }

// The fix-ups name the words at 4, 28 and 32, which point to the rows at 8, the name pointers at
// 32 and the text at 36. The list starts at 40, its count is at 52 and the closing mark at 56, so
// the file has 60 bytes.
Bytes SampleFile() {
    return {0,   0,   0,   2,   0,    0,    0,    8,                // two rows, at 8
            'i', 'd', 'l', 'e', 0,    0,    0,    0, 0,  0, 0, 0,   // no names
            'k', 'i', 'c', 'k', 0,    0,    0,    1, 0,  0, 0, 32,  // one name
            0,   0,   0,   36,                                      // its pointer
            'h', 'i', 0,   0,                                       // its text
            4,   0,   0,   0,   28,   0,    0,    0, 32, 0, 0, 0,   // the fix-up list
            3,   0,   0,   0,   0xEE, 0xFF, 0xC0, 0};
}

TEST(Table, ReaderAndWriterAgreeWithLiteralBytes) {
    EXPECT_EQ(Decode(SampleFile()), SampleRows());

    tools::SlbWriter table;
    table.Array(SampleRows(), [](tools::SlbWriter& out, const Row& row) { out.U32(row.id).StringArray(row.names); });
    EXPECT_EQ(table.Finish(), SampleFile());
}

TEST(Table, OnlyAListedWordIsAPointer) {
    // The fix-up 0x0B names the word at 8: its two low bits do not count.
    const Bytes file = {'a', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x0B, 0, 0, 0, 1, 0, 0, 0, 0xEE, 0xFF, 0xC0, 0};
    const ScTableImage image(file);
    ScTableReader table(image);
    // The first word is not zero but is not listed either, so it counts as null.
    EXPECT_FALSE(table.Pointer());
    EXPECT_FALSE(table.Pointer());
    // The word at 8 is zero, but it is listed, so it is a real pointer to the start, where the
    // text "a" lies.
    EXPECT_EQ(table.Take(4).String(), "a");
    EXPECT_TRUE(table.AtEnd());
    EXPECT_TRUE(image.Ok());
}

TEST(Table, NeedsNoTrailerWithoutPointers) { EXPECT_EQ(Decode(Bytes(8)), ScHeapVector<Row>()); }

TEST(Table, RefusesWhatLeadsOutsideIt) {
    // "target" makes the pointer 0x108, far past the 60 bytes, and "rows without a pointer" gives
    // the first row a name count of 1 and no list. "fix-up" turns 28 into 284. "fix-up count"
    // becomes 0x40000003, which times 4 is 12 again in 32 bits, so the check must not wrap.
    const struct {
        const char* fault;
        std::size_t offset;
        std::uint8_t value;
    } cases[] = {{"row count", 0, 0xFF}, {"target", 6, 1},           {"rows without a pointer", 15, 1},
                 {"fix-up", 45, 1},      {"fix-up count", 55, 0x40}, {"no magic", 56, 0}};
    for (const auto& [fault, offset, value] : cases) {
        Bytes file = SampleFile();
        file[offset] = value;
        EXPECT_FALSE(Decode(file)) << fault;
    }
    EXPECT_FALSE(ScTableImage(Bytes{1, 2, 3}).Ok());
    EXPECT_FALSE(ScTableImage(Bytes{0xEE, 0xFF, 0xC0, 0, 1, 2, 3}).Ok());
}

TEST(Table, StaysInsideADamagedFile) {
    // The trailer is at the end, so a shortened file loses it, and with it the knowledge of its
    // pointers.
    for (const Bytes& file : CutCopies(SampleFile())) EXPECT_FALSE(Decode(file)) << file.size();
    for (const Bytes& file : FlippedCopies(SampleFile())) Decode(file);  // the sanitizers are the judge
}

ScCubicSpline Prepared(std::initializer_list<ScPoint2d> knots) {
    ScCubicSpline spline(knots);
    spline.Accelerate();
    return spline;
}

TEST(Spline, FollowsTheNaturalCubicInsideAndOutside) {
    // The second derivatives are 0, -2.25, 2.25 and 0.
    const ScCubicSpline spline = Prepared({{0, 0}, {1, 1}, {3, 0}, {4, 1}});
    // At 0.5 the straight line gives 0.5 and the curve adds 0.375 * 2.25 / 6 = 0.140625. Outside
    // the knots the end cubics simply go on: at 5 that gives 2, where a straight line with the end
    // slope would give 2.375.
    for (const auto [x, y] : {ScPoint2d{0.5f, 0.640625f}, {1, 1}, {2, 0.5f}, {3.5f, 0.359375f}, {5, 2}, {-1, -1}}) {
        EXPECT_NEAR(spline.Interpolate(x), y, 1e-5f) << x;
    }
    // The knots at 0 and 1 have the slopes 1.375 and 0.25, and the result is blended from these,
    // 0.8125. The cubic's own slope there is 1.09375.
    EXPECT_NEAR(spline.GetFirstDerivative(0.5f), (1.375f + 0.25f) / 2, 0.01f);
    EXPECT_EQ(spline.GetMaxTime(), 4);
}

TEST(Spline, StaysFiniteWithFewKnotsOrLateOnes) {
    EXPECT_EQ(Prepared({}).Interpolate(1), 0);
    EXPECT_EQ(Prepared({{2, 7}}).Interpolate(1), 7);
    EXPECT_EQ(Prepared({{2, 7}}).GetFirstDerivative(1), 0);
    // Near 4096 neighbouring floats are 1/2048 apart, so a slope taken over a very small step of
    // time would be lost in rounding.
    EXPECT_FLOAT_EQ(Prepared({{4096, 0}, {4097, 2}}).GetFirstDerivative(4096.5f), 2);
}

TEST(SplineTable, LoadsAfreshWithEverySplinePrepared) {
    TestDisc disc;
    // 257 splines make the last index 256, which does not fit in one byte.
    disc.Add("path.slb", tools::WriteSplineTable(std::vector(257, tools::SplineKnots{{0, 0}, {1, 1}, {2, 0}})))
        .PowerOn();

    const auto table = ScSLKCubicSpline::GetSLKFile("/Cameras/path.slb");
    ASSERT_TRUE(table);
    // The caller holds the only reference, and a second load gives another object: tables are not
    // shared.
    EXPECT_EQ(table->GetReferenceCount(), 1);
    EXPECT_NE(ScSLKCubicSpline::GetSLKFile("/Cameras/path.slb"), table);
    // The middle knot has the second derivative -3, so the value is 0.5 + 0.375 * 3 / 6 = 0.6875.
    // No call to Accelerate is made here, since loading has to prepare the splines.
    EXPECT_FLOAT_EQ(table->GetSpline(256)->Interpolate(0.5f), 0.6875f);
    EXPECT_EQ(table->GetSpline(257), nullptr);
}

TEST(SplineTable, IsNullWhenMissingAndReportedWhenDamaged) {
    TestDisc disc;
    // One spline is promised, but its pointer is null.
    disc.Add("bad.slb", tools::SlbWriter().U32(1).Null().Finish()).PowerOn();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(ScSLKCubicSpline::GetSLKFile("absent.slb"));
    EXPECT_FALSE(ScSLKCubicSpline::GetSLKFile("bad.slb"));
    const std::string report = testing::internal::GetCapturedStderr();
    // One line for two failures: the absent file is no fault and stays silent.
    EXPECT_EQ(std::ranges::count(report, '\n'), 1);
    EXPECT_NE(report.find("bad.slb"), std::string::npos);
}

}  // namespace
