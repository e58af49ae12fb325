// Feeds arbitrary argument lists to the option parser of zorvanta-cli, against the real table
// of each command. The first byte chooses the command and the regional decimal separator; the
// rest are the arguments, separated by NUL bytes as the system hands them over. Nothing may
// crash, hang or trip a sanitizer; whatever is taken is in its range and keeps the command's
// rules; whatever is refused says why with every placeholder of its text filled.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_options.h"
#include "fuzz_support.h"
#include "model/indexed_array.h"

namespace {

using zv::fuzz::Check;
using namespace zv::cli;

// Pairs a command's option table with the name CheckTaken compares against, so the per-command
// rules follow the table the parser was actually given.
struct Command {
  const CommandSpec& spec;
  const char* name;
};

// Exactly five entries, so the first input byte picks one by remainder and its quotient's parity
// picks the separator. For example, byte 7 gives 7 % 5 = 2 (log-summary), and 7 / 5 = 1 is odd, so
// ','.
const Command kCommands[] = {{kTableCommand, "table"},
                             {kSearchCommand, "search"},
                             {kLogSummaryCommand, "log-summary"},
                             {kRenderCommand, "render"},
                             {kCheckCommand, "check"}};

// Each NUL ends one argument, so empty text gives no arguments, "a\0" gives "a" and an empty
// argument, and "\0" gives two empty arguments. substr clamps the npos length of the last piece to
// the text's end.
std::vector<std::string> Arguments(std::string_view text) {
  std::vector<std::string> args;
  if (text.empty()) return args;
  std::size_t start = 0;
  while (true) {
    const auto at = text.find('\0', start);
    args.emplace_back(text.substr(start, at - start));
    if (at == std::string_view::npos) return args;
    start = at + 1;
  }
}

// The highest %N in a text.
std::size_t Placeholders(std::string_view text) {
  // Only one digit after '%' is read, so "%12" counts as 1 and "%0" not at all. A text without
  // placeholders gives 0.
  std::size_t highest = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
      highest = std::max<std::size_t>(highest, static_cast<std::size_t>(text[i + 1] - '0'));
    }
  }
  return highest;
}

// A log path counts only when it is present and not empty.
bool Named(const std::optional<std::string>& path) { return path && !path->empty(); }

// The range checks first hold for every command; the rules after the name comparison depend on
// which command parsed the arguments.
void CheckTaken(const Command& command, const CliOptions& o) {
  if (o.tyre) Check(*o.tyre >= 1.0f && *o.tyre <= 3.0f, "--tyre is 1.0..3.0 m");
  for (const auto& ne : {o.shiftNe, o.checkNe}) {
    if (ne) Check(*ne >= 5000 && *ne <= 24000, "--shift-ne and --check-ne are 5000..24000 rpm");
  }
  Check(o.unit == zv::SpeedUnit::Kmh || o.unit == zv::SpeedUnit::Mph, "--unit is km/h or mph");
  if (o.speeds) {
    for (const int v : *o.speeds) Check(v >= 0 && v <= 999, "--speeds are 0..999");
  }
  for (const ManualWindow& w : o.manual) {
    Check(w.gear >= 1 && w.gear <= zv::kGearCount, "--manual names a gear");
    Check(w.minus >= 1 && w.minus <= 21 && w.plus >= 1 && w.plus <= 21,
          "--manual tolerances are 1..21 km/h");
  }
  if (o.priority) Check(*o.priority >= 1 && *o.priority <= 6, "--priority is a gear");
  if (o.minPlan) Check(*o.minPlan >= 1 && *o.minPlan <= 9999, "--min-plan is 1..9999");
  // The index must map to a known picture size, and the parsed width and height must equal that
  // entry's, not just any pair in range.
  const auto size = zv::PictureSizeForIndex(o.size.index);
  Check(size && size->width == o.size.width && size->height == o.size.height,
        "--size is one of the sheet's picture sizes");
  for (const auto& column : {o.rpmColumn, o.speedColumn}) {
    if (column) {
      // A column name made only of spaces and tabs counts as unnamed; occurrences count from 1.
      Check(column->name.find_first_not_of(" \t") != std::string::npos && column->occurrence >= 1,
            "a log column has a name");
    }
  }
  if (o.writePath) Check(!o.writePath->empty(), "--write names a file");
  if (o.outPath) Check(!o.outPath->empty(), "-o names a file");

  const std::string_view name = command.name;
  if (name == "search") {
    // Comparing the two has_value results with != requires exactly one: speeds without a log, or a
    // log without speeds.
    Check(o.speeds.has_value() != o.logPath.has_value(), "search has speeds or a log, one");
    if (o.logPath) Check(Named(o.logPath), "--speeds-from-log names a file");
    if (!o.logPath) Check(!o.rpmColumn && !o.speedColumn, "log columns only with a log");
    Check(o.manual.empty() || !o.priority, "no --priority with --manual");
  } else {
    Check(!o.speeds && o.manual.empty() && !o.priority && !o.minPlan,
          "only search takes a request");
  }
  if (name == "log-summary") {
    Check(o.logPath.has_value(), "log-summary has its log");
  } else if (name != "search") {
    Check(!o.logPath && !o.rpmColumn && !o.speedColumn, "only the log commands take a log");
  }
  if (name == "render") {
    Check(o.outPath && SheetFileFor(*o.outPath).has_value(), "render writes a file it can");
  } else {
    Check(!o.outPath && !o.gearPairs, "only render takes -o and --gear-pairs");
  }
  if (name != "table") Check(!o.writePath, "only table writes a plan");
  if (name == "check") {
    Check(!o.planPath && !o.tyre && !o.shiftNe && !o.checkNe && !o.json &&
              o.unit == zv::SpeedUnit::Kmh,
          "check takes the machine file alone");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t count = sizeof kCommands / sizeof kCommands[0];
  const Command& command = kCommands[data[0] % count];
  const char decimalSep = (data[0] / count) % 2 == 0 ? '.' : ',';
  // The rest of the input, after the selector byte, becomes the argument list.
  const auto args = Arguments(zv::fuzz::Text(data + 1, size - 1));

  const ParsedOptions parsed = ParseOptions(command.spec, args, decimalSep);
  // A parse ends in one of three ways: options, a stated reason, or neither.
  if (parsed.options) {
    Check(!parsed.why.has_value(), "taken arguments have no refusal");
    CheckTaken(command, *parsed.options);
  } else if (parsed.why) {
    const zv::CatalogueEntry& text = zv::CatalogueOf(parsed.why->text);
    // A reason that carries a value fills exactly %1; one without a value fills nothing. So the
    // highest placeholder in each language's text must be 1 or 0 to match.
    const std::size_t filled = parsed.why->value ? 1 : 0;
    Check(Placeholders(text.english) == filled && Placeholders(text.japanese) == filled,
          "a refusal fills every placeholder of its text, in both languages");
    for (const zv::Lang lang : {zv::Lang::English, zv::Lang::Japanese}) {
      const std::string why = parsed.why->Text(zv::Texts(lang));
      Check(!why.empty(), "a refusal says why");
      // Bytes below 0x20 include the NUL separators, tabs and line breaks of the typed arguments;
      // none may reach the shown text.
      Check(std::none_of(why.begin(), why.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
            "a refusal shows no control characters of what was typed");
    }
  } else {
    // A parse that gives neither options nor a reason passes only for a command whose spec lacks
    // an unknownOption text or a fileCount.
    Check(!command.spec.unknownOption || !command.spec.fileCount,
          "only a command without texts refuses with the usage alone");
  }
  return 0;
}
