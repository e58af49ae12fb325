/*
 * Runs log-summary: prepares the plan from the machine and optional plan file, reads the log,
 * summarises it per gear and prints either one JSON line or a text table. Speeds are held in km/h
 * and converted to the chosen unit only when printed. A gear without samples shows a dash in the
 * table and null in JSON.
 */
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "calc/log_summary.h"
#include "calc/number_picture.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "cli/json_writer.h"
#include "cli/log_loading.h"
#include "cli/plan_preparation.h"

namespace zv::cli {
namespace {

float Shown(float kmh, SpeedUnit unit) {
  return static_cast<float>(ShownSpeed(static_cast<double>(kmh), unit));
}

Json SpeedValue(const GearLogFigures& figures, SpeedUnit unit) {
  // A gear without samples has no maximum to show, so null is written instead of the figure it
  // holds.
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
  // When the log states no speed unit, the unit shown is the one the reader assumed, marked as
  // such.
  out << "Engine speed \"" << log.columns[static_cast<std::size_t>(log.rpmColumn)].name
      << "\", road speed \"" << log.columns[static_cast<std::size_t>(log.speedColumn)].name
      << "\" (" << LogSpeedUnitName(log.speedUnit)
      << (log.speedUnitStated ? "" : ", no unit written: assumed") << ")\n\n";
  out << "Gear  Max speed " << unit << "  Max rpm  Samples\n";
  for (int g = 1; g <= summary.gearCount; ++g) {
    const GearLogFigures& f = summary.gears[g];
    const bool seen = f.samples > 0;
    // Each field ends where its header ends: with km/h the speed takes 4 + 13 = 17 characters, and
    // the 3 of "  1" plus 17 reach the 20 of "Gear  Max speed km/h"; the next two headers are 9
    // wide each.
    out << "  " << g << std::setw(static_cast<int>(unit.size()) + 13)
        << (seen ? FormatPicture(Shown(f.maxSpeed, shownUnit), "##0.0", decimalSep) : "-")
        << std::setw(9) << (seen ? FormatPicture(f.maxRpm, "####0", decimalSep) : "-")
        << std::setw(9) << f.samples << "\n";
  }
  std::cout << out.str();
}

}  // namespace

int RunLogSummary(const std::vector<std::string>& args, const CliLocale& locale) {
  const RegionalSettings& regional = locale.regional;
  const ParsedOptions parsed = ParseOptions(kLogSummaryCommand, args, regional.decimalSep);
  if (!parsed.options) return ReportUsageError(locale.texts, parsed.why);
  const CliOptions& o = *parsed.options;
  Model m;
  // The plan is prepared before the log is read, so a bad machine or plan file is reported without
  // touching the log.
  if (!PreparePlan(m, o, locale)) return kExitBadFile;
  // The command's files hold that a log is named.
  const std::string& logPath = *o.logPath;
  const auto log = LoadLogForCli(logPath, {o.rpmColumn, o.speedColumn}, locale);
  if (!log) return kExitBadFile;
  const LogSummary summary = SummariseLog(m, log->samples);
  if (o.json) {
    PrintJson(*log, summary, o.unit);
  } else {
    PrintSummary(logPath, *log, summary, o.unit, regional.decimalSep);
  }
  return kExitOk;
}

}  // namespace zv::cli
