#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "calc/plan_edit.h"
#include "calc/plan_files.h"
#include "calc/speed_table.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/machine_loading.h"
#include "formats/file_bytes.h"
#include "formats/number_text.h"
#include "formats/open_dispatch.h"

namespace zv::cli {
namespace {

struct TableOptions {
  std::string machinePath;
  std::optional<std::string> planPath;
  std::optional<float> tyre;
  std::optional<int> shiftNe;
  std::optional<int> checkNe;
  std::optional<std::string> writePath;
  SpeedUnit unit = SpeedUnit::Kmh;
  bool json = false;
};

// Parses the arguments; prints what is wrong and returns nothing on a usage error.
std::optional<TableOptions> ParseTableOptions(const std::vector<std::string>& args,
                                              char decimalSep) {
  TableOptions o;
  std::vector<std::string> positional;
  auto fail = [](const std::string& why) -> std::optional<TableOptions> {
    std::cerr << "zorvanta-cli: " << why << "\n" << UsageText();
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--unit") {
      const auto unit = UnitOption(value().value_or(""));
      if (!unit) return fail(kUnitOptionError);
      o.unit = *unit;
    } else if (a == "--write") {
      const auto v = value();
      if (!v || v->empty()) return fail("--write takes the name of the data file to write");
      o.writePath = *v;
    } else if (a == "--tyre") {
      const auto t = ParseTyreLength(value().value_or(""), decimalSep);
      if (!t) return fail("--tyre takes a length in metres from 1.0 to 3.0");
      o.tyre = *t;
    } else if (a == "--shift-ne" || a == "--check-ne") {
      const auto n = EngineSpeedOption(value().value_or(""));
      if (!n) return fail(a + " takes a whole engine speed from 5000 to 24000 rpm");
      (a == "--shift-ne" ? o.shiftNe : o.checkNe) = *n;
    } else if (a.rfind("--", 0) == 0) {
      return fail("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty() || positional.size() > 2)
    return fail("table takes MACHINE.RAT [PLANFILE]");
  o.machinePath = positional[0];
  if (positional.size() == 2) o.planPath = positional[1];
  return o;
}

std::string GearLabel(const Model& m, int g) { return m.GearCode[g][m.GearSel[g]]; }

// A speed kept in km/h as the unit chosen shows it.
Json SpeedJson(const Model& m, float kmh) {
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
  out << "Machine " << m.MachineName << "    tyre " << SingleText(m.TyreL, '.') << " m    shift "
      << m.ShiftNe << " rpm    check " << SingleText(m.CheckNe, '.') << " rpm\n";
  out << "Primary " << m.PrimaryTable[m.PrimaryIdx].Label << "    final "
      << m.FinalTable[m.FinalIdx].Label << "\n\n";
  // The unit in the headings, padded so the columns stand where they do in km/h.
  std::string unit = SpeedUnitText(m.Unit);
  unit.resize(4, ' ');
  std::string heading =
      "Gear  Option  Speed " + unit + "  Step   Ne after shift  Ne diff  Dif " + unit;
  heading.erase(heading.find_last_not_of(' ') + 1);
  out << heading << "\n";
  for (int g = 1; g <= kGearCount; ++g) {
    out << std::left << "  " << g << "   " << std::setw(8) << GearLabel(m, g) << std::right
        << std::setw(9) << t.speed[g] << "   " << std::setw(5)
        << (g == 1 ? std::string() : t.step[g - 1]) << "  " << std::setw(14) << t.neAfterShift[g]
        << "  " << std::setw(7) << t.neDiff[g] << "  " << std::setw(8) << t.dif[g]
        << (t.notFaster[g] ? "   not faster" : "") << "\n";
  }
  std::cout << out.str();
}

}  // namespace

int RunTable(const std::vector<std::string>& args) {
  const RegionalSettings regional = ReadRegionalSettings();
  const auto options = ParseTableOptions(args, regional.decimalSep);
  if (!options) return kExitUsage;
  Model m;
  if (!LoadMachineForCli(m, options->machinePath, regional)) return kExitBadFile;
  m.Unit = options->unit;

  SpeedTableTexts texts;
  const bool overrides = options->tyre || options->shiftNe || options->checkNe;
  if (options->planPath) {
    if (!LoadPlanForCli(m, *options->planPath, regional, texts)) return kExitBadFile;
  }
  if (options->tyre) m.TyreL = *options->tyre;
  if (options->shiftNe) m.ShiftNe = *options->shiftNe;
  if (options->checkNe) m.CheckNe = static_cast<float>(*options->checkNe);
  if (!options->planPath) m.RefShiftNe = m.ShiftNe;
  if (!options->planPath || overrides) texts = RecalcSpeedTable(m);

  if (options->writePath) {
    ChangeView view;
    const PlanSave save = WritePlan(m, PathFromUtf8(*options->writePath), view);
    if (!save.ok()) {
      std::cerr << "zorvanta-cli: " << *options->writePath << ": error: " << save.error << "\n";
      return kExitBadFile;
    }
  }
  if (options->json) {
    PrintJson(m, texts);
  } else {
    PrintTable(m, texts);
  }
  return kExitOk;
}

}  // namespace zv::cli
