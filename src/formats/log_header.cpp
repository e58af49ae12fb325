/*
 * Picks the separator and the row of column names from the first lines of a logger export.
 * FindLogHeader runs one HeaderSearch, which checks that the lines are text, fixes the separator
 * with DetectLogSeparator, and tries each line in turn as the header. The first line that names
 * distinct engine-speed and road-speed columns wins. When none does, the row above the first row
 * of numbers is reported with its columns and a reason. fields_ and scratch_ are buffers reused by
 * every split.
 */
#include "formats/log_header.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "formats/csv_lines.h"

namespace zv {
namespace {

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// The column a caller named: the same text ignoring case, else the same name without its
// unit; -1 when there is none.
int FindNamed(const std::vector<LogColumn>& columns, const LogColumnRef& ref) {
  // Searches in two passes: first by the whole text ignoring case, then by the plain name, so
  // "speed" also finds "SPEED[km/h]". The occurrence counter restarts in each pass, so for RPM#2
  // with only one exact "rpm" column, the second pass counts from zero again.
  const std::string wanted = CsvFieldText(ref.name);
  const std::string wantedPlain = SplitChannelName(wanted).plain;
  for (const bool plain : {false, true}) {
    int seen = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const bool same = plain ? SplitChannelName(columns[i].name).plain == wantedPlain
                              : SameIgnoringCase(columns[i].name, wanted);
      if (same && ++seen == ref.occurrence) return static_cast<int>(i);
    }
  }
  return -1;
}

// Returns the first column whose name stands for the channel; later columns of the same channel
// are ignored.
int FindChannel(const std::vector<LogColumn>& columns, LogChannel channel) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (ChannelOfName(SplitChannelName(columns[i].name)) == channel) return static_cast<int>(i);
  }
  return -1;
}

int FindColumn(const std::vector<LogColumn>& columns, const std::optional<LogColumnRef>& ref,
               LogChannel channel) {
  // A caller's reference is searched only by name; when it misses, the channel names are not
  // tried.
  return ref ? FindNamed(columns, *ref) : FindChannel(columns, channel);
}

class HeaderSearch {
public:
  HeaderSearch(const std::vector<LogHeadLine>& lines, const LogReadOptions& options)
      : lines_(lines), options_(options) {}

  LogHeader Find() {
    // header_ is moved out, so a HeaderSearch yields one result; FindLogHeader builds a new one
    // for each call.
    if (!IsText()) return std::move(header_);
    header_.separator = DetectLogSeparator(lines_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (TryHeader(i)) return std::move(header_);
    }
    RefuseUnknownHeader();
    return std::move(header_);
  }

private:
  void Refuse(Outcome outcome) { header_.outcome = std::move(outcome); }

  bool IsText() {
    if (lines_.empty()) {
      Refuse(FaultAt(Fault::EmptyFile));
      return false;
    }
    const std::string_view first = lines_.front().text;
    if (first.rfind("\xFF\xFE", 0) == 0 || first.rfind("\xFE\xFF", 0) == 0) {
      Refuse(FaultAt(Fault::Utf16Text));
      return false;
    }
    for (const auto& line : lines_) {
      // A NUL byte in any of the lines refuses the whole file and reports that line's number.
      if (line.text.find('\0') != std::string::npos) {
        Refuse(FaultAt(Fault::NotText, line.number));
        return false;
      }
    }
    return true;
  }

  std::vector<LogColumn> ColumnsOf(std::string_view line) {
    SplitCsvFields(line, header_.separator, fields_);
    std::vector<LogColumn> columns;
    for (const auto field : fields_) {
      std::string name = CsvFieldText(field, options_.legacy);
      // Takes the unit written in brackets in the name, or leaves it empty; a units row may fill
      // it later.
      std::string unit = SplitChannelName(name).unit;
      columns.push_back({std::move(name), std::move(unit)});
    }
    return columns;
  }

  // Whether line i names the engine-speed and road-speed columns; if so it is the header.
  bool TryHeader(std::size_t i) {
    const LogHeadLine& line = lines_[i];
    if (line.tooLong || IsBlankLine(line.text)) return false;
    auto columns = ColumnsOf(line.text);
    if (columns.size() < 2) return false;
    const int rpm = FindColumn(columns, options_.rpmColumn, LogChannel::EngineSpeed);
    const int speed = FindColumn(columns, options_.speedColumn, LogChannel::RoadSpeed);
    // The two searches can land on one column, for example when a caller's reference names the
    // column the channel search also finds; such a line is not taken as the header.
    if (rpm < 0 || speed < 0 || rpm == speed) return false;
    header_.rpmColumn = rpm;
    header_.speedColumn = speed;
    header_.gearColumn = FindChannel(columns, LogChannel::Gear);
    header_.timeColumn = FindChannel(columns, LogChannel::Time);
    header_.columns = std::move(columns);
    header_.row = i;
    header_.line = line.number;
    return true;
  }

