#pragma once
// What the arguments of a zorvanta-cli command say, and the readers of the option values that
// are the tool's own. Each command fills the part its table of options names
// (command_options.h); the rest keeps the defaults below.

#include <optional>
#include <string>
#include <vector>

#include "calc/sheet_content.h"
#include "formats/logger_csv.h"
#include "model/indexed_array.h"
#include "model/speed_unit.h"

namespace zv::cli {

// --manual GEAR:MINUS:PLUS: gear 1..6 held inside its own window of MINUS below and PLUS above
// the request, each 1..21 km/h.
struct ManualWindow {
  int gear = 0;
  int minus = 0;
  int plus = 0;
};

struct CliOptions {
  // The files named without an option. Every command takes the machine file first.
  std::string machinePath;
  std::optional<std::string> planPath;
  std::optional<std::string> logPath;  // log-summary's LOG.csv, search's --speeds-from-log

  // The plan's settings the command line sets over those of the machine or plan file.
  std::optional<float> tyre;        // --tyre, m
  std::optional<int> shiftNe;       // --shift-ne, rpm
  std::optional<int> checkNe;       // --check-ne, rpm
  SpeedUnit unit = SpeedUnit::Kmh;  // --unit: road speeds shown and typed in it

  // What is written.
  bool json = false;                     // --json
  std::optional<std::string> writePath;  // table --write: the plan saved as a data file
  std::optional<std::string> outPath;    // render -o: the sheet
  PictureSize size;                      // render --size
  bool gearPairs = false;                // render --gear-pairs

  // The search's request.
  std::optional<PerGear<int>> speeds;  // --speeds, in the unit
  std::vector<ManualWindow> manual;    // --manual, one per time given
  std::optional<int> priority;         // --priority
  std::optional<int> minPlan;          // --min-plan

  // The log's columns: NAME chooses the first column of that name, NAME#N the N-th.
  std::optional<LogColumnRef> rpmColumn;    // --rpm-column
  std::optional<LogColumnRef> speedColumn;  // --speed-column
};

// A whole number of plain digits from lo to hi.
std::optional<int> WholeInRange(const std::string& text, int lo, int hi);
// km/h or mph (kmh for km/h too).
std::optional<SpeedUnit> UnitOption(const std::string& text);

// S1,...,S6: the requested speed of each gear, whole from 0 to 999. Refused with the count
// wrong, or with a speed that is not such a number.
struct SpeedsOption {
  std::optional<PerGear<int>> speeds;
  bool countWrong = false;  // when refused: not six speeds
};
SpeedsOption ParseSpeedsOption(const std::string& text);

// GEAR:MINUS:PLUS, a gear 1..6 and tolerances 1..21 km/h.
std::optional<ManualWindow> ParseManualOption(const std::string& text);

// The kinds of file render writes, told by the name's extension in any case.
enum class SheetFile { Png, Bmp, Svg, Pdf };
std::optional<SheetFile> SheetFileFor(const std::string& path);

}  // namespace zv::cli
