/*
 * Exercises the machine-file loader by feeding it sample files and text built by MachineText, then
 * checking the Model fields that a load fills. Load fixes the decimal separator and applies
 * default settings before parsing. LoadedModel is used where only the resulting model matters.
 * Parameterised suites cover single settings lines, structural faults, and files cut at every
 * character or every line. Other tests check that a failed load leaves an already loaded machine
 * and its plan untouched, while a successful one replaces everything.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/machine_file.h"
#include "machine_text.h"

namespace zv {
namespace {

using test::LoadedModel;
using test::MachineText;

// Tests that parse raw text go through this helper so that '.' is the decimal separator and the
// settings start from defaults. The report is returned as is, so the caller can inspect both the
// fatal outcome and the skipped items.
MachineFileReport Load(Model& m, const std::string& text) {
  m.DecimalSep = '.';
  ApplyDefaultSettings(m);
  return LoadMachineText(m, text);
}

// The tables are indexed from 1. With 3 front and 9 rear sprockets there are 3 × 9 = 27 final
// entries, so FinalTable[27] is the last one.
TEST(SampleMachine, Zo4LoadsWithEveryTableBuilt) {
  Model m;
  const auto report = Load(m, test::ReadSample("ZO4.RAT"));
  ASSERT_TRUE(report.ok()) << OutcomeText(Texts(), report.outcome);
  EXPECT_TRUE(report.skipped.empty());
  EXPECT_EQ(m.MachineName, "ZO4");
  EXPECT_EQ(m.MachineKey, "zo4");
  EXPECT_EQ(m.FinalDriveCount, 3);
  EXPECT_EQ(m.FinalDrivenCount, 9);
  EXPECT_EQ(m.FinalCount(), 27);
  EXPECT_EQ(m.PrimaryCount, 4);
  EXPECT_EQ(m.OptionCount, 5);
  // Smallest ratio first: 14-46 and 22-64.
  EXPECT_EQ(m.FinalTable[1].Label, "14-46");
  EXPECT_EQ(m.FinalTable[27].Label, "16-38");
  EXPECT_EQ(m.PrimaryTable[1].Label, "22-64");
  EXPECT_EQ(m.PrimaryTable[4].Label, "25-63");
  // After a load, the saved labels equal the table entries at slots 1 and 7.
  EXPECT_EQ(m.SavedFinalLabel1, m.FinalTable[1].Label);
  EXPECT_EQ(m.SavedFinalLabel7, m.FinalTable[7].Label);
  // 5th gear has no option in row 1.
  EXPECT_EQ(m.GearFirst[5], 2);
  EXPECT_EQ(m.GearSel[5], 2);
  EXPECT_EQ(m.GearCode[1][1], "13/32");
  EXPECT_EQ(m.GearDriveTeeth[1][1], 13);
  EXPECT_EQ(m.GearDrivenTeeth[1][1], 32);
  // M34 is indexed as [3rd row][4th row], the same order the section-end error text uses. The
  // sample holds 99 in some cells and 0 in others.
  EXPECT_EQ(m.M34[1][4], 99);
  EXPECT_EQ(m.M34[3][2], 99);
  EXPECT_EQ(m.M34[2][2], 0);
  EXPECT_EQ(m.MaxSpeed, 320);
  // A fresh load starts in Basing mode with Changed at Zero, and the first primary and final
  // entries selected.
  EXPECT_EQ(m.Mode, Mode::Basing);
  EXPECT_EQ(m.Changed, Changed::Zero);
  EXPECT_EQ(m.PrimaryIdx, 1);
  EXPECT_EQ(m.FinalIdx, 1);
}

// The tyre length 1.85 and shift rpm 11500 differ from the defaults used in the settings cases, so
// they must come from the file.
TEST(SampleMachine, FiveSpeedBoxHasNoSixthGear) {
  Model m;
  ASSERT_TRUE(Load(m, test::ReadSample("ZR5.RAT")).ok());
  EXPECT_EQ(m.OptionCount, 3);
  EXPECT_EQ(m.GearFirst[6], 3);  // OptionCount when the gear has no option
  EXPECT_EQ(m.GearSel[6], 1);
  EXPECT_EQ(m.GearFirst[1], 1);
  EXPECT_FLOAT_EQ(m.TyreL, 1.85f);
  EXPECT_EQ(m.ShiftNe, 11500);
}

// The trailing 99 ends each list, giving 3 drive × 4 driven = 12 entries. The ratio is
// drive/driven, so 14/44 ≈ 0.318 sorts first and 16/38 ≈ 0.421 sorts last.
TEST(MachineFile, FinalTableHoldsEveryCombinationSortedByRatio) {
  MachineText t;
  t.finalDrive = "14,15,16,99";
  t.finalDriven = "38,40,42,44,99";
  const Model m = LoadedModel(t.Build());
  ASSERT_EQ(m.FinalCount(), 12);
  // Adjacent pairs from slots 1 to 12 must never decrease.
  for (int k = 2; k <= 12; ++k) EXPECT_LE(m.FinalTable[k - 1].Ratio, m.FinalTable[k].Ratio);
  EXPECT_EQ(m.FinalTable[1].Label, "14-44");
  EXPECT_DOUBLE_EQ(m.FinalTable[12].Ratio, 16.0 / 38.0);
}

// Ten front and twenty rear sprockets give 10 × 20 = 200 entries, the most the table is expected
// to hold. Eight primary pairs precede the terminator.
TEST(MachineFile, FullListsFillAllTwoHundredFinalEntries) {
  MachineText t;
  t.finalDrive = "10,11,12,13,14,15,16,17,18,19,99";
  t.finalDriven = "30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,99";
  t.primary = "20,60,21,60,22,60,23,60,24,60,25,60,26,60,27,60,99";
  const Model m = LoadedModel(t.Build());
  ASSERT_FALSE(m.MachineKey.empty());
  EXPECT_EQ(m.FinalDriveCount, 10);
  EXPECT_EQ(m.FinalDrivenCount, 20);
  EXPECT_EQ(m.FinalCount(), 200);
  EXPECT_EQ(m.PrimaryCount, 8);
  // 19/30 ≈ 0.633 is the largest ratio, so it takes the last slot.
  EXPECT_EQ(m.FinalTable[200].Label, "19-30");
  EXPECT_EQ(m.GearCode[1][1], "A1");  // the terminators were consumed, the table follows
}

// The four ratios are 14/45 ≈ 0.311, two that equal 1/3, and 15/42 ≈ 0.357. The tie therefore
// falls in slots 2 and 3, and the sort must keep the order in which the entries were built.
TEST(MachineFile, EqualRatiosKeepFileOrder) {
  MachineText t;
  t.finalDrive = "15,14,99";
  t.finalDriven = "45,42,99";
  const Model m = LoadedModel(t.Build());
  // 15-45 and 14-42 are both 1/3; 15-45 comes first in the file.
  EXPECT_EQ(m.FinalTable[2].Label, "15-45");
  EXPECT_EQ(m.FinalTable[3].Label, "14-42");
}

// A terminator as the first item yields zero primaries without a fault, and reading carries on
// into the gear table.
TEST(MachineFile, PrimaryListStartingWithTerminatorIsEmpty) {
  MachineText t;
  t.primary = "99";
  const Model m = LoadedModel(t.Build());
  EXPECT_FALSE(m.MachineKey.empty());
  EXPECT_EQ(m.PrimaryCount, 0);
  EXPECT_EQ(m.GearCode[1][1], "A1");
}

// A label is drive, '-', driven, padded or cut to five characters. "9-40" gains a trailing space
// and "115-40" loses its last digit.
TEST(MachineFile, LabelsAreFiveCharacters) {
  MachineText t;
  t.finalDrive = "9,115,99";
  t.finalDriven = "40,99";
  const Model m = LoadedModel(t.Build());
  EXPECT_EQ(m.FinalTable[1].Label, "9-40 ");
  EXPECT_EQ(m.FinalTable[2].Label, "115-4");
}

// Each row has six gears of three items (code, drive, driven). A "99" code with zeros marks a gear
// with no option in that row.
TEST(MachineFile, FirstOptionOfEachGearIsSelected) {
  MachineText t;
  t.rows = "3";
  t.gearRows = {
      "99,0,0,B1,16,30,99,0,0,D1,20,26,E1,22,25,99,0,0",
      "99,0,0,B2,16,29,99,0,0,D2,21,27,E2,23,26,99,0,0",
      "A3,13,31,B3,17,31,99,0,0,D3,22,28,E3,23,27,99,0,0",
  };
  // The M34 block is 3×3 to match the three option rows, just as the default two rows come with a
  // 2×2 block.
  t.m34 = "0,0,0\r\n0,0,0\r\n0,0,0";
  const Model m = LoadedModel(t.Build());
  ASSERT_FALSE(m.MachineKey.empty());
  // Gear 1 is empty in rows 1 and 2, so its first real option is row 3. Gears 3 and 6 are empty in
  // every row.
  EXPECT_EQ(m.GearFirst[1], 3);  // the last row may be the first real one
  EXPECT_EQ(m.GearSel[1], 3);
  EXPECT_EQ(m.GearFirst[2], 1);
  EXPECT_EQ(m.GearSel[2], 1);
  for (int g : {3, 6}) {
    EXPECT_EQ(m.GearFirst[g], 3) << g;  // no option at all
    EXPECT_EQ(m.GearSel[g], 1) << g;
  }
}

// Each case gives the expected TyreL, ShiftNe, CheckNe, MaxSpeed and MaxNe after loading one
// settings line. A rejected line leaves all five at 1.9, 13000, 10000, 340 and 15000.
struct SettingCase {
  const char* name;
  std::string line;
  float tyre;
  int shiftNe;
  float checkNe;
  int maxSpeed;
  int maxNe;
};

// Makes gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }

class SettingsSection : public ::testing::TestWithParam<SettingCase> {};

// The case's line is the only settings line, so any field it does not set must stay at its
// default.
TEST_P(SettingsSection, AcceptsOnlyKnownKeysInRange) {
  const auto& c = GetParam();
  MachineText t;
  t.settings = {c.line};
  const Model m = LoadedModel(t.Build());
  ASSERT_FALSE(m.MachineKey.empty());
  EXPECT_FLOAT_EQ(m.TyreL, c.tyre);
  EXPECT_EQ(m.ShiftNe, c.shiftNe);
  EXPECT_FLOAT_EQ(m.CheckNe, c.checkNe);
  EXPECT_EQ(m.MaxSpeed, c.maxSpeed);
  EXPECT_EQ(m.MaxNe, c.maxNe);
}

// The bounds 3 and 24000 are accepted, while 3.01 and 24001 are refused. Keys must be upper case
// and contain '='. A comma is refused while '.' is the separator, and blanks around the key and
// value are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsSection,
    ::testing::Values(
        SettingCase{"TyreTopOfRange", "TYRE_L=3", 3.0f, 13000, 10000, 340, 15000},
        SettingCase{"TyreDecimal", "TYRE_L=1.85", 1.85f, 13000, 10000, 340, 15000},
        SettingCase{"TyreAboveRange", "TYRE_L=3.01", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"TyreBelowRange", "TYRE_L=0.99", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"TyreOtherSeparator", "TYRE_L=2,1", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"ShiftTopOfRange", "SHIFT_NE=24000", 1.9f, 24000, 10000, 340, 15000},
        SettingCase{"ShiftAboveRange", "SHIFT_NE=24001", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"Check", "CHECK_NE=9500", 1.9f, 13000, 9500, 340, 15000},
        SettingCase{"CheckBelowRange", "CHECK_NE=4999", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"MaxSpeed", "MAX_SPEED=300", 1.9f, 13000, 10000, 300, 15000},
        SettingCase{"MaxSpeedBelowRange", "MAX_SPEED=99", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"MaxNe", "MAX_NE=16000", 1.9f, 13000, 10000, 340, 16000},
        SettingCase{"NoEqualsSign", "CHECK_NE 9000", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"UnknownKey", "REDLINE=14000", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"LowerCaseKey", "shift_ne=12000", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"NotANumber", "SHIFT_NE=fast", 1.9f, 13000, 10000, 340, 15000},
        SettingCase{"BlanksAroundKeyAndValue", " SHIFT_NE = 12500 ", 1.9f, 12500, 10000, 340,
                    15000}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Passing ',' makes the comma the decimal separator for this load. A whole-number setting on
// another line still reads normally.
TEST(MachineFile, DecimalCommaRegionReadsTyreWithComma) {
  MachineText t;
  t.settings = {"TYRE_L=2,05", "CHECK_NE=9000"};
  const Model m = LoadedModel(t.Build(), ',');
  EXPECT_FLOAT_EQ(m.TyreL, 2.05f);
  EXPECT_FLOAT_EQ(m.CheckNe, 9000.0f);
}

// line is the 1-based line where the fault is reported. says only has to appear somewhere in the
// message text.
struct StructureCase {
  const char* name;
  std::string text;
  int line;
  Fault kind;
  std::string says;  // part of what the user reads, in English
};

void PrintTo(const StructureCase& c, std::ostream* os) { *os << c.name; }

class StructuralErrors : public ::testing::TestWithParam<StructureCase> {};

// Each fault hits a fresh model, so MachineKey must still be empty afterwards, meaning no machine
// was adopted.
TEST_P(StructuralErrors, LeaveNoMachineAndSayWhere) {
  const auto& c = GetParam();
  Model m;
  const auto report = Load(m, c.text);
  ASSERT_FALSE(report.ok());
  EXPECT_TRUE(m.MachineKey.empty());
  const std::string says = OutcomeText(Texts(), report.outcome);
  EXPECT_EQ(report.outcome.kind, c.kind) << says;
  EXPECT_EQ(report.outcome.line, c.line) << says;
  EXPECT_NE(says.find(c.says), std::string::npos) << says;
}

// Replaces only the first occurrence of from. If from is absent, find returns npos and
// std::string::replace throws std::out_of_range.
std::string WithReplaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// The default MachineText output, which loads without fault elsewhere, is the base that every
// structural case edits.
const std::string kGood = MachineText{}.Build();

INSTANTIATE_TEST_SUITE_P(
    Cases, StructuralErrors,
    ::testing::Values(
        StructureCase{"LowerCaseKeyword", WithReplaced(kGood, "FINAL-DRIVE\r", "final-drive\r"), 3,
                      Fault::KeywordExpected, "expected FINAL-DRIVE, found \"final-drive\""},
        StructureCase{"MissingDrivenKeyword", WithReplaced(kGood, "FINAL-DRIVEN", "REAR"), 5,
                      Fault::KeywordExpected, "expected FINAL-DRIVEN"},
        StructureCase{"ElevenFrontSprockets",
                      WithReplaced(kGood, "14,15,99", "1,2,3,4,5,6,7,8,9,10,11,99"), 4,
                      Fault::KeywordExpected, "expected FINAL-DRIVEN, found \"99\""},
        StructureCase{"MissingPrimaryKeyword", WithReplaced(kGood, ",PRIMARY", ",PRIMARIES"), 7,
                      Fault::KeywordExpected, "expected PRIMARY"},
        StructureCase{"TooManyRows", WithReplaced(kGood, "MISSION,2,", "MISSION,11,"), 7,
                      Fault::OptionRowsOutOfRange,
                      "the number of option rows must be 1 to 10, found 11"},
        StructureCase{"NoRows", WithReplaced(kGood, "MISSION,2,", "MISSION,0,"), 7,
                      Fault::OptionRowsOutOfRange, "1 to 10"},
        StructureCase{"RowCountNotANumber", WithReplaced(kGood, "MISSION,2,", "MISSION,two,"), 7,
                      Fault::OptionRowsOutOfRange, "1 to 10"},
        StructureCase{
            "GearRowMissing",
            WithReplaced(kGood, "A2,13,31,B2,16,29,C2,18,27,D2,21,27,E2,23,26,F2,24,25\r\n", ""),
            15, Fault::EndsEarly, "the file ends before gear 2, row 2"},
        StructureCase{"NotAMachineFile", "FROM:ZO4.RAT\r\n1.9\r\n", 1, Fault::NotMachineFile,
                      "not a machine file: the first item must begin with LIST, found "
                      "\"FROM:ZO4.RAT\""},
        StructureCase{"EmptyFile", "", 1, Fault::NotMachineFile, "LIST"},
        StructureCase{"EndsAfterName", "LIST\r\nZO4\r\n", 3, Fault::EndsBeforeKeyword,
                      "the file ends where FINAL-DRIVE was expected"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Loads ZO4, then edits the selection, remark, reference speed, Changed and Mode, so that each
// failed load below can be checked for disturbing any of them.
TEST(MachineFile, WrongStructureLeavesTheLoadedMachineAndPlanAlone) {
  Model m;
  ASSERT_TRUE(Load(m, test::ReadSample("ZO4.RAT")).ok());
  m.GearSel[3] = 4;
  m.FinalIdx = 12;
  m.Remark = "Mugello\r\ndry";
  m.RefSpeed[2] = 121.5f;
  m.Changed = Changed::Yes;
  m.Mode = Mode::Change;
  // Copied after the edits, so the comparisons cover both machine data and plan state.
  const Model before = m;
  // Another machine that breaks after its first keywords: its name, sprockets and row count
  // are read before the fault.
  for (const std::string& text :
       {WithReplaced(kGood, ",PRIMARY", ",PRIMARIES"), kGood.substr(0, kGood.find("MC1 MISSION")),
        WithReplaced(kGood, "M34-ARRAY", "M34")}) {
    // Tags failures with the start of the text, so a report shows which of the three broken files
    // was loading.
    SCOPED_TRACE(text.substr(0, 60));
    ASSERT_FALSE(Load(m, text).ok());
    EXPECT_EQ(m.MachineName, "ZO4");
    EXPECT_EQ(m.MachineKey, "zo4");
    EXPECT_EQ(m.FinalDriveCount, before.FinalDriveCount);
    EXPECT_EQ(m.FinalTable, before.FinalTable);
    EXPECT_EQ(m.OptionCount, before.OptionCount);
    EXPECT_EQ(m.GearCode, before.GearCode);
    EXPECT_EQ(m.GearSel, before.GearSel);
    EXPECT_EQ(m.FinalIdx, before.FinalIdx);
    EXPECT_EQ(m.Remark, before.Remark);
    EXPECT_EQ(m.RefSpeed, before.RefSpeed);
    // The edited Changed and Mode survive, read back through their text forms.
    EXPECT_EQ(ToText(m.Changed), "YES");
    EXPECT_EQ(ToText(m.Mode), "CHANGE");
  }
}

// Three items are unreadable: the second front sprocket, gear 2's drive teeth in row 2, and gear
// 6's driven teeth in row 2. 99999 fails because it is above the 32767 limit named in the message.
TEST(MachineFile, UnreadableItemsAreSkippedAndReadingGoesOn) {
  MachineText t;
  t.finalDrive = "14,x5,99";
  t.gearRows[1] = "A2,13,31,B2,sixteen,29,C2,18,27,D2,21,27,E2,23,26,F2,24,99999";
  Model m;
  const auto report = Load(m, t.Build());
  ASSERT_TRUE(report.ok());
  // The bad sprocket keeps its cleared value but still counts as an entry.
  EXPECT_EQ(m.FinalDriveCount, 2);
  EXPECT_EQ(m.FinalDriveTeeth[2], 0);
  EXPECT_EQ(m.GearDriveTeeth[2][2], 0);
  EXPECT_EQ(m.GearDrivenTeeth[6][2], 0);
  // Only the bad number is skipped; the code in the same cell is still stored.
  EXPECT_EQ(m.GearCode[6][2], "F2");
  ASSERT_EQ(report.skipped.size(), 3u);
  for (const Outcome& skipped : report.skipped) EXPECT_EQ(skipped.kind, Fault::NotAWholeNumber);
  EXPECT_EQ(report.skipped[0].line, 4);
  EXPECT_EQ(report.skipped[0].detail, "x5");
  EXPECT_EQ(report.skipped[0].item, (Item{TextKey::ItemFrontSprocket, 2}));
  EXPECT_EQ(OutcomeText(Texts(), report.skipped[0]),
            "\"x5\" is not a whole number from -32768 to 32767 (front sprocket 2)");
  EXPECT_EQ(report.skipped[1].line, 12);
  EXPECT_NE(OutcomeText(Texts(), report.skipped[1]).find("gear 2, row 2"), std::string::npos);
  EXPECT_EQ(report.skipped[2].line, 12);
  EXPECT_EQ(report.skipped[2].item, (Item{TextKey::ItemGearCellDriven, 6, 2}));
}

// Every prefix of the built text is loaded, from empty up to one character short of the whole.
TEST(MachineFile, FileCutAtAnyCharacterIsRefusedUntilItsLastStructureEnds) {
  MachineText t;
  t.settings = {"TYRE_L=2.1"};
  const std::string full = t.Build();
  // The last item of the M34 array ends the structures; the settings lines are optional.
  const std::size_t structuresEnd = full.find("99,0\r\nTYRE_L") + 4;
  const Model intact = LoadedModel(full);
  for (std::size_t len = 0; len < full.size(); ++len) {
    SCOPED_TRACE("cut at " + std::to_string(len));
    Model m;
    const auto report = Load(m, full.substr(0, len));
    EXPECT_EQ(report.ok(), len >= structuresEnd);
    // An accepted prefix only loses settings, so its M34 and gear codes must match the full load.
    if (report.ok()) {
      EXPECT_EQ(m.M34, intact.M34);
      EXPECT_EQ(m.GearCode, intact.GearCode);
    }
  }
}

// ZO4.RAT cut after each of its lines: a cut inside a structure is refused at the line where
// the file ends, never read as a machine whose missing entries allow a forbidden 3rd/4th pair;
// a cut among the settings lines only loses settings.
class SampleCutAfterLine : public ::testing::TestWithParam<int> {};

TEST_P(SampleCutAfterLine, IsRefusedInsideAStructure) {
  const int kept = GetParam();
  const std::string full = test::ReadSample("ZO4.RAT");
  std::size_t len = 0;
  // Each pass moves len just past the next "\r\n", so after kept passes the prefix holds exactly
  // kept whole lines. Zero passes leave the empty text.
  for (int i = 0; i < kept; ++i) len = full.find("\r\n", len) + 2;
  constexpr int kLastStructureLine = 21;  // the M34 array's last row

  Model intact;
  ASSERT_TRUE(Load(intact, full).ok());
  Model m;
  const auto report = Load(m, full.substr(0, len));
  if (kept < kLastStructureLine) {
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.outcome.line, kept + 1);
    EXPECT_TRUE(m.MachineKey.empty());
  } else {
    ASSERT_TRUE(report.ok()) << OutcomeText(Texts(), report.outcome);
    EXPECT_TRUE(report.skipped.empty());
    EXPECT_EQ(m.M34, intact.M34);
    EXPECT_EQ(m.GearCode, intact.GearCode);
    EXPECT_EQ(m.FinalTable, intact.FinalTable);
    EXPECT_EQ(m.PrimaryTable, intact.PrimaryTable);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLine, SampleCutAfterLine, ::testing::Range(0, 27),
                         [](const auto& tc) { return "Kept" + std::to_string(tc.param); });

TEST(MachineFile, SectionEndingEarlySaysWhatIsMissing) {
  const std::string full = test::ReadSample("ZO4.RAT");
  // 11 is the length of "M34-ARRAY" plus "\r\n", so the keyword line is kept whole and nothing of
  // the array remains.
  const std::string cut = full.substr(0, full.find("M34-ARRAY\r\n") + 11);
  Model m;
  const auto report = Load(m, cut);
  ASSERT_FALSE(report.ok());
  EXPECT_EQ(report.outcome.line, 17);
  EXPECT_EQ(report.outcome.kind, Fault::EndsEarly);
  EXPECT_EQ(report.outcome.item, (Item{TextKey::ItemM34Entry, 1, 1}));
  EXPECT_EQ(OutcomeText(Texts(), report.outcome),
            "the file ends before M34-ARRAY, 3rd row 1, 4th row 1");
}

TEST(MachineFile, LineFeedOnlyFilesReadTheSame) {
  MachineText t;
  t.lineEnd = "\n";
  // The M34 text carries its own line break, so it must also switch to "\n" for the file to be
  // LF-only throughout.
  t.m34 = "0,0\n99,0";
  const Model lf = LoadedModel(t.Build());
  const Model crlf = LoadedModel(MachineText{}.Build());
  EXPECT_FALSE(lf.MachineKey.empty());
  EXPECT_EQ(lf.FinalTable, crlf.FinalTable);
  EXPECT_EQ(lf.GearCode, crlf.GearCode);
  EXPECT_EQ(lf.M34, crlf.M34);
}

// The default machine has 4 final entries, so slot 5 and the third option row must be blank
// afterwards, and the plan speeds edited before the reload must return to 0.
TEST(MachineFile, ReloadReplacesTheWholeMachine) {
  Model m;
  ASSERT_TRUE(Load(m, test::ReadSample("ZO4.RAT")).ok());
  m.RefSpeed[3] = 150.0f;
  m.Speed[2] = 120.0f;
  ASSERT_TRUE(Load(m, MachineText{}.Build()).ok());
  EXPECT_EQ(m.FinalCount(), 4);
  EXPECT_EQ(m.FinalTable[5].Label, "");  // nothing left over from the larger machine
  EXPECT_EQ(m.GearCode[1][3], "");
  EXPECT_EQ(m.RefSpeed[3], 0.0f);
  EXPECT_EQ(m.Speed[2], 0.0f);
}

TEST(MachineFile, MissingFileIsReportedNotThrown) {
  Model m;
  const auto report = LoadMachineFile(m, std::string(ZV_TEST_DATA_DIR) + "/no-such.RAT",
                                      LegacyEncoding::Windows1252);
  ASSERT_FALSE(report.ok());
  EXPECT_EQ(report.outcome.line, 0);
  EXPECT_EQ(report.outcome.kind, Fault::Missing);
  const auto folder = LoadMachineFile(m, ZV_TEST_DATA_DIR, LegacyEncoding::Windows1252);
  EXPECT_EQ(folder.outcome.kind, Fault::IsFolder);
}

TEST(MachineFile, ShiftJisNamesAreDecoded) {
  Model m;
  // This test calls LoadMachineFile directly without the Load helper, so it sets the separator by
  // hand.
  m.DecimalSep = '.';
  const auto report = LoadMachineFile(m, std::string(ZV_TEST_DATA_DIR) + "/sjis_labels.RAT",
                                      LegacyEncoding::ShiftJis);
  ASSERT_TRUE(report.ok());
  EXPECT_EQ(m.GearCode[1][1], "\xEF\xBC\xA1\xEF\xBC\x91");  // "Ａ１" in full width
}

}  // namespace
}  // namespace zv
