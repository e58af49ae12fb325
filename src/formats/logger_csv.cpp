/*
 * Reads a logger export, piece by piece, into samples. Pieces pass through CsvLineSplitter to
 * TakeLine, which buffers the first kHeadLines lines until Settle finds the header and replays the
 * rows after it; later lines go straight to TakeRow. Number-free rows before the first sample are
 * kept as possible unit rows until FixUnits decides the speed unit. Each sample is then converted
 * to km/h, range-checked and appended. The first refusal stops everything: Add returns false,
 * later steps do nothing, and Finish drops the samples.
 */
#include "formats/logger_csv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "formats/csv_lines.h"
#include "formats/file_bytes.h"
#include "formats/log_header.h"
#include "model/value_ranges.h"

namespace zv {
namespace {

// Lines looked at for the separator and the header.
constexpr std::size_t kHeadLines = 100;
// Longer lines are skipped; the widest exports write a few thousand characters a row.
constexpr std::size_t kMaxLineBytes = 256 * 1024;
constexpr std::size_t kPiece = 65536;
// Engine speeds beyond this are not a motorcycle's; road speeds are those a plan may hold.
constexpr double kMaxRpm = 50000.0;

bool IsBlankLine(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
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
    // A log of fewer than kHeadLines lines is settled only here. FixUnits runs here when no sample
    // arrived to trigger it, and a header followed by no samples leads to RefuseEmpty.
    if (log_.ok() && !settled_) Settle();
    if (log_.ok() && !unitsFixed_) FixUnits();
    if (log_.ok() && log_.rowsRead == 0) RefuseEmpty();
    // A refused log keeps its columns and header line for the caller, but no partial samples.
    if (!log_.ok()) log_.samples.clear();
    return std::move(log_);
  }

  void Refuse(Outcome outcome) {
    if (!log_.ok()) return;
    log_.outcome = std::move(outcome);
  }

private:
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
    LogHeader header = FindLogHeader(head_, options_);
    log_.separator = header.separator;
    log_.columns = std::move(header.columns);
    // The key is computed even when the header is refused; it is empty only when no row of names
    // was found.
    log_.headerKey = log_.columns.empty() ? std::string() : LogHeaderKey(log_.columns);
    log_.headerLine = header.line;
    if (!header.ok()) {
      Refuse(std::move(header.outcome));
      return;
    }
    log_.rpmColumn = header.rpmColumn;
    log_.speedColumn = header.speedColumn;
    log_.gearColumn = header.gearColumn;
    log_.timeColumn = header.timeColumn;
    // The rpm and speed indexes are non-negative here, so the maximum is a valid index even when
    // gear or time is -1.
    lastColumn_ = static_cast<std::size_t>(
        std::max({log_.rpmColumn, log_.speedColumn, log_.gearColumn, log_.timeColumn}));
    // Lines above the header, and the header itself, are not rows. The buffered lines after it are
    // read as rows until the first refusal.
    for (std::size_t i = header.row + 1; i < head_.size() && log_.ok(); ++i) {
      TakeRow(head_[i].text, head_[i].number, head_[i].tooLong);
    }
    head_.clear();
    head_.shrink_to_fit();
  }

  // Whether any field of a line is a number: rows of units and sources hold none.
  bool HasNumber(std::string_view line) {
    SplitCsvFields(line, log_.separator, fields_);
    for (const auto field : fields_) {
      if (CsvFieldNumber(field, log_.separator, scratch_)) return true;
    }
    return false;
  }

