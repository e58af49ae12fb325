#pragma once
// What start-up does with the file named on the command line, decided from whether the
// default machine could be loaded and from what opening the file gave.

#include "shell/open_file.h"

namespace zv {

enum class CommandLineStep {
  ShowWindow,          // it was read: the window shows it
  AskForDataFile,      // a machine is loaded but the file did not read: the data dialog opens
  FinishOnSecondTick,  // the second tick finishes it (another machine's plan is loaded then;
                       // a file that cannot be opened was reported already)
  LoadItsMachine,      // a plan while no machine is loaded: its own machine first, then the plan
  Warn,                // nothing could be loaded: a warning, and the second tick asks for a machine
};

CommandLineStep AfterCommandLine(bool machineLoaded, const OpenFileResult& opened);

enum class SecondTickStep {
  Nothing,            // the file was read; its window is shown
  LoadOtherMachine,   // another machine's plan: that machine, then the plan
  AskForMachineFile,  // nothing usable: the machine-file dialog opens
};

SecondTickStep AtSecondTick(bool machineLoaded, const OpenFileResult& opened);

}  // namespace zv
