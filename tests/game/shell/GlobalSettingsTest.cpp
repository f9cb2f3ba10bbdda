/*
 * Checks the colour setting with and without its table on the disc, and two small helpers for
 * vectors and identifiers.
 */
#include <gtest/gtest.h>

#include "game/shell/GfGameUtils.h"
#include "game/shell/GfGlobalSettings.h"
#include "tests/support/TestDisc.h"
#include "tools/tables/SlbWriter.h"

namespace {

TEST(GlobalSettings, AreZeroWithoutTheirTable) {
    TestDisc disc;
    disc.PowerOn();
    GrInitializeGlobalSettings();
    EXPECT_EQ(gGlobalSettings->GetBipedColorAdjust(), kBlackRGBFloats);

    // The colour is the second to fourth number; the nines on both sides would show a wrong
    // offset.
    disc.Add("bkd_gnrl_globalsettings.slb", tools::SlbWriter().F32(9).F32(1).F32(2).F32(3).F32(9).Finish());
    GrInitializeGlobalSettings();
    EXPECT_EQ(gGlobalSettings->GetBipedColorAdjust(), (ScRGBFloats{1, 2, 3}));
}

TEST(GameUtils, TransposeUsesRowsAndIgnoresTheTranslation) {
    ScVector vector{1, 10, 100};
    // The first row gives 1*1 + 2*10 + 3*100 = 321. The sevens fill the places that must not be
    // used.
    GrVectorXTransposeMatrix(vector, {1, 2, 3, 7, 4, 5, 6, 7, 7, 8, 9, 7, 7, 7, 7, 1});
    EXPECT_EQ(vector, ScVector(321, 654, 987));
}

TEST(GameUtils, AnIdentifierPrintsUpToItsFirstZero) {
    EXPECT_EQ(SrAsString(ScIdentifier("cnt1")).View(), "cnt1");
    EXPECT_EQ(SrAsString(ScIdentifier("a\0cd")).View(), "a");
}

}  // namespace
