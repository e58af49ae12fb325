/*
 * Checks how a plan takes in a file of eight values (tyre and engine speed, then six gear speeds
 * after a header line) through ReadReferenceFile and ReadQuickRatioFile. The fixture writes files
 * into a test folder, and each test reads one into the model m to see which fields change. Both
 * reads fill requests by rounding halves to even, widen the chart ranges, accept decimal commas
 * and skip unreadable, impossible or missing values one by one, counting each. Only the reference
 * read is expected to set RefShiftNe and ExtraChange and to keep lines past the eight values in
 * Remark as written.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/reference_file.h"
#include "plan_fixture.h"

namespace zv {
namespace {

using test::PlanFolder;

// Header, tyre, engine speed and six gear speeds, followed by lines past the eight values that the
// reference read must carry into Remark unchanged.
const std::string kOtherPlan =
    "FROM:ZR5.RAT\r\n1.85\r\n12000\r\n101.6\r\n102.5\r\n120.04\r\n140\r\n160\r\n180\r\n"
    "25\r\n68\r\n15\r\n42\r\n12/33-15/30-18/29-21/28-23/26-99\r\nwet race\r\n";

// Starts each test from a plan with gear selection, final index, reference engine speed and change
// mark set, so that a read which touches them shows.
class ReferenceFiles : public PlanFolder {
protected:
  void SetUp() override {
    PlanFolder::SetUp();
    RecalcSpeedTable(m);
    m.GearSel[2] = 3;
    m.FinalIdx = 5;
    // 13000 differs from the files' 12000, so the tests can tell whether a read replaced the
    // reference engine speed.
    m.RefShiftNe = 13000;
    m.ExtraChange = YesNo::No;
    // kOtherPlan is written once here; tests that need other contents write their own file beside
    // it.
    WriteFile("other.zr5", kOtherPlan);
  }
};

TEST_F(ReferenceFiles, ReferenceBringsSpeedsButKeepsTheGears) {
  // Copy taken so that the gear choice can be compared after the read.
  const Model before = m;
  const auto read = ReadReferenceFile(m, dir_, "other.zr5", LegacyEncoding::Windows1252);
  EXPECT_TRUE(read.ok()) << OutcomeText(Texts(), read.outcome);
  // All eight values are readable, and the lines past them count as no skipped step.
  EXPECT_EQ(read.skippedSteps, 0);
  EXPECT_EQ(m.GearSel, before.GearSel);
  EXPECT_EQ(m.FinalIdx, before.FinalIdx);
  EXPECT_EQ(m.PrimaryIdx, before.PrimaryIdx);
  EXPECT_EQ(m.MachineName, "ZO4");
  EXPECT_FLOAT_EQ(m.TyreL, 1.85f);
  EXPECT_EQ(m.ShiftNe, 12000);
  EXPECT_EQ(m.RefShiftNe, 12000);
  EXPECT_EQ(m.ExtraChange, YesNo::Yes);
  EXPECT_FLOAT_EQ(m.RefSpeed[1], 101.6f);
  EXPECT_FLOAT_EQ(m.RefSpeed[6], 180.0f);
  // Requests come from the reference rounded to whole numbers: 101.6 becomes 102.
  EXPECT_EQ(m.ReqSpeed[1], 102.0f);
  EXPECT_EQ(m.ReqSpeed[2], 102.0f);  // 102.5: halves to even
  // 120.04 becomes 120.
  EXPECT_EQ(m.ReqSpeed[3], 120.0f);
  EXPECT_EQ(m.Mode, Mode::RefQr);
  // The folder the file came from becomes the plan's data path.
  EXPECT_EQ(m.DataPath, dir_.string());
  // Tyre and engine speed as converted values, the speeds as read, the rest as it stands.
  EXPECT_EQ(m.Remark,
            "FROM:ZR5.RAT\r\n1.85\r\n12000\r\n101.6\r\n102.5\r\n120.04\r\n140\r\n160\r\n180\r\n"
            "25\r\n68\r\n15\r\n42\r\n12/33-15/30-18/29-21/28-23/26-99\r\nwet race\r\n");
}

TEST_F(ReferenceFiles, QuickRatioLeavesTheReferenceEngineSpeedAndChangeMark) {
  // Padded numbers such as 1.850 and 12000.0 must read as plain values.
  WriteFile("padded.zr5",
            "FROM:ZR5.RAT\r\n1.850\r\n12000.0\r\n101.60\r\n102.5\r\n120\r\n140\r\n160\r\n180\r\n");
  const auto read = ReadQuickRatioFile(m, dir_, "padded.zr5", LegacyEncoding::Windows1252);
  EXPECT_TRUE(read.ok()) << OutcomeText(Texts(), read.outcome);
  // Still 13000 from SetUp: the quick read leaves the reference engine speed alone.
  EXPECT_EQ(m.RefShiftNe, 13000);
  EXPECT_EQ(m.ExtraChange, YesNo::No);
  EXPECT_EQ(m.ShiftNe, 12000);
  EXPECT_EQ(m.ReqSpeed[1], 102.0f);
  EXPECT_EQ(m.ReqSpeed[2], 102.0f);
  EXPECT_FLOAT_EQ(m.RefSpeed[1], 101.6f);
  EXPECT_EQ(m.Mode, Mode::RefQr);
  // All eight values as converted, not as written.
  EXPECT_EQ(m.Remark,
            "FROM:ZR5.RAT\r\n1.85\r\n12000\r\n101.6\r\n102.5\r\n120\r\n140\r\n160\r\n180\r\n");
}

// 15500 and 335 exceed the maxima 15000 and 300; after either read the maxima must be 16500 and
// 340.
TEST_F(ReferenceFiles, BothWidenTheChartRanges) {
  WriteFile("fast.zr5", "FROM:X.RAT\r\n1.9\r\n15500\r\n100\r\n150\r\n200\r\n250\r\n300\r\n335\r\n");
  for (const bool quick : {false, true}) {
    // Reset each round so that the second read starts from the same limits.
    m.MaxNe = 15000;
    m.MaxSpeed = 300;
    if (quick) {
      ReadQuickRatioFile(m, dir_, "fast.zr5", LegacyEncoding::Windows1252);
    } else {
      ReadReferenceFile(m, dir_, "fast.zr5", LegacyEncoding::Windows1252);
    }
    EXPECT_EQ(m.MaxNe, 16500) << quick;
    EXPECT_EQ(m.MaxSpeed, 340) << quick;
  }
}

TEST_F(ReferenceFiles, CommaWrittenFileReadsTheSame) {
  // Decimal commas in place of points must give the same values.
  WriteFile("comma.zr5",
            "FROM:ZR5.RAT\r\n1,85\r\n12000\r\n101,6\r\n102,5\r\n120,04\r\n140\r\n160\r\n180\r\n");
  ReadQuickRatioFile(m, dir_, "comma.zr5", LegacyEncoding::Windows1252);
  EXPECT_FLOAT_EQ(m.TyreL, 1.85f);
  EXPECT_FLOAT_EQ(m.RefSpeed[3], 120.04f);
}

TEST_F(ReferenceFiles, ShortFilesStillEndInRequestModeAndMissingOnesChangeNothing) {
  // Only tyre, engine speed and two gear speeds: four of the eight values are missing, so
  // skippedSteps is 4.
  WriteFile("short.zr5", "FROM:ZR5.RAT\r\n1.8\r\n12000\r\n101.6\r\n102.5\r\n");
  // Set beforehand so the test can see that a missing line leaves the value.
  m.RefSpeed[5] = 150.0f;
  const auto read = ReadReferenceFile(m, dir_, "short.zr5", LegacyEncoding::Windows1252);
  EXPECT_EQ(read.skippedSteps, 4);
  EXPECT_EQ(m.Mode, Mode::RefQr);
  EXPECT_FLOAT_EQ(m.RefSpeed[2], 102.5f);
  EXPECT_FLOAT_EQ(m.RefSpeed[5], 150.0f);  // its line is missing: the value stays

  // Marked values, so that a failed read that touched the plan would show.
  m.Mode = Mode::Change;
  m.Remark = "kept";
  const std::string dataPath = m.DataPath;
  const auto missing = ReadQuickRatioFile(m, dir_, "gone.zr5", LegacyEncoding::Windows1252);
  EXPECT_EQ(missing.outcome.kind, Fault::Missing);
  EXPECT_EQ(m.Mode, Mode::Change) << "a file that cannot be read leaves the plan as it was";
  EXPECT_EQ(m.Remark, "kept");
  EXPECT_EQ(m.DataPath, dataPath);
}

TEST_F(ReferenceFiles, UnreadableValuesAreSkippedOneByOne) {
  // wide and fast cannot be read and gears 3 to 6 are missing: 2 + 4 = 6 skipped steps.
  WriteFile("bad.zr5", "FROM:ZR5.RAT\r\nwide\r\n12000\r\nfast\r\n102.5\r\n");
  m.TyreL = 1.9f;
  const auto read = ReadQuickRatioFile(m, dir_, "bad.zr5", LegacyEncoding::Windows1252);
  EXPECT_EQ(read.skippedSteps, 6);
  EXPECT_FLOAT_EQ(m.TyreL, 1.9f);
  EXPECT_EQ(m.ShiftNe, 12000);
  EXPECT_FLOAT_EQ(m.RefSpeed[2], 102.5f);
  // Remark gets the file text even when values in it were skipped.
  EXPECT_EQ(m.Remark, "FROM:ZR5.RAT\r\nwide\r\n12000\r\nfast\r\n102.5\r\n");
}

// Values no motorcycle has are skipped like unreadable ones: the plan keeps its own, for the
// reference and for the quick-ratio file alike.
TEST_F(ReferenceFiles, ValuesNoMotorcycleHasAreSkipped) {
  // Tyre 0, engine speed 99999 and gear speeds -5, 1000 and a 40-digit number are the five refused
  // values; 102.5, 160 and 180 are taken.
  WriteFile("odd.zr5", "FROM:ZR5.RAT\r\n0\r\n99999\r\n-5\r\n102.5\r\n1000\r\n" +
                           std::string(40, '9') + "\r\n160\r\n180\r\n");
  for (const bool quick : {false, true}) {
    // Restored each round so that the quick read cannot pass on values the reference read left.
    m.TyreL = 1.9f;
    m.ShiftNe = 13000;
    m.RefSpeed[1] = 63.0f;
    m.RefSpeed[3] = 101.6f;
    m.RefSpeed[4] = 119.3f;
    const auto read = quick ? ReadQuickRatioFile(m, dir_, "odd.zr5", LegacyEncoding::Windows1252)
                            : ReadReferenceFile(m, dir_, "odd.zr5", LegacyEncoding::Windows1252);
    EXPECT_EQ(read.skippedSteps, 5) << quick;
    EXPECT_FLOAT_EQ(m.TyreL, 1.9f) << quick;
    EXPECT_EQ(m.ShiftNe, 13000) << quick;
    EXPECT_FLOAT_EQ(m.RefSpeed[1], 63.0f) << quick;
    EXPECT_FLOAT_EQ(m.RefSpeed[2], 102.5f) << quick;
    EXPECT_FLOAT_EQ(m.RefSpeed[3], 101.6f) << quick;
    EXPECT_FLOAT_EQ(m.RefSpeed[4], 119.3f) << quick;
    EXPECT_FLOAT_EQ(m.RefSpeed[6], 180.0f) << quick;
  }
}

}  // namespace
}  // namespace zv
