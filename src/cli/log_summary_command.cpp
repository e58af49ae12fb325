#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "calc/log_summary.h"
#include "calc/number_picture.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/log_loading.h"
#include "cli/machine_loading.h"

namespace zv::cli {
namespace {

float Shown(float kmh, SpeedUnit unit) {
  return static_cast<float>(ShownSpeed(static_cast<double>(kmh), unit));
}

struct LogSummaryOptions {
  std::string machinePath;
  std::optional<std::string> planPath;
  std::string logPath;
  LogColumnOptions columns;
  SpeedUnit unit = SpeedUnit::Kmh;
  bool json = false;
};

std::optional<LogSummaryOptions> ParseLogSummaryOptions(const std::vector<std::string>& args) {
  LogSummaryOptions o;
  std::vector<std::string> positional;
  auto fail = [](const std::string& why) -> std::optional<LogSummaryOptions> {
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
    } else if (IsLogColumnOption(a)) {
      if (!TakeLogColumnOption(a, value(), o.columns)) {
        return fail(a + " takes the name of a column of the log");
      }
    } else if (a.rfind("--", 0) == 0) {
      return fail("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() < 2 || positional.size() > 3) {
    return fail("log-summary takes MACHINE.RAT [PLANFILE] LOG.csv");
  }
  o.machinePath = positional.front();
  if (positional.size() == 3) o.planPath = positional[1];
  o.logPath = positional.back();
  return o;
}

Json SpeedValue(const GearLogFigures& figures, SpeedUnit unit) {
  if (figures.samples == 0) return nullptr;
  return JsonNumber(Shown(figures.maxSpeed, unit));
}

void PrintJson(const LoggerLog& log, const LogSummary& summary, SpeedUnit unit) {
  Json gears = Json::array();
  for (int g = 1; g <= summary.gearCount; ++g) {
    const GearLogFigures& figures = summary.gears[g];
    gears.push_back({
        {"gear", g},
        {"max_speed", SpeedValue(figures, unit)},
        {"max_rpm", figures.samples == 0 ? Json(nullptr) : JsonNumber(figures.maxRpm)},
        {"samples", figures.samples},
    });
  }
  WriteJson({
      {"unit", SpeedUnitText(unit)},
      {"rows_read", log.rowsRead},
      {"rows_skipped", log.rowsSkipped},
      {"gears", std::move(gears)},
  });
}

void PrintSummary(const std::string& path, const LoggerLog& log, const LogSummary& summary,
                  SpeedUnit shownUnit, char decimalSep) {
  std::ostringstream out;
  const std::string unit = SpeedUnitText(shownUnit);
  out << "Log " << path << ": " << log.rowsRead << " rows read, " << log.rowsSkipped << " skipped";
  if (log.rowsSkipped > 0) out << " (the first at line " << log.firstSkippedLine << ")";
  out << "\n";
  out << "Engine speed \"" << log.columns[static_cast<std::size_t>(log.rpmColumn)].name
      << "\", road speed \"" << log.columns[static_cast<std::size_t>(log.speedColumn)].name
      << "\" (" << LogSpeedUnitName(log.speedUnit)
      << (log.speedUnitStated ? "" : ", no unit written: assumed") << ")\n\n";
  out << "Gear  Max speed " << unit << "  Max rpm  Samples\n";
  for (int g = 1; g <= summary.gearCount; ++g) {
    const GearLogFigures& f = summary.gears[g];
    const bool seen = f.samples > 0;
    out << "  " << g << std::setw(static_cast<int>(unit.size()) + 13)
        << (seen ? FormatPicture(Shown(f.maxSpeed, shownUnit), "##0.0", decimalSep) : "-")
        << std::setw(9) << (seen ? FormatPicture(f.maxRpm, "####0", decimalSep) : "-")
        << std::setw(9) << f.samples << "\n";
  }
  std::cout << out.str();
}

}  // namespace

int RunLogSummary(const std::vector<std::string>& args) {
  const RegionalSettings regional = ReadRegionalSettings();
  const auto options = ParseLogSummaryOptions(args);
  if (!options) return kExitUsage;
  Model m;
  if (!LoadMachineForCli(m, options->machinePath, regional)) return kExitBadFile;
  if (options->planPath) {
    SpeedTableTexts texts;
    if (!LoadPlanForCli(m, *options->planPath, regional, texts)) return kExitBadFile;
  }
  const auto log = LoadLogForCli(options->logPath, options->columns, regional);
  if (!log) return kExitBadFile;
  const LogSummary summary = SummariseLog(m, log->samples);
  if (options->json) {
    PrintJson(*log, summary, options->unit);
  } else {
    PrintSummary(options->logPath, *log, summary, options->unit, regional.decimalSep);
  }
  return kExitOk;
}

}  // namespace zv::cli
