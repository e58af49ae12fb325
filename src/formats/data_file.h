#pragma once
// Data files: one "Mission Plan" of one machine, as text lines with CR LF:
//   1      FROM:<machine name>.RAT
//   2      tyre circumference, m          3      shift engine speed, rpm
//   4..9   speed of gears 1..6 at the shift engine speed, km/h
//   10/11  primary pair: first and last two characters of its label
//   12/13  final pair (front, rear sprocket), likewise
//   14     option labels of gears 1..6 joined by "-"
//   15..   the remark, as many lines as it has
// Numbers use the regional decimal separator; files with the other one read the same.

#include <array>
#include <filesystem>
#include <string>

#include "formats/item_reader.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv {

// Largest data file read; anything bigger is not a plan.
inline constexpr std::size_t kMaxDataFileBytes = 16u * 1024u * 1024u;

// The plan of the model in data-file layout, ready to be written as UTF-8.
std::string PlanText(const Model& m);

// What lines 2 to 15 and on of a data file hold, before they meet a machine.
struct PlanFileValues {
  float tyreL = 0.0f;
  int shiftNe = 0;
  PerGear<float> speed;
  std::array<int, 4> teeth{};  // primary drive, primary driven, final drive, final driven
  PerGear<std::string> gearLabels;
  std::string remark;  // lines joined by CR LF
};

// The values of a data file, or the first fault that stopped the reading: the file ends early
// (Fault::EndsBeforeLine), a value is no number (NotANumber) or one no motorcycle has
// (TyreLengthOutOfRange, EngineSpeedOutOfRange, RoadSpeedOutOfRange), or line 14 names fewer
// than six gear options (FewerGearOptions).
struct PlanFileRead {
  Outcome outcome;
  PlanFileValues values;
  bool ok() const { return outcome.ok(); }
};

// Reads lines 2 to 15 and on of a data file (the reader stands after line 1's first item),
// stopping at the first fault. Numbers with either decimal separator.
PlanFileRead ParsePlanFile(ItemReader& in, char decimalSep);

// A teeth pair as the machine tables label it: "22-64".
std::string TeethLabel(int drive, int driven);

// Reads lines 2 to 15 and on of a data file (the reader stands after line 1's first item)
// into the plan: TyreL, ShiftNe, RefSpeed, the primary, final and gear selections matched
// by their labels (no match keeps the previous selection) and the remark. With widenRanges
// a shift engine speed above MaxNe and a 6th-gear speed above MaxSpeed widen the chart's
// ranges. A file with a fault changes nothing; the outcome says what the fault is.
Outcome ReadPlanValues(Model& m, ItemReader& in, bool widenRanges);

// MaxSpeed after reading a 6th-gear speed above it: whole tens of that speed plus 20,
// at most 340.
int WidenedMaxSpeed(float sixthGearSpeed);

}  // namespace zv
