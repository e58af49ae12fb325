/*
 * Walks a command's arguments against its CommandSpec table and fills one CliOptions. ParseOptions
 * looks each argument up with FindOption and hands a known option, with the argument after it, to
 * Take. Take dispatches on the option's value kind and writes through the member pointer that kind
 * holds. Arguments that match no option and do not begin with "--" are collected as files, and
 * TakeFiles hands them out once every argument is read. Any refusal ends the walk at once and
 * returns a ParsedOptions with no options, its message built by Refused. The command's rules run
 * only after all options and files were taken.
 */
#include "cli/option_parser.h"

#include <algorithm>
#include <type_traits>

#include "calc/plan_edit.h"

namespace zv::cli {
namespace {

// The argument must equal the name or the alias exactly. An empty alias is never compared, so an
// empty argument cannot match through it. The first matching spec in table order wins.
const OptionSpec* FindOption(const CommandSpec& command, const std::string& arg) {
  const auto it = std::find_if(
      command.options.begin(), command.options.end(),
      [&](const OptionSpec& o) { return arg == o.name || (!o.alias.empty() && arg == o.alias); });
  return it == command.options.end() ? nullptr : &*it;
}

// Why a value is refused.
struct Refusal {
  // Empty when the option carries no text of its own. The caller then returns a refusal with no
  // message, and the usage alone explains it.
  std::optional<TextKey> text;
};

// Reads the value into o; nothing when it is taken.
std::optional<Refusal> Take(const OptionSpec& option, const std::string& text, CliOptions& o,
                            char decimalSep) {
  // std::visit picks the branch for the option's value kind at compile time. Each branch writes
  // through kind.to only after its value parsed, so a refused value leaves o as it was.
  return std::visit(
      [&](const auto& kind) -> std::optional<Refusal> {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, NoValue>) {
          // A switch ignores text. ParseOptions leaves text empty because it never reads a value
          // after a NoValue option.
          o.*kind.to = true;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, FileNameValue>) {
          if (text.empty()) return Refusal{option.refused};
          o.*kind.to = text;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, UnitValue>) {
          const auto unit = UnitOption(text);
          if (!unit) return Refusal{option.refused};
          o.*kind.to = *unit;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, TyreValue>) {
          const auto tyre = ParseTyreLength(text, decimalSep);
          if (!tyre) return Refusal{option.refused};
          o.*kind.to = *tyre;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, WholeValue>) {
          const auto n = WholeInRange(text, kind.lo, kind.hi);
          if (!n) return Refusal{option.refused};
          o.*kind.to = *n;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, SizeValue>) {
          const auto size = PictureSizeForText(text);
          if (!size) return Refusal{option.refused};
          o.*kind.to = *size;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, SpeedsValue>) {
          const SpeedsOption speeds = ParseSpeedsOption(text);
          // ParseSpeedsOption separates two failures. A wrong number of speeds is refused with the
          // option's own text. Six speeds where one is bad are refused with the kind's badSpeed
          // text.
          if (!speeds.speeds) return Refusal{speeds.countWrong ? option.refused : kind.badSpeed};
          o.*kind.to = *speeds.speeds;
          return std::nullopt;
        } else if constexpr (std::is_same_v<Kind, ManualValue>) {
          // This is the only kind that appends: each --manual adds a window. Every other kind
          // overwrites what an earlier copy of the same option set.
          const auto window = ParseManualOption(text);
          if (!window) return Refusal{option.refused};
          (o.*kind.to).push_back(*window);
          return std::nullopt;
        } else {
          // The static_assert makes the chain exhaustive. A kind added to OptionValue without a
          // branch here stops the build.
          static_assert(std::is_same_v<Kind, LogColumnValue>);
          const auto column = ParseLogColumnRef(text);
          if (!column) return Refusal{option.refused};
          o.*kind.to = *column;
          return std::nullopt;
        }
      },
      option.value);
}

// With no text, why stays empty as well, so the caller prints the usage alone. value fills the
// text's placeholder, which is the option as typed.
ParsedOptions Refused(const std::optional<TextKey>& text,
                      std::optional<std::string> value = std::nullopt) {
  ParsedOptions parsed;
  if (text) parsed.why = CliMessage{*text, std::move(value)};
  return parsed;
}

// Hands the files to the command's file arguments; false when it does not take that many.
bool TakeFiles(const CommandSpec& command, const std::vector<std::string>& files, CliOptions& o) {
  // With R required files and T files in all, the command accepts R to T files. For example, with
  // two required out of three and three files given, spare is 1 and the optional slot is filled.
  // With two files given, spare is 0 and it is skipped.
  const auto required =
      static_cast<std::size_t>(std::count_if(command.files.begin(), command.files.end(),
                                             [](const FileArgument& f) { return f.required; }));
  if (files.size() < required || files.size() > command.files.size()) return false;
  std::size_t spare = files.size() - required;
  std::size_t next = 0;
  // Slots are filled in table order. An optional slot takes a file only while spare lasts, so with
  // several optional slots the earlier ones fill first.
  for (const FileArgument& file : command.files) {
    if (!file.required) {
      if (spare == 0) continue;
      --spare;
    }
    // The visit covers both member kinds, a plain string and an optional one, and assigns the same
    // way to each.
    std::visit([&](auto to) { o.*to = files[next]; }, file.to);
    ++next;
  }
  return true;
}

}  // namespace

ParsedOptions ParseOptions(const CommandSpec& command, const std::vector<std::string>& args,
                           char decimalSep) {
  CliOptions o;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionSpec* option = FindOption(command, arg);
    if (option == nullptr) {
      // rfind at position 0 is a prefix test. Only arguments starting with "--" are unknown
      // options; "-", "-x" and plain words fall through to files.
      if (arg.rfind("--", 0) == 0) return Refused(command.unknownOption, arg);
      files.push_back(arg);
      continue;
    }
    std::string value;
    if (!std::holds_alternative<NoValue>(option->value)) {
      // A value option that is the last argument is refused with its own text, naming the option
      // as typed.
      if (i + 1 == args.size()) return Refused(option->refused, arg);
      // The next argument is consumed whatever it is, even an option name, and i skips past it.
      value = args[++i];
    }
    if (const auto refusal = Take(*option, value, o, decimalSep)) {
      return Refused(refusal->text, arg);
    }
  }
  // The file count is checked only after the walk, so options and files may come in any order.
  if (!TakeFiles(command, files, o)) return Refused(command.fileCount);
  if (command.rules != nullptr) {
    // The rules' message is returned as it is, not through Refused.
    if (auto why = command.rules(o)) return {std::nullopt, std::move(why)};
  }
  return {std::move(o), std::nullopt};
}

}  // namespace zv::cli