  // The units: those written in the names, else the units row among the rows between the
  // header and the first sample.
  void FixUnits() {
    unitsFixed_ = true;
    const std::vector<std::string_view>* unitsRow = nullptr;
    std::vector<std::vector<std::string_view>> rows(unitRows_.size());
    // Takes the first unit row whose field under the speed column is a speed unit, or whose field
    // under the rpm column is an engine-speed unit. rows stays alive so that unitsRow can point
    // into it.
    for (std::size_t r = 0; r < unitRows_.size() && unitsRow == nullptr; ++r) {
      SplitCsvFields(unitRows_[r], log_.separator, rows[r]);
      const auto fieldAt = [&](int column) {
        return static_cast<std::size_t>(column) < rows[r].size()
                   ? CsvFieldText(rows[r][static_cast<std::size_t>(column)])
                   : std::string();
      };
      if (LogSpeedUnitOfText(fieldAt(log_.speedColumn)) ||
          IsEngineSpeedUnit(fieldAt(log_.rpmColumn))) {
        unitsRow = &rows[r];
      }
    }
    if (unitsRow != nullptr) {
      for (std::size_t c = 0; c < log_.columns.size() && c < unitsRow->size(); ++c) {
        // A unit written in the column's name wins over the units row.
        if (log_.columns[c].unit.empty()) {
          log_.columns[c].unit = CsvFieldText((*unitsRow)[c], options_.legacy);
        }
      }
    }
    const LogColumn& speed = log_.columns[static_cast<std::size_t>(log_.speedColumn)];
    // A name that is itself a unit (MPH, KPH) decides first, then the column's unit text. A unit
    // text that names no speed unit refuses the log, and no unit at all keeps LoggerLog's default
    // speed unit with speedUnitStated unchanged.
    if (const auto named = UnitOfSpeedName(SplitChannelName(speed.name))) {
      log_.speedUnit = *named;
      log_.speedUnitStated = true;
    } else if (const auto unit = LogSpeedUnitOfText(speed.unit)) {
      log_.speedUnit = *unit;
      log_.speedUnitStated = true;
    } else if (!speed.unit.empty()) {
      Outcome o = FaultAt(Fault::UnknownSpeedUnit, log_.headerLine, speed.name);
      o.detail2 = speed.unit;
      Refuse(std::move(o));
    }
    unitRows_.clear();
  }

  void SkipRow(long number) {
    if (log_.rowsSkipped++ == 0) log_.firstSkippedLine = number;
  }

  // A row after the header: a sample, a row of units or sources before the first sample, a
  // blank line, or a row that is skipped.
  void TakeRow(std::string_view line, long number, bool tooLong) {
    // A too-long line was cut by the splitter, so it is skipped even when what remains of it is
    // blank.
    if (IsBlankLine(line) && !tooLong) return;
    const std::optional<LogSample> sample = tooLong ? std::nullopt : ReadSample(line);
    if (!sample) {
      // Before the first sample, up to kMaxLogUnitRows rows without any number are kept as units
      // or sources. Any further non-sample row, or one holding a number, counts as skipped.
      if (!unitsFixed_ && static_cast<int>(unitRows_.size()) < kMaxLogUnitRows && !tooLong &&
          !HasNumber(line)) {
        unitRows_.emplace_back(line);
      } else {
        SkipRow(number);
      }
      return;
    }
    // The first sample fixes the units, so every converted speed uses the same unit; an unknown
    // unit refuses the log at this point.
    if (!unitsFixed_) {
      FixUnits();
      if (!log_.ok()) return;
    }
    LogSample s = *sample;
    s.speed = LogSpeedToKmh(s.speed, log_.speedUnit);
    // The range holds km/h, so the check follows the conversion.
    if (!kRoadSpeedRange.Holds(static_cast<double>(s.speed))) {
      SkipRow(number);
      return;
    }
    // Once maxRows samples are held, the next sample refuses the log with its line number instead
    // of being appended.
    if (log_.rowsRead >= options_.maxRows) {
      Outcome o = FaultAt(Fault::TooManyRows, number);
      o.count = options_.maxRows;
      Refuse(std::move(o));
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
      return CsvFieldNumber(fields_[static_cast<std::size_t>(column)], log_.separator, scratch_);
    };
    const auto rpm = number(log_.rpmColumn);
    const auto speed = number(log_.speedColumn);
    // Engine speed must lie within 0..kMaxRpm. Road speed only needs to be non-negative here; its
    // upper bound is checked in km/h by TakeRow.
    if (!rpm || !speed || *rpm < 0.0 || *rpm > kMaxRpm || *speed < 0.0) return std::nullopt;
    LogSample s;
    s.rpm = static_cast<float>(*rpm);
    s.speed = static_cast<float>(*speed);
    // Gear is kept only as a whole number from 1 to 99: "3.0" gives 3, while "0" or "2.5" leave
    // the gear as LogSample sets it.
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
    const bool skipped = log_.rowsSkipped > 0;
    // When rows were skipped, the message points at the first of them; otherwise it points at the
    // header line, since there were no rows at all.
    Outcome o = FaultAt(skipped ? Fault::LogRowsUnreadable : Fault::LogNoRows,
                        skipped ? log_.firstSkippedLine : log_.headerLine, rpm.name);
    o.detail2 = speed.name;
    o.count = log_.rowsSkipped;
    Refuse(std::move(o));
  }

