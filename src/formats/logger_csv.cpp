#include "formats/logger_csv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "formats/csv_lines.h"
#include "formats/file_bytes.h"
#include "formats/number_text.h"

namespace zv {
namespace {

// Lines looked at for the separator and the header; rows of units and sources after it.
constexpr std::size_t kHeadLines = 100;
constexpr int kMaxUnitRows = 3;
// Longer lines are skipped; the widest exports write a few thousand characters a row.
constexpr std::size_t kMaxLineBytes = 256 * 1024;
constexpr std::size_t kPiece = 65536;
// Values beyond these are not engine or road speeds of a motorcycle.
constexpr double kMaxRpm = 50000.0;
constexpr double kMaxSpeedKmh = 1000.0;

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

// A number in a field: the decimal point, and with separators other than "," the decimal
// comma as well.
std::optional<double> FieldNumber(std::string_view raw, char sep, std::string& scratch) {
  const std::string_view text = CsvFieldView(raw, scratch);
  if (text.empty()) return std::nullopt;
  if (auto v = ParseDecimal(text, '.')) return v;
  if (sep != ',') return ParseDecimal(text, ',');
  return std::nullopt;
}

// The separator that cuts the most lines into the same number of fields (two or more).
char DetectSeparator(const std::vector<std::string>& lines) {
  char best = ',';
  std::size_t bestScore = 0;
  std::vector<std::string_view> fields;
  for (const char sep : {';', '\t', ','}) {
    std::vector<std::size_t> counts;
    for (const auto& line : lines) {
      if (IsBlankLine(line)) continue;
      SplitCsvFields(line, sep, fields);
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

std::string NameText(std::string_view raw, LegacyEncoding legacy) {
  const std::string text = CsvFieldText(raw);
  return IsValidUtf8(text) ? text : DecodeToUtf8(text, legacy);
}

class LogCsvReader {
public:
  explicit LogCsvReader(const LogReadOptions& options)
      : options_(options),
        splitter_(kMaxLineBytes, [this](std::string_view line, long number, bool tooLong) {
          TakeLine(line, number, tooLong);
        }) {}

  // Returns false once nothing more needs to be read.
  bool Add(std::string_view piece) {
    if (!log_.ok()) return false;
    splitter_.Add(piece);
    return log_.ok();
  }

  LoggerLog Finish() {
    if (log_.ok()) splitter_.Finish();
    if (log_.ok() && !settled_) Settle();
    if (log_.ok() && !unitsFixed_) FixUnits();
    if (log_.ok() && log_.rowsRead == 0) RefuseEmpty();
    if (!log_.ok()) log_.samples.clear();
    return std::move(log_);
  }

  void Refuse(LogFault fault, std::string message, long line = 0) {
    if (!log_.ok()) return;
    log_.fault = fault;
    log_.message = std::move(message);
    log_.faultLine = line;
  }

private:
  struct HeadLine {
    std::string text;
    long number;
    bool tooLong;
  };

  void TakeLine(std::string_view line, long number, bool tooLong) {
    if (!log_.ok()) return;
    if (settled_) {
      TakeRow(line, number, tooLong);
      return;
    }
    head_.push_back({std::string(line), number, tooLong});
    if (head_.size() >= kHeadLines) Settle();
  }

  // Decides the separator and the header from the first lines, then reads the rows among
  // them that follow the header.
  void Settle() {
    settled_ = true;
    if (head_.empty()) {
      Refuse(LogFault::NoRows, "the file is empty");
      return;
    }
    const std::string_view first = head_.front().text;
    if (first.rfind("\xFF\xFE", 0) == 0 || first.rfind("\xFE\xFF", 0) == 0) {
      Refuse(LogFault::NotText,
             "the file is written in UTF-16; export it as UTF-8 or ANSI text instead");
      return;
    }
    for (const auto& line : head_) {
      if (line.text.find('\0') != std::string::npos) {
        Refuse(LogFault::NotText, "this is not a text file (it holds NUL bytes)", line.number);
        return;
      }
    }
    std::vector<std::string> texts;
    for (const auto& line : head_) texts.push_back(line.text);
    log_.separator = DetectSeparator(texts);

    std::size_t headerAt = head_.size();
    for (std::size_t i = 0; i < head_.size() && headerAt == head_.size(); ++i) {
      if (TryHeader(head_[i])) headerAt = i;
    }
    if (headerAt == head_.size()) {
      RefuseUnknownHeader();
      return;
    }
    for (std::size_t i = headerAt + 1; i < head_.size() && log_.ok(); ++i) {
      TakeRow(head_[i].text, head_[i].number, head_[i].tooLong);
    }
    head_.clear();
    head_.shrink_to_fit();
  }

  std::vector<LogColumn> ColumnsOf(std::string_view line) const {
    std::vector<std::string_view> raw;
    SplitCsvFields(line, log_.separator, raw);
    std::vector<LogColumn> columns;
    for (const auto field : raw) {
      const std::string name = NameText(field, options_.legacy);
      columns.push_back({name, SplitChannelName(name).unit});
    }
    return columns;
  }

  // The column a caller named: the same text ignoring case, else the same name without its
  // unit; -1 when there is none.
  static int FindNamed(const std::vector<LogColumn>& columns, const LogColumnRef& ref) {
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

  static int FindChannel(const std::vector<LogColumn>& columns, LogChannel channel) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (ChannelOfName(SplitChannelName(columns[i].name)) == channel) return static_cast<int>(i);
    }
    return -1;
  }

  int FindColumn(const std::vector<LogColumn>& columns, const std::optional<LogColumnRef>& ref,
                 LogChannel channel) const {
    return ref ? FindNamed(columns, *ref) : FindChannel(columns, channel);
  }

  // Whether the line names the engine-speed and road-speed columns; if so it is the header.
  bool TryHeader(const HeadLine& line) {
    if (line.tooLong || IsBlankLine(line.text)) return false;
    auto columns = ColumnsOf(line.text);
    if (columns.size() < 2) return false;
    const int rpm = FindColumn(columns, options_.rpmColumn, LogChannel::EngineSpeed);
    const int speed = FindColumn(columns, options_.speedColumn, LogChannel::RoadSpeed);
    if (rpm < 0 || speed < 0 || rpm == speed) return false;
    log_.rpmColumn = rpm;
    log_.speedColumn = speed;
    log_.gearColumn = FindChannel(columns, LogChannel::Gear);
    log_.timeColumn = FindChannel(columns, LogChannel::Time);
    log_.columns = std::move(columns);
    log_.headerKey = LogHeaderKey(log_.columns);
    log_.headerLine = line.number;
    lastColumn_ = static_cast<std::size_t>(
        std::max({log_.rpmColumn, log_.speedColumn, log_.gearColumn, log_.timeColumn}));
    return true;
  }

  // Whether most of a line's fields are numbers (at least two of them).
  bool IsNumberRow(std::string_view line) {
    SplitCsvFields(line, log_.separator, fields_);
    int numbers = 0;
    int filled = 0;
    for (const auto field : fields_) {
      if (CsvFieldView(field, scratch_).empty()) continue;
      ++filled;
      if (FieldNumber(field, log_.separator, scratch_)) ++numbers;
    }
    return numbers >= 2 && numbers * 2 >= filled;
  }

  // Whether any field of a line is a number: rows of units and sources hold none.
  bool HasNumber(std::string_view line) {
    SplitCsvFields(line, log_.separator, fields_);
    for (const auto field : fields_) {
      if (FieldNumber(field, log_.separator, scratch_)) return true;
    }
    return false;
  }

  // The header the columns were not recognised in: the row of names above the first row of
  // numbers (above its units and sources, which are as wide), so that it can be offered for a
  // choice of columns.
  void RefuseUnknownHeader() {
    std::size_t data = 0;
    while (data < head_.size() && (head_[data].tooLong || !IsNumberRow(head_[data].text))) ++data;
    std::size_t header = data;
    if (data < head_.size()) {
      std::size_t above = data;
      while (above > 0 && IsBlankLine(head_[above - 1].text)) --above;
      SplitCsvFields(head_[data].text, log_.separator, fields_);
      const std::size_t width = fields_.size();
      int taken = 0;
      while (above > 0 && taken < 1 + kMaxUnitRows && !IsBlankLine(head_[above - 1].text)) {
        SplitCsvFields(head_[above - 1].text, log_.separator, fields_);
        if (taken > 0 && fields_.size() != width) break;
        --above;
        ++taken;
        header = above;
      }
    }
    if (header == data) {
      Refuse(LogFault::NoHeader,
             "the file holds no table of logged channels (no row of channel names followed by "
             "rows of numbers)");
      return;
    }
    log_.columns = ColumnsOf(head_[header].text);
    log_.headerKey = LogHeaderKey(log_.columns);
    log_.headerLine = head_[header].number;
    const int rpm = FindColumn(log_.columns, options_.rpmColumn, LogChannel::EngineSpeed);
    const int speed = FindColumn(log_.columns, options_.speedColumn, LogChannel::RoadSpeed);
    for (const auto& [ref, found] :
         {std::pair{options_.rpmColumn, rpm}, std::pair{options_.speedColumn, speed}}) {
      if (!ref || found >= 0) continue;
      Refuse(LogFault::ColumnMissing,
             ref->occurrence > 1 ? "the log has fewer than " + std::to_string(ref->occurrence) +
                                       " columns named \"" + ref->name + "\""
                                 : "the log has no column named \"" + ref->name + "\"",
             log_.headerLine);
      return;
    }
    if (rpm >= 0 && rpm == speed) {
      Refuse(LogFault::ColumnMissing,
             "engine speed and road speed cannot be read from the same column \"" +
                 log_.columns[static_cast<std::size_t>(rpm)].name + "\"",
             log_.headerLine);
      return;
    }
    const std::string which = rpm < 0 && speed < 0
                                  ? "neither an engine-speed nor a road-speed column"
                              : rpm < 0 ? "no engine-speed column"
                                        : "no road-speed column";
    Refuse(LogFault::ColumnsUnknown,
           "among the " + std::to_string(log_.columns.size()) + " columns of the log, " + which +
               " was recognised; choose the columns of engine speed and road speed by name",
           log_.headerLine);
  }

  // The units: those written in the names, else the units row among the rows between the
  // header and the first sample.
  void FixUnits() {
    unitsFixed_ = true;
    const std::vector<std::string_view>* unitsRow = nullptr;
    std::vector<std::vector<std::string_view>> rows(unitRows_.size());
    for (std::size_t r = 0; r < unitRows_.size() && unitsRow == nullptr; ++r) {
      SplitCsvFields(unitRows_[r], log_.separator, rows[r]);
      const auto fieldAt = [&](int column) {
        return static_cast<std::size_t>(column) < rows[r].size()
                   ? CsvFieldText(rows[r][static_cast<std::size_t>(column)])
                   : std::string();
      };
      if (SpeedUnitFromText(fieldAt(log_.speedColumn)) ||
          IsEngineSpeedUnit(fieldAt(log_.rpmColumn))) {
        unitsRow = &rows[r];
      }
    }
    if (unitsRow != nullptr) {
      for (std::size_t c = 0; c < log_.columns.size() && c < unitsRow->size(); ++c) {
        if (log_.columns[c].unit.empty()) {
          log_.columns[c].unit = NameText((*unitsRow)[c], options_.legacy);
        }
      }
    }
    const LogColumn& speed = log_.columns[static_cast<std::size_t>(log_.speedColumn)];
    if (const auto named = UnitOfSpeedName(SplitChannelName(speed.name))) {
      log_.speedUnit = *named;
      log_.speedUnitStated = true;
    } else if (const auto unit = SpeedUnitFromText(speed.unit)) {
      log_.speedUnit = *unit;
      log_.speedUnitStated = true;
    } else if (!speed.unit.empty()) {
      Refuse(LogFault::UnknownUnit,
             "the road speed column \"" + speed.name + "\" is in " + speed.unit +
                 ", which the program does not read (km/h, mph, m/s or knots)",
             log_.headerLine);
    }
    unitRows_.clear();
  }

  void SkipRow(long number) {
    if (log_.rowsSkipped++ == 0) log_.firstSkippedLine = number;
  }

  // A row after the header: a sample, a row of units or sources before the first sample, a
  // blank line, or a row that is skipped.
  void TakeRow(std::string_view line, long number, bool tooLong) {
    if (IsBlankLine(line) && !tooLong) return;
    const std::optional<LogSample> sample = tooLong ? std::nullopt : ReadSample(line);
    if (!sample) {
      if (!unitsFixed_ && static_cast<int>(unitRows_.size()) < kMaxUnitRows && !tooLong &&
          !HasNumber(line)) {
        unitRows_.emplace_back(line);
      } else {
        SkipRow(number);
      }
      return;
    }
    if (!unitsFixed_) {
      FixUnits();
      if (!log_.ok()) return;
    }
    LogSample s = *sample;
    s.speed = SpeedToKmh(s.speed, log_.speedUnit);
    if (!(s.speed <= static_cast<float>(kMaxSpeedKmh))) {
      SkipRow(number);
      return;
    }
    if (log_.rowsRead >= options_.maxRows) {
      Refuse(LogFault::TooManyRows,
             "the log has more than " + std::to_string(options_.maxRows) +
                 " rows; export fewer laps or a lower sample rate",
             number);
      return;
    }
    ++log_.rowsRead;
    log_.samples.push_back(s);
  }

  // The sample a row holds, its speed still in the column's unit; nothing when its engine
  // speed or road speed does not read.
  std::optional<LogSample> ReadSample(std::string_view line) {
    SplitCsvFields(line, log_.separator, fields_, lastColumn_ + 1);
    const auto number = [&](int column) -> std::optional<double> {
      if (column < 0 || static_cast<std::size_t>(column) >= fields_.size()) return std::nullopt;
      return FieldNumber(fields_[static_cast<std::size_t>(column)], log_.separator, scratch_);
    };
    const auto rpm = number(log_.rpmColumn);
    const auto speed = number(log_.speedColumn);
    if (!rpm || !speed || *rpm < 0.0 || *rpm > kMaxRpm || *speed < 0.0) return std::nullopt;
    LogSample s;
    s.rpm = static_cast<float>(*rpm);
    s.speed = static_cast<float>(*speed);
    if (const auto gear = number(log_.gearColumn);
        gear && *gear >= 1.0 && *gear <= 99.0 && *gear == std::floor(*gear)) {
      s.gear = static_cast<std::int16_t>(*gear);
    }
    if (const auto time = number(log_.timeColumn)) s.time = *time;
    return s;
  }

  void RefuseEmpty() {
    const LogColumn& rpm = log_.columns[static_cast<std::size_t>(log_.rpmColumn)];
    const LogColumn& speed = log_.columns[static_cast<std::size_t>(log_.speedColumn)];
    std::string message =
        "no row of the log holds a number for both \"" + rpm.name + "\" and \"" + speed.name + "\"";
    if (log_.rowsSkipped > 0) {
      message += " (" + std::to_string(log_.rowsSkipped) + " rows skipped, the first at line " +
                 std::to_string(log_.firstSkippedLine) + ")";
      Refuse(LogFault::NoRows, message, log_.firstSkippedLine);
    } else {
      Refuse(LogFault::NoRows, message + " (the file ends after its header)", log_.headerLine);
    }
  }

  const LogReadOptions& options_;
  LoggerLog log_;
  CsvLineSplitter splitter_;
  std::vector<HeadLine> head_;
  bool settled_ = false;
  bool unitsFixed_ = false;
  std::vector<std::string> unitRows_;
  std::size_t lastColumn_ = 0;
  std::vector<std::string_view> fields_;
  std::string scratch_;
};

// Progress and cancellation after a piece; false when the reading is to stop.
bool AfterPiece(const LogReadOptions& options, LogCsvReader& reader, double fraction) {
  if (options.progress) options.progress(std::min(1.0, fraction));
  if (options.cancelled && options.cancelled()) {
    reader.Refuse(LogFault::Cancelled, "reading the log was cancelled");
    return false;
  }
  return true;
}

}  // namespace

std::string LogHeaderKey(const std::vector<LogColumn>& columns) {
  // FNV-1a, 64 bits, over the names separated by a byte no name holds.
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (const auto& column : columns) {
    for (const char c : column.name) mix(static_cast<unsigned char>(c));
    mix(0x1F);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

LoggerLog ParseLoggerCsv(std::string_view bytes, const LogReadOptions& options) {
  LogCsvReader reader(options);
  if (bytes.size() > kMaxLogBytes) {
    reader.Refuse(LogFault::Unreadable, "the file is too large (more than " +
                                            std::to_string(kMaxLogBytes / 1024) + " KiB)");
    return reader.Finish();
  }
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    if (!reader.Add(bytes.substr(at, kPiece))) break;
    const double fraction = static_cast<double>(std::min(at + kPiece, bytes.size())) /
                            static_cast<double>(bytes.size());
    if (!AfterPiece(options, reader, fraction)) break;
  }
  return reader.Finish();
}

LoggerLog ReadLoggerCsv(const std::filesystem::path& path, const LogReadOptions& options) {
  LogCsvReader reader(options);
  std::uintmax_t read = 0;
  const FilePieces file =
      ReadFilePieces(path, kMaxLogBytes, [&](std::string_view piece, std::uintmax_t fileSize) {
        read += piece.size();
        if (!reader.Add(piece)) return false;
        const double fraction =
            fileSize == 0 ? 1.0 : static_cast<double>(read) / static_cast<double>(fileSize);
        return AfterPiece(options, reader, fraction);
      });
  if (!file.ok()) reader.Refuse(LogFault::Unreadable, file.error);
  return reader.Finish();
}

}  // namespace zv
