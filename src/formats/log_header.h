#pragma once
// The first lines of a data logger's export: which separator it uses and which row names its
// channels (see formats/logger_csv.h for the whole flow).

#include <cstddef>
#include <string>
#include <vector>

#include "formats/logger_csv.h"

namespace zv {

// Rows without numbers between the names and the first sample: units and sources.
inline constexpr int kMaxLogUnitRows = 3;

// One of the first lines of a log.
struct LogHeadLine {
  std::string text;
  long number = 0;       // 1-based line number
  bool tooLong = false;  // cut by the line splitter
};

// What the first lines say: the separator and the row of names with the columns to read, or
// why the log cannot be read. The columns are given also when they were not recognised.
struct LogHeader {
  char separator = ',';
  std::size_t row = 0;  // index of the row of names among the lines
  long line = 0;        // its line number; 0 when no row of names was found
  std::vector<LogColumn> columns;
  int rpmColumn = -1;
  int speedColumn = -1;
  int gearColumn = -1;
  int timeColumn = -1;
  Outcome outcome;
  bool ok() const { return outcome.ok(); }
};

// The separator that cuts the most lines into the same number of fields (two or more): ";",
// tab or ",".
char DetectLogSeparator(const std::vector<LogHeadLine>& lines);

// The row of names: the first one in which the engine-speed and road-speed columns are found
// (by the caller's names, else by the names loggers use). When there is none, the row above
// the first row of numbers (and above the units and sources between them) is given as the
// header, with the reason.
LogHeader FindLogHeader(const std::vector<LogHeadLine>& lines, const LogReadOptions& options);

}  // namespace zv
