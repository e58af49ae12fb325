/*
 * Runs check: loads the machine file and prints one line of its counts, adding a gear count only
 * when some gear has no option code in any option row.
 */
#include <iostream>

#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "cli/machine_loading.h"

namespace zv::cli {

int RunCheck(const std::vector<std::string>& args, const CliLocale& locale) {
  const ParsedOptions parsed = ParseOptions(kCheckCommand, args, locale.regional.decimalSep);
  if (!parsed.options) return ReportUsageError(locale.texts, parsed.why);
  Model m;
  if (!LoadMachineForCli(m, parsed.options->machinePath, locale)) return kExitBadFile;

  int gearsWithoutOption = 0;
  for (int g = 1; g <= kGearCount; ++g) {
    bool any = false;
    // Gears and option rows count from 1; a gear is present when any row 1..OptionCount holds a
    // code other than kNoOption, so with 2 of 6 gears empty the line ends ", 4 gears".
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
