#pragma once
// The entries of the file comparison: entry 0 is the plan on screen (unsaved changes
// included), the others are data files read with the data-file reader. A file of another
// machine is taken as it stands, and its entry's name says which machine it belongs to.

#include <filesystem>
#include <string>

#include "formats/data_file.h"
#include "formats/text_decoding.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv {

inline constexpr int kMaxCompareEntries = 3;

struct CompareEntry {
  std::string name;   // "Process Data", or the file name in upper case
  std::string title;  // the whole remark of the plan on screen, a file's first remark line
  std::string primaryLabel;
  std::string finalLabel;
  float tyreL = 0.0f;
  int shiftNe = 0;
  IndexedArray<float, 0, kGearCount> speed;  // index 0 holds a copy of 1st gear
  PerGear<int> neAfter;                      // engine speed right after the upshift, rounded
  PerGear<std::string> code;                 // option labels
};

// Entry 0: the plan in the main window.
CompareEntry EntryOfPlan(const Model& m);

struct CompareRead {
  Outcome outcome;  // why the file cannot be compared; ok when entry holds it
  CompareEntry entry;
  bool ok() const { return outcome.ok(); }
};

// A data file as an entry: read whole, refused with the reason when it does not read (a
// machine file or any other file that is no data file: Fault::NotDataFile).
CompareRead ReadCompareEntry(const Model& m, const std::filesystem::path& file,
                             LegacyEncoding legacy);

// The steps between neighbouring gears of an entry (gear k to k + 1 at index k).
IndexedArray<float, 1, kGearCount - 1> EntrySteps(const CompareEntry& e);

}  // namespace zv
