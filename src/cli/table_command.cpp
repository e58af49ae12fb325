/*
 * Runs the table command. It prepares the machine and the optional plan file with the option
 * overrides applied. When --write names a path, it saves the resulting plan there. It then prints
 * the speed table as JSON or as aligned text. Both printers take numbers from the model and
 * formatted texts from the SpeedTableTexts that PreparePlan returned, so both come from the same
 * recalculation.
 */
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "calc/plan_files.h"
#include "calc/speed_table.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "cli/json_writer.h"
#include "cli/plan_preparation.h"
#include "formats/file_bytes.h"
#include "formats/number_text.h"

namespace zv::cli {
namespace {

// The label comes from the gear's current selection in GearSel, which is the plan held on the
// model.
std::string GearLabel(const Model& m, int g) { return m.GearCode[g][m.GearSel[g]]; }

// A speed kept in km/h as the unit chosen shows it.
Json SpeedJson(const Model& m, float kmh) {
  // Model speeds are in km/h; ShownSpeed converts them to the chosen unit before they become a
  // float JSON number.
  return JsonNumber(static_cast<float>(ShownSpeed(kmh, m.Unit)));
}

void PrintJson(const Model& m, const SpeedTableTexts& t) {
  Json gears = Json::array();
  for (int g = 1; g <= kGearCount; ++g) {
    gears.push_back({
        {"gear", g},
        {"label", GearLabel(m, g)},
        {"speed", SpeedJson(m, m.Speed[g])},
        {"speed_text", t.speed[g]},
        {"step", g == 1 ? Json(nullptr) : SpeedJson(m, m.SpeedStep[g - 1])},
        {"step_text", g == 1 ? std::string() : t.step[g - 1]},
        {"ne_after_shift", JsonNumber(m.NeAfterShift[g])},
        {"ne_after_shift_text", t.neAfterShift[g]},
        {"ne_diff", JsonNumber(m.NeDiff[g])},
        {"ne_diff_text", t.neDiff[g]},
        {"dif_text", t.dif[g]},
        {"ref_speed", SpeedJson(m, m.RefSpeed[g])},
        {"slower", t.notFaster[g]},
    });
  }
  WriteJson({
      {"machine", m.MachineName},
      {"unit", SpeedUnitText(m.Unit)},
      {"tyre_l", JsonNumber(m.TyreL)},
      {"shift_ne", m.ShiftNe},
      {"check_ne", JsonNumber(m.CheckNe)},
      {"primary", m.PrimaryTable[m.PrimaryIdx].Label},
      {"final", m.FinalTable[m.FinalIdx].Label},
      {"gears", std::move(gears)},
  });
}

void PrintTable(const Model& m, const SpeedTableTexts& t) {
  std::ostringstream out;
  // The header always uses a point for tyre and check Ne, whatever the regional separator. The
  // table cells use texts formatted earlier.
  out << "Machine " << m.MachineName << "    tyre " << SingleText(m.TyreL, '.') << " m    shift "
      << m.ShiftNe << " rpm    check " << SingleText(m.CheckNe, '.') << " rpm\n";
  out << "Primary " << m.PrimaryTable[m.PrimaryIdx].Label << "    final "
      << m.FinalTable[m.FinalIdx].Label << "\n\n";
  // The unit in the headings, padded so the columns stand where they do in km/h.
  std::string unit = SpeedUnitText(m.Unit);
  unit.resize(4, ' ');
  std::string heading =
      "Gear  Option  Speed " + unit + "  Step   Ne after shift  Ne diff  Dif " + unit;
  // Trims the trailing spaces that the padded unit leaves at the end of the heading.
  heading.erase(heading.find_last_not_of(' ') + 1);
  out << heading << "\n";
  for (int g = 1; g <= kGearCount; ++g) {
    // Columns have fixed widths: labels are left-aligned in 8, numbers right-aligned. A text wider
    // than its width pushes the rest of its line to the right.
    out << std::left << "  " << g << "   " << std::setw(8) << GearLabel(m, g) << std::right
        << std::setw(9) << t.speed[g] << "   " << std::setw(5)
        << (g == 1 ? std::string() : t.step[g - 1]) << "  " << std::setw(14) << t.neAfterShift[g]
        << "  " << std::setw(7) << t.neDiff[g] << "  " << std::setw(8) << t.dif[g]
        << (t.notFaster[g] ? "   not faster" : "") << "\n";
  }
  std::cout << out.str();
}

}  // namespace

int RunTable(const std::vector<std::string>& args, const CliLocale& locale) {
  const ParsedOptions parsed = ParseOptions(kTableCommand, args, locale.regional.decimalSep);
  if (!parsed.options) return ReportUsageError(locale.texts, parsed.why);
  const CliOptions& o = *parsed.options;
  Model m;
  const auto texts = PreparePlan(m, o, locale);
  if (!texts) return kExitBadFile;

  // The plan is written before anything is printed, so a failed write exits with kExitBadFile and
  // prints no table.
  if (o.writePath) {
    ChangeView view;
    const PlanSave save = WritePlan(m, PathFromUtf8(*o.writePath), view);
    if (!save.ok()) {
      ReportOutcome(locale.texts, *o.writePath, save.outcome);
      return kExitBadFile;
    }
  }
  if (o.json) {
    PrintJson(m, *texts);
  } else {
    PrintTable(m, *texts);
  }
  return kExitOk;
}

}  // namespace zv::cli
