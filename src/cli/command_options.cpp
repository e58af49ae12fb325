/*
 * Describes each command's options and file arguments as constant tables of OptionSpec and
 * FileArgument; each option names the CliOptions member it fills and the text shown when its value
 * is refused. Options shared by several commands are defined once and listed in each command's
 * table. Rules that tie options together and that no single option can check are functions handed
 * to the command's CommandSpec, given only for search and render.
 */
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
constexpr OptionSpec kUnit{"--unit", {}, UnitValue{&O::unit}, TextKey::CliUnitValue};
constexpr OptionSpec kTyre{"--tyre", {}, TyreValue{&O::tyre}, TextKey::CliTyreValue};
constexpr OptionSpec kShiftNe{
    "--shift-ne", {}, WholeValue{kLowestNe, kHighestNe, &O::shiftNe}, TextKey::CliEngineSpeedValue};
constexpr OptionSpec kCheckNe{
    "--check-ne", {}, WholeValue{kLowestNe, kHighestNe, &O::checkNe}, TextKey::CliEngineSpeedValue};
constexpr OptionSpec kRpmColumn{
    "--rpm-column", {}, LogColumnValue{&O::rpmColumn}, TextKey::CliLogColumnValue};
constexpr OptionSpec kSpeedColumn{
    "--speed-column", {}, LogColumnValue{&O::speedColumn}, TextKey::CliLogColumnValue};

// The files: the machine first, then a plan file that may be left out.
constexpr FileArgument kMachine{&O::machinePath, true};
// The bool says whether the file must be given: the machine always, the plan file not.
constexpr FileArgument kPlan{&O::planPath, false};

// table MACHINE.RAT [PLANFILE]
constexpr OptionSpec kWrite{"--write", {}, FileNameValue{&O::writePath}, TextKey::CliWriteValue};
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
    {"--speeds", {}, SpeedsValue{&O::speeds, TextKey::CliSpeedsRange}, TextKey::CliSpeedsCount},
    {"--speeds-from-log", {}, FileNameValue{&O::logPath}, TextKey::CliSpeedsFromLogValue},
    {"--manual", {}, ManualValue{&O::manual}, TextKey::CliManualValue},
    {"--priority", {}, WholeValue{1, kGearCount, &O::priority}, TextKey::CliPriorityValue},
    {"--min-plan", {}, WholeValue{1, 9999, &O::minPlan}, TextKey::CliMinPlanValue},
};
constexpr FileArgument kSearchFiles[] = {kMachine};

// The first broken rule is the one reported, in this order: speeds given twice, no speeds, columns
// named without a log, then --priority with --manual. The column options only choose columns of a
// log, so without --speeds-from-log they are refused rather than ignored.
std::optional<CliMessage> SearchRules(const CliOptions& o) {
  if (o.speeds && o.logPath) return CliMessage{TextKey::CliSearchSpeedsTwice, std::nullopt};
  if (!o.speeds && !o.logPath) return CliMessage{TextKey::CliSearchNeedsSpeeds, std::nullopt};
  if (!o.logPath && (o.rpmColumn || o.speedColumn)) {
    return CliMessage{TextKey::CliSearchColumnsWithoutLog, std::nullopt};
  }
  if (!o.manual.empty() && o.priority)
    return CliMessage{TextKey::CliSearchPriorityWithManual, std::nullopt};
  return std::nullopt;
}

// log-summary MACHINE.RAT [PLANFILE] LOG.csv
constexpr OptionSpec kLogSummaryOptions[] = {kJson, kUnit, kRpmColumn, kSpeedColumn};
// The log is a third file that must be given; it fills logPath, the same member search's
// --speeds-from-log fills.
constexpr FileArgument kLogSummaryFiles[] = {kMachine, kPlan, {&O::logPath, true}};

// render MACHINE.RAT [PLANFILE] -o FILE
constexpr OptionSpec kRenderOptions[] = {
    kUnit,
    kTyre,
    kShiftNe,
    kCheckNe,
    {"-o", "--output", FileNameValue{&O::outPath}, TextKey::CliOutputValue},
    {"--size", {}, SizeValue{&O::size}, TextKey::CliSizeValue},
    {"--gear-pairs", {}, NoValue{&O::gearPairs}, std::nullopt},
};
constexpr FileArgument kRenderFiles[] = {kMachine, kPlan};

// render needs -o, and its name must end in an extension SheetFileFor knows; the refused name
// fills %1 of the message.
std::optional<CliMessage> RenderRules(const CliOptions& o) {
  if (!o.outPath) return CliMessage{TextKey::CliRenderNeedsOutput, std::nullopt};
  if (!SheetFileFor(*o.outPath)) return CliMessage{TextKey::CliRenderOutputType, *o.outPath};
  return std::nullopt;
}

// check MACHINE.RAT: no options; a wrong call is answered with the usage alone.
constexpr FileArgument kCheckFiles[] = {kMachine};

}  // namespace

// The two text keys after the file table are what a wrong option and wrong files are reported
// with; search and render add their rule function.
const CommandSpec kTableCommand{kTableOptions, kTableFiles, TextKey::CliUnknownOption,
                                TextKey::CliTableArguments};
const CommandSpec kSearchCommand{kSearchOptions, kSearchFiles, TextKey::CliUnknownOption,
                                 TextKey::CliSearchArguments, SearchRules};
const CommandSpec kLogSummaryCommand{kLogSummaryOptions, kLogSummaryFiles,
                                     TextKey::CliUnknownOption, TextKey::CliLogSummaryArguments};
const CommandSpec kRenderCommand{kRenderOptions, kRenderFiles, TextKey::CliUnknownOption,
                                 TextKey::CliRenderArguments, RenderRules};
// check has no options and leaves both texts out, unlike every other command.
const CommandSpec kCheckCommand{{}, kCheckFiles, std::nullopt, std::nullopt};

}  // namespace zv::cli
