#pragma once
// The one parser of zorvanta-cli's arguments. Each command declares what it takes as a table
// (command_options.h): its options, each with its name, what its value is and where it goes,
// and the text that refuses it; the files it names without an option; and the rules between
// its options. ParseOptions walks the arguments against that table, the same way for every
// command:
//
// - An argument that is a name in the table is that option. An option that takes a value
//   takes the next argument, whatever it is ("--write --json" writes a file named --json).
// - Any other argument that begins with "--" is an unknown option. Every other argument, "-"
//   and "-x" too, names a file, in the order the command takes its files.
// - The reading stops at the first unknown option, or at the first option whose value is
//   missing or refused, with that option's text.
// - An option given again replaces what it gave before; one that collects (--manual) adds.
// - Then the number of files is checked, and last the command's rules between its options.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/cli_options.h"
#include "cli/cli_texts.h"

namespace zv::cli {

// What an option's value is, and the member of CliOptions it goes to.
struct NoValue {  // a switch: given or not
  bool CliOptions::*to;
};
struct FileNameValue {  // any name but the empty one
  std::optional<std::string> CliOptions::*to;
};
struct UnitValue {  // km/h, kmh or mph
  SpeedUnit CliOptions::*to;
};
struct TyreValue {  // metres from 1.0 to 3.0, with the regional decimal separator or a point
  std::optional<float> CliOptions::*to;
};
struct WholeValue {  // plain digits from lo to hi
  int lo;
  int hi;
  std::optional<int> CliOptions::*to;
};
struct SizeValue {  // WIDTHxHEIGHT of a picture size of the sheet
  PictureSize CliOptions::*to;
};
struct SpeedsValue {  // S1,...,S6 from 0 to 999; not six of them is the option's own text
  std::optional<PerGear<int>> CliOptions::*to;
  TextKey badSpeed;  // six, but one is not a whole speed in the range
};
struct ManualValue {  // GEAR:MINUS:PLUS; each one given adds a window
  std::vector<ManualWindow> CliOptions::*to;
};
struct LogColumnValue {  // NAME or NAME#N, a name that is not blank
  std::optional<LogColumnRef> CliOptions::*to;
};
using OptionValue = std::variant<NoValue, FileNameValue, UnitValue, TyreValue, WholeValue,
                                 SizeValue, SpeedsValue, ManualValue, LogColumnValue>;

struct OptionSpec {
  std::string_view name;
  std::string_view alias;  // a second spelling ("--output" for "-o"), or empty
  OptionValue value;
  // The value missing or refused; %1 is the option as typed. None for a switch.
  std::optional<TextKey> refused;
};

// A file the command names without an option, in the order it takes them. Files that may be
// left out are filled only as far as more files are given than are required.
struct FileArgument {
  std::variant<std::string CliOptions::*, std::optional<std::string> CliOptions::*> to;
  bool required;
};

struct CommandSpec {
  std::span<const OptionSpec> options;
  std::span<const FileArgument> files;
  // The texts of an unknown option (%1 as typed) and of a number of files the command does
  // not take; none where the usage alone says it.
  std::optional<TextKey> unknownOption;
  std::optional<TextKey> fileCount;
  // What the command refuses once every argument is read; nothing when the options agree.
  std::optional<CliMessage> (*rules)(const CliOptions&) = nullptr;
};

struct ParsedOptions {
  std::optional<CliOptions> options;  // when the arguments are taken
  std::optional<CliMessage> why;      // why they are refused; none where the usage alone says it
};

// Reads a command's arguments (those after its name). decimalSep is the regional separator
// that --tyre takes beside the point.
ParsedOptions ParseOptions(const CommandSpec& command, const std::vector<std::string>& args,
                           char decimalSep);

}  // namespace zv::cli
