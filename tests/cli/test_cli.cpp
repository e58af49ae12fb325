#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

CliRun Cli(const std::string& args, const std::string& env = "LC_ALL=C") {
  const std::string out = ::testing::TempDir() + "/cli_out.txt";
  const std::string err = ::testing::TempDir() + "/cli_err.txt";
  const std::string cmd =
      "env " + env + " " + ZV_CLI + " " + args + " >" + out + " 2>" + err + " </dev/null";
  const int status = std::system(cmd.c_str());
  CliRun r;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = Slurp(out);
  r.err = Slurp(err);
  return r;
}

const std::string kZo4 = std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT";
const std::string kData = ZV_TEST_DATA_DIR;

struct ExitCase {
  const char* name;
  std::string args;
  int code;
  std::string errPart;  // what stderr must say
};

void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class ExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodes, TellUsageAndFileProblemsApart) {
  const auto& c = GetParam();
  const CliRun r = Cli(c.args);
  EXPECT_EQ(r.code, c.code) << r.err;
  EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, ExitCodes,
    ::testing::Values(
        ExitCase{"NoArguments", "", 2, "usage:"},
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
        ExitCase{"SearchMissingMachine", "search " + kData + "/none.RAT --speeds 1,2,3,4,5,6", 3,
                 "does not exist"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(CliCheck, SummarisesTheMachine) {
  const CliRun r = Cli("check " + kZo4);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "ZO4: 3 front sprockets, 9 rear sprockets, 4 primary pairs, 5 option rows\n");
  const CliRun five = Cli("check " + std::string(ZV_SAMPLE_DIR) + "/ZR5.RAT");
  EXPECT_EQ(five.out,
            "ZR5: 2 front sprockets, 4 rear sprockets, 2 primary pairs, 3 option rows, 5 gears\n");
}

TEST(CliCheck, WarnsAboutSkippedStatementsWithTheirLine) {
  const CliRun r = Cli("check " + kData + "/skipped_items.RAT");
  EXPECT_EQ(r.code, 0);
  EXPECT_NE(r.err.find("skipped_items.RAT:4: warning: skipped: \"x5\""), std::string::npos)
      << r.err;
}

TEST(CliTable, JsonHoldsTheFirstPlanOfTheMachine) {
  const CliRun r = Cli("table " + kZo4 + " --json");
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string& j = r.out;
  EXPECT_EQ(j.rfind("{\"machine\": \"ZO4\", \"tyre_l\": 1.9, \"shift_ne\": 13000, "
                    "\"check_ne\": 10000, \"primary\": \"22-64\", \"final\": \"14-46\", ",
                    0),
            0u)
      << j;
  EXPECT_NE(j.find("{\"gear\": 1, \"label\": \"13/32\", \"speed\": 62.987514, "
                   "\"speed_text\": \" 63.0\", \"step\": null, \"step_text\": \"\", "
                   "\"ne_after_shift\": 13000, \"ne_after_shift_text\": \"13000\", "
                   "\"ne_diff\": 0, \"ne_diff_text\": \"+-0\", \"dif_text\": \"+-0\", "
                   "\"ref_speed\": 62.987514, \"slower\": false}"),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("{\"gear\": 5, \"label\": \"22/25\""), std::string::npos) << j;
  EXPECT_NE(j.find("\"gear\": 6,"), std::string::npos);
  EXPECT_EQ(j.back(), '\n');
}

TEST(CliTable, OptionsOverrideTheMachinesSettings) {
  const CliRun r = Cli("table " + kZo4 + " --json --tyre 2 --shift-ne 14000 --check-ne 9000");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"tyre_l\": 2, \"shift_ne\": 14000, \"check_ne\": 9000"), std::string::npos)
      << r.out;
}

TEST(CliTable, TextsFollowTheRegionalDecimalSeparator) {
  const CliRun r = Cli("table " + kZo4 + " --json --tyre 1,9", "LC_ALL=de_DE.UTF-8");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"speed_text\": \" 63,0\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"tyre_l\": 1.9,"), std::string::npos) << r.out;
}

TEST(CliTable, PlainTableShowsEveryGear) {
  const CliRun r = Cli("table " + kZo4);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("Machine ZO4"), std::string::npos) << r.out;
  for (const char* label : {"13/32", "16/30", "19/29", "20/26", "22/25", "23/24"}) {
    EXPECT_NE(r.out.find(label), std::string::npos) << label;
  }
}

