/*
 * Runs the search command. It prepares the machine and plan, then sets each gear's requested
 * speed, either from --speeds or from a data log. It applies the manual tolerance windows, the
 * priority gear and the minimum plan count, and calls SearchPlans. The plans left in m.Plans are
 * printed either as one JSON object or as a text block per plan. The exit code tells whether any
 * plan met the request.
 */
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "calc/plan_edit.h"
#include "calc/plan_search.h"
#include "calc/request.h"
#include "calc/speed_table.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "cli/json_writer.h"
#include "cli/log_loading.h"
#include "cli/plan_preparation.h"
#include "formats/number_text.h"

namespace zv::cli {
namespace {

// plan.rows[g] picks the row of gear g's code table that the found plan uses. The table command
// reads GearSel instead.
std::string GearLabel(const Model& m, int g, const PlanRecord& plan) {
  return m.GearCode[g][plan.rows[g]];
}

// result is NO_PLAN when nothing was found, yet plans is still filled from whatever m.Plans holds.
// Speeds are converted into the chosen unit before they become numbers.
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
  // resize pads shorter unit text with spaces and cuts longer text to four characters, which keeps
  // the heading width fixed.
  unit.resize(4, ' ');
  if (!found) {
    out << "No plan meets the request.\n";
  }
  // Plans are numbered from 1 in the order SearchPlans left them in m.Plans.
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
      // Gear 1 has no step. From gear 2 on, the step is the speed gained over the gear below: 124
      // after 92 gives a difference of 32.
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
                          const CliLocale& locale) {
  const auto log = LoadLogForCli(path, columns, locale);
  if (!log) return false;
  const LogSummary summary = SummariseLog(m, log->samples);
  const LogRequest request = RequestFromLog(summary, m.Unit);
  for (int g = 1; g <= kGearCount; ++g) {
    // Every gear first gets its speed in the loaded plan as its request. A gear the log did not
    // cover therefore still has a value.
    m.ReqSpeed[g] = WholeInUnit(GearSpeed(m, g), m.Unit);
    // A warning is printed only for gears within the log's gear count whose request came out zero.
    // Gears above summary.gearCount take the plan speed silently.
    if (g <= summary.gearCount && request.speed[g] == 0) {
      ReportWarning(
          locale.texts, path,
          locale.texts(TextKey::CliGearNotInLog,
                       {std::to_string(g), std::to_string(RequestInUnit(m.ReqSpeed[g], m.Unit)),
                        SpeedUnitText(m.Unit)}));
    }
  }
  // This runs only after every gear got its plan speed.
  TakeLogAsRequest(m, request);
  return true;
}

}  // namespace

int RunSearch(const std::vector<std::string>& args, const CliLocale& locale) {
  const ParsedOptions parsed = ParseOptions(kSearchCommand, args, locale.regional.decimalSep);
  if (!parsed.options) return ReportUsageError(locale.texts, parsed.why);
  const CliOptions& o = *parsed.options;
  Model m;
  // PreparePlan has already printed its reason, so only the exit code is left to return here.
  if (!PreparePlan(m, o, locale)) return kExitBadFile;
  if (o.logPath) {
    if (!RequestFromLogForCli(m, *o.logPath, {o.rpmColumn, o.speedColumn}, locale)) {
      return kExitBadFile;
    }
  } else {
    // Without a log, the speeds option is dereferenced, so the command's rules must insist on one
    // of the two sources. Shown speeds are turned into km/h, the unit the model keeps requests in.
    for (int g = 1; g <= kGearCount; ++g) m.ReqSpeed[g] = KmhOfShown((*o.speeds)[g], m.Unit);
  }
  // Each window makes its gear manual and sets its minus and plus tolerance. A gear named twice
  // keeps the last window given.
  for (const auto& manual : o.manual) {
    SetGearKind(m, manual.gear, RequestKind::Manual);
    m.Tolerance[manual.gear] = {manual.minus, manual.plus};
  }
  // Without --priority the value is 0, and without --min-plan it is 1.
  m.PriorityGear = o.priority.value_or(0);
  m.MinPlan = o.minPlan.value_or(1);

  const SearchOutcome outcome = SearchPlans(m);
  if (o.json) {
    PrintJson(m, outcome.found);
  } else {
    PrintPlans(m, outcome.found);
  }
  // When no plan is found, the output is still printed before kExitNoPlan is returned.
  return outcome.found ? kExitOk : kExitNoPlan;
}

}  // namespace zv::cli
