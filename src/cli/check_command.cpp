#include <iostream>

#include "cli/commands.h"
#include "cli/machine_loading.h"

namespace zv::cli {

int RunCheck(const std::vector<std::string>& args) {
  if (args.size() != 1 || args[0].rfind("--", 0) == 0) {
    std::cerr << UsageText();
    return kExitUsage;
  }
  Model m;
  if (!LoadMachineForCli(m, args[0], ReadRegionalSettings())) return kExitBadFile;

  int gearsWithoutOption = 0;
  for (int g = 1; g <= kGearCount; ++g) {
    bool any = false;
    for (int r = 1; r <= m.OptionCount; ++r) any = any || m.GearCode[g][r] != kNoOption;
    if (!any) ++gearsWithoutOption;
  }
  std::cout << m.MachineName << ": " << m.FinalDriveCount << " front sprockets, "
            << m.FinalDrivenCount << " rear sprockets, " << m.PrimaryCount << " primary pairs, "
            << m.OptionCount << " option rows";
  if (gearsWithoutOption > 0) {
    std::cout << ", " << (kGearCount - gearsWithoutOption) << " gears";
  }
  std::cout << "\n";
  return kExitOk;
}

}  // namespace zv::cli
