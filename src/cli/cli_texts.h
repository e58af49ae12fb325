#pragma once
// Every text zorvanta-cli writes to the error output, by name: usage errors, the problems of
// the files it reads and writes, and its warnings. The texts the core gives (why a file does
// not read) are passed through as they are. %1, %2, ... stand for what is filled in, as in
// the program's text catalogue.

#include <string>
#include <string_view>
#include <vector>

namespace zv::cli {

enum class CliText {
  // The framing of a report: %1 where (file, file:line), %2 what.
  ErrorLine,    // %1: error: %2
  WarningLine,  // %1: warning: %2
  NoteLine,     // %1: %2

  // Usage errors: the arguments as a whole.
  UnknownCommand,  // %1 the command as typed
  UnknownOption,   // %1 the option as typed
  TableArguments,
  SearchArguments,
  LogSummaryArguments,
  RenderArguments,
  RenderNeedsOutput,
  RenderOutputType,  // %1 the file named with -o
  SearchSpeedsTwice,
  SearchNeedsSpeeds,
  SearchColumnsWithoutLog,
  SearchPriorityWithManual,

  // Usage errors: an option's value missing or refused; %1 is the option as typed.
  UnitValue,
  WriteValue,
  TyreValue,
  EngineSpeedValue,
  OutputValue,
  SizeValue,
  SpeedsCount,
  SpeedsRange,
  SpeedsFromLogValue,
  LogColumnValue,
  ManualValue,
  PriorityValue,
  MinPlanValue,

  // Files.
  StatementSkipped,       // %1 what the machine file's reader says
  MoreStatementsSkipped,  // %1 how many
  PlanOfAnotherMachine,   // %1 the plan's machine, %2 the loaded one
  MachineFileNotPlan,
  NotADataFile,
  PlanSpeedsInconsistent,
  LogColumnsAre,  // %1 the names, each in quotes, separated by ", "
  LogRowSkipped,
  LogRowsSkipped,  // %1 how many
  GearNotInLog,    // %1 the gear, %2 its speed in the plan, %3 the unit
  SheetNotDrawn,
  RenderNotStarted,  // %1 the drawing program, %2 why

  Count  // not a text: how many there are
};

// The English text.
std::string_view EnglishText(CliText text);

// The text with %1, %2, ... replaced by the values in that order; a value is not searched for
// placeholders itself.
std::string FillText(CliText text, const std::vector<std::string>& values = {});

// A text and what fills it in, for reporting later.
struct CliMessage {
  CliText text;
  std::vector<std::string> values;

  std::string Text() const { return FillText(text, values); }
};

}  // namespace zv::cli
