#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "calc/plan_edit.h"
#include "calc/plan_search.h"
#include "calc/request.h"
#include "calc/speed_table.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/log_loading.h"
#include "cli/machine_loading.h"
#include "formats/number_text.h"

namespace zv::cli {
namespace {

struct SearchOptions {
  std::string machinePath;
  PerGear<int> speeds;
  std::optional<std::string> logPath;  // the speeds come from this log instead
  LogColumnOptions logColumns;
  SpeedUnit unit = SpeedUnit::Kmh;  // of the speeds and tolerances typed and shown
  std::vector<ManualWindow> manual;
  int priority = 0;
  int minPlan = 1;
  std::optional<float> tyre;
  std::optional<int> shiftNe;
  bool json = false;
};

std::optional<SearchOptions> ParseSearchOptions(const std::vector<std::string>& args,
                                                char decimalSep) {
  SearchOptions o;
  bool haveSpeeds = false;
  std::vector<std::string> positional;
  auto fail = [](const std::string& why) -> std::optional<SearchOptions> {
    std::cerr << "zorvanta-cli: " << why << "\n" << UsageText();
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--json") {
      o.json = true;
    } else if (a == "--unit") {
      const auto unit = UnitOption(value());
      if (!unit) return fail(kUnitOptionError);
      o.unit = *unit;
    } else if (a == "--speeds") {
      const SpeedsOption speeds = ParseSpeedsOption(value());
      if (!speeds.speeds) return fail(speeds.error);
      o.speeds = *speeds.speeds;
      haveSpeeds = true;
    } else if (a == "--speeds-from-log") {
      const std::string path = value();
      if (path.empty()) return fail("--speeds-from-log takes the log file (CSV) of a data logger");
      o.logPath = path;
    } else if (IsLogColumnOption(a)) {
      if (!TakeLogColumnOption(a, value(), o.logColumns)) {
        return fail(a + " takes the name of a column of the log");
      }
    } else if (a == "--manual") {
      const auto manual = ParseManualOption(value());
      if (!manual) {
        return fail("--manual takes GEAR:MINUS:PLUS, a gear 1..6 and tolerances 1..21 km/h");
      }
      o.manual.push_back(*manual);
    } else if (a == "--priority") {
      const auto g = WholeInRange(value(), 1, 6);
      if (!g) return fail("--priority takes a gear from 1 to 6");
      o.priority = *g;
    } else if (a == "--min-plan") {
      const auto n = WholeInRange(value(), 1, 9999);
      if (!n) return fail("--min-plan takes a number of plans from 1 to 9999");
      o.minPlan = *n;
    } else if (a == "--tyre") {
      const auto t = ParseTyreLength(value(), decimalSep);
      if (!t) return fail("--tyre takes a length in metres from 1.0 to 3.0");
      o.tyre = *t;
    } else if (a == "--shift-ne") {
      const auto n = EngineSpeedOption(value());
      if (!n) return fail("--shift-ne takes a whole engine speed from 5000 to 24000 rpm");
      o.shiftNe = *n;
    } else if (a.rfind("--", 0) == 0) {
      return fail("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 1) return fail("search takes one MACHINE.RAT");
  if (haveSpeeds && o.logPath) return fail("search takes --speeds or --speeds-from-log, not both");
  if (!haveSpeeds && !o.logPath) {
    return fail("search needs --speeds S1,S2,S3,S4,S5,S6 or --speeds-from-log LOG.csv");
  }
  if (!o.logPath && (o.logColumns.rpm || o.logColumns.speed)) {
    return fail("--rpm-column and --speed-column name columns of --speeds-from-log");
  }
  if (!o.manual.empty() && o.priority != 0) {
    return fail("--priority applies to the full automatic search, not with --manual");
  }
  o.machinePath = positional[0];
  return o;
}

std::string GearLabel(const Model& m, int g, const PlanRecord& plan) {
  return m.GearCode[g][plan.rows[g]];
}

void PrintJson(const Model& m, bool found) {
  Json plans = Json::array();
  for (const PlanRecord& plan : m.Plans) {
    const auto speeds = PlanSpeeds(m, plan);
    Json labels = Json::array();
    Json speedValues = Json::array();
    for (int g = 1; g <= kGearCount; ++g) {
      labels.push_back(GearLabel(m, g, plan));
      speedValues.push_back(JsonNumber(static_cast<float>(ShownSpeed(speeds[g], m.Unit))));
    }
    plans.push_back({
        {"record", plan.Text()},
        {"primary", m.PrimaryTable[plan.primary].Label},
        {"final", m.FinalTable[plan.final].Label},
        {"labels", std::move(labels)},
        {"speeds", std::move(speedValues)},
    });
  }
  WriteJson({{"result", found ? "OK" : "NO_PLAN"},
             {"unit", SpeedUnitText(m.Unit)},
             {"plans", std::move(plans)}});
}

void PrintPlans(const Model& m, bool found) {
  std::ostringstream out;
  // The unit in the heading, padded so the columns stand where they do in km/h.
  std::string unit = SpeedUnitText(m.Unit);
  unit.resize(4, ' ');
  if (!found) {
    out << "No plan meets the request.\n";
  }
  for (std::size_t i = 0; i < m.Plans.size(); ++i) {
    const PlanRecord& plan = m.Plans[i];
    const auto speeds = PlanSpeeds(m, plan);
    out << "Plan " << (i + 1) << " of " << m.Plans.size() << "    primary "
        << m.PrimaryTable[plan.primary].Label << "    final " << m.FinalTable[plan.final].Label
        << "\n  Gear  Option  Request  Speed " << unit << "   Step\n";
    for (int g = 1; g <= kGearCount; ++g) {
      out << "    " << g << "   " << std::left << std::setw(8) << GearLabel(m, g, plan)
          << std::right << std::setw(6) << RequestInUnit(m.ReqSpeed[g], m.Unit) << std::setw(12)
          << SpeedText(speeds[g], m.Unit, m.DecimalSep);
      if (g > 1) out << std::setw(8) << StepText(speeds[g] - speeds[g - 1], m.Unit, m.DecimalSep);
      out << "\n";
    }
    out << "\n";
  }
  std::cout << out.str();
}

// The request of a log: each gear's highest logged speed; a gear of the machine that the log
// did not see is asked for the speed it has in the plan, and said so.
bool RequestFromLogForCli(Model& m, const std::string& path, const LogColumnOptions& columns,
                          const RegionalSettings& regional) {
  const auto log = LoadLogForCli(path, columns, regional);
  if (!log) return false;
  const LogSummary summary = SummariseLog(m, log->samples);
  const LogRequest request = RequestFromLog(summary, m.Unit);
  for (int g = 1; g <= kGearCount; ++g) {
    m.ReqSpeed[g] = WholeInUnit(GearSpeed(m, g), m.Unit);
    if (g <= summary.gearCount && request.speed[g] == 0) {
      std::cerr << "zorvanta-cli: " << path << ": warning: gear " << g
                << " is not in the log; it is asked for the plan's "
                << RequestInUnit(m.ReqSpeed[g], m.Unit) << " " << SpeedUnitText(m.Unit) << "\n";
    }
  }
  TakeLogAsRequest(m, request);
  return true;
}

}  // namespace

int RunSearch(const std::vector<std::string>& args) {
  const RegionalSettings regional = ReadRegionalSettings();
  const auto options = ParseSearchOptions(args, regional.decimalSep);
  if (!options) return kExitUsage;
  Model m;
  if (!LoadMachineForCli(m, options->machinePath, regional)) return kExitBadFile;
  m.Unit = options->unit;
  if (options->tyre) m.TyreL = *options->tyre;
  if (options->shiftNe) m.ShiftNe = *options->shiftNe;
  if (options->logPath) {
    if (!RequestFromLogForCli(m, *options->logPath, options->logColumns, regional)) {
      return kExitBadFile;
    }
  } else {
    for (int g = 1; g <= kGearCount; ++g) m.ReqSpeed[g] = KmhOfShown(options->speeds[g], m.Unit);
  }
  for (const auto& manual : options->manual) {
    SetGearKind(m, manual.gear, RequestKind::Manual);
    m.Tolerance[manual.gear] = {manual.minus, manual.plus};
  }
  m.PriorityGear = options->priority;
  m.MinPlan = options->minPlan;

  const SearchOutcome outcome = SearchPlans(m);
  if (options->json) {
    PrintJson(m, outcome.found);
  } else {
    PrintPlans(m, outcome.found);
  }
  return outcome.found ? kExitOk : kExitNoPlan;
}

}  // namespace zv::cli
