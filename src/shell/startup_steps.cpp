#include "shell/startup_steps.h"

namespace zv {

CommandLineStep AfterCommandLine(bool machineLoaded, const OpenFileResult& opened) {
  // A file that cannot be opened was reported in a message box already.
  if (opened.kind == OpenKind::Unreadable) return CommandLineStep::FinishOnSecondTick;
  if (machineLoaded) {
    if (!opened.read && opened.kind != OpenKind::PlanOfAnother)
      return CommandLineStep::AskForDataFile;
    return CommandLineStep::FinishOnSecondTick;
  }
  if (opened.read) return CommandLineStep::ShowWindow;
  if (opened.kind == OpenKind::PlanNeedsMachine) return CommandLineStep::LoadItsMachine;
  return CommandLineStep::Warn;
}

SecondTickStep AtSecondTick(bool machineLoaded, const OpenFileResult& opened) {
  if (opened.kind == OpenKind::PlanOfAnother) return SecondTickStep::LoadOtherMachine;
  if (opened.read) return SecondTickStep::Nothing;
  // A command-line file that cannot be opened leaves the loaded machine on screen.
  if (opened.kind == OpenKind::Unreadable && machineLoaded) return SecondTickStep::Nothing;
  return SecondTickStep::AskForMachineFile;
}

}  // namespace zv