  // Whether most of a line's fields are numbers (at least two of them).
  bool IsNumberRow(const LogHeadLine& line) {
    if (line.tooLong) return false;
    SplitCsvFields(line.text, header_.separator, fields_);
    int numbers = 0;
    int filled = 0;
    for (const auto field : fields_) {
      if (CsvFieldView(field, scratch_).empty()) continue;
      ++filled;
      if (CsvFieldNumber(field, header_.separator, scratch_)) ++numbers;
    }
    // Empty fields are not counted. With 5 filled fields, 3 numbers pass (6 >= 5) and 2 do not; a
    // row holding one number never passes.
    return numbers >= 2 && numbers * 2 >= filled;
  }

  std::size_t Width(const LogHeadLine& line) {
    SplitCsvFields(line.text, header_.separator, fields_);
    return fields_.size();
  }

  // The row of names above the first row of numbers: the top of the rows directly above it
  // (names, units, sources) that are as wide as it; lines_.size() when there is none.
  std::size_t GuessHeader() {
    std::size_t data = 0;
    while (data < lines_.size() && !IsNumberRow(lines_[data])) ++data;
    if (data == lines_.size()) return data;
    std::size_t above = data;
    while (above > 0 && IsBlankLine(lines_[above - 1].text)) --above;
    const std::size_t width = Width(lines_[data]);
    std::size_t header = lines_.size();
    for (int taken = 0; above > 0 && taken <= kMaxLogUnitRows; ++taken) {
      const LogHeadLine& line = lines_[above - 1];
      if (IsBlankLine(line.text) || (taken > 0 && Width(line) != width)) break;
      header = --above;
    }
    return header;
  }

  // The header the columns were not recognised in, so that they can be offered for a choice.
  void RefuseUnknownHeader() {
    const std::size_t row = GuessHeader();
    // There is no row of numbers, or only blank lines lie above the first one.
    if (row == lines_.size()) {
      Refuse(FaultAt(Fault::LogWithoutHeader));
      return;
    }
    header_.row = row;
    header_.line = lines_[row].number;
    header_.columns = ColumnsOf(lines_[row].text);
    const auto& columns = header_.columns;
    const int rpm = FindColumn(columns, options_.rpmColumn, LogChannel::EngineSpeed);
    const int speed = FindColumn(columns, options_.speedColumn, LogChannel::RoadSpeed);
    // A column the caller named that was not found is reported first, the engine-speed one before
    // the road-speed one. The kind separates a wanted later occurrence from a missing name, and
    // count carries the occurrence asked for.
    for (const auto& [ref, found] :
         {std::pair{options_.rpmColumn, rpm}, std::pair{options_.speedColumn, speed}}) {
      if (!ref || found >= 0) continue;
      Outcome o = FaultAt(ref->occurrence > 1 ? Fault::LogColumnTooFew : Fault::LogColumnMissing,
                          header_.line, ref->name);
      o.count = ref->occurrence;
      Refuse(std::move(o));
      return;
    }
    if (rpm >= 0 && rpm == speed) {
      Refuse(
          FaultAt(Fault::LogSameColumn, header_.line, columns[static_cast<std::size_t>(rpm)].name));
      return;
    }
    // Otherwise the kind tells which of the two columns was not recognised, and count gives the
    // number of columns in the row.
    Outcome o = FaultAt(rpm < 0 && speed < 0 ? Fault::LogColumnsUnknown
                        : rpm < 0            ? Fault::LogRpmColumnUnknown
                                             : Fault::LogSpeedColumnUnknown,
                        header_.line);
    o.count = static_cast<long>(columns.size());
    Refuse(std::move(o));
  }

  const std::vector<LogHeadLine>& lines_;
  const LogReadOptions& options_;
  LogHeader header_;
  std::vector<std::string_view> fields_;
  std::string scratch_;
};

}  // namespace

char DetectLogSeparator(const std::vector<LogHeadLine>& lines) {
  char best = ',';
  std::size_t bestScore = 0;
  std::vector<std::string_view> fields;
  // Each candidate scores the size of the largest group of lines sharing one field count of two or
  // more. Only a higher score replaces the best, so ";" wins a tie over tab and ",", and "," stays
  // when no line splits. Example: "0,5;3000;12,5" has three fields under both ";" and ",", so ";"
  // is chosen.
  for (const char sep : {';', '\t', ','}) {
    std::vector<std::size_t> counts;
    for (const auto& line : lines) {
      if (IsBlankLine(line.text)) continue;
      SplitCsvFields(line.text, sep, fields);
      if (fields.size() >= 2) counts.push_back(fields.size());
    }
    std::sort(counts.begin(), counts.end());
    std::size_t score = 0;
    for (std::size_t i = 0; i < counts.size();) {
      std::size_t j = i;
      while (j < counts.size() && counts[j] == counts[i]) ++j;
      score = std::max(score, j - i);
      i = j;
    }
    if (score > bestScore) {
      best = sep;
      bestScore = score;
    }
  }
  return best;
}

LogHeader FindLogHeader(const std::vector<LogHeadLine>& lines, const LogReadOptions& options) {
  return HeaderSearch(lines, options).Find();
}

}  // namespace zv