TEST(CliTable, WrittenPlanReadsBackWithoutDifferences) {
  const std::string plan = ::testing::TempDir() + "/cli_plan.zo4";
  std::remove(plan.c_str());
  const CliRun write = Cli("table " + kZo4 + " --shift-ne 13500 --write " + plan);
  ASSERT_EQ(write.code, 0) << write.err;
  EXPECT_EQ(Slurp(plan).rfind("FROM:ZO4.RAT\r\n1.9\r\n13500\r\n", 0), 0u);

  const CliRun read = Cli("table " + kZo4 + " " + plan + " --json");
  ASSERT_EQ(read.code, 0) << read.err;
  EXPECT_EQ(read.err, "");
  EXPECT_NE(read.out.find("\"shift_ne\": 13500"), std::string::npos) << read.out;
  for (int g = 1; g <= 6; ++g) {
    EXPECT_NE(read.out.find("\"gear\": " + std::to_string(g)), std::string::npos);
  }
  // Every gear equals its stored speed.
  std::size_t count = 0;
  for (std::size_t at = read.out.find("\"ne_diff_text\": \"+-0\""); at != std::string::npos;
       at = read.out.find("\"ne_diff_text\": \"+-0\"", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 6u) << read.out;
}

TEST(CliTable, PlanFileProblemsAreFileErrors) {
  const std::string dir = ::testing::TempDir();
  const std::string other = dir + "/cli_other.zr5";
  std::ofstream(other, std::ios::binary)
      << "FROM:ZR5.RAT\r\n1.9\r\n13000\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
  const CliRun another = Cli("table " + kZo4 + " " + other);
  EXPECT_EQ(another.code, 3);
  EXPECT_NE(another.err.find("plan of machine ZR5, not of ZO4"), std::string::npos) << another.err;

  const CliRun cut = Cli("table " + kZo4 + " " + kData + "/cut_plan.zo4");
  EXPECT_EQ(cut.code, 3);
  EXPECT_NE(cut.err.find("cut_plan.zo4:15: error: the file ends before line 15"), std::string::npos)
      << cut.err;

  const CliRun machine = Cli("table " + kZo4 + " " + kZo4);
  EXPECT_EQ(machine.code, 3);
  EXPECT_NE(machine.err.find("machine file, not a plan"), std::string::npos);

  const CliRun unwritable = Cli("table " + kZo4 + " --write " + dir + "/no/such/dir/p.zo4");
  EXPECT_EQ(unwritable.code, 3);
  EXPECT_NE(unwritable.err.find("does not exist"), std::string::npos) << unwritable.err;
}

TEST(CliTable, InconsistentPlanIsShownWithAWarning) {
  const CliRun r = Cli("table " + kZo4 + " " + kData + "/inconsistent_plan.zo4");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("warning: the speeds stored in the file do not follow"), std::string::npos)
      << r.err;
  EXPECT_NE(r.out.find("-4.8"), std::string::npos) << r.out;
}

TEST(CliSearch, ListsPlansInTheOrderFound) {
  const CliRun r = Cli("search " + kZo4 + " --speeds 65,85,105,122,138,150 --min-plan 3 --json");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"result\": \"OK\", \"plans\": [{\"record\": \"1,1,2,3,2,3,4,3\", "
                        "\"primary\": \"22-64\", \"final\": \"14-46\", \"labels\": [\"13/31\", "
                        "\"17/31\", \"18/27\", \"22/28\", \"24/27\", \"25/26\"], \"speeds\": [",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("{\"record\": \"1,2,1,1,2,1,2,1\""), std::string::npos);
  EXPECT_NE(r.out.find("{\"record\": \"1,2,1,3,2,1,2,1\""), std::string::npos);
}

TEST(CliSearch, ManualGearKeepsItsWindowAndNoPlanExitsOne) {
  const CliRun held =
      Cli("search " + kZo4 + " --speeds 65,85,105,122,138,150 --manual 3:1:1 --json");
  ASSERT_EQ(held.code, 0) << held.err;
  EXPECT_NE(held.out.find("\"labels\": [\"13/32\", \"16/30\", \"18/27\""), std::string::npos)
      << held.out;

  const CliRun none = Cli("search " + kZo4 + " --speeds 165,85,105,122,138,150");
  EXPECT_EQ(none.code, 1);
  EXPECT_EQ(none.out, "No plan meets the request.\n");
}

}  // namespace
