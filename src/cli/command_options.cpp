#include "cli/command_options.h"

#include "model/model.h"
#include "model/value_ranges.h"

namespace zv::cli {
namespace {

using O = CliOptions;

// Shift Ne and Check Ne: the engine speeds the plan's boxes take.
constexpr int kLowestNe = static_cast<int>(kEngineSpeedRange.lo);
constexpr int kHighestNe = static_cast<int>(kEngineSpeedRange.hi);

// The options more than one command takes.
constexpr OptionSpec kJson{"--json", {}, NoValue{&O::json}, std::nullopt};
constexpr OptionSpec kUnit{"--unit", {}, UnitValue{&O::unit}, CliText::UnitValue};
constexpr OptionSpec kTyre{"--tyre", {}, TyreValue{&O::tyre}, CliText::TyreValue};
constexpr OptionSpec kShiftNe{
    "--shift-ne", {}, WholeValue{kLowestNe, kHighestNe, &O::shiftNe}, CliText::EngineSpeedValue};
constexpr OptionSpec kCheckNe{
    "--check-ne", {}, WholeValue{kLowestNe, kHighestNe, &O::checkNe}, CliText::EngineSpeedValue};
constexpr OptionSpec kRpmColumn{
    "--rpm-column", {}, LogColumnValue{&O::rpmColumn}, CliText::LogColumnValue};
constexpr OptionSpec kSpeedColumn{
    "--speed-column", {}, LogColumnValue{&O::speedColumn}, CliText::LogColumnValue};

// The files: the machine first, then a plan file that may be left out.
constexpr FileArgument kMachine{&O::machinePath, true};
constexpr FileArgument kPlan{&O::planPath, false};

// table MACHINE.RAT [PLANFILE]
constexpr OptionSpec kWrite{"--write", {}, FileNameValue{&O::writePath}, CliText::WriteValue};
constexpr OptionSpec kTableOptions[] = {kJson, kUnit, kTyre, kShiftNe, kCheckNe, kWrite};
constexpr FileArgument kTableFiles[] = {kMachine, kPlan};

// search MACHINE.RAT
constexpr OptionSpec kSearchOptions[] = {
    kJson,
    kUnit,
    kTyre,
    kShiftNe,
    kRpmColumn,
    kSpeedColumn,
    {"--speeds", {}, SpeedsValue{&O::speeds, CliText::SpeedsRange}, CliText::SpeedsCount},
    {"--speeds-from-log", {}, FileNameValue{&O::logPath}, CliText::SpeedsFromLogValue},
    {"--manual", {}, ManualValue{&O::manual}, CliText::ManualValue},
    {"--priority", {}, WholeValue{1, kGearCount, &O::priority}, CliText::PriorityValue},
    {"--min-plan", {}, WholeValue{1, 9999, &O::minPlan}, CliText::MinPlanValue},
};
constexpr FileArgument kSearchFiles[] = {kMachine};

std::optional<CliMessage> SearchRules(const CliOptions& o) {
  if (o.speeds && o.logPath) return CliMessage{CliText::SearchSpeedsTwice, {}};
  if (!o.speeds && !o.logPath) return CliMessage{CliText::SearchNeedsSpeeds, {}};
  if (!o.logPath && (o.rpmColumn || o.speedColumn)) {
    return CliMessage{CliText::SearchColumnsWithoutLog, {}};
  }
  if (!o.manual.empty() && o.priority) return CliMessage{CliText::SearchPriorityWithManual, {}};
  return std::nullopt;
}

// log-summary MACHINE.RAT [PLANFILE] LOG.csv
constexpr OptionSpec kLogSummaryOptions[] = {kJson, kUnit, kRpmColumn, kSpeedColumn};
constexpr FileArgument kLogSummaryFiles[] = {kMachine, kPlan, {&O::logPath, true}};

// render MACHINE.RAT [PLANFILE] -o FILE
constexpr OptionSpec kRenderOptions[] = {
    kUnit,
    kTyre,
    kShiftNe,
    kCheckNe,
    {"-o", "--output", FileNameValue{&O::outPath}, CliText::OutputValue},
    {"--size", {}, SizeValue{&O::size}, CliText::SizeValue},
    {"--gear-pairs", {}, NoValue{&O::gearPairs}, std::nullopt},
};
constexpr FileArgument kRenderFiles[] = {kMachine, kPlan};

std::optional<CliMessage> RenderRules(const CliOptions& o) {
  if (!o.outPath) return CliMessage{CliText::RenderNeedsOutput, {}};
  if (!SheetFileFor(*o.outPath)) return CliMessage{CliText::RenderOutputType, {*o.outPath}};
  return std::nullopt;
}

// check MACHINE.RAT: no options; a wrong call is answered with the usage alone.
constexpr FileArgument kCheckFiles[] = {kMachine};

}  // namespace

const CommandSpec kTableCommand{kTableOptions, kTableFiles, CliText::UnknownOption,
                                CliText::TableArguments};
const CommandSpec kSearchCommand{kSearchOptions, kSearchFiles, CliText::UnknownOption,
                                 CliText::SearchArguments, SearchRules};
const CommandSpec kLogSummaryCommand{kLogSummaryOptions, kLogSummaryFiles, CliText::UnknownOption,
                                     CliText::LogSummaryArguments};
const CommandSpec kRenderCommand{kRenderOptions, kRenderFiles, CliText::UnknownOption,
                                 CliText::RenderArguments, RenderRules};
const CommandSpec kCheckCommand{{}, kCheckFiles, std::nullopt, std::nullopt};

}  // namespace zv::cli
