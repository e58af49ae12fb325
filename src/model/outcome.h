#pragma once
// How a reader, a writer or a plan action ended: one type for every one of them.
//
// An Outcome names the kind of problem (Fault), the line of the file it lies on and the data
// that tell the user which (the item as found in the file, a column name, a path, a number).
// It holds no sentence: the words are the catalogue's, made in one place, OutcomeText, for
// the windows and the command-line tool alike, in the language of the run.
//
//   const PlanLoad load = ReadPlan(m, in, file, view);
//   if (!load.ok()) message = OutcomeTextWithLine(m.Texts, load.outcome);
//   // "\"wide\" is not a number (tyre length) (line 2)"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "model/texts.h"

namespace zv {

// Every kind of problem the program reports about a file. In the catalogue's texts of the
// kinds, %1 is the outcome's detail, %2 its item, %3 its count, %4 its line, %5 its second
// detail and %6 the system's reason for its system error.
enum class Fault : int {
  None,

  // A file that cannot be read at all.
  Missing,           // there is no file of that name
  PermissionDenied,  // the file may not be read
  LinkLoop,          // the name leads round a loop of symbolic links
  NameTooLong,
  OpenFailed,  // another reason of the system: count is its error number
  IsFolder,    // the name is that of something else than a file
  IsNamedPipe,
  IsSocket,
  IsDevice,
  NotRegularFile,  // anything else that is not a regular file
  TooLarge,        // count: the most KiB the reader takes
  ReadFailed,      // the file broke off while it was read

  // A file that cannot be written: detail is the path concerned.
  LinkNotFollowed,   // a link on the way to the file; system tells why
  TargetNotRegular,  // the name is that of something else than a file
  ReadOnlyTarget,    // the file's permissions forbid writing it
  HardLinkedTarget,  // the file has other names, which a replacement would part from it
  FolderMissing,
  CreateFailed,   // no new file in the folder; system tells why
  WriteFailed,    // system tells why
  ReplaceFailed,  // the written file could not take the old one's place; system tells why
  DiskFull,       // the disk or the user's quota is full

  // Machine files.
  NotMachineFile,        // detail: the first item, which does not begin with LIST
  EndsEarly,             // item: what the file ends before
  EndsBeforeKeyword,     // detail: the keyword that was expected
  KeywordExpected,       // detail: the item found; detail2: the keyword expected
  NotAWholeNumber,       // detail: the item; item: what it was read as (a skipped statement)
  OptionRowsOutOfRange,  // detail: the number of option rows found

  // Data files.
  EndsBeforeLine,         // count: the line the file ends before; item: what it holds
  NotANumber,             // detail: the line or item; item: what it was read as
  TyreLengthOutOfRange,   // detail: the value as written
  EngineSpeedOutOfRange,  // detail: the value as written
  RoadSpeedOutOfRange,    // detail: the value as written; item: which speed
  FewerGearOptions,       // detail: the line of gear options

  // A file opened as the plan of the loaded machine.
  NotDataFile,           // it does not begin with FROM:
  MachineFileNotPlan,    // a machine file where a plan was wanted
  PlanOfAnotherMachine,  // detail: the plan's machine; detail2: the one loaded
  NoMachineLoaded,       // a plan needs its machine
  InconsistentSpeeds,    // the stored speeds do not follow from the plan's selections

  // A name where a file name was wanted (a language that names its caption file).
  NotAFileName,

  // Data-logger logs.
  EmptyFile,
  Utf16Text,
  NotText,                // it holds NUL bytes
  LogWithoutHeader,       // no row of channel names followed by rows of numbers
  LogColumnsUnknown,      // count: the columns; neither speed column was recognised
  LogRpmColumnUnknown,    // count: the columns; no engine-speed column was recognised
  LogSpeedColumnUnknown,  // count: the columns; no road-speed column was recognised
  LogColumnMissing,       // detail: the column named
  LogColumnTooFew,        // detail: the column named; count: which of that name was asked for
  LogSameColumn,          // detail: the one column named for both speeds
  UnknownSpeedUnit,       // detail: the road-speed column; detail2: its unit
  TooManyRows,            // count: the most rows read
  LogNoRows,              // detail, detail2: the engine- and road-speed columns
  LogRowsUnreadable,      // the same; count: the rows skipped, line: the first of them
  Cancelled,              // the user stopped the reading

  Count  // not a kind: how many there are
};

// Which value or item of a file an outcome is about: its text in the catalogue, in which %1 and
// %2 are the numbers that tell which one (a gear, a row, an entry).
struct Item {
  std::optional<TextKey> key;
  int first = 0;
  int second = 0;

  bool operator==(const Item&) const = default;
};

struct Outcome {
  Fault kind = Fault::None;
  long line = 0;        // the file's line, from 1; 0 for the file as a whole
  std::string detail;   // data only: the item as found, a column name, a path, a value
  std::string detail2;  // a second datum, for the kinds that name two
  Item item;            // which value or item, for the kinds that say
  long count = 0;       // a number the kind's text names: a limit, how many, a line
  int system = 0;       // the system's error number behind a failed read or write; 0 if none

  bool ok() const { return kind == Fault::None; }
};

// An outcome of a kind, with its line and detail.
inline Outcome FaultAt(Fault kind, long line = 0, std::string detail = {}) {
  Outcome o;
  o.kind = kind;
  o.line = line;
  o.detail = std::move(detail);
  return o;
}

// The catalogue's text of a kind of fault; none for Fault::None.
std::optional<TextKey> FaultTextKey(Fault kind);

// Why the system refused a read or a write, for its error number (errno), in the program's
// words: "permission denied", "system error 5".
std::string SystemReasonText(const Texts& texts, int error);

// What the user reads of an outcome, in the language of texts; empty for one that is ok.
// Details are shown with their control characters escaped ("\x1B"), never as raw bytes.
std::string OutcomeText(const Texts& texts, const Outcome& o);

// The same with the line after it, where the outcome has one and its words do not name it
// already: "... (line 3)".
std::string OutcomeTextWithLine(const Texts& texts, const Outcome& o);

// Text from a file as it may be shown: control characters (C0, DEL and C1) and bytes that are
// not UTF-8 written as "\xHH" (C1 characters as "\u0080".."\u009F"), everything else as it is.
std::string ShownDetail(std::string_view text);

// At most the first 60 characters of an item read from a file, with "..." where it was cut.
std::string Excerpt(std::string_view item);

}  // namespace zv
