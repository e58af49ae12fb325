#pragma once
// Reading the CSV files that data loggers and lap timers export, for File > Read Logger Data
// and `zorvanta-cli log-summary`.
//
// Flow: the file is read in pieces (formats/file_bytes) and cut into lines
// (formats/csv_lines). The first lines decide the separator ("," ";" or tab; with ";" and
// tab a decimal comma reads too) and the row of channel names: the first row that names an
// engine-speed and a road-speed column (formats/log_channels), or the columns the caller
// names. Key/value rows before it (the "Format","... CSV File" preamble) are passed over;
// up to three rows without numbers between it and the first sample are its units and
// sources. Every other row is one sample; a row whose engine speed or road speed does not
// read is skipped and counted, blank lines are not. Speeds are stored in km/h, converted
// from the unit the column states (in its name, in the units row, or the name itself such as
// "MPH"); km/h when none is stated.
//
// Reading can run off the window's thread: the reader shares nothing, progress is reported
// (on the reading thread) after each piece of 64 KiB, and a cancel request is looked at just
// as often.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/log_channels.h"
#include "formats/text_decoding.h"
#include "model/outcome.h"

namespace zv {

// The largest log file read, and the most rows it may hold.
inline constexpr std::size_t kMaxLogBytes = std::size_t{512} * 1024 * 1024;
inline constexpr long kMaxLogRows = 2'000'000;

// One row of the log.
struct LogSample {
  double time = std::numeric_limits<double>::quiet_NaN();  // s; NaN without a time column
  float rpm = 0.0f;                                        // engine speed
  float speed = 0.0f;                                      // road speed, km/h
  std::int16_t gear = 0;  // the logged gear; 0 when none was logged (no column, "N", 0)
};

// A column of the log, as its header writes it.
struct LogColumn {
  std::string name;  // UTF-8, as written
  std::string unit;  // from the name or the units row; empty when none is written
};

// A column chosen by name; occurrence counts columns of the same name (RaceChrono writes
// "speed" once per source), from 1.
struct LogColumnRef {
  std::string name;
  int occurrence = 1;
};

// What the caller asks of the reader.
struct LogReadOptions {
  // The columns to read; each one not given is recognised by its name.
  std::optional<LogColumnRef> rpmColumn;
  std::optional<LogColumnRef> speedColumn;
  LegacyEncoding legacy = LegacyEncoding::Windows1252;  // for names that are not UTF-8
  long maxRows = kMaxLogRows;                           // a log with more rows is refused
  // Called after each piece with the part of the file read so far, 0 to 1.
  std::function<void(double fraction)> progress;
  // Asked after each piece; true stops the reading (the log is then refused as cancelled).
  std::function<bool()> cancelled;
};

struct LoggerLog {
  std::vector<LogSample> samples;  // the rows read, in file order

  // The header, also when the columns were not recognised, so that they can be offered.
  std::vector<LogColumn> columns;
  std::string headerKey;  // the same for every file with these column names, in this order
  long headerLine = 0;    // line of the names; 0 when none was found
  int rpmColumn = -1;     // indexes into columns; -1 for none
  int speedColumn = -1;
  int gearColumn = -1;
  int timeColumn = -1;
  LogSpeedUnit speedUnit = LogSpeedUnit::Kmh;  // the unit the speeds were written in
  bool speedUnitStated = false;                // false: none was written, km/h assumed
  char separator = ',';

  long rowsRead = 0;
  long rowsSkipped = 0;       // rows after the header whose speeds did not read
  long firstSkippedLine = 0;  // line of the first of them; 0 when none

  // Why the log was refused, at the line it points at (0 for the whole file): the file cannot
  // be read at all, or it is empty (Fault::EmptyFile), UTF-16 or binary (Utf16Text, NotText);
  // it has no table (LogWithoutHeader); its columns of engine speed and road speed are not
  // recognised (LogColumnsUnknown, LogRpmColumnUnknown, LogSpeedColumnUnknown) or the ones
  // named are not there (LogColumnMissing, LogColumnTooFew, LogSameColumn); the road speed is
  // in a unit the program does not read (UnknownSpeedUnit); it has too many rows or none that
  // read (TooManyRows, LogNoRows, LogRowsUnreadable); or the reading was Cancelled.
  Outcome outcome;

  bool ok() const { return outcome.ok(); }
};

// A log refused although its row of channel names was read, so that the user may choose the
// columns by name: those of engine speed and road speed were not recognised.
bool LogColumnsUnrecognised(const Outcome& o);
// The same where a column the caller named is not there (or names both speeds).
bool LogColumnNotFound(const Outcome& o);

// Reads a log file.
LoggerLog ReadLoggerCsv(const std::filesystem::path& path, const LogReadOptions& options = {});
// Reads a log from its bytes.
LoggerLog ParseLoggerCsv(std::string_view bytes, const LogReadOptions& options = {});

// A column named as the user writes it: NAME for the first column of that name, NAME#N for the
// N-th (1..999). Nothing for a name that is empty or blank.
std::optional<LogColumnRef> ParseLogColumnRef(const std::string& text);
// The other way round: NAME, or NAME#N after the first.
std::string LogColumnRefText(const LogColumnRef& ref);

// The key of a header: the same text for the same column names in the same order, for
// remembering the columns chosen for files of that layout.
std::string LogHeaderKey(const std::vector<LogColumn>& columns);

}  // namespace zv