  const LogReadOptions& options_;
  LoggerLog log_;
  CsvLineSplitter splitter_;
  std::vector<LogHeadLine> head_;
  bool settled_ = false;
  bool unitsFixed_ = false;
  // Number-free rows between the header and the first sample, at most kMaxLogUnitRows of them.
  std::vector<std::string> unitRows_;
  std::size_t lastColumn_ = 0;
  std::vector<std::string_view> fields_;
  std::string scratch_;
};

// Progress and cancellation after a piece; false when the reading is to stop.
bool AfterPiece(const LogReadOptions& options, LogCsvReader& reader, double fraction) {
  if (options.progress) options.progress(std::min(1.0, fraction));
  if (options.cancelled && options.cancelled()) {
    reader.Refuse(FaultAt(Fault::Cancelled));
    return false;
  }
  return true;
}

}  // namespace

// The outcomes in which a row of names was found but its columns were not recognised by their
// names.
bool LogColumnsUnrecognised(const Outcome& o) {
  return o.kind == Fault::LogColumnsUnknown || o.kind == Fault::LogRpmColumnUnknown ||
         o.kind == Fault::LogSpeedColumnUnknown;
}

bool LogColumnNotFound(const Outcome& o) {
  return o.kind == Fault::LogColumnMissing || o.kind == Fault::LogColumnTooFew ||
         o.kind == Fault::LogSameColumn;
}

std::optional<LogColumnRef> ParseLogColumnRef(const std::string& text) {
  LogColumnRef ref{text, 1};
  const auto hash = text.rfind('#');
  if (hash != std::string::npos && hash > 0) {
    const std::string digits = text.substr(hash + 1);
    // One to three digits without a leading zero give an occurrence of 1..999, so "RPM#2" gives
    // {"RPM", 2}. "RPM#02" and "#2" stay whole names with occurrence 1.
    const bool whole = !digits.empty() && digits.size() <= 3 && digits.front() != '0' &&
                       digits.find_first_not_of("0123456789") == std::string::npos;
    if (whole) ref = {text.substr(0, hash), std::stoi(digits)};
  }
  // A name of only blanks, such as the one left from " #3", is no reference.
  if (ref.name.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  return ref;
}

std::string LogColumnRefText(const LogColumnRef& ref) {
  return ref.occurrence > 1 ? ref.name + "#" + std::to_string(ref.occurrence) : ref.name;
}

std::string LogHeaderKey(const std::vector<LogColumn>& columns) {
  // FNV-1a, 64 bits, over the names separated by a byte no name holds.
  std::uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ull;
  };
  for (const auto& column : columns) {
    for (const char c : column.name) mix(static_cast<unsigned char>(c));
    // The 0x1F byte after each name keeps ["ab","c"] and ["a","bc"] apart. Names are hashed
    // exactly as written, with case and order included.
    mix(0x1F);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

LoggerLog ParseLoggerCsv(std::string_view bytes, const LogReadOptions& options) {
  LogCsvReader reader(options);
  if (bytes.size() > kMaxLogBytes) {
    Outcome o = FaultAt(Fault::TooLarge);
    o.count = static_cast<long>(kMaxLogBytes / 1024);
    reader.Refuse(std::move(o));
    return reader.Finish();
  }
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    if (!reader.Add(bytes.substr(at, kPiece))) break;
    // Example: 150000 bytes are read in three pieces, with progress 0.44, 0.87 and 1.0. Empty
    // bytes add nothing, and Finish then refuses the log as an empty file.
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
        // The callback returns false once the reader refuses or the reading is cancelled. A file
        // of size 0 reports progress 1.
        if (!reader.Add(piece)) return false;
        const double fraction =
            fileSize == 0 ? 1.0 : static_cast<double>(read) / static_cast<double>(fileSize);
        return AfterPiece(options, reader, fraction);
      });
  // Refuse keeps the first reason, so a cancellation or a refused log is not replaced by the
  // file's outcome.
  if (!file.ok()) reader.Refuse(file.outcome);
  return reader.Finish();
}

}  // namespace zv
