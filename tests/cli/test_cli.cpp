/*
 * Runs the command-line tool as its own process through the shell and checks its exit code,
 * standard output and error output for the check, table, search, log-summary and render commands.
 * Each fixture derives from WithOwnDir, whose OwnTempDir gives the test a fresh temporary folder;
 * RunCli sends the tool's output into files there and Slurp reads them back, so tests running at
 * once never share a file. Parametrized suites cover exit codes, usage messages, repeated options,
 * special files, text in JSON and the wording in other languages. The JSON helpers compare key
 * order as well as values. ZV_CLI, ZV_SAMPLE_DIR, ZV_TEST_DATA_DIR and ZV_VERSION are macros that
 * must be defined when this file is compiled.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// code stays -1 until RunCli sets it from the process's exit status; out and err hold the captured
// streams byte for byte.
struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

// The file is read in binary mode, so CR LF pairs come through unchanged. A file that cannot be
// opened gives an empty string instead of an error, so a test that expects output then fails on
// the comparison.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The path as one word of a shell command.
std::string Quoted(const std::string& path) {
  std::string q = "'";
  // Inside single quotes the shell takes every character literally. A quote inside the path closes
  // the quoting, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the tool; its output and error output pass through files in dir, which no other test
// uses.
CliRun RunCli(const std::string& args, const std::string& env, const std::string& dir) {
  const std::string out = dir + "/out.txt";
  const std::string err = dir + "/err.txt";
  // env sets the given variables for the tool alone and leaves the test's own environment as it
  // is. Standard input comes from /dev/null, so the tool finds end of input at once instead of
  // waiting on a terminal.
  const std::string cmd = "env " + env + " " + ZV_CLI + " " + args + " >" + Quoted(out) + " 2>" +
                          Quoted(err) + " </dev/null";
  const int status = std::system(cmd.c_str());
  CliRun r;
  // A normal exit gives its own code. A process killed by a signal gives 128 plus the signal
  // number, as shells report it: SIGSEGV (11) gives 139.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = Slurp(out);
  r.err = Slurp(err);
  return r;
}

// Sample and test-data paths are built once from the macros. Cases below add file names to them,
// so the prepared files must exist under these folders.
const std::string kZo4 = std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT";
const std::string kData = ZV_TEST_DATA_DIR;
const std::string kLogs = kData + "/logs";

// Parsed with the keys in the order they are written.
using Json = nlohmann::ordered_json;

// The tool's output as a JSON document; a discarded value when it is not one.
Json ParseJson(const CliRun& r) { return Json::parse(r.out, nullptr, false); }

// The keys come in the order they were written, because Json is the ordered type; tests compare
// these lists to pin the key order of the output.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& item : object.items()) keys.push_back(item.key());
  return keys;
}

// The named members of an object, in the order given.
Json Pick(const Json& object, std::initializer_list<const char*> keys) {
  // at() throws on a missing key, so an absent member fails the test instead of turning up as
  // null.
  Json picked = Json::object();
  for (const char* key : keys) picked[key] = object.at(key);
  return picked;
}

// Same keys in the same order with the same values, whole numbers written without a
// fraction (13000, not 13000.0): the texts the library writes for both are equal.
::testing::AssertionResult SameJson(const Json& actual, std::string_view expected) {
  // dump() of the ordered type keeps the insertion order, so the same members in another order
  // compare unequal.
  const std::string a = actual.dump();
  // The expected text is parsed with exceptions on, so a typing error in a test's JSON literal
  // throws instead of comparing with a discarded value.
  const std::string e = Json::parse(expected).dump();
  if (a == e) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\n  actual: " << a << "\nexpected: " << e;
}

// A folder of the test's own, removed with its contents when the test ends.
class OwnTempDir {
public:
  // mkdtemp replaces the trailing XXXXXX with unique characters and creates the folder. If the
  // temp directory cannot be found or mkdtemp fails, path_ stays empty, and SetUp stops the test.
  OwnTempDir() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "zv_cli_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  // The error_code overload keeps a failed removal from throwing out of a destructor.
  ~OwnTempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // Copying is deleted because two copies would each remove the same folder.
  OwnTempDir(const OwnTempDir&) = delete;
  OwnTempDir& operator=(const OwnTempDir&) = delete;

  // Empty when the folder could not be made.
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

// Gives each test a folder of its own: the tool's captured output and every file the test or
// the tool writes go there, so that tests running at the same time never share a file.
template <class Base>
class WithOwnDir : public Base {
protected:
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty folder
  // path.
  void SetUp() override {
    ASSERT_FALSE(dir_.Path().empty()) << "no temporary folder could be made";
  }

  // Runs the tool with its output captured in this test's folder.
  CliRun Cli(const std::string& args, const std::string& env = "LC_ALL=C") const {
    // The default LC_ALL=C fixes the English wording and the dot as decimal separator, whatever
    // the locale of the machine running the tests.
    return RunCli(args, env, dir_.Path());
  }

  // A file in this test's folder.
  std::string InDir(const std::string& name) const { return dir_.Path() + "/" + name; }

  // The folder is made when the fixture is built, before SetUp runs, and removed when the fixture
  // is destroyed, so it lives as long as the test.
  const OwnTempDir dir_;
};

// Empty fixtures that only group the tests by command; each gets its own folder through
// WithOwnDir.
class CliCheck : public WithOwnDir<::testing::Test> {};
class CliTable : public WithOwnDir<::testing::Test> {};
class CliSearch : public WithOwnDir<::testing::Test> {};
class CliLogSummary : public WithOwnDir<::testing::Test> {};

// One wrong invocation, the exit code it must give (2 for usage errors, 3 for file problems in the
// cases below) and a piece that the error output must contain.
struct ExitCase {
  const char* name;
  std::string args;
  int code;
  std::string errPart;  // what stderr must say
};

// gtest uses PrintTo when it prints a parameter, so failure messages show the case name instead of
// a dump of the struct's bytes.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitCodes : public WithOwnDir<::testing::TestWithParam<ExitCase>> {};

// Only a piece of the error output is required, so the wording around it may change without
// breaking these cases.
TEST_P(ExitCodes, TellUsageAndFileProblemsApart) {
  const auto& c = GetParam();
  const CliRun r = Cli(c.args);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
}

// The last argument names each instance after its case, so a failure shows which invocation broke;
// gtest needs these names to be unique and made of letters, digits and underscores. Cases with
// kData or kLogs paths rely on the prepared files there, such as bad_keyword.RAT and no_rows.csv.
INSTANTIATE_TEST_SUITE_P(
    Cli, ExitCodes,
    ::testing::Values(
        ExitCase{"NoArguments", "", 2, "usage:"},
        ExitCase{"RenderUnknownExtension", "render " + kZo4 + " -o sheet.jpg", 2, ".jpg"},
        ExitCase{"RenderUnknownSize", "render " + kZo4 + " -o sheet.png --size 300x200", 2,
                 "--size"},
        ExitCase{"RenderWithoutOutput", "render " + kZo4, 2, "-o FILE"},
        ExitCase{"UnknownCommand", "frobnicate", 2, "unknown command frobnicate"},
        ExitCase{"TableWithoutMachine", "table", 2, "usage:"},
        ExitCase{"UnknownOption", "table " + kZo4 + " --colour", 2, "unknown option --colour"},
        ExitCase{"TyreOutOfRange", "table " + kZo4 + " --tyre 3.5", 2, "--tyre"},
        ExitCase{"TyreWithoutValue", "table " + kZo4 + " --tyre", 2, "--tyre"},
        ExitCase{"ShiftNeNotWhole", "table " + kZo4 + " --shift-ne 12000.5", 2, "--shift-ne"},
        ExitCase{"MissingFile", "table " + kData + "/none.RAT", 3,
                 "none.RAT: error: the file does not exist"},
        ExitCase{"WrongKeyword", "check " + kData + "/bad_keyword.RAT", 3,
                 "bad_keyword.RAT:3: error: expected FINAL-DRIVE"},
        ExitCase{"BinaryFile", "table " + kData + "/binary.RAT", 3, "binary.RAT:1: error:"},
        ExitCase{"Folder", "check " + kData, 3, "folder"},
        ExitCase{"SearchWithoutSpeeds", "search " + kZo4, 2, "--speeds"},
        ExitCase{"SearchFiveSpeeds", "search " + kZo4 + " --speeds 1,2,3,4,5", 2, "six speeds"},
        ExitCase{"SearchBadManual",
                 "search " + kZo4 + " --speeds 65,85,105,122,138,150 --manual 3:0:1", 2,
                 "--manual"},
        ExitCase{"SearchPriorityWithManual",
                 "search " + kZo4 + " --speeds 65,85,105,122,138,150 --manual 3:1:1 --priority 2",
                 2, "--priority"},
        ExitCase{"UnknownUnit", "table " + kZo4 + " --unit knots", 2, "--unit takes km/h or mph"},
        ExitCase{"SearchUnitWithoutValue", "search " + kZo4 + " --speeds 1,2,3,4,5,6 --unit", 2,
                 "--unit"},
        ExitCase{"SearchMissingMachine", "search " + kData + "/none.RAT --speeds 1,2,3,4,5,6", 3,
                 "does not exist"},
        ExitCase{"LogSummaryWithoutLog", "log-summary " + kZo4, 2,
                 "log-summary takes MACHINE.RAT [PLANFILE] LOG.csv"},
        ExitCase{"LogSummaryEmptyColumnName", "log-summary " + kZo4 + " x.csv --rpm-column ''", 2,
                 "--rpm-column takes the name"},
        ExitCase{"LogSummaryMissingLog", "log-summary " + kZo4 + " " + kLogs + "/none.csv", 3,
                 "none.csv: error: the file does not exist"},
        ExitCase{"LogSummaryLogWithoutUsableRows",
                 "log-summary " + kZo4 + " " + kLogs + "/no_rows.csv", 3,
                 "no_rows.csv:3: error: no row of the log holds a number for both \"RPM\" and "
                 "\"Speed\" (2 rows skipped, the first at line 3)"},
        ExitCase{"LogSummaryBinaryLog", "log-summary " + kZo4 + " " + kData + "/binary.RAT", 3,
                 "binary.RAT:1: error: "},
        ExitCase{"LogSummaryBadPlan",
                 "log-summary " + kZo4 + " " + kData + "/cut_plan.zo4 " + kLogs + "/all_gears.csv",
                 3, "cut_plan.zo4:15: error:"},
        ExitCase{"SearchSpeedsAndLog",
                 "search " + kZo4 + " --speeds 65,85,105,122,138,150 --speeds-from-log x.csv", 2,
                 "--speeds or --speeds-from-log, not both"},
        ExitCase{"SearchLogColumnWithoutLog",
                 "search " + kZo4 + " --speeds 65,85,105,122,138,150 --speed-column Speed", 2,
                 "--speed-column name columns of --speeds-from-log"},
        ExitCase{"SearchUnreadableLog",
                 "search " + kZo4 + " --speeds-from-log " + kLogs + "/unknown_columns.csv", 3,
                 "unknown_columns.csv:1: error: among the 4 columns of the log, neither"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Every command reads its arguments the same way. A usage error prints "zorvanta-cli: " and
// the reason, then the whole usage (check: the usage alone), writes nothing else and exits 2.
struct UsageCase {
  const char* name;
  std::string args;
  // The usage text alone follows when this is empty.
  std::string why;  // the reason as printed; empty where the usage alone is printed
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class UsageErrors : public WithOwnDir<::testing::TestWithParam<UsageCase>> {};

// The expected error output is the reason line followed by the usage exactly as --help prints it,
// so every usage error repeats the help text word for word.
TEST_P(UsageErrors, SayTheReasonThenTheUsage) {
  const auto& c = GetParam();
  // The usage is taken from the tool on each run, so the test holds no copy of it that could fall
  // out of date.
  const std::string usage = Cli("--help").out;
  // rfind starting at position 0 only finds a match at the very start, so this is a prefix test.
  // It keeps the comparison below from passing against an empty or unrelated output.
  ASSERT_EQ(usage.rfind("usage:\n", 0), 0u) << usage;
  const CliRun r = Cli(c.args);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  // An empty why stands for the case where the tool prints the usage alone, with no prefixed
  // reason line.
  EXPECT_EQ(r.err, (c.why.empty() ? std::string() : "zorvanta-cli: " + c.why + "\n") + usage);
}

// Starts with a space so it can be appended straight after the machine path.
const std::string kSpeeds = " --speeds 65,85,105,122,138,150";
// The shared end of the message for --shift-ne and --check-ne, so the range 5000..24000 appears in
// one place.
const std::string kTakesRpm = " takes a whole engine speed from 5000 to 24000 rpm";

// Several cases fix which problem wins when there are more than one. For table, the first problem
// in argument order is reported. For search and render, the file count is checked before the other
// rules, and search's rules are checked in a fixed order. A lone dash word such as -o counts as a
// file for table. For render, the last of -o and --output decides the file.
INSTANTIATE_TEST_SUITE_P(
    Cli, UsageErrors,
    ::testing::Values(
        // The tool itself.
        UsageCase{"NoCommand", "", ""},
        UsageCase{"UnknownCommand", "tabel " + kZo4, "unknown command tabel"},

        // table
        UsageCase{"TableUnknownOption", "table " + kZo4 + " --colour red",
                  "unknown option --colour"},
        UsageCase{"TableOptionOfAnotherCommand", "table " + kZo4 + " --speeds 1,2,3,4,5,6",
                  "unknown option --speeds"},
        UsageCase{"TableUnknownOptionIsNamedAsTyped", "table " + kZo4 + " '--%1%2'",
                  "unknown option --%1%2"},
        UsageCase{"TableFirstProblemCountsUnknown", "table " + kZo4 + " --colour --tyre 9",
                  "unknown option --colour"},
        UsageCase{"TableFirstProblemCountsValue", "table " + kZo4 + " --tyre 9 --colour",
                  "--tyre takes a length in metres from 1.0 to 3.0"},
        UsageCase{"TableMissingWrite", "table " + kZo4 + " --write",
                  "--write takes the name of the data file to write"},
        UsageCase{"TableEmptyWrite", "table " + kZo4 + " --write ''",
                  "--write takes the name of the data file to write"},
        UsageCase{"TableMissingCheckNe", "table " + kZo4 + " --check-ne", "--check-ne" + kTakesRpm},
        UsageCase{"TableMissingUnit", "table " + kZo4 + " --json --unit",
                  "--unit takes km/h or mph"},
        UsageCase{"TableOptionTakenAsValue", "table " + kZo4 + " --tyre --json",
                  "--tyre takes a length in metres from 1.0 to 3.0"},
        UsageCase{"TableShiftNeBelowRange", "table " + kZo4 + " --shift-ne 4999",
                  "--shift-ne" + kTakesRpm},
        UsageCase{"TableCheckNeAboveRange", "table " + kZo4 + " --check-ne 24001",
                  "--check-ne" + kTakesRpm},
        UsageCase{"TableTyreBelowRange", "table " + kZo4 + " --tyre 0.9",
                  "--tyre takes a length in metres from 1.0 to 3.0"},
        UsageCase{"TableRepeatedOptionCheckedEachTime",
                  "table " + kZo4 + " --shift-ne 13000 --shift-ne 25000", "--shift-ne" + kTakesRpm},
        UsageCase{"TableNoFile", "table --json", "table takes MACHINE.RAT [PLANFILE]"},
        UsageCase{"TableThreeFiles", "table " + kZo4 + " a.zo4 b.zo4",
                  "table takes MACHINE.RAT [PLANFILE]"},
        UsageCase{"TableSingleDashNamesAFile", "table " + kZo4 + " -o x.zo4",
                  "table takes MACHINE.RAT [PLANFILE]"},

        // search
        UsageCase{"SearchUnknownOption", "search " + kZo4 + kSpeeds + " --check-ne 9000",
                  "unknown option --check-ne"},
        UsageCase{"SearchMissingManual", "search " + kZo4 + kSpeeds + " --manual",
                  "--manual takes GEAR:MINUS:PLUS, a gear 1..6 and tolerances 1..21 km/h"},
        UsageCase{"SearchMissingLog", "search " + kZo4 + " --speeds-from-log",
                  "--speeds-from-log takes the log file (CSV) of a data logger"},
        UsageCase{"SearchMissingMinPlan", "search " + kZo4 + kSpeeds + " --min-plan",
                  "--min-plan takes a number of plans from 1 to 9999"},
        UsageCase{"SearchMissingSpeeds", "search " + kZo4 + " --speeds",
                  "--speeds takes six speeds in km/h: S1,...,S6"},
        UsageCase{"SearchBlankColumn",
                  "search " + kZo4 + " --speeds-from-log x.csv --rpm-column ' '",
                  "--rpm-column takes the name of a column of the log"},
        UsageCase{"SearchSpeedAboveRange", "search " + kZo4 + " --speeds 65,85,105,122,138,1000",
                  "--speeds takes six whole speeds from 0 to 999 km/h"},
        UsageCase{"SearchSevenSpeeds", "search " + kZo4 + " --speeds 1,2,3,4,5,6,7",
                  "--speeds takes six speeds in km/h: S1,...,S6"},
        UsageCase{"SearchPriorityAboveRange", "search " + kZo4 + kSpeeds + " --priority 7",
                  "--priority takes a gear from 1 to 6"},
        UsageCase{"SearchMinPlanBelowRange", "search " + kZo4 + kSpeeds + " --min-plan 0",
                  "--min-plan takes a number of plans from 1 to 9999"},
        UsageCase{"SearchMinPlanAboveRange", "search " + kZo4 + kSpeeds + " --min-plan 10000",
                  "--min-plan takes a number of plans from 1 to 9999"},
        UsageCase{"SearchManualGearAboveRange", "search " + kZo4 + kSpeeds + " --manual 7:1:1",
                  "--manual takes GEAR:MINUS:PLUS, a gear 1..6 and tolerances 1..21 km/h"},
        UsageCase{"SearchManualToleranceAboveRange",
                  "search " + kZo4 + kSpeeds + " --manual 3:1:1 --manual 4:1:22",
                  "--manual takes GEAR:MINUS:PLUS, a gear 1..6 and tolerances 1..21 km/h"},
        UsageCase{"SearchNoFile", "search" + kSpeeds, "search takes one MACHINE.RAT"},
        UsageCase{"SearchTwoFiles", "search " + kZo4 + " " + kZo4 + kSpeeds,
                  "search takes one MACHINE.RAT"},
        UsageCase{"SearchFilesCountBeforeTheRules", "search", "search takes one MACHINE.RAT"},
        UsageCase{"SearchNeedsSpeeds", "search " + kZo4 + " --min-plan 3",
                  "search needs --speeds S1,S2,S3,S4,S5,S6 or --speeds-from-log LOG.csv"},
        UsageCase{
            "SearchRulesInTheirOrder",
            "search " + kZo4 + kSpeeds + " --speeds-from-log x.csv --manual 3:1:1 --priority 2",
            "search takes --speeds or --speeds-from-log, not both"},

        // log-summary
        UsageCase{"LogSummaryUnknownOption", "log-summary " + kZo4 + " x.csv --tyre 2",
                  "unknown option --tyre"},
        UsageCase{"LogSummaryMissingUnit", "log-summary " + kZo4 + " x.csv --unit",
                  "--unit takes km/h or mph"},
        UsageCase{"LogSummaryMissingColumn", "log-summary " + kZo4 + " x.csv --speed-column",
                  "--speed-column takes the name of a column of the log"},
        UsageCase{"LogSummaryUnknownUnit", "log-summary " + kZo4 + " x.csv --unit m/s",
                  "--unit takes km/h or mph"},
        UsageCase{"LogSummaryFourFiles", "log-summary " + kZo4 + " a.zo4 b.csv c.csv",
                  "log-summary takes MACHINE.RAT [PLANFILE] LOG.csv"},

        // render
        UsageCase{"RenderUnknownOption", "render " + kZo4 + " -o x.png --json",
                  "unknown option --json"},
        UsageCase{"RenderMissingOutput", "render " + kZo4 + " -o", "-o takes the file to write"},
        UsageCase{"RenderMissingLongOutput", "render " + kZo4 + " --output",
                  "--output takes the file to write"},
        UsageCase{"RenderEmptyOutput", "render " + kZo4 + " -o ''", "-o takes the file to write"},
        UsageCase{"RenderMissingSize", "render " + kZo4 + " -o x.png --size",
                  "--size takes 640x480, 800x600, 1024x768 or 1280x960"},
        UsageCase{"RenderShiftNeAboveRange", "render " + kZo4 + " -o x.png --shift-ne 30000",
                  "--shift-ne" + kTakesRpm},
        UsageCase{"RenderNoFile", "render -o x.png", "render takes MACHINE.RAT [PLANFILE] -o FILE"},
        UsageCase{"RenderFilesCountBeforeTheOutput", "render -o x.jpg",
                  "render takes MACHINE.RAT [PLANFILE] -o FILE"},
        UsageCase{"RenderThreeFiles", "render " + kZo4 + " a.zo4 b.zo4 -o x.png",
                  "render takes MACHINE.RAT [PLANFILE] -o FILE"},
        UsageCase{"RenderWithoutOutput", "render " + kZo4,
                  "render needs -o FILE (.png, .bmp, .svg or .pdf)"},
        UsageCase{"RenderLastOutputCounts", "render " + kZo4 + " -o x.png --output x.jpg",
                  "render writes .png, .bmp, .svg or .pdf files, not x.jpg"},

        // check: the usage alone
        UsageCase{"CheckNoFile", "check", ""},
        UsageCase{"CheckTwoFiles", "check " + kZo4 + " " + kZo4, ""},
        UsageCase{"CheckTakesNoOption", "check " + kZo4 + " --json", ""},
        UsageCase{"CheckOptionFirst", "check --unit mph " + kZo4, ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

// An option given again replaces what it gave before: the run says what the last one alone says.
struct RepeatCase {
  const char* name;
  // The run with some options given more than once.
  std::string repeated;
  std::string last;  // the same run with only the last of each option
};

void PrintTo(const RepeatCase& c, std::ostream* os) { *os << c.name; }

class RepeatedOptions : public WithOwnDir<::testing::TestWithParam<RepeatCase>> {};

// Both runs are compared in full, so a value given earlier must leave no trace in the output, the
// error output or the exit code.
TEST_P(RepeatedOptions, TheLastOneCounts) {
  const auto& c = GetParam();
  const CliRun repeated = Cli(c.repeated);
  const CliRun last = Cli(c.last);
  // The run with only the last options must succeed, so the comparison cannot pass because both
  // runs fail the same way.
  ASSERT_EQ(last.code, 0) << last.err;
  EXPECT_EQ(repeated.code, last.code) << repeated.err;
  EXPECT_EQ(repeated.out, last.out);
  EXPECT_EQ(repeated.err, last.err);
}

// In SearchLogAndColumns the first log, x.csv, does not exist and would be a file error if it were
// read, so equal results show that the replaced log is never opened. In LogSummaryColumnsAndUnit
// the later --unit and --speed-column replace the earlier ones; speed#2 names the second column
// called speed.
INSTANTIATE_TEST_SUITE_P(
    Cli, RepeatedOptions,
    ::testing::Values(
        RepeatCase{"TableSettings",
                   "table " + kZo4 +
                       " --tyre 2.5 --shift-ne 12000 --json --tyre 2 --check-ne 9000 "
                       "--shift-ne 14000 --json",
                   "table " + kZo4 + " --tyre 2 --check-ne 9000 --shift-ne 14000 --json"},
        RepeatCase{"TableUnit", "table " + kZo4 + " --unit mph --unit km/h", "table " + kZo4},
        RepeatCase{"SearchRequest",
                   "search " + kZo4 + " --speeds 1,2,3,4,5,6 --min-plan 9 --priority 1 --json" +
                       kSpeeds + " --min-plan 3 --priority 4",
                   "search " + kZo4 + kSpeeds + " --min-plan 3 --priority 4 --json"},
        RepeatCase{"SearchLogAndColumns",
                   "search " + kZo4 +
                       " --speeds-from-log x.csv --rpm-column Motor --json "
                       "--speeds-from-log " +
                       kLogs + "/unknown_columns.csv --rpm-column Drehzahl --speed-column Tempo",
                   "search " + kZo4 + " --speeds-from-log " + kLogs +
                       "/unknown_columns.csv --rpm-column Drehzahl --speed-column Tempo --json"},
        RepeatCase{"LogSummaryColumnsAndUnit",
                   "log-summary " + kZo4 + " " + kLogs +
                       "/racechrono.csv --unit km/h --speed-column speed --unit mph --json "
                       "--speed-column 'speed#2'",
                   "log-summary " + kZo4 + " " + kLogs +
                       "/racechrono.csv --unit mph --json --speed-column 'speed#2'"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Names that do not lead to a regular file, made in the test's folder: each command names the
// file and says what it is, at once (a named pipe without a writer must not make it wait).
struct SpecialCase {
  const char* name;
  const char* made;  // shell commands run in the test's folder; they make M.RAT and P.zo4
  // The reason the error output must give after "M.RAT: error: " and after "P.zo4: error: ".
  std::string says;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class SpecialFiles : public WithOwnDir<::testing::TestWithParam<SpecialCase>> {};

// Each special name is tried as the machine for check, table and search, as the plan for table,
// and as the log for log-summary. In each case the run must exit 3 with the file's name and the
// reason.
TEST_P(SpecialFiles, AreRefusedWithTheReasonAndTheName) {
  const auto& c = GetParam();
  // The commands run in the test's folder, so the relative names they create end up there.
  const std::string make = "cd " + Quoted(dir_.Path()) + " && " + c.made;
  // The setup itself must succeed. Otherwise the tool would be tested against files that were
  // never made.
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  const std::string machine = Quoted(InDir("M.RAT"));
  for (const std::string& command : {"check " + machine, "table " + machine,
                                     "search " + machine + " --speeds 65,85,105,122,138,150"}) {
    // Adds the command to every failure message inside the loop, so one failing command is told
    // apart from the others.
    SCOPED_TRACE(command);
    const CliRun r = Cli(command);
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("M.RAT: error: " + c.says), std::string::npos) << r.err;
  }
  const CliRun plan = Cli("table " + kZo4 + " " + Quoted(InDir("P.zo4")));
  EXPECT_EQ(plan.code, 3);
  EXPECT_NE(plan.err.find("P.zo4: error: " + c.says), std::string::npos) << plan.err;
  // The same names as logs.
  const CliRun log = Cli("log-summary " + kZo4 + " " + Quoted(InDir("P.zo4")));
  // With two files the second is the log, so P.zo4 is opened as a log here.
  EXPECT_EQ(log.code, 3);
  EXPECT_NE(log.err.find("P.zo4: error: " + c.says), std::string::npos) << log.err;
}

// NamedPipes makes FIFOs that nobody writes to. LinkLoops makes each pair of links point at the
// other. Devices links to /dev/zero, which reads without end, and to /dev/null. MissingTargets
// leaves dangling links.
INSTANTIATE_TEST_SUITE_P(
    Cli, SpecialFiles,
    ::testing::Values(
        SpecialCase{"NamedPipes", "mkfifo M.RAT P.zo4", "this is a named pipe (FIFO), not a file"},
        SpecialCase{"LinkLoops", "ln -s M.RAT L && ln -s L M.RAT && ln -s P.zo4 Q && ln -s Q P.zo4",
                    "the name leads round a loop of symbolic links (too many levels of symbolic "
                    "links)"},
        SpecialCase{"Devices", "ln -s /dev/zero M.RAT && ln -s /dev/null P.zo4",
                    "this is a device, not a file"},
        SpecialCase{"MissingTargets", "ln -s nothing M.RAT && ln -s nothing P.zo4",
                    "the file does not exist"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(CliCheck, VersionIsTheProjectsAndTheUsageNamesIt) {
  const CliRun r = Cli("--version");
  EXPECT_EQ(r.code, 0);
  // The expected line follows the version macro the tests are built with, so it needs no change
  // when the version does.
  EXPECT_EQ(r.out, std::string("zorvanta-cli ") + ZV_VERSION + "\n");
  EXPECT_EQ(r.err, "");
  EXPECT_NE(Cli("--help").out.find("zorvanta-cli --version"), std::string::npos);
}

TEST_F(CliCheck, SummarisesTheMachine) {
  const CliRun r = Cli("check " + kZo4);
  EXPECT_EQ(r.code, 0);
  // ZO4's summary gives no gear count, while the five-gear ZR5 line ends with "5 gears".
  EXPECT_EQ(r.out, "ZO4: 3 front sprockets, 9 rear sprockets, 4 primary pairs, 5 option rows\n");
  const CliRun five = Cli("check " + std::string(ZV_SAMPLE_DIR) + "/ZR5.RAT");
  EXPECT_EQ(five.out,
            "ZR5: 2 front sprockets, 4 rear sprockets, 2 primary pairs, 3 option rows, 5 gears\n");
}

TEST_F(CliCheck, WarnsAboutSkippedStatementsWithTheirLine) {
  const CliRun r = Cli("check " + kData + "/skipped_items.RAT");
  EXPECT_EQ(r.code, 0);
  // Warnings carry the file name and the line number of the skipped statement in the same
  // FILE:LINE: framing as errors.
  EXPECT_NE(r.err.find("skipped_items.RAT:4: warning: skipped: \"x5\""), std::string::npos)
      << r.err;
}

TEST_F(CliCheck, MachineCutAfterAKeywordIsAFileErrorAtThatLine) {
  const std::string full = Slurp(kZo4);
  const std::string cut = InDir("ZO4.RAT");
  // The copy is cut right after the M34-ARRAY keyword and its CR LF: find gives the keyword's
  // start, and 11 is the length of "M34-ARRAY\r\n" (9 characters plus 2).
  std::ofstream(cut, std::ios::binary) << full.substr(0, full.find("M34-ARRAY\r\n") + 11);
  const CliRun check = Cli("check " + Quoted(cut));
  EXPECT_EQ(check.code, 3);
  EXPECT_NE(check.err.find("ZO4.RAT:17: error: the file ends before M34-ARRAY"), std::string::npos)
      << check.err;
  // The cut file gives the error alone, with no warning before it.
  EXPECT_EQ(check.err.find("warning"), std::string::npos) << check.err;
  // No search on what is left: the intact file forbids 3rd row 1 with 4th row 4.
  const CliRun search = Cli("search " + Quoted(cut) + " --speeds 65,85,105,122,138,150");
  // Exit 3 with empty output: no search result is printed for the cut machine.
  EXPECT_EQ(search.code, 3);
  EXPECT_EQ(search.out, "");
}

TEST_F(CliTable, JsonHoldsTheFirstPlanOfTheMachine) {
  const CliRun r = Cli("table " + kZo4 + " --json");
  ASSERT_EQ(r.code, 0) << r.err;
  const Json j = ParseJson(r);
  ASSERT_TRUE(j.is_object()) << r.out;
  // The top-level keys and their order are part of the output's form and are pinned here.
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"machine", "unit", "tyre_l", "shift_ne", "check_ne",
                                               "primary", "final", "gears"}));
  EXPECT_EQ(j.at("unit"), "km/h");
  // Only the members that can be written as plain JSON literals are compared through Pick; tyre_l
  // 1.9 and the whole-number engine speeds must dump the same way as in the literal.
  EXPECT_TRUE(SameJson(Pick(j, {"machine", "tyre_l", "shift_ne", "check_ne", "primary", "final"}),
                       R"({"machine": "ZO4", "tyre_l": 1.9, "shift_ne": 13000,
                           "check_ne": 10000, "primary": "22-64", "final": "14-46"})"));
  const Json& gears = j.at("gears");
  ASSERT_TRUE(gears.is_array()) << r.out;
  ASSERT_EQ(gears.size(), 6u) << r.out;
  // 1st gear's full object: its step is null and its step text empty, ne_diff is 0 with the text
  // "+-0", and speed equals ref_speed.
  EXPECT_TRUE(SameJson(gears[0], R"({"gear": 1, "label": "13/32", "speed": 62.987514,
                                     "speed_text": " 63.0", "step": null, "step_text": "",
                                     "ne_after_shift": 13000, "ne_after_shift_text": "13000",
                                     "ne_diff": 0, "ne_diff_text": "+-0", "dif_text": "+-0",
                                     "ref_speed": 62.987514, "slower": false})"));
  EXPECT_TRUE(SameJson(Pick(gears[4], {"gear", "label"}), R"({"gear": 5, "label": "22/25"})"));
  EXPECT_EQ(gears[5].at("gear"), 6);
  // Every gear object has the same keys in the same order as the first.
  for (const Json& gear : gears) EXPECT_EQ(Keys(gear), Keys(gears[0])) << gear.dump();
  // The JSON is followed by a newline at the end of the output.
  EXPECT_EQ(r.out.back(), '\n');
}

TEST_F(CliTable, OptionsOverrideTheMachinesSettings) {
  const CliRun r = Cli("table " + kZo4 + " --json --tyre 2 --shift-ne 14000 --check-ne 9000");
  ASSERT_EQ(r.code, 0) << r.err;
  const Json j = ParseJson(r);
  ASSERT_TRUE(j.is_object()) << r.out;
  // The tyre of 2 comes out as the whole number 2, which SameJson writes without a fraction.
  EXPECT_TRUE(SameJson(Pick(j, {"tyre_l", "shift_ne", "check_ne"}),
                       R"({"tyre_l": 2, "shift_ne": 14000, "check_ne": 9000})"));
}

TEST_F(CliTable, TextsFollowTheRegionalDecimalSeparator) {
  // The German locale reads the typed 1,9 as 1.9 and writes the text fields with a comma, while
  // JSON numbers keep the dot.
  const CliRun r = Cli("table " + kZo4 + " --json --tyre 1,9", "LC_ALL=de_DE.UTF-8");
  ASSERT_EQ(r.code, 0) << r.err;
  const Json j = ParseJson(r);
  ASSERT_TRUE(j.is_object()) << r.out;
  EXPECT_EQ(j.at("gears").at(0).at("speed_text"), " 63,0") << r.out;
  EXPECT_TRUE(SameJson(Pick(j, {"tyre_l"}), R"({"tyre_l": 1.9})"));
}

TEST_F(CliTable, PlainTableShowsEveryGear) {
  const CliRun r = Cli("table " + kZo4);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Machine ZO4"), std::string::npos) << r.out;
  // The six option labels of the machine's first plan, 1st to 6th gear.
  for (const char* label : {"13/32", "16/30", "19/29", "20/26", "22/25", "23/24"}) {
    EXPECT_NE(r.out.find(label), std::string::npos) << label;
  }
}

TEST_F(CliTable, WrittenPlanReadsBackWithoutDifferences) {
  const std::string plan = InDir("plan.zo4");
  const CliRun write = Cli("table " + kZo4 + " --shift-ne 13500 --write " + Quoted(plan));
  ASSERT_EQ(write.code, 0) << write.err;
  // The written plan starts with FROM:ZO4.RAT, the tyre and the shift speed, each line ending in
  // CR LF; rfind at position 0 checks the prefix.
  EXPECT_EQ(Slurp(plan).rfind("FROM:ZO4.RAT\r\n1.9\r\n13500\r\n", 0), 0u);

  const CliRun read = Cli("table " + kZo4 + " " + Quoted(plan) + " --json");
  ASSERT_EQ(read.code, 0) << read.err;
  // Reading the plan back gives no warning at all, so the error output is empty.
  EXPECT_EQ(read.err, "");
  const Json j = ParseJson(read);
  ASSERT_TRUE(j.is_object()) << read.out;
  EXPECT_TRUE(SameJson(Pick(j, {"shift_ne"}), R"({"shift_ne": 13500})"));
  const Json& gears = j.at("gears");
  ASSERT_EQ(gears.size(), 6u) << read.out;
  for (int g = 1; g <= 6; ++g) {
    const Json& gear = gears.at(static_cast<std::size_t>(g - 1));
    EXPECT_EQ(gear.at("gear"), g);
    // Every gear equals its stored speed.
    EXPECT_EQ(gear.at("ne_diff_text"), "+-0") << "gear " << g;
  }
}

TEST_F(CliTable, PlanFileProblemsAreFileErrors) {
  const std::string other = InDir("other.zr5");
  // A plan whose first line names ZR5.RAT, given together with the ZO4 machine.
  std::ofstream(other, std::ios::binary)
      << "FROM:ZR5.RAT\r\n1.9\r\n13000\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
  const CliRun another = Cli("table " + kZo4 + " " + Quoted(other));
  EXPECT_EQ(another.code, 3);
  EXPECT_NE(another.err.find("plan of machine ZR5, not of ZO4"), std::string::npos) << another.err;

  const CliRun cut = Cli("table " + kZo4 + " " + kData + "/cut_plan.zo4");
  EXPECT_EQ(cut.code, 3);
  EXPECT_NE(cut.err.find("cut_plan.zo4:15: error: the file ends before line 15"), std::string::npos)
      << cut.err;

  // A tyre no motorcycle has: damage, never a table of "null" or negative speeds.
  for (const std::string& tyre : {std::string(40, '9'), std::string("0"), std::string("-1.9")}) {
    const std::string bad = InDir("tyre.zo4");
    std::ofstream(bad, std::ios::binary)
        << "FROM:ZO4.RAT\r\n"
        << tyre << "\r\n13000\r\n63\r\n82.7\r\n101.6\r\n119.3\r\n"
        << "136.4\r\n148.6\r\n22\r\n64\r\n14\r\n46\r\n13/32-16/30-19/29-20/26-22/25-23/24\r\n"
        << "\r\n";
    const CliRun r = Cli("table " + kZo4 + " " + Quoted(bad));
    EXPECT_EQ(r.code, 3) << tyre;
    EXPECT_NE(r.err.find("tyre.zo4:2: error: the tyre length"), std::string::npos) << r.err;
    // A bad tyre gives no table at all, not even a partial one.
    EXPECT_EQ(r.out, "") << tyre;
  }

  // The machine file given in the plan's place is refused as a machine file.
  const CliRun machine = Cli("table " + kZo4 + " " + kZo4);
  EXPECT_EQ(machine.code, 3);
  EXPECT_NE(machine.err.find("machine file, not a plan"), std::string::npos);

  // A --write into folders that do not exist fails with exit 3; the folders are not created.
  const CliRun unwritable = Cli("table " + kZo4 + " --write " + Quoted(InDir("no/such/dir/p.zo4")));
  EXPECT_EQ(unwritable.code, 3);
  EXPECT_NE(unwritable.err.find("does not exist"), std::string::npos) << unwritable.err;
}

TEST_F(CliTable, ReadOnlyPlanIsNotReplaced) {
  const std::string plan = InDir("kept.zo4");
  std::ofstream(plan) << "old plan\r\n";
  // Read-only by its permissions, which the tool honours when run as root too.
  std::filesystem::permissions(plan, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // The written-over file is read-only, so the write must fail.
  const CliRun r = Cli("table " + kZo4 + " --write " + Quoted(plan));
  EXPECT_EQ(r.code, 3);
  // The error names the full path of the file that was kept.
  EXPECT_NE(r.err.find(plan), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("is read-only"), std::string::npos) << r.err;
  // The contents are unchanged, byte for byte.
  EXPECT_EQ(Slurp(plan), "old plan\r\n");
}

TEST_F(CliTable, InconsistentPlanIsShownWithAWarning) {
  const CliRun r = Cli("table " + kZo4 + " " + kData + "/inconsistent_plan.zo4");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("warning: the speeds stored in the file do not follow"), std::string::npos)
      << r.err;
  // The table is still printed from the file's values, among them -4.8.
  EXPECT_NE(r.out.find("-4.8"), std::string::npos) << r.out;
}

TEST_F(CliSearch, ListsPlansInTheOrderFound) {
  const CliRun r = Cli("search " + kZo4 + " --speeds 65,85,105,122,138,150 --min-plan 3 --json");
  ASSERT_EQ(r.code, 0) << r.err;
  const Json j = ParseJson(r);
  ASSERT_TRUE(j.is_object()) << r.out;
  // The search output's top-level keys and their order.
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"result", "unit", "plans"}));
  EXPECT_EQ(j.at("unit"), "km/h");
  EXPECT_EQ(j.at("result"), "OK");
  const Json& plans = j.at("plans");
  ASSERT_TRUE(plans.is_array()) << r.out;
  ASSERT_FALSE(plans.empty()) << r.out;
  EXPECT_EQ(Keys(plans[0]),
            (std::vector<std::string>{"record", "primary", "final", "labels", "speeds"}));
  // Only the first plan's record and labels are pinned. For the other plans, the list only has to
  // contain the two records below, wherever they come.
  EXPECT_TRUE(SameJson(Pick(plans[0], {"record", "primary", "final", "labels"}),
                       R"({"record": "1,1,2,3,2,3,4,3", "primary": "22-64", "final": "14-46",
                           "labels": ["13/31", "17/31", "18/27", "22/28", "24/27", "25/26"]})"));
  EXPECT_TRUE(plans[0].at("speeds").is_array());
  std::vector<std::string> records;
  for (const Json& plan : plans) {
    // record is the first key of every plan.
    EXPECT_EQ(Keys(plan).front(), "record");
    records.push_back(plan.at("record").get<std::string>());
  }
  for (const char* record : {"1,2,1,1,2,1,2,1", "1,2,1,3,2,1,2,1"}) {
    EXPECT_NE(std::find(records.begin(), records.end(), record), records.end()) << record;
  }
}

TEST_F(CliSearch, ManualGearKeepsItsWindowAndNoPlanExitsOne) {
  const CliRun held =
      Cli("search " + kZo4 + " --speeds 65,85,105,122,138,150 --manual 3:1:1 --json");
  ASSERT_EQ(held.code, 0) << held.err;
  const Json j = ParseJson(held);
  ASSERT_TRUE(j.is_object()) << held.out;
  const Json& plans = j.at("plans");
  EXPECT_TRUE(std::any_of(plans.begin(), plans.end(), [](const Json& plan) {
    const Json& labels = plan.at("labels");
    return labels.size() >= 3 && labels[0] == "13/32" && labels[1] == "16/30" &&
           labels[2] == "18/27";
  })) << held.out;

  // No plan meets 165 km/h in 1st gear, so the tool exits 1 and prints the one-line notice on
  // standard output.
  const CliRun none = Cli("search " + kZo4 + " --speeds 165,85,105,122,138,150");
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(none.out, "No plan meets the request.\n");
}

TEST_F(CliSearch, EveryManualWindowGivenIsHeld) {
  // 4th gear's window alone lets two plans through; 3rd gear's window as well keeps one.
  const std::string search = "search " + kZo4 + kSpeeds + " --min-plan 20 --json";
  // The same two windows given in either order must give the same output.
  const CliRun both = Cli(search + " --manual 3:3:3 --manual 4:1:1");
  const CliRun swapped = Cli(search + " --manual 4:1:1 --manual 3:3:3");
  const CliRun fourth = Cli(search + " --manual 4:1:1");
  ASSERT_EQ(both.code, 0) << both.err;
  ASSERT_EQ(fourth.code, 0) << fourth.err;
  EXPECT_EQ(both.out, swapped.out);
  const Json held = ParseJson(both);
  const Json fourthOnly = ParseJson(fourth);
  ASSERT_TRUE(held.is_object() && fourthOnly.is_object()) << both.out << fourth.out;
  // Adding 3rd gear's window keeps fewer plans than 4th gear's window alone, so both windows are
  // applied.
  EXPECT_LT(held.at("plans").size(), fourthOnly.at("plans").size()) << both.out;
}

TEST_F(CliLogSummary, JsonHoldsEveryGearOfTheMachine) {
  const CliRun r = Cli("log-summary " + kZo4 + " " + kLogs + "/aim_preamble.csv --json");
  ASSERT_EQ(r.code, 0) << r.err;
  const Json j = ParseJson(r);
  ASSERT_TRUE(j.is_object()) << r.out;
  EXPECT_EQ(Keys(j), (std::vector<std::string>{"unit", "rows_read", "rows_skipped", "gears"}));
  // Gears with no samples keep null maximums and a zero count; rows_skipped counts the row that
  // the warning below names.
  EXPECT_TRUE(SameJson(j, R"({"unit": "km/h", "rows_read": 5, "rows_skipped": 1, "gears": [
      {"gear": 1, "max_speed": 61.2, "max_rpm": 12900, "samples": 3},
      {"gear": 2, "max_speed": 75.4, "max_rpm": 11600, "samples": 2},
      {"gear": 3, "max_speed": null, "max_rpm": null, "samples": 0},
      {"gear": 4, "max_speed": null, "max_rpm": null, "samples": 0},
      {"gear": 5, "max_speed": null, "max_rpm": null, "samples": 0},
      {"gear": 6, "max_speed": null, "max_rpm": null, "samples": 0}]})"));
  // The skipped row is said with its line.
  EXPECT_NE(r.err.find("aim_preamble.csv:22: warning: row skipped"), std::string::npos) << r.err;

  // A five-speed box has five gears; speeds logged in mph are shown in km/h.
  const CliRun five = Cli("log-summary " + std::string(ZV_SAMPLE_DIR) + "/ZR5.RAT " + kLogs +
                          "/motec_units.csv --json");
  ASSERT_EQ(five.code, 0) << five.err;
  const Json f = ParseJson(five);
  ASSERT_TRUE(f.is_object()) << five.out;
  // The five-gear machine gives exactly five gear entries.
  ASSERT_EQ(f.at("gears").size(), 5u) << five.out;
  EXPECT_TRUE(SameJson(f.at("gears").at(0),
                       R"({"gear": 1, "max_speed": 61.15507, "max_rpm": 12900, "samples": 3})"));
}

TEST_F(CliLogSummary, TextNamesTheColumnsAndTheUnit) {
  const CliRun r = Cli("log-summary " + kZo4 + " " + kLogs + "/racechrono.csv");
  ASSERT_EQ(r.code, 0) << r.err;
  // The text names the log, the rows read and skipped with the first skipped line, and the columns
  // taken with the unit found for speed. The fixed-width table shows - for gears without samples.
  EXPECT_EQ(r.out, "Log " + kLogs +
                       "/racechrono.csv: 2 rows read, 1 skipped (the first at line 14)\n"
                       "Engine speed \"rpm\", road speed \"speed\" (m/s)\n\n"
                       "Gear  Max speed km/h  Max rpm  Samples\n"
                       "  1             61.2    12900        2\n"
                       "  2                -        -        0\n"
                       "  3                -        -        0\n"
                       "  4                -        -        0\n"
                       "  5                -        -        0\n"
                       "  6                -        -        0\n");
  const CliRun german =
      Cli("log-summary " + kZo4 + " " + kLogs + "/racechrono.csv", "LC_ALL=de_DE.UTF-8");
  // Under the German locale the decimal comma appears and the column layout stays the same.
  EXPECT_NE(german.out.find("  1             61,2    12900"), std::string::npos) << german.out;
}

TEST_F(CliLogSummary, ColumnsCanBeNamed) {
  // The second "speed" of the log is the one in km/h.
  const CliRun second =
      Cli("log-summary " + kZo4 + " " + kLogs + "/racechrono.csv --speed-column 'speed#2' --json");
  ASSERT_EQ(second.code, 0) << second.err;
  const Json j = ParseJson(second);
  ASSERT_TRUE(j.is_object()) << second.out;
  // nlohmann compares numbers by value, so 61 matches whether the output holds an integer or a
  // float.
  EXPECT_EQ(j.at("gears").at(0).at("max_speed"), 61) << second.out;

  const std::string log = kLogs + "/unknown_columns.csv";
  const CliRun unknown = Cli("log-summary " + kZo4 + " " + log);
  EXPECT_EQ(unknown.code, 3);
  // When the tool cannot pick the columns itself, it lists every column of the log and says how to
  // name them.
  EXPECT_NE(unknown.err.find("unknown_columns.csv:1: the columns are \"Zeit\", \"Drehzahl\", "
                             "\"Tempo\", \"Gang\"; name them with --rpm-column and "
                             "--speed-column"),
            std::string::npos)
      << unknown.err;
  const CliRun named =
      Cli("log-summary " + kZo4 + " " + log + " --rpm-column Drehzahl --speed-column tempo --json");
  ASSERT_EQ(named.code, 0) << named.err;
  const Json n = ParseJson(named);
  ASSERT_TRUE(n.is_object()) << named.out;
  EXPECT_TRUE(
      SameJson(Pick(n, {"rows_read", "rows_skipped"}), R"({"rows_read": 2, "rows_skipped": 0})"));
  const CliRun wrong = Cli("log-summary " + kZo4 + " " + log + " --rpm-column Motor");
  EXPECT_EQ(wrong.code, 3);
  EXPECT_NE(wrong.err.find("unknown_columns.csv:1: error: the log has no column named \"Motor\""),
            std::string::npos)
      << wrong.err;
}

TEST_F(CliLogSummary, UnloggedGearsFollowTheLinesOfThePlanGiven) {
  // No gear column: 63.6 km/h at 10000 rpm lies on 2nd gear's line of the first plan. A plan
  // on a longer tyre moves every line up, and 1st gear's line comes to lie there.
  const std::string log = InDir("nogear.csv");
  // A header and a single row, with no gear column, so the gear must come from the plan's lines.
  std::ofstream(log, std::ios::binary) << "RPM,Speed\r\n10000,63.6\r\n";
  const std::string plan = InDir("long_tyre.zo4");
  // The long-tyre plan is written by the tool itself, so it matches what table produces for a 2.5
  // m tyre.
  ASSERT_EQ(Cli("table " + kZo4 + " --tyre 2.5 --write " + Quoted(plan)).code, 0);
  // Returns the sample count of each gear in order. On output that is not JSON it returns an empty
  // list, which then fails the comparison.
  const auto samplesOf = [&](const std::string& args) {
    const CliRun r = Cli("log-summary " + kZo4 + " " + args + " " + Quoted(log) + " --json");
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<int> samples;
    const Json j = ParseJson(r);
    if (!j.is_object()) return samples;
    for (const Json& gear : j.at("gears")) samples.push_back(gear.at("samples").get<int>());
    return samples;
  };
  EXPECT_EQ(samplesOf(""), (std::vector<int>{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(samplesOf(Quoted(plan)), (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

TEST_F(CliSearch, SpeedsFromALogAreTheHighestSpeedOfEachGear) {
  // The log's highest speeds are 65.4, 84.6, 105.5, 122.2, 137.9 and 150.3 km/h.
  const CliRun fromLog =
      Cli("search " + kZo4 + " --speeds-from-log " + kLogs + "/all_gears.csv --min-plan 3 --json");
  const CliRun typed =
      Cli("search " + kZo4 + " --speeds 65,85,106,122,138,150 --min-plan 3 --json");
  ASSERT_EQ(fromLog.code, 0) << fromLog.err;
  EXPECT_EQ(fromLog.err, "");
  // The outputs are identical, so the search received the same whole speeds both ways.
  EXPECT_EQ(fromLog.out, typed.out);
  const Json j = ParseJson(fromLog);
  ASSERT_TRUE(j.is_object()) << fromLog.out;
  EXPECT_FALSE(j.at("plans").empty());

  // A gear the log did not see is asked for the plan's speed (149 km/h in 6th), and said so.
  const CliRun partial =
      Cli("search " + kZo4 + " --speeds-from-log " + kLogs + "/aim_preamble.csv");
  EXPECT_NE(partial.err.find("aim_preamble.csv: warning: gear 6 is not in the log; it is asked "
                             "for the plan's 149 km/h"),
            std::string::npos)
      << partial.err;
  // Gear 2 appears in that log, so it gets no warning.
  EXPECT_EQ(partial.err.find("gear 2 is not"), std::string::npos) << partial.err;
  // The printed table still has a row for 6th gear.
  EXPECT_NE(partial.out.find("    6   "), std::string::npos) << partial.out;
}

// Names and labels are written as the machine file holds them, whatever characters they hold.
struct TextCase {
  const char* name;
  std::string machine;  // machine name written into the file
  std::string label;    // option label of the first row of 1st gear
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class JsonText : public WithOwnDir<::testing::TestWithParam<TextCase>> {};

TEST_P(JsonText, ReadsBackAsTheMachineFileWroteIt) {
  const auto& c = GetParam();
  std::string text = Slurp(kZo4);
  // The name is matched as a whole line between CR LF pairs and the label at the start of a row
  // before its comma, so each replacement hits the intended place.
  const std::string name = "\r\nZO4\r\n";
  const std::string row = "\r\n13/32,";
  ASSERT_NE(text.find(name), std::string::npos);
  // Only the first occurrence of each is replaced.
  text.replace(text.find(name), name.size(), "\r\n" + c.machine + "\r\n");
  ASSERT_NE(text.find(row), std::string::npos);
  text.replace(text.find(row), row.size(), "\r\n" + c.label + ",");
  const std::string machine = InDir("machine.RAT");
  std::ofstream(machine, std::ios::binary) << text;

  const CliRun table = Cli("table " + Quoted(machine) + " --json");
  ASSERT_EQ(table.code, 0) << table.err;
  const Json j = ParseJson(table);
  ASSERT_TRUE(j.is_object()) << table.out;
  EXPECT_EQ(j.at("machine"), c.machine);
  EXPECT_EQ(j.at("gears").at(0).at("label"), c.label);

  // The same 3:1:1 window as in ManualGearKeepsItsWindowAndNoPlanExitsOne, which lets through
  // plans whose 1st gear uses the first row.
  const CliRun search =
      Cli("search " + Quoted(machine) + " --speeds 65,85,105,122,138,150 --manual 3:1:1 --json");
  ASSERT_EQ(search.code, 0) << search.err;
  const Json found = ParseJson(search);
  ASSERT_TRUE(found.is_object()) << search.out;
  const Json& plans = found.at("plans");
  // At least one found plan carries the replaced label unchanged in 1st gear.
  EXPECT_TRUE(std::any_of(plans.begin(), plans.end(), [&](const Json& plan) {
    return plan.at("labels").at(0) == c.label;
  })) << search.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, JsonText,
    ::testing::Values(TextCase{"Quote", "Z\"O4", "13\"/32"},
                      TextCase{"Backslash", "ZO4\\n", "13\\/32"},
                      TextCase{"Tab", "ZO\t4", "13\t/32"},
                      TextCase{"ControlCharacters", "Z\x01O\x1f 4", "1\b3/\f32\x1b"},
                      TextCase{"NotAscii", "ZÖ4 \"ユ\"", "13/32ö"},
                      TextCase{"EverythingAtOnce", "Z\"\\\t\x02O4", "\\u0041\"\x7f"}),
    [](const auto& tc) { return std::string(tc.param.name); });

class CliRender : public WithOwnDir<::testing::Test> {
protected:
  // Width and height from a PNG file's header.
  static std::pair<int, int> PngSize(const std::string& bytes) {
    // A PNG starts with one byte and then "PNG". The width and height are the big-endian 32-bit
    // words at bytes 16 and 20, inside the IHDR chunk, so at least 24 bytes are needed; anything
    // else gives 0 x 0.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    const auto word = [&](std::size_t at) {
      int v = 0;
      // Big-endian: each byte shifts the value so far up by eight bits.
      for (std::size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    return {word(16), word(20)};
  }
};

TEST_F(CliRender, PictureAtTheChosenSize) {
  struct Case {
    std::string option;
    int width;
    int height;
  };
  // Without --size the picture is 1024 x 768.
  for (const Case& c : {Case{"", 1024, 768}, Case{" --size 640x480", 640, 480},
                        Case{" --size 1280x960", 1280, 960}}) {
    const std::string out = InDir("sheet.png");
    const CliRun r = Cli("render " + kZo4 + " -o " + Quoted(out) + c.option);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(PngSize(Slurp(out)), std::make_pair(c.width, c.height)) << c.option;
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
  const CliRun bmp = Cli("render " + kZo4 + " -o " + Quoted(InDir("sheet.bmp")));
  ASSERT_EQ(bmp.code, 0) << bmp.err;
  // A BMP file starts with "BM".
  EXPECT_EQ(Slurp(InDir("sheet.bmp")).substr(0, 2), "BM");
  const CliRun svg = Cli("render " + kZo4 + " -o " + Quoted(InDir("sheet.svg")));
  ASSERT_EQ(svg.code, 0) << svg.err;
  EXPECT_NE(Slurp(InDir("sheet.svg")).find("<svg"), std::string::npos);
}

TEST_F(CliRender, PdfIsThePrintedPageWithTextThatCanBeSearched) {
  const std::string plan = InDir("mugello.zo4");
  ASSERT_EQ(Cli("table " + kZo4 + " --shift-ne 13500 --write " + Quoted(plan)).code, 0);
  const std::string pdf = InDir("sheet.pdf");
  const CliRun r = Cli("render " + kZo4 + " " + Quoted(plan) + " -o " + Quoted(pdf));
  ASSERT_EQ(r.code, 0) << r.err;
  // The PDF is turned into laid-out text by the pdftotext utility, which must be installed for
  // this test.
  ASSERT_EQ(
      std::system(("pdftotext -layout " + Quoted(pdf) + " " + Quoted(InDir("sheet.txt"))).c_str()),
      0);
  const std::string text = Slurp(InDir("sheet.txt"));
  std::size_t at = 0;
  for (const char* expected : {"Machine",
                               ":ZO4",
                               "Tyer 1round Length",
                               ":1.9m",
                               "Shift-up Eng-Rev.",
                               ":13500 r.p.m",
                               "Primary Ratio",
                               ":22-64",
                               "Mission Plan",
                               "GEAR",
                               "SPEED",
                               "SHIFT",
                               "PLAN",
                               "6TH",
                               "23/24",
                               "5TH",
                               "4TH",
                               "3RD",
                               "2ND",
                               "1ST",
                               "13/32",
                               "Remark:"}) {
    // Each string is searched for from where the previous one was found, so the order on the page
    // is checked too.
    const std::size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " after position " << at << " in\n" << text;
    at = found;
  }
}

TEST_F(CliRender, DrawsThePlanTheTableShows) {
  // A plan file with the tyre and Shift Ne set over it: the sheet shows each gear's speed as
  // the table gives it, and not the speeds of the plan file alone.
  const std::string plan = InDir("plan.zo4");
  ASSERT_EQ(Cli("table " + kZo4 + " --shift-ne 13500 --write " + Quoted(plan)).code, 0);
  const std::string settings = " --tyre 2.1 --shift-ne 14200";
  const CliRun table = Cli("table " + kZo4 + " " + Quoted(plan) + settings + " --json");
  const CliRun stored = Cli("table " + kZo4 + " " + Quoted(plan) + " --json");
  const CliRun render =
      Cli("render " + kZo4 + " " + Quoted(plan) + settings + " -o " + Quoted(InDir("s.svg")));
  ASSERT_EQ(table.code, 0) << table.err;
  ASSERT_EQ(render.code, 0) << render.err;
  const Json shown = ParseJson(table);
  const Json before = ParseJson(stored);
  ASSERT_TRUE(shown.is_object() && before.is_object()) << table.out << stored.out;
  const std::string svg = Slurp(InDir("s.svg"));
  for (std::size_t g = 0; g < 6; ++g) {
    const std::string speed = shown.at("gears").at(g).at("speed_text").get<std::string>();
    const std::string old = before.at("gears").at(g).at("speed_text").get<std::string>();
    // Each shown speed must differ from the stored one; otherwise finding it in the SVG would not
    // tell the two apart.
    ASSERT_NE(speed, old) << "gear " << g + 1;
    // Searched as text between tags, so a match inside another number or an attribute does not
    // count.
    EXPECT_NE(svg.find(">" + speed + "<"), std::string::npos) << speed;
  }
}

TEST_F(CliRender, OnlyTheLastOutputNamedIsWritten) {
  const CliRun r = Cli("render " + kZo4 + " -o " + Quoted(InDir("first.png")) + " --output " +
                       Quoted(InDir("last.svg")));
  ASSERT_EQ(r.code, 0) << r.err;
  // The first output named is not created at all.
  EXPECT_FALSE(std::filesystem::exists(InDir("first.png")));
  EXPECT_NE(Slurp(InDir("last.svg")).find("<svg"), std::string::npos);
}

TEST_F(CliRender, DeviceBehindTheNameIsNotWrittenTo) {
  const std::string out = InDir("full.png");
  // /dev/full takes no writes: each write to it fails with no space left.
  std::filesystem::create_symlink("/dev/full", out);
  const CliRun r = Cli("render " + kZo4 + " -o " + Quoted(out));
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("full.png"), std::string::npos) << r.err;
  // The link itself must still be there, not replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(out)) << "the link stays as it was";
}

TEST_F(CliRender, WriteFailureLeavesNoHalfFile) {
  const std::string out = InDir("missing/sheet.png");
  const CliRun r = Cli("render " + kZo4 + " -o " + Quoted(out));
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("error"), std::string::npos) << r.err;
  // The missing folder is not created by the failed write.
  EXPECT_FALSE(std::filesystem::exists(InDir("missing")));
  // An existing picture is replaced only by a complete one.
  const std::string old = InDir("old.png");
  std::ofstream(old) << "old picture";
  ASSERT_EQ(Cli("render " + kZo4 + " -o " + Quoted(old)).code, 0);
  // The old file now holds a complete 1024 x 768 picture.
  EXPECT_EQ(PngSize(Slurp(old)), std::make_pair(1024, 768));
  // No file whose name contains "zvsave" is left in the folder after the replacement.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("zvsave"), std::string::npos) << entry.path();
  }
}

// --unit mph: every speed shown and typed in mph, the plans as the same request in km/h finds.
class CliUnits : public WithOwnDir<::testing::Test> {};

TEST_F(CliUnits, TableShowsMilesAndSaysSo) {
  const CliRun kmh = Cli("table " + kZo4 + " --json");
  const CliRun mph = Cli("table " + kZo4 + " --json --unit mph");
  ASSERT_EQ(kmh.code, 0) << kmh.err;
  ASSERT_EQ(mph.code, 0) << mph.err;
  const Json a = ParseJson(kmh);
  const Json b = ParseJson(mph);
  EXPECT_EQ(a.at("unit"), "km/h");
  EXPECT_EQ(b.at("unit"), "mph");
  for (std::size_t i = 0; i < 6; ++i) {
    const Json& k = a.at("gears").at(i);
    const Json& m = b.at("gears").at(i);
    for (const char* field : {"speed", "ref_speed"}) {
      EXPECT_FLOAT_EQ(m.at(field).get<float>(),
                      static_cast<float>(k.at(field).get<double>() / 1.609344))
          << field << " " << i;
    }
    EXPECT_EQ(m.at("ne_after_shift"), k.at("ne_after_shift")) << "engine speeds have no unit";
  }
  // 63.0 km/h / 1.609344 = 39.15 mph, shown as 39.1.
  EXPECT_EQ(b.at("gears").at(0).at("speed_text"), " 39.1");  // 63.0 km/h

  const CliRun text = Cli("table " + kZo4 + " --unit mph");
  // The text table's heading says the unit.
  EXPECT_NE(text.out.find("Speed mph   Step"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find(" 39.1"), std::string::npos) << text.out;
}

TEST_F(CliUnits, SearchTakesMilesAndKeepsTheTypedWindow) {
  // 65,85,105,122,138,150 km/h are 40.4,52.8,65.2,75.8,85.7,93.2 mph; whole mph near them.
  const CliRun mph =
      Cli("search " + kZo4 + " --unit mph --speeds 40,53,65,76,86,93 --manual 3:2:2 --json");
  ASSERT_EQ(mph.code, 0) << mph.err;
  const Json j = ParseJson(mph);
  EXPECT_EQ(j.at("unit"), "mph");
  ASSERT_FALSE(j.at("plans").empty());
  for (const Json& plan : j.at("plans")) {
    // 3rd gear within its typed window of 2 mph either side of 65 mph, the window being whole
    // km/h rounded outward (4 km/h, 2.49 mph).
    const float third = plan.at("speeds").at(2).get<float>();
    EXPECT_GE(third, 65.0f - 2.49f) << plan.at("record");
    EXPECT_LE(third, 65.0f + 2.49f) << plan.at("record");
  }

  const CliRun text = Cli("search " + kZo4 + " --unit mph --speeds 40,53,65,76,86,93");
  EXPECT_NE(text.out.find("Request  Speed mph    Step"), std::string::npos) << text.out;
  // In the text output, 1st gear's row shows the label, the typed 40 and the found speed.
  EXPECT_NE(text.out.find("    1   13/31       40        40.4"), std::string::npos) << text.out;
}

TEST_F(CliUnits, LogSummaryInMiles) {
  const CliRun r = Cli("log-summary " + kZo4 + " " + kLogs + "/all_gears.csv --unit mph --json");
  ASSERT_EQ(r.code, 0) << r.err;
  const Json j = ParseJson(r);
  EXPECT_EQ(j.at("unit"), "mph");
  // 6th reached 150.3 km/h.
  EXPECT_FLOAT_EQ(j.at("gears").at(5).at("max_speed").get<float>(),
                  static_cast<float>(150.3f / 1.609344));
}

TEST_F(CliUnits, RenderDrawsTheSheetInMiles) {
  const std::string kmh = InDir("kmh.svg");
  const std::string mph = InDir("mph.svg");
  ASSERT_EQ(Cli("render " + kZo4 + " -o " + Quoted(kmh), "LC_ALL=C QT_QPA_PLATFORM=offscreen").code,
            0);
  const CliRun r = Cli("render " + kZo4 + " -o " + Quoted(mph) + " --unit mph",
                       "LC_ALL=C QT_QPA_PLATFORM=offscreen");
  ASSERT_EQ(r.code, 0) << r.err;
  // 39.1 appears only in the sheet drawn in mph.
  EXPECT_EQ(Slurp(kmh).find("39.1"), std::string::npos);
  EXPECT_NE(Slurp(mph).find("39.1"), std::string::npos) << "1st gear's 63.0 km/h in mph";
}

}  // namespace

// The tool speaks the language of the locale, picked once from LANG as the program picks it
// from the desktop. The framing "zorvanta-cli: FILE:LINE:", the exit codes, JSON and the
// tables of numbers are the same in every language.
class CliLanguage : public WithOwnDir<::testing::Test> {};

// The environment of a Japanese session, whatever the test's own locale.
const std::string kJapanese = "-u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8";

// One error in both languages, with its exit code. Only the words after the program prefix differ,
// while the file path and line number stay.
struct LanguageCase {
  const char* name;
  std::string args;
  int code;
  std::string english;   // the error output after "zorvanta-cli: ", in the C locale
  std::string japanese;  // the same with LANG=ja_JP.UTF-8
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class CliLanguages : public WithOwnDir<::testing::TestWithParam<LanguageCase>> {};

TEST_P(CliLanguages, WordTheErrorLineInTheLocalesLanguageWithTheSameFraming) {
  const LanguageCase& c = GetParam();
  const CliRun english = Cli(c.args);
  // The Japanese environment unsets LC_ALL and LC_MESSAGES so that LANG alone decides the
  // language.
  const CliRun japanese = Cli(c.args, kJapanese);
  EXPECT_EQ(english.code, c.code);
  EXPECT_EQ(japanese.code, c.code);
  EXPECT_EQ(english.err, "zorvanta-cli: " + c.english + "\n");
  EXPECT_EQ(japanese.err, "zorvanta-cli: " + c.japanese + "\n");
  // Standard output must be the same in both languages.
  EXPECT_EQ(japanese.out, english.out);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CliLanguages,
    ::testing::Values(
        LanguageCase{"KeywordInTheWrongPlace", "check " + kData + "/bad_keyword.RAT", 3,
                     kData + "/bad_keyword.RAT:3: error: expected FINAL-DRIVE, found "
                             "\"final-drive\"",
                     kData + "/bad_keyword.RAT:3: エラー: FINAL-DRIVE があるはずの所に "
                             "\"final-drive\" があります"},
        LanguageCase{"MissingFile", "table " + kData + "/none.RAT", 3,
                     kData + "/none.RAT: error: the file does not exist",
                     kData + "/none.RAT: エラー: ファイルが存在しません"},
        LanguageCase{"PlanCutShort", "table " + kZo4 + " " + kData + "/cut_plan.zo4", 3,
                     kData + "/cut_plan.zo4:15: error: the file ends before line 15 (remark)",
                     kData + "/cut_plan.zo4:15: エラー: 15 行目 (備考) がないままファイルが"
                             "終わっています"},
        LanguageCase{"LogWithoutUsableRows", "log-summary " + kZo4 + " " + kLogs + "/no_rows.csv",
                     3,
                     kLogs + "/no_rows.csv:3: error: no row of the log holds a number for both "
                             "\"RPM\" and \"Speed\" (2 rows skipped, the first at line 3)",
                     kLogs + "/no_rows.csv:3: エラー: \"RPM\" と \"Speed\" の両方が数値の行が"
                             "ありません (2 行を飛ばしました。最初は 3 行目)"},
        LanguageCase{"PlanOfAnotherMachine",
                     "table " + std::string(ZV_SAMPLE_DIR) + "/ZR5.RAT " + kData + "/cut_plan.zo4",
                     3, kData + "/cut_plan.zo4: error: this is a plan of machine ZO4, not of ZR5",
                     kData + "/cut_plan.zo4: エラー: 機種 ZR5 ではなく機種 ZO4 のプランです"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(CliLanguage, UsageErrorAndUsageAreJapaneseTooAndTheExitCodeTheSame) {
  const CliRun r = Cli("frobnicate", kJapanese);
  EXPECT_EQ(r.code, 2);
  EXPECT_EQ(r.out, "");
  // The error output starts with the prefixed reason and the usage heading in Japanese; rfind at
  // position 0 checks the prefix.
  EXPECT_EQ(r.err.rfind("zorvanta-cli: 不明なコマンドです: frobnicate\n使い方:\n", 0), 0u) << r.err;
  const CliRun help = Cli("--help", kJapanese);
  EXPECT_EQ(help.code, 0);
  // --help prints the same usage text that follows a usage error in the same language.
  EXPECT_EQ(help.out, r.err.substr(r.err.find("使い方:")));
  EXPECT_NE(help.out.find("zorvanta-cli --version"), std::string::npos) << help.out;
}

TEST_F(CliLanguage, JsonAndTablesAreTheSameInEveryLanguage) {
  // Tables, JSON, the check summary and the search output are all compared byte for byte between
  // the two languages.
  for (const std::string& args : {"table " + kZo4, "table " + kZo4 + " --json", "check " + kZo4,
                                  "search " + kZo4 + " --speeds 65,85,105,122,138,150 --json"}) {
    SCOPED_TRACE(args);
    const CliRun english = Cli(args);
    const CliRun japanese = Cli(args, kJapanese);
    EXPECT_EQ(english.code, japanese.code);
    // Non-empty output, so two empty outputs cannot pass as equal.
    EXPECT_FALSE(english.out.empty());
    EXPECT_EQ(japanese.out, english.out);
  }
}
