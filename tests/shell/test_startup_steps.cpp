/*
 * Checks the two decisions taken after a file named on the command line has been opened.
 * AfterCommandLine chooses the immediate step and AtSecondTick chooses the step for the following
 * tick. Both depend only on whether a machine was loaded at start-up and on the kind and read flag
 * of the OpenFileResult. Each table row gives both expected steps, so the pair is checked
 * together.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/startup_steps.h"

namespace zv {
namespace {

struct CommandLineCase {
  const char* name;
  bool machineLoaded;
  OpenKind kind;
  bool read;
  CommandLineStep first;
  SecondTickStep second;
};

// Lets gtest name a failing case by its label instead of dumping its bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineSteps : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineSteps, FollowWhatOpeningTheFileGave) {
  const auto& c = GetParam();
  // Only kind and read are set; the other fields of OpenFileResult keep their defaults.
  OpenFileResult opened;
  opened.kind = c.kind;
  opened.read = c.read;
  EXPECT_EQ(AfterCommandLine(c.machineLoaded, opened), c.first);
  EXPECT_EQ(AtSecondTick(c.machineLoaded, opened), c.second);
}

using K = OpenKind;
using F = CommandLineStep;
using S = SecondTickStep;

// With a machine loaded, an unread plan or machine file asks for a data file and then a machine
// file. An unreadable file was already reported by the open, so the next step is to finish on the
// second tick. Without a machine, a plan loads its machine, a read machine file shows the window,
// and the second tick asks for a machine in every case where the window still has none.
INSTANTIATE_TEST_SUITE_P(Startup, CommandLineSteps,
                         ::testing::Values(
                             // The default machine was loaded.
                             CommandLineCase{"PlanOfTheMachine", true, K::PlanOfLoaded, true,
                                             F::FinishOnSecondTick, S::Nothing},
                             CommandLineCase{"BrokenPlan", true, K::PlanOfLoaded, false,
                                             F::AskForDataFile, S::AskForMachineFile},
                             CommandLineCase{"OtherMachinesPlan", true, K::PlanOfAnother, false,
                                             F::FinishOnSecondTick, S::LoadOtherMachine},
                             CommandLineCase{"AnotherMachineFile", true, K::MachineFile, true,
                                             F::FinishOnSecondTick, S::Nothing},
                             CommandLineCase{"BrokenMachineFile", true, K::MachineFile, false,
                                             F::AskForDataFile, S::AskForMachineFile},
                             // Reported in a message box; the window shows the machine.
                             CommandLineCase{"MissingFile", true, K::Unreadable, false,
                                             F::FinishOnSecondTick, S::Nothing},
                             CommandLineCase{"UnknownFile", true, K::Unknown, false,
                                             F::AskForDataFile, S::AskForMachineFile},
                             // No machine could be loaded at start-up.
                             CommandLineCase{"MachineFileWithoutDefault", false, K::MachineFile,
                                             true, F::ShowWindow, S::Nothing},
                             CommandLineCase{"PlanWithoutMachine", false, K::PlanNeedsMachine,
                                             false, F::LoadItsMachine, S::AskForMachineFile},
                             // Reported once, by the open; the second tick asks for a machine.
                             CommandLineCase{"MissingFileWithoutMachine", false, K::Unreadable,
                                             false, F::FinishOnSecondTick, S::AskForMachineFile},
                             CommandLineCase{"NothingUsable", false, K::Unknown, false, F::Warn,
                                             S::AskForMachineFile}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace zv
