// Reading data-logger exports: the layouts of real loggers and lap timers, the untidy rows
// they hold, and the files the reader refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "formats/csv_lines.h"
#include "formats/logger_csv.h"
#include "model/outcome.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// The folder of fixture logs, under the test data directory that the build defines as
// ZV_TEST_DATA_DIR.
const fs::path kLogs = fs::path(ZV_TEST_DATA_DIR) / "logs";

// The first sample a layout must yield.
struct FirstSample {
  // The expected values after conversion to km/h; for example, the MoTeC case expects 36.1 mph
  // times 1.609344.
  float rpm;
  float speedKmh;
  int gear;
};

// One log layout. If file is empty, text is parsed instead. The counts and the first skipped line
// are what the reader must report, and unitStated says whether the log itself named the speed
// unit.
struct LayoutCase {
  const char* name;
  std::string file;  // a fixture in tests/data/logs, or empty for text
  std::string text;
  LogReadOptions options;
  std::string rpmColumn;  // names of the columns read
  std::string speedColumn;
  LogSpeedUnit unit;
  bool unitStated;
  // Rows that yielded a sample. firstSkippedLine is 0 when no row was skipped.
  long rowsRead;
  long rowsSkipped;
  long firstSkippedLine;
  FirstSample first;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// Asks for the occurrence-th column with this name, counting from 1, for logs that repeat a name.
LogReadOptions SpeedColumn(std::string name, int occurrence = 1) {
  LogReadOptions o;
  o.speedColumn = LogColumnRef{std::move(name), occurrence};
  return o;
}

// Names both columns, so the reader uses them instead of recognising columns by their names.
LogReadOptions NamedColumns(std::string rpm, std::string speed) {
  LogReadOptions o;
  o.rpmColumn = LogColumnRef{std::move(rpm)};
  o.speedColumn = LogColumnRef{std::move(speed)};
  return o;
}

class LogLayouts : public ::testing::TestWithParam<LayoutCase> {};

// Checks which columns were chosen, the unit and how it was found, the row counts, and the first
// sample already in km/h. It also checks that a header key was made.
TEST_P(LogLayouts, YieldTheEngineAndRoadSpeedOfEveryRow) {
  const auto& c = GetParam();
  const LoggerLog log =
      c.file.empty() ? ParseLoggerCsv(c.text, c.options) : ReadLoggerCsv(kLogs / c.file, c.options);
  ASSERT_TRUE(log.ok()) << OutcomeTextWithLine(Texts(), log.outcome);
  ASSERT_GE(log.rpmColumn, 0);
  ASSERT_GE(log.speedColumn, 0);
  EXPECT_EQ(log.columns[static_cast<std::size_t>(log.rpmColumn)].name, c.rpmColumn);
  EXPECT_EQ(log.columns[static_cast<std::size_t>(log.speedColumn)].name, c.speedColumn);
  EXPECT_EQ(log.speedUnit, c.unit);
  EXPECT_EQ(log.speedUnitStated, c.unitStated);
  EXPECT_EQ(log.rowsRead, c.rowsRead);
  EXPECT_EQ(log.rowsSkipped, c.rowsSkipped);
  EXPECT_EQ(log.firstSkippedLine, c.firstSkippedLine);
  // There is one sample per row read, so skipped rows leave no sample behind.
  ASSERT_EQ(log.samples.size(), static_cast<std::size_t>(c.rowsRead));
  EXPECT_FLOAT_EQ(log.samples.front().rpm, c.first.rpm);
  EXPECT_NEAR(log.samples.front().speed, c.first.speedKmh, 1e-3);
  EXPECT_EQ(log.samples.front().gear, c.first.gear);
  EXPECT_FALSE(log.headerKey.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Logs, LogLayouts,
    ::testing::Values(
        // Key/value preamble, quoted fields, units row, CR LF, a row without values.
        LayoutCase{"AimPreamble",
                   "aim_preamble.csv",
                   "",
                   {},
                   "RPM",
                   "GPS Speed",
                   LogSpeedUnit::Kmh,
                   true,
                   5,
                   1,
                   22,
                   {11800, 58.1f, 1}},
        // Wide preamble rows, units row in mph, blank rows around it.
        LayoutCase{"MotecUnitsRow",
                   "motec_units.csv",
                   "",
                   {},
                   "Engine RPM",
                   "Ground Speed",
                   LogSpeedUnit::Mph,
                   true,
                   4,
                   0,
                   0,
                   {11800, 36.1f * 1.609344f, 1}},
        // Unquoted preamble, units and source rows, "speed" once per source (the first is
        // GPS in m/s), a row where the engine speed was not sampled, gear "N".
        LayoutCase{"RaceChrono",
                   "racechrono.csv",
                   "",
                   {},
                   "rpm",
                   "speed",
                   LogSpeedUnit::MetresPerSecond,
                   true,
                   2,
                   1,
                   14,
                   {11800, 16.2f * 3.6f, 1}},
        LayoutCase{"RepeatedNameSecondChosen",
                   "racechrono.csv",
                   "",
                   SpeedColumn("speed", 2),
                   "rpm",
                   "speed",
                   LogSpeedUnit::Kmh,
                   true,
                   2,
                   1,
                   14,
                   {11800, 58.0f, 1}},
        LayoutCase{"UnitInBrackets",
                   "",
                   "Time,RPM,SPEED[km/h]\n0.0,11800,58.1\n",
                   {},
                   "RPM",
                   "SPEED[km/h]",
                   LogSpeedUnit::Kmh,
                   true,
                   1,
                   0,
                   0,
                   {11800, 58.1f, 0}},
        LayoutCase{"UnitInParentheses",
                   "",
                   "Time,Engine RPM,Speed (m/s)\n0.0,11800,16\n",
                   {},
                   "Engine RPM",
                   "Speed (m/s)",
                   LogSpeedUnit::MetresPerSecond,
                   true,
                   1,
                   0,
                   0,
                   {11800, 57.6f, 0}},
        LayoutCase{"ObdSourceTag",
                   "",
                   "GPS Time,Engine RPM(rpm),Vehicle Speed (km/h) *OBD\nSun May 31,11800,58\n",
                   {},
                   "Engine RPM(rpm)",
                   "Vehicle Speed (km/h) *OBD",
                   LogSpeedUnit::Kmh,
                   true,
                   1,
                   0,
                   0,
                   {11800, 58.0f, 0}},
        LayoutCase{"MphAsTheName",
                   "",
                   "Time,RPM,MPH\n0,11800,40\n",
                   {},
                   "RPM",
                   "MPH",
                   LogSpeedUnit::Mph,
                   true,
                   1,
                   0,
                   0,
                   {11800, 40 * 1.609344f, 0}},
        LayoutCase{"KphAsTheName",
                   "",
                   "Engine;KPH\n11800;58\n",
                   {},
                   "Engine",
                   "KPH",
                   LogSpeedUnit::Kmh,
                   true,
                   1,
                   0,
                   0,
                   {11800, 58.0f, 0}},
        LayoutCase{"NoUnitIsKmh",
                   "",
                   "rpm,speed\n11800,58.1\n",
                   {},
                   "rpm",
                   "speed",
                   LogSpeedUnit::Kmh,
                   false,
                   1,
                   0,
                   0,
                   {11800, 58.1f, 0}},
        LayoutCase{"SemicolonAndDecimalComma",
                   "",
                   "Zeit;RPM;Speed;Gear\n0,0;11800;58,1;1\n0,1;12400;60,3;1\n",
                   {},
                   "RPM",
                   "Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   2,
                   0,
                   0,
                   {11800, 58.1f, 1}},
        LayoutCase{"Tabs",
                   "",
                   "RPM\tGround Speed\n11800\t58.1\n",
                   {},
                   "RPM",
                   "Ground Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   1,
                   0,
                   0,
                   {11800, 58.1f, 0}},
        LayoutCase{"ByteOrderMark",
                   "",
                   "\xEF\xBB\xBFRPM,Speed\n11800,58.1\n",
                   {},
                   "RPM",
                   "Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   1,
                   0,
                   0,
                   {11800, 58.1f, 0}},
        LayoutCase{"CrLf",
                   "",
                   "RPM,Speed\r\n11800,58.1\r\nx,y\r\n12400,60.3\r\n",
                   {},
                   "RPM",
                   "Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   2,
                   1,
                   3,
                   {11800, 58.1f, 0}},
        LayoutCase{"CrOnly",
                   "",
                   "RPM,Speed\r11800,58.1\rx,y\r12400,60.3",
                   {},
                   "RPM",
                   "Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   2,
                   1,
                   3,
                   {11800, 58.1f, 0}},
        LayoutCase{"NeutralAndGearZeroAreNotLogged",
                   "",
                   "RPM,Speed,Gear\n3000,0,N\n11800,58.1,0\n12400,60.3,2\n9000,40,2.5\n",
                   {},
                   "RPM",
                   "Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   4,
                   0,
                   0,
                   {3000, 0.0f, 0}},
        LayoutCase{"MoreFieldsThanTheHeader",
                   "",
                   "RPM,Speed\n11800,58.1,7,extra\n",
                   {},
                   "RPM",
                   "Speed",
                   LogSpeedUnit::Kmh,
                   false,
                   1,
                   0,
                   0,
                   {11800, 58.1f, 0}},
        LayoutCase{"ColumnsNamedByTheCaller",
                   "",
                   "Motor;Tempo [mph];Gang\n11800;40;1\n",
                   NamedColumns("motor", "Tempo"),
                   "Motor",
                   "Tempo [mph]",
                   LogSpeedUnit::Mph,
                   true,
                   1,
                   0,
                   0,
                   {11800, 40 * 1.609344f, 0}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(LoggerCsv, UntidyRowsAreSkippedAndCountedBlankLinesAreNot) {
  const LoggerLog log = ParseLoggerCsv(
      "RPM,Speed,Gear\n"
      "11800,58.1,1\n"
      "abc,def,1\n"   // line 3: no numbers
      "12400,,1\n"    // no speed
      "\n"            // blank: not a row
      "12900,61.2\n"  // fewer fields: the gear is not logged
      "-5,30,1\n"     // a negative engine speed
      "9000,-1,1\n"   // a negative speed
      "9000,1e3,1\n"  // not a plain number
      "99999,50,1\n"  // not an engine speed of a motorcycle
      "RPM,Speed,Gear\n"
      "13000,62.0,7\n");
  ASSERT_TRUE(log.ok()) << OutcomeText(Texts(), log.outcome);
  EXPECT_EQ(log.rowsRead, 3);
  EXPECT_EQ(log.rowsSkipped, 7);
  EXPECT_EQ(log.firstSkippedLine, 3);
  ASSERT_EQ(log.samples.size(), 3u);
  EXPECT_EQ(log.samples[1].gear, 0);
  EXPECT_EQ(log.samples[2].gear, 7);  // whether the machine has a 7th gear is not for the reader
  // The log has no time column, so each sample's time is NaN rather than 0.
  EXPECT_TRUE(std::isnan(log.samples[0].time));
}

TEST(LoggerCsv, TimeAndGearColumnsAreFoundByName) {
  const LoggerLog log = ReadLoggerCsv(kLogs / "aim_preamble.csv");
  ASSERT_TRUE(log.ok()) << OutcomeText(Texts(), log.outcome);
  EXPECT_EQ(log.timeColumn, 0);
  EXPECT_EQ(log.gearColumn, 3);
  EXPECT_EQ(log.headerLine, 15);
  EXPECT_EQ(log.separator, ',');
  ASSERT_EQ(log.samples.size(), 5u);
  EXPECT_DOUBLE_EQ(log.samples[2].time, 0.2);
  EXPECT_EQ(log.samples[3].gear, 2);
  // The units row names the unit of every column.
  ASSERT_EQ(log.columns.size(), 5u);
  EXPECT_EQ(log.columns[2].unit, "rpm");
  EXPECT_EQ(log.columns[4].unit, "C");
}

// Files the reader refuses, each with its reason and the line it points at.
struct RefusalCase {
  const char* name;
  std::string text;
  LogReadOptions options;
  Fault kind;
  std::string says;  // part of what the user reads, in English
  long line;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class LogRefusals : public ::testing::TestWithParam<RefusalCase> {};

// A refusal never leaves partial samples behind, whatever its kind.
TEST_P(LogRefusals, SayWhy) {
  const auto& c = GetParam();
  const LoggerLog log = ParseLoggerCsv(c.text, c.options);
  const std::string says = OutcomeText(Texts(), log.outcome);
  EXPECT_EQ(log.outcome.kind, c.kind) << says;
  EXPECT_NE(says.find(c.says), std::string::npos) << says;
  EXPECT_EQ(log.outcome.line, c.line) << says;
  EXPECT_TRUE(log.samples.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Logs, LogRefusals,
    ::testing::Values(
        RefusalCase{"Empty", "", {}, Fault::EmptyFile, "the file is empty", 0},
        RefusalCase{"OnlyTheHeader",
                    "Time,RPM,Speed\r\ns,rpm,km/h\r\n",
                    {},
                    Fault::LogNoRows,
                    "no row of the log holds a number for both \"RPM\" and \"Speed\" (the file "
                    "ends after its header)",
                    1},
        RefusalCase{"EveryRowUnreadable",
                    "Time,RPM,Speed\ns,rpm,km/h\n0,a,b\n1,-,-\n2,,\n",
                    {},
                    Fault::LogRowsUnreadable,
                    "(3 rows skipped, the first at line 3)",
                    3},
        RefusalCase{"Binary",
                    std::string("RPM,Speed\n\0\x01\x02", 13),
                    {},
                    Fault::NotText,
                    "not a text file",
                    2},
        RefusalCase{
            "Utf16", std::string("\xFF\xFER\0P\0M\0", 8), {}, Fault::Utf16Text, "UTF-16", 0},
        RefusalCase{"UnknownColumns",
                    "\"Format\",\"Other CSV File\"\n\nA,B,C\n1,2,3\n",
                    {},
                    Fault::LogColumnsUnknown,
                    "neither an engine-speed nor a road-speed column was recognised",
                    3},
        RefusalCase{"NoSpeedColumn",
                    "RPM,Temp\n11000,80\n",
                    {},
                    Fault::LogSpeedColumnUnknown,
                    "no road-speed column",
                    1},
        RefusalCase{"NamedColumnMissing", "Motor,Tempo\n11000,80\n", NamedColumns("Motor", "Speed"),
                    Fault::LogColumnMissing, "the log has no column named \"Speed\"", 1},
        RefusalCase{"SecondColumnOfANameMissing", "RPM,Speed\n11000,80\n", SpeedColumn("Speed", 2),
                    Fault::LogColumnTooFew, "the log has fewer than 2 columns named \"Speed\"", 1},
        RefusalCase{"OneColumnForBoth", "Motor,Tempo\n11000,80\n", NamedColumns("Motor", "Motor"),
                    Fault::LogSameColumn, "the same column \"Motor\"", 1},
        RefusalCase{"UnknownSpeedUnit",
                    "RPM,Speed\nrpm,ft/s\n11000,80\n",
                    {},
                    Fault::UnknownSpeedUnit,
                    "the road speed column \"Speed\" is in ft/s, which the program does not read",
                    1},
        RefusalCase{"NoTable",
                    "just some text\nand more of it\n",
                    {},
                    Fault::LogWithoutHeader,
                    "no table of logged channels",
                    0}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A refusal for unknown columns still keeps the column names and the header line, so a caller can
// offer the columns for a choice. The outcome's count is the number of columns, 3.
TEST(LoggerCsv, UnrecognisedHeaderIsReportedForAChoiceOfColumns) {
  // MoTeC-like layout: names, units, blank rows; none of the names is one the reader knows.
  const std::string text =
      "\"Format\",\"MoTeC CSV File\"\n\n\"t\",\"Motor\",\"Tempo\"\n\"s\",\"1/min\",\"mph\"\n\n"
      "\"0.0\",\"11800\",\"36.1\"\n";
  const LoggerLog refused = ParseLoggerCsv(text);
  ASSERT_EQ(refused.outcome.kind, Fault::LogColumnsUnknown);
  EXPECT_TRUE(LogColumnsUnrecognised(refused.outcome));
  EXPECT_EQ(refused.outcome.count, 3);
  ASSERT_EQ(refused.columns.size(), 3u);
  EXPECT_EQ(refused.columns[1].name, "Motor");
  EXPECT_EQ(refused.headerLine, 3);

  // Naming the columns from the refused read succeeds. The header key is the same, and the unit
  // comes from the units row.
  const LoggerLog chosen = ParseLoggerCsv(text, NamedColumns(refused.columns[1].name, "Tempo"));
  ASSERT_TRUE(chosen.ok()) << OutcomeText(Texts(), chosen.outcome);
  EXPECT_EQ(chosen.headerKey, refused.headerKey);
  EXPECT_EQ(chosen.speedUnit, LogSpeedUnit::Mph);
  EXPECT_EQ(chosen.rowsRead, 1);
}

// Separator, quoting, line ends and data rows do not change the key. Reordering the names or
// adding one does.
TEST(LoggerCsv, HeaderKeyDependsOnTheNamesAndTheirOrderOnly) {
  const auto key = [](const std::string& text) { return ParseLoggerCsv(text).headerKey; };
  const std::string base = key("Time,RPM,Speed\n0,11800,58\n");
  EXPECT_EQ(key("\"Time\";\"RPM\";\"Speed\"\r\n0;11800;58\r\n1;12000;59\r\n"), base);
  EXPECT_NE(key("RPM,Time,Speed\n11800,0,58\n"), base);
  EXPECT_NE(key("Time,RPM,Speed,Gear\n0,11800,58,1\n"), base);
  // Remembered by the window across versions: the key of a layout never changes.
  EXPECT_EQ(base, LogHeaderKey({{"Time", ""}, {"RPM", ""}, {"Speed", ""}}));
  // The key of an empty layout is fixed, because keys that were stored earlier must keep matching.
  EXPECT_EQ(LogHeaderKey({}), "cbf29ce484222325");
}

// A byte that is not valid UTF-8 in a column name comes out as a valid two-byte UTF-8 sequence
// instead of failing the read.
TEST(LoggerCsv, NamesThatAreNotUtf8AreDecoded) {
  const LoggerLog log = ParseLoggerCsv(
      "RPM,Speed,Temp \xB0"
      "C\n11800,58,80\n");
  ASSERT_TRUE(log.ok()) << OutcomeText(Texts(), log.outcome);
  EXPECT_EQ(log.columns[2].name,
            "Temp \xC2\xB0"
            "C");
}

// Many rows, so that the reading takes many pieces.
std::string LongLog(int rows) {
  // Every row is valid: rpm 8000 to 12999, speed 40.5 to 139.5 and gear 1 to 6 in turn. So
  // rowsRead must equal rows.
  std::string text = "Time,RPM,Speed,Gear\r\n";
  for (int i = 0; i < rows; ++i) {
    text += std::to_string(i) + ".05," + std::to_string(8000 + i % 5000) + "," +
            std::to_string(40 + i % 100) + ".5," + std::to_string(1 + i % 6) + "\r\n";
  }
  return text;
}

// Progress values must never fall, must start below one half and must end at exactly 1.0. The
// cancel check returns true on its second call; asked staying at 2 shows reading stops there, with
// no samples kept.
TEST(LoggerCsv, ProgressRisesToTheEndAndCancelStopsAtOnce) {
  const std::string text = LongLog(20000);
  std::vector<double> fractions;
  LogReadOptions watched;
  watched.progress = [&](double f) { fractions.push_back(f); };
  const LoggerLog whole = ParseLoggerCsv(text, watched);
  ASSERT_TRUE(whole.ok()) << OutcomeText(Texts(), whole.outcome);
  EXPECT_EQ(whole.rowsRead, 20000);
  ASSERT_GT(fractions.size(), 2u);
  EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
  EXPECT_LT(fractions.front(), 0.5);
  EXPECT_DOUBLE_EQ(fractions.back(), 1.0);

  int asked = 0;
  LogReadOptions cancelling;
  cancelling.cancelled = [&] { return ++asked == 2; };
  const LoggerLog cancelled = ParseLoggerCsv(text, cancelling);
  EXPECT_EQ(cancelled.outcome.kind, Fault::Cancelled);
  EXPECT_EQ(OutcomeText(Texts(), cancelled.outcome), "reading the log was cancelled");
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(cancelled.samples.empty());
}

TEST(LoggerCsv, MoreRowsThanAllowedAreRefusedAtTheRowBeyond) {
  LogReadOptions capped;
  capped.maxRows = 1000;
  const LoggerLog atCap = ParseLoggerCsv(LongLog(1000), capped);
  EXPECT_TRUE(atCap.ok()) << OutcomeText(Texts(), atCap.outcome);
  const LoggerLog beyond = ParseLoggerCsv(LongLog(1001), capped);
  EXPECT_EQ(beyond.outcome.kind, Fault::TooManyRows);
  EXPECT_EQ(beyond.outcome.line, 1002);
  EXPECT_EQ(beyond.outcome.count, 1000);
  EXPECT_EQ(OutcomeText(Texts(), beyond.outcome),
            "the log has more than 1000 rows; export fewer laps or a lower sample rate");
}

// A random folder name keeps runs from colliding. The folder is removed before any ASSERT, which
// would otherwise return early and leave it behind. The file and text reads must agree, and a
// missing file gives Missing.
TEST(LoggerCsv, FileReadInPiecesEqualsTheTextAndProgressReachesTheEnd) {
  std::random_device rd;
  const fs::path dir =
      fs::temp_directory_path() / ("zv-logs-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir);
  const std::string text = LongLog(30000);
  { std::ofstream(dir / "long.csv", std::ios::binary) << text; }
  double last = 0.0;
  LogReadOptions watched;
  watched.progress = [&](double f) { last = f; };
  const LoggerLog fromFile = ReadLoggerCsv(dir / "long.csv", watched);
  const LoggerLog missing = ReadLoggerCsv(dir / "none.csv");
  fs::remove_all(dir);
  const LoggerLog fromText = ParseLoggerCsv(text);
  ASSERT_TRUE(fromFile.ok()) << OutcomeText(Texts(), fromFile.outcome);
  EXPECT_EQ(fromFile.rowsRead, fromText.rowsRead);
  EXPECT_EQ(fromFile.samples.back().speed, fromText.samples.back().speed);
  EXPECT_DOUBLE_EQ(last, 1.0);
  EXPECT_EQ(missing.outcome.kind, Fault::Missing);
  EXPECT_EQ(OutcomeText(Texts(), missing.outcome), "the file does not exist");
}

// Line ends and the byte-order mark fall anywhere between the pieces a file arrives in.
TEST(CsvLines, PiecesOfAnySizeGiveTheSameLines) {
  // Mirrors the three arguments of the splitter's callback; the defaulted == compares all of them.
  struct Line {
    std::string text;
    long number;
    bool tooLong;
    bool operator==(const Line&) const = default;
  };
  // Feeds the text in pieces of pieceSize bytes, with a line limit of 8. Finish delivers a last
  // line that has no line end.
  const auto split = [](const std::string& text, std::size_t pieceSize) {
    std::vector<Line> lines;
    CsvLineSplitter splitter(8, [&](std::string_view line, long number, bool tooLong) {
      lines.push_back({std::string(line), number, tooLong});
    });
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
      splitter.Add(std::string_view(text).substr(at, pieceSize));
    }
    splitter.Finish();
    return lines;
  };
  const std::vector<Line> expected{{"a,b", 1, false}, {"", 2, false},        {"c", 3, false},
                                   {"d", 4, false},   {"", 5, false},        {"12345678", 6, true},
                                   {"e", 7, false},   {"\xEF\xBB", 8, false}};
  const std::string text =
      "\xEF\xBB\xBF"
      "a,b\r\n\r\nc\rd\n\n123456789\r\ne\r\n\xEF\xBB";
  // Every piece size from 1 to the whole text is tried, so each boundary falls inside the mark and
  // between CR and LF.
  for (std::size_t size = 1; size <= text.size(); ++size) {
    EXPECT_EQ(split(text, size), expected) << "pieces of " << size;
  }
  // An incomplete mark is kept as text, whether it stands alone or starts a line.
  EXPECT_EQ(split("\xEF\xBB", 1), (std::vector<Line>{{"\xEF\xBB", 1, false}}));
  EXPECT_EQ(split("\xEF\xBBx\n", 1), (std::vector<Line>{{"\xEF\xBBx", 1, false}}));
}

// The trailing ";;" gives two empty fields, so there are five. CsvFieldText turns doubled quotes
// into one quote and drops the outer quotes.
TEST(CsvLines, FieldsKeepSeparatorsInsideQuotes) {
  std::vector<std::string_view> fields;
  SplitCsvFields(R"("a;b";c;"say ""hi""";;)", ';', fields);
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(CsvFieldText(fields[0]), "a;b");
  EXPECT_EQ(CsvFieldText(fields[1]), "c");
  EXPECT_EQ(CsvFieldText(fields[2]), "say \"hi\"");
  EXPECT_EQ(CsvFieldText(fields[3]), "");
  EXPECT_EQ(CsvFieldText(" \"unclosed"), "unclosed");
  // The vector is refilled, not appended to, and the limit of 2 stops splitting after two fields.
  SplitCsvFields("1,2,3,4", ',', fields, 2);
  EXPECT_EQ(fields.size(), 2u);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Columns named as the user writes them, and written back the same way.
TEST(LogColumnRefs, NameAndOccurrence) {
  struct Case {
    const char* text;
    std::optional<LogColumnRef> ref;
  };
  // Only a suffix "#n" with n from 1 to 999 and no leading zero counts as an occurrence; any other
  // "#" stays part of the name. Blank text gives no reference.
  const Case cases[] = {
      {"speed", LogColumnRef{"speed", 1}},
      {"speed#2", LogColumnRef{"speed", 2}},
      {"speed#999", LogColumnRef{"speed", 999}},
      {"speed#1000", LogColumnRef{"speed#1000", 1}},  // no occurrence: part of the name
      {"speed#02", LogColumnRef{"speed#02", 1}},
      {"#2", LogColumnRef{"#2", 1}},
      {"Lap #", LogColumnRef{"Lap #", 1}},
      {"", std::nullopt},
      {"  \t", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto ref = ParseLogColumnRef(c.text);
    ASSERT_EQ(ref.has_value(), c.ref.has_value()) << c.text;
    if (!ref) continue;
    EXPECT_EQ(ref->name, c.ref->name) << c.text;
    EXPECT_EQ(ref->occurrence, c.ref->occurrence) << c.text;
    // The write-back is checked only for occurrences above 1, the case where a "#n" suffix must
    // appear.
    if (ref->occurrence > 1) {
      EXPECT_EQ(LogColumnRefText(*ref), c.text);
    }
  }
}

}  // namespace
}  // namespace zv
