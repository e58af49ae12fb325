#include "cli/cli_texts.h"

#include <array>
#include <cstddef>
#include <utility>

namespace zv::cli {
namespace {

using Entry = std::pair<CliText, std::string_view>;

// In the order of the enum, which the check below holds.
constexpr std::array<Entry, static_cast<std::size_t>(CliText::Count)> kEnglish{{
    {CliText::ErrorLine, "%1: error: %2"},
    {CliText::WarningLine, "%1: warning: %2"},
    {CliText::NoteLine, "%1: %2"},

    {CliText::UnknownCommand, "unknown command %1"},
    {CliText::UnknownOption, "unknown option %1"},
    {CliText::TableArguments, "table takes MACHINE.RAT [PLANFILE]"},
    {CliText::SearchArguments, "search takes one MACHINE.RAT"},
    {CliText::LogSummaryArguments, "log-summary takes MACHINE.RAT [PLANFILE] LOG.csv"},
    {CliText::RenderArguments, "render takes MACHINE.RAT [PLANFILE] -o FILE"},
    {CliText::RenderNeedsOutput, "render needs -o FILE (.png, .bmp, .svg or .pdf)"},
    {CliText::RenderOutputType, "render writes .png, .bmp, .svg or .pdf files, not %1"},
    {CliText::SearchSpeedsTwice, "search takes --speeds or --speeds-from-log, not both"},
    {CliText::SearchNeedsSpeeds,
     "search needs --speeds S1,S2,S3,S4,S5,S6 or --speeds-from-log LOG.csv"},
    {CliText::SearchColumnsWithoutLog,
     "--rpm-column and --speed-column name columns of --speeds-from-log"},
    {CliText::SearchPriorityWithManual,
     "--priority applies to the full automatic search, not with --manual"},

    {CliText::UnitValue, "%1 takes km/h or mph"},
    {CliText::WriteValue, "%1 takes the name of the data file to write"},
    {CliText::TyreValue, "%1 takes a length in metres from 1.0 to 3.0"},
    {CliText::EngineSpeedValue, "%1 takes a whole engine speed from 5000 to 24000 rpm"},
    {CliText::OutputValue, "%1 takes the file to write"},
    {CliText::SizeValue, "%1 takes 640x480, 800x600, 1024x768 or 1280x960"},
    {CliText::SpeedsCount, "%1 takes six speeds in km/h: S1,...,S6"},
    {CliText::SpeedsRange, "%1 takes six whole speeds from 0 to 999 km/h"},
    {CliText::SpeedsFromLogValue, "%1 takes the log file (CSV) of a data logger"},
    {CliText::LogColumnValue, "%1 takes the name of a column of the log"},
    {CliText::ManualValue, "%1 takes GEAR:MINUS:PLUS, a gear 1..6 and tolerances 1..21 km/h"},
    {CliText::PriorityValue, "%1 takes a gear from 1 to 6"},
    {CliText::MinPlanValue, "%1 takes a number of plans from 1 to 9999"},

    {CliText::StatementSkipped, "skipped: %1"},
    {CliText::MoreStatementsSkipped, "%1 more statements skipped"},
    {CliText::PlanOfAnotherMachine, "this is a plan of machine %1, not of %2"},
    {CliText::MachineFileNotPlan, "this is a machine file, not a plan"},
    {CliText::NotADataFile, "not a data file (it must begin with FROM:)"},
    {CliText::PlanSpeedsInconsistent,
     "the speeds stored in the file do not follow from its gear, primary and final selections"},
    {CliText::LogColumnsAre, "the columns are %1; name them with --rpm-column and --speed-column"},
    {CliText::LogRowSkipped, "row skipped: its engine speed or road speed does not read"},
    {CliText::LogRowsSkipped,
     "%1 rows skipped, this one first: their engine speed or road speed does not read"},
    {CliText::GearNotInLog, "gear %1 is not in the log; it is asked for the plan's %2 %3"},
    {CliText::SheetNotDrawn, "the sheet could not be drawn"},
    {CliText::RenderNotStarted, "the drawing part %1 cannot be started: %2"},
}};

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kEnglish.size(); ++i) {
    if (static_cast<std::size_t>(kEnglish[i].first) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "the texts stand in the order of CliText");

}  // namespace

std::string_view EnglishText(CliText text) {
  const auto i = static_cast<std::size_t>(text);
  return i < kEnglish.size() ? kEnglish[i].second : std::string_view();
}

std::string FillText(CliText text, const std::vector<std::string>& values) {
  const std::string_view pattern = EnglishText(text);
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto n = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
      filled += values[n];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace zv::cli
