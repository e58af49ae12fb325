/*
 * Tests writing, reading and restoring plan files against the ZO4.RAT and ZR5.RAT samples. It
 * covers the line layout of a saved plan, round trips across decimal separators, and the fault
 * kind, line and message of damaged files with the model left untouched. It also covers the
 * dispatcher's file kinds, restore from the snapshot, saves that fail without harming the old
 * file, and the text form of single floats. Lines splits a file into lines, PickPlan sets a plan
 * away from the first options, and PlanLines builds plan text whose values each test replaces.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "calc/plan_files.h"
#include "formats/data_file.h"
#include "formats/number_text.h"
#include "plan_fixture.h"

namespace zv {
namespace {

using test::PlanFolder;

// Splits at each CR LF. Text after the last CR LF is reported as a failure and dropped, so the
// count shows only whole lines. A trailing CR LF adds no empty last line, but CR LF CR LF gives an
// empty line between.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// A plan away from the first options: primary 24-64, final 15-42, mixed gear rows.
void PickPlan(Model& m) {
  // Both loops keep the last matching index and leave the index alone when no label matches, so
  // the plan relies on the ZO4 sample having these labels.
  for (int i = 1; i <= m.PrimaryCount; ++i) {
    if (m.PrimaryTable[i].Label == "24-64") m.PrimaryIdx = i;
  }
  for (int k = 1; k <= m.FinalCount(); ++k) {
    if (m.FinalTable[k].Label == "15-42") m.FinalIdx = k;
  }
  // Index 0 is unused; gears 1 to 6 get rows 2, 4, 5, 3, 2 and 3.
  const std::int16_t rows[] = {0, 2, 4, 5, 3, 2, 3};
  for (int g = 1; g <= kGearCount; ++g) m.GearSel[g] = rows[g];
  m.TyreL = 1.85f;
  m.ShiftNe = 13250;
  m.Remark = "Mugello, dry\r\nrear 190/65\r\n";
  RecalcSpeedTable(m);
}

TEST_F(PlanFolder, SavedPlanIsWrittenInTheFileLayout) {
  PickPlan(m);
  ASSERT_TRUE(WritePlan(m, dir_ / "mugello.zo4", view).ok());
  const auto lines = Lines(ReadFile(dir_ / "mugello.zo4"));
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], "FROM:ZO4.RAT");
  EXPECT_EQ(lines[1], "1.85");
  EXPECT_EQ(lines[2], "13250");
  EXPECT_EQ(lines[3], SingleText(m.Speed[1], '.'));
  EXPECT_EQ(lines[9], "24");
  EXPECT_EQ(lines[10], "64");
  EXPECT_EQ(lines[11], "15");
  EXPECT_EQ(lines[12], "42");
  EXPECT_EQ(lines[13], "13/31-17/30-20/28-22/28-22/25-25/26");
  EXPECT_EQ(lines[14], "Mugello, dry");
  EXPECT_EQ(lines[15], "rear 190/65");
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(m.Changed, Changed::No);
  EXPECT_TRUE(view.restoreEnabled);
  // The snapshot holds the same lines.
  EXPECT_EQ(ReadFile(m.TempFile), ReadFile(dir_ / "mugello.zo4"));
}

TEST_F(PlanFolder, SavedPlanLoadsBackUnchanged) {
  PickPlan(m);
  // A copy taken before writing, so the loaded values are compared with what was on screen.
  const Model saved = m;
  ASSERT_TRUE(WritePlan(m, dir_ / "mugello.zo4", view).ok());

  LoadMachine("ZO4.RAT");
  const PlanLoad load = LoadPlan(dir_ / "mugello.zo4");
  ASSERT_TRUE(load.ok()) << OutcomeText(Texts(), load.outcome);
  EXPECT_FALSE(load.inconsistent);
  EXPECT_EQ(m.TyreL, saved.TyreL);
  EXPECT_EQ(m.ShiftNe, saved.ShiftNe);
  // Loading also makes the file's shift speed the reference.
  EXPECT_EQ(m.RefShiftNe, saved.ShiftNe);
  EXPECT_EQ(m.PrimaryIdx, saved.PrimaryIdx);
  EXPECT_EQ(m.FinalIdx, saved.FinalIdx);
  EXPECT_EQ(m.GearSel, saved.GearSel);
  EXPECT_EQ(m.Remark, saved.Remark);
  for (int g = 1; g <= kGearCount; ++g) {
    // Every gear matches its reference, so each difference text is +-0; dif carries two leading
    // spaces.
    EXPECT_EQ(load.texts.neDiff[g], "+-0") << g;
    EXPECT_EQ(load.texts.dif[g], "  +-0") << g;
  }
  EXPECT_EQ(m.Mode, Mode::Change);
  EXPECT_EQ(m.Changed, Changed::One);  // armed: the next edit is a change
  EXPECT_FALSE(view.restoreEnabled);
  // The title holds product, machine, the folder name in upper case and the file name as written.
  EXPECT_EQ(
      view.title, "Mr.Zorvanta[ZO4] - [" + [&] {
        std::string d = dir_.filename().string();
        for (char& c : d) c = static_cast<char>(std::toupper(c));
        return d;
      }() + "] - [mugello.zo4]");
  // DataPath becomes the folder the plan was loaded from.
  EXPECT_EQ(m.DataPath, dir_.string());
  EXPECT_EQ(ReadFile(m.TempFile), ReadFile(dir_ / "mugello.zo4"));
}

TEST_F(PlanFolder, EmptyRemarkIsAnEmptyLine15) {
  RecalcSpeedTable(m);
  m.Remark.clear();
  ASSERT_TRUE(WritePlan(m, dir_ / "plain.zo4", view).ok());
  const auto lines = Lines(ReadFile(dir_ / "plain.zo4"));
  // 14 lines before the remark plus one empty remark line; loading the file then clears the old
  // remark.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[14], "");
  m.Remark = "old";
  ASSERT_TRUE(LoadPlan(dir_ / "plain.zo4").ok());
  EXPECT_EQ(m.Remark, "");
}

TEST_F(PlanFolder, GearWithoutOptionsRoundTrips) {
  // The 6th label of ZR5 is written as 99 and loads back as row 1.
  LoadMachine("ZR5.RAT");
  RecalcSpeedTable(m);
  m.GearSel[2] = 3;
  RecalcSpeedTable(m);
  ASSERT_TRUE(WritePlan(m, dir_ / "five.zr5", view).ok());
  EXPECT_EQ(Lines(ReadFile(dir_ / "five.zr5"))[13], "12/33-16/29-18/29-21/28-23/26-99");
  LoadMachine("ZR5.RAT");
  const PlanLoad load = LoadPlan(dir_ / "five.zr5");
  ASSERT_TRUE(load.ok());
  EXPECT_EQ(m.GearSel[6], 1);
  EXPECT_EQ(m.GearSel[2], 3);
  EXPECT_FALSE(load.inconsistent);
}

// The same file reads the same whichever decimal separator wrote it or reads it.
TEST_F(PlanFolder, DecimalSeparatorsOfWriterAndReaderMayDiffer) {
  // All four writer and reader pairs; the machine is reloaded with the reader's separator before
  // each read.
  for (const char writer : {'.', ','}) {
    for (const char reader : {'.', ','}) {
      LoadMachine("ZO4.RAT", writer);
      PickPlan(m);
      const Model saved = m;
      ASSERT_TRUE(WritePlan(m, dir_ / "sep.zo4", view).ok());
      EXPECT_EQ(Lines(ReadFile(dir_ / "sep.zo4"))[1], writer == ',' ? "1,85" : "1.85");
      LoadMachine("ZO4.RAT", reader);
      const PlanLoad load = LoadPlan(dir_ / "sep.zo4");
      ASSERT_TRUE(load.ok()) << writer << reader;
      EXPECT_EQ(m.TyreL, saved.TyreL);
      // RefSpeed is compared with the speed as parsed back from its written text, not with the
      // float before saving.
      EXPECT_EQ(m.RefSpeed[3],
                static_cast<float>(*ParseDecimal(SingleText(saved.Speed[3], '.'), '.')));
      EXPECT_FALSE(load.inconsistent);
    }
  }
}

std::string PlanLines(const std::string& tyre, const std::string& shift,
                      const std::vector<std::string>& speeds, const std::string& labels,
                      const std::string& firstLine = "FROM:ZO4.RAT") {
  std::string s = firstLine + "\r\n" + tyre + "\r\n" + shift + "\r\n";
  for (const auto& sp : speeds) s += sp + "\r\n";
  s += "22\r\n64\r\n14\r\n46\r\n" + labels + "\r\nremark\r\n";
  return s;
}

const std::vector<std::string> kSpeeds = {"63", "82.7", "101.6", "119.3", "136.4", "148.6"};
const std::string kLabels = "13/32-16/30-19/29-20/26-22/25-23/24";

TEST_F(PlanFolder, FastSixthGearWidensTheSpeedAxisUpTo340) {
  struct Case {
    const char* sixth;
    int maxSpeed;
  };
  // The expected axis fits the sixth speed plus 10, rounded up to a multiple of 10 and capped at
  // 340: 287.3 gives 300, 299.9 gives 310 and 335 gives 340.
  for (const Case c : {Case{"335", 340}, Case{"287.3", 300}, Case{"299.9", 310}}) {
    LoadMachine("ZO4.RAT");
    // A lower axis first, so that the widening shows.
    m.MaxSpeed = 280;
    auto speeds = kSpeeds;
    speeds[5] = c.sixth;
    ASSERT_TRUE(LoadPlan(WriteFile("fast.zo4", PlanLines("1.9", "13000", speeds, kLabels))).ok());
    EXPECT_EQ(m.MaxSpeed, c.maxSpeed) << c.sixth;
  }
}

TEST_F(PlanFolder, HighShiftEngineSpeedWidensTheRpmAxis) {
  m.MaxNe = 15000;
  ASSERT_TRUE(LoadPlan(WriteFile("rev.zo4", PlanLines("1.9", "15500", kSpeeds, kLabels))).ok());
  EXPECT_EQ(m.ShiftNe, 15500);
  // MaxNe ends 1000 above a shift speed that exceeds the old 15000.
  EXPECT_EQ(m.MaxNe, 16500);
}

TEST_F(PlanFolder, ShiftEngineSpeedRoundsHalfToEven) {
  ASSERT_TRUE(LoadPlan(WriteFile("half.zo4", PlanLines("1.9", "12500.5", kSpeeds, kLabels))).ok());
  // 12500.5 rounds down to the even 12500, and 12501.5 rounds up to the even 12502.
  EXPECT_EQ(m.ShiftNe, 12500);
  ASSERT_TRUE(LoadPlan(WriteFile("half.zo4", PlanLines("1.9", "12501.5", kSpeeds, kLabels))).ok());
  EXPECT_EQ(m.ShiftNe, 12502);
}

TEST_F(PlanFolder, LowerCaseMachineNameInLine1IsTheSameMachine) {
  const auto path =
      WriteFile("lower.zo4", PlanLines("1.9", "13000", kSpeeds, kLabels, "FROM:zo4.RAT"));
  EXPECT_TRUE(LoadPlan(path).ok());
}

struct FaultCase {
  const char* name;
  std::string text;
  int line;
  Fault kind;
  std::string says;  // part of what the user reads, in English
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class ReadFaults : public PlanFolder, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReadFaults, ChangeNothingAndSayWhere) {
  const auto& c = GetParam();
  const Model before = m;
  const PlanLoad load = LoadPlan(WriteFile("bad.zo4", c.text));
  ASSERT_FALSE(load.ok());
  EXPECT_EQ(m.TyreL, before.TyreL);
  EXPECT_EQ(m.ShiftNe, before.ShiftNe);
  EXPECT_EQ(m.RefSpeed, before.RefSpeed);
  EXPECT_EQ(load.outcome.kind, c.kind);
  EXPECT_EQ(load.outcome.line, c.line);
  const std::string says = OutcomeText(Texts(), load.outcome);
  EXPECT_NE(says.find(c.says), std::string::npos) << says;
  EXPECT_EQ(m.MachineKey, before.MachineKey);
  EXPECT_FALSE(std::filesystem::exists(m.TempFile)) << "no snapshot of a failed load";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFaults,
    ::testing::Values(
        FaultCase{"TooFewDashes", PlanLines("1.9", "13000", kSpeeds, "13/32-16/30-19/29-20/26"), 14,
                  Fault::FewerGearOptions, "fewer than six"},
        FaultCase{"TyreNotANumber", PlanLines("wide", "13000", kSpeeds, kLabels), 2,
                  Fault::NotANumber, "\"wide\" is not a number (tyre length)"},
        FaultCase{
            "SpeedNotANumber",
            PlanLines("1.9", "13000", {"63", "82.7", "x", "119.3", "136.4", "148.6"}, kLabels), 6,
            Fault::NotANumber, "speed of gear 3"},
        FaultCase{"EndsBeforeRemark",
                  "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n63\r\n82.7\r\n101.6\r\n"
                  "119.3\r\n136.4\r\n148.6\r\n22\r\n64\r\n14\r\n46\r\n" +
                      kLabels + "\r\n",
                  15, Fault::EndsBeforeLine, "the file ends before line 15 (remark)"},
        FaultCase{"EndsAfterTyre", "FROM:ZO4.RAT\r\n1.9\r\n", 3, Fault::EndsBeforeLine, "line 3"},
        FaultCase{"TeethNotANumber",
                  "FROM:ZO4.RAT\r\n1.9\r\n13000\r\n63\r\n82.7\r\n101.6\r\n119.3\r\n136.4\r\n"
                  "148.6\r\nab\r\n64\r\n14\r\n46\r\n" +
                      kLabels + "\r\n\r\n",
                  10, Fault::NotANumber, "primary drive"},
        // Values no motorcycle has: refused as damage, never shown as "null" or negative speeds.
        FaultCase{"ShiftTooLarge", PlanLines("1.9", "99999", kSpeeds, kLabels), 3,
                  Fault::EngineSpeedOutOfRange,
                  "the shift engine speed \"99999\" is outside 5000 to 24000 rpm"},
        FaultCase{"ShiftTooLow", PlanLines("1.9", "4999.4", kSpeeds, kLabels), 3,
                  Fault::EngineSpeedOutOfRange, "outside"},
        FaultCase{"TyreZero", PlanLines("0", "13000", kSpeeds, kLabels), 2,
                  Fault::TyreLengthOutOfRange, "the tyre length \"0\" is outside 1 to 3 m"},
        FaultCase{"TyreNegative", PlanLines("-1.9", "13000", kSpeeds, kLabels), 2,
                  Fault::TyreLengthOutOfRange, "outside"},
        FaultCase{"TyreTooLong", PlanLines("3.01", "13000", kSpeeds, kLabels), 2,
                  Fault::TyreLengthOutOfRange, "outside"},
        // Beyond what a single holds: infinite once stored.
        FaultCase{"TyreOverflowsASingle",
                  PlanLines(std::string(40, '9'), "13000", kSpeeds, kLabels), 2,
                  Fault::TyreLengthOutOfRange, "tyre length"},
        FaultCase{
            "SpeedNegative",
            PlanLines("1.9", "13000", {"-63", "82.7", "101.6", "119.3", "136.4", "148.6"}, kLabels),
            4, Fault::RoadSpeedOutOfRange,
            "the speed of gear 1 \"-63\" is outside 0 to 999.9 km/h"},
        FaultCase{
            "SpeedOverflowsASingle",
            PlanLines("1.9", "13000",
                      {"63", "82.7", "101.6", "119.3", "136.4", std::string(40, '9')}, kLabels),
            9, Fault::RoadSpeedOutOfRange, "speed of gear 6"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PlanFolder, FaultChangesNothing) {
  m.TyreL = 1.9f;
  m.Remark = "kept";
  m.DataPath = "/somewhere";
  view.title = "before";
  const Model before = m;
  // The tyre, shift speed, speeds, teeth and the first gear label read before the fault.
  const PlanLoad load =
      LoadPlan(WriteFile("bad.zo4", PlanLines("2.05", "12000", kSpeeds, "13/31-16/30")));
  EXPECT_FALSE(load.ok());
  EXPECT_EQ(m.TyreL, 1.9f);
  EXPECT_EQ(m.ShiftNe, before.ShiftNe);
  EXPECT_EQ(m.RefSpeed, before.RefSpeed);
  EXPECT_EQ(m.GearSel, before.GearSel);
  EXPECT_EQ(m.PrimaryIdx, before.PrimaryIdx);
  EXPECT_EQ(m.FinalIdx, before.FinalIdx);
  EXPECT_EQ(m.Remark, "kept");
  EXPECT_EQ(m.DataPath, "/somewhere");
  EXPECT_EQ(m.Changed, before.Changed);
  EXPECT_EQ(m.Mode, before.Mode);
  EXPECT_EQ(view.title, "before");
}

TEST_F(PlanFolder, EveryTruncationIsAFaultNeverACrash) {
  RecalcSpeedTable(m);
  m.Remark = "line one";
  ASSERT_TRUE(WritePlan(m, dir_ / "full.zo4", view).ok());
  const std::string full = ReadFile(dir_ / "full.zo4");
  const std::size_t remarkStart = full.find("line one");
  for (std::size_t len = 14; len < remarkStart - 2; ++len) {
    LoadMachine("ZO4.RAT");
    EXPECT_FALSE(LoadPlan(WriteFile("cut.zo4", full.substr(0, len))).ok()) << "cut at " << len;
  }
}

TEST_F(PlanFolder, UnknownLabelsKeepTheSelectionAndTheFileIsInconsistent) {
  m.GearSel[2] = 2;
  const PlanLoad load = LoadPlan(
      WriteFile("odd.zo4", PlanLines("1.9", "13000", kSpeeds, "13/32-XX-19/29-20/26-22/25-")));
  // The load still succeeds; only the result and its texts are flagged.
  ASSERT_TRUE(load.ok());
  EXPECT_EQ(m.GearSel[2], 2);  // "XX" matches nothing
  EXPECT_EQ(m.GearSel[6], 1);  // an empty 6th label matches nothing either
  EXPECT_TRUE(load.inconsistent);
  EXPECT_TRUE(load.texts.inconsistent);
}

TEST_F(PlanFolder, DispatcherTellsTheKindOfFile) {
  auto file = OpenAndClassify(
      m, WriteFile("other.zr5", PlanLines("1.9", "13000", kSpeeds, kLabels, "FROM:ZR5.RAT")),
      LegacyEncoding::Windows1252);
  EXPECT_EQ(file.kind, OpenKind::PlanOfAnother);
  EXPECT_EQ(file.machineName, "ZR5");
  EXPECT_EQ(m.MachineName, "ZO4") << "the loaded machine keeps its name";
  EXPECT_EQ(file.path, dir_ / "other.zr5");

  EXPECT_EQ(OpenAndClassify(m, std::filesystem::path(ZV_SAMPLE_DIR) / "ZR5.RAT",
                            LegacyEncoding::Windows1252)
                .kind,
            OpenKind::MachineFile);
  EXPECT_EQ(
      OpenAndClassify(m, WriteFile("x.txt", "hello,world\r\n"), LegacyEncoding::Windows1252).kind,
      OpenKind::Unknown);
  const auto missing = OpenAndClassify(m, dir_ / "none.zo4", LegacyEncoding::Windows1252);
  EXPECT_EQ(missing.kind, OpenKind::Unreadable);
  EXPECT_EQ(missing.outcome.kind, Fault::Missing);

  Model empty;
  // A model with no machine loaded cannot take the plan yet, but the name is still read.
  EXPECT_EQ(OpenAndClassify(empty, dir_ / "other.zr5", LegacyEncoding::Windows1252).kind,
            OpenKind::PlanNeedsMachine);
  EXPECT_EQ(OpenAndClassify(empty, dir_ / "other.zr5", LegacyEncoding::Windows1252).machineName,
            "ZR5");
  EXPECT_TRUE(empty.MachineKey.empty()) << "telling the kind loads nothing";
}

TEST_F(PlanFolder, RestoreBringsBackTheLoadedPlan) {
  PickPlan(m);
  ASSERT_TRUE(WritePlan(m, dir_ / "base.zo4", view).ok());
  // The plan is loaded from a file so the snapshot holds it; the edits that follow mark it changed
  // before Restore.
  LoadMachine("ZO4.RAT");
  ASSERT_TRUE(LoadPlan(dir_ / "base.zo4").ok());
  const Model loaded = m;

  m.GearSel[3] = 1;
  m.Remark = "typed";
  Recalculate(m, view);
  EXPECT_EQ(m.Changed, Changed::Yes);
  EXPECT_NE(view.title.find(" - Changed"), std::string::npos);

  // Restore reads the snapshot back, returning the rows and remark to the loaded plan and setting
  // Changed to One again without the suffix.
  const PlanLoad load = Restore(m, view, LegacyEncoding::Windows1252);
  ASSERT_TRUE(load.ok());
  EXPECT_EQ(m.GearSel, loaded.GearSel);
  EXPECT_EQ(m.Remark, loaded.Remark);
  EXPECT_EQ(m.Changed, Changed::One);
  EXPECT_EQ(view.title.find(" - Changed"), std::string::npos);
  EXPECT_FALSE(view.restoreEnabled);
}

TEST_F(PlanFolder, DamagedSnapshotRestoresNothing) {
  PickPlan(m);
  ASSERT_TRUE(WritePlan(m, dir_ / "base.zo4", view).ok());
  // GEAR000.TMP is the snapshot name set in the fixture; three lines replace what the save just
  // wrote there.
  WriteFile("GEAR000.TMP", "FROM:ZO4.RAT\r\n1.7\r\n13000\r\n");
  m.GearSel[1] = 1;
  const Model before = m;
  EXPECT_FALSE(Restore(m, view, LegacyEncoding::Windows1252).ok());
  EXPECT_EQ(m.TyreL, before.TyreL);
  EXPECT_EQ(m.GearSel, before.GearSel);
}

// --- Saving never destroys the old file ---

class SaveFailures : public PlanFolder {
protected:
  void SetUp() override {
    PlanFolder::SetUp();
    RecalcSpeedTable(m);
    // A 4000-character remark makes the plan larger than the 1 KiB limit used below, and Changed
    // set to Yes lets each test see that a failed save leaves it set.
    m.Remark = std::string(4000, 'r');
    m.Changed = Changed::Yes;
  }
  void ExpectNothingChanged(const PlanSave& save) {
    EXPECT_FALSE(save.ok());
    EXPECT_EQ(m.Changed, Changed::Yes);
    EXPECT_FALSE(std::filesystem::exists(m.TempFile));
    // A save goes through a file whose name holds ".zvsave-"; none may remain after a failure.
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      EXPECT_EQ(entry.path().string().find(".zvsave-"), std::string::npos)
          << "temporary file left behind: " << entry.path();
    }
  }
};

TEST_F(SaveFailures, MissingFolderIsReported) {
  const PlanSave save = WritePlan(m, dir_ / "no-such-folder" / "p.zo4", view);
  ExpectNothingChanged(save);
  EXPECT_EQ(save.outcome.kind, Fault::FolderMissing);
  // detail names the missing folder, which the message repeats.
  EXPECT_EQ(save.outcome.detail, (dir_ / "no-such-folder").string());
  EXPECT_EQ(OutcomeText(Texts(), save.outcome),
            "the folder " + (dir_ / "no-such-folder").string() + " does not exist");
}

TEST_F(SaveFailures, FolderWhereNothingCanBeCreatedIsReported) {
  // /proc refuses new files even to root, like a read-only medium.
  const PlanSave save = WritePlan(m, "/proc/zorvanta-plan.zo4", view);
  ExpectNothingChanged(save);
  EXPECT_EQ(save.outcome.kind, Fault::CreateFailed);
  // detail is the folder that refused the new file.
  EXPECT_EQ(save.outcome.detail, "/proc");
}

TEST_F(SaveFailures, FullDiskKeepsTheOldFile) {
  const auto path = WriteFile("keep.zo4", "the old plan\r\n");
  // Let the process write at most 1 KiB per file, as a disk that fills up.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  const PlanSave save = WritePlan(m, path, view);
  // The limit is restored right after the save, before any check writes again.
  setrlimit(RLIMIT_FSIZE, &old);
  ExpectNothingChanged(save);
  EXPECT_EQ(save.outcome.kind, Fault::WriteFailed);
  EXPECT_EQ(save.outcome.system, EFBIG);
  EXPECT_EQ(ReadFile(path), "the old plan\r\n");
}

TEST_F(SaveFailures, DeviceIsNotReplaced) {
  // /dev/full is a character device; the save refuses it and the device still exists afterwards.
  const PlanSave save = WritePlan(m, "/dev/full", view);
  ExpectNothingChanged(save);
  EXPECT_EQ(save.outcome.kind, Fault::TargetNotRegular);
  EXPECT_EQ(OutcomeText(Texts(), save.outcome),
            "/dev/full is not a regular file and cannot be replaced");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

TEST_F(PlanFolder, SavingThroughALinkReplacesTheFileItPointsTo) {
  RecalcSpeedTable(m);
  const auto real = WriteFile("real.zo4", "old\r\n");
  std::filesystem::create_symlink(real, dir_ / "link.zo4");
  // The link stays a link, and the file it points to now starts with the plan's first line.
  ASSERT_TRUE(WritePlan(m, dir_ / "link.zo4", view).ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.zo4"));
  EXPECT_EQ(ReadFile(real).rfind("FROM:ZO4.RAT", 0), 0u);
}

TEST(SingleText, ShortestTextWithAtMostSevenDigits) {
  struct Case {
    float value;
    char sep;
    const char* text;
  };
  // At most seven significant digits, with trailing zeros dropped: 101.58198 gives 101.5820,
  // written 101.582, and 62.987514 gives 62.98751; whole values have no separator.
  for (const Case c : {Case{1.9f, '.', "1.9"}, Case{1.85f, ',', "1,85"}, Case{2.0f, '.', "2"},
                       Case{0.0f, '.', "0"}, Case{335.0f, '.', "335"},
                       Case{62.987514f, '.', "62.98751"}, Case{101.58198f, '.', "101.582"},
                       Case{-3.25f, '.', "-3.25"}, Case{80.63337f, '.', "80.63337"}}) {
    EXPECT_EQ(SingleText(c.value, c.sep), c.text) << c.value;
  }
}

}  // namespace
}  // namespace zv
