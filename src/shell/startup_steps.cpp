#include "shell/startup_steps.h"

namespace zv {

CommandLineStep AfterCommandLine(bool machineLoaded, const OpenFileResult& opened) {
  if (machineLoaded) {
    if (!opened.read && opened.kind != OpenKind::PlanOfAnother)
      return CommandLineStep::AskForDataFile;
    return CommandLineStep::FinishOnSecondTick;
  }
  if (opened.read) return CommandLineStep::ShowWindow;
  if (opened.kind == OpenKind::PlanNeedsMachine) return CommandLineStep::LoadItsMachine;
  return CommandLineStep::Warn;
}

SecondTickStep AtSecondTick(const OpenFileResult& opened) {
  if (opened.kind == OpenKind::PlanOfAnother) return SecondTickStep::LoadOtherMachine;
  return opened.read ? SecondTickStep::Nothing : SecondTickStep::AskForMachineFile;
}

}  // namespace zv
