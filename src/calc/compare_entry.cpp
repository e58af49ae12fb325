/*
 * Builds the rows of the file comparison. EntryOfPlan copies the plan on screen out of the Model,
 * while ReadCompareEntry reads a file's bytes once, classifies them and parses the values with the
 * plan-file parser. Both fill the per-gear speeds and labels and pass through FillNeAfter;
 * EntrySteps then gives the speed gaps between neighbouring gears of any entry.
 */
#include "calc/compare_entry.h"

#include "formats/file_bytes.h"
#include "formats/item_reader.h"
#include "formats/number_text.h"
#include "formats/open_dispatch.h"
#include "model/text_case.h"

namespace zv {
namespace {

int Rounded(double v) { return static_cast<int>(RoundHalfEven(v)); }

// The engine speed right after each upshift: ShiftNe x speed of the gear below / speed.
void FillNeAfter(CompareEntry& e) {
  // With 1st gear copied into index 0, gear 1's gear below is itself, so its value is ShiftNe;
  // ShiftNe 8000 with 60 km/h in 1st and 80 km/h in 2nd gives 8000 x 60 / 80 = 6000 for 2nd.
  e.speed[0] = e.speed[1];
  for (int g = 1; g <= kGearCount; ++g) {
    const double below = e.speed[g - 1];
    // A gear with zero speed gets 0 instead of a division by zero.
    e.neAfter[g] = e.speed[g] == 0.0f ? 0 : Rounded(e.shiftNe * below / e.speed[g]);
  }
}

}  // namespace

CompareEntry EntryOfPlan(const Model& m) {
  CompareEntry e;
  e.name = m.Texts(TextKey::ProcessData);
  e.title = m.Remark;
  // Without a machine only the name and remark are filled, and the machine's tables are not
  // indexed.
  if (m.MachineKey.empty()) return e;
  e.primaryLabel = m.PrimaryTable[m.PrimaryIdx].Label;
  e.finalLabel = m.FinalTable[m.FinalIdx].Label;
  e.tyreL = m.TyreL;
  e.shiftNe = m.ShiftNe;
  for (int g = 1; g <= kGearCount; ++g) {
    e.speed[g] = m.Speed[g];
    e.code[g] = m.GearCode[g][m.GearSel[g]];
  }
  FillNeAfter(e);
  // For the plan on screen the derived values are replaced by the model's own NeAfterShift,
  // rounded half to even; FillNeAfter still supplies speed[0].
  for (int g = 1; g <= kGearCount; ++g) {
    e.neAfter[g] = Rounded(static_cast<double>(m.NeAfterShift[g]));
  }
  return e;
}

CompareRead ReadCompareEntry(const Model& m, const std::filesystem::path& file,
                             LegacyEncoding legacy) {
  CompareRead read;
  // Read once: the kind and the values come from the same bytes.
  const auto bytes = ReadFileBytes(file, kMaxDataFileBytes);
  if (!bytes.ok()) {
    read.outcome = bytes.outcome;
    return read;
  }
  const OpenedFile opened = ClassifyFileBytes(m, file, bytes.bytes, legacy);
  // Machine files and unrecognised files are refused at the first line.
  if (opened.kind == OpenKind::MachineFile || opened.kind == OpenKind::Unknown) {
    read.outcome = FaultAt(Fault::NotDataFile, 1);
    return read;
  }
  // The rest of the file after its first item, read like any data file.
  ItemReader in(DecodeToUtf8(bytes.bytes, legacy));
  // Skipping the first item leaves the reader where ParsePlanFile expects the values to begin.
  in.ReadItem();
  const PlanFileRead values = ParsePlanFile(in, m.DecimalSep);
  if (!values.ok()) {
    read.outcome = values.outcome;
    return read;
  }
  const PlanFileValues& v = values.values;
  CompareEntry& e = read.entry;
  const auto u8 = file.filename().u8string();
  e.name = UpperAscii(std::string(u8.begin(), u8.end()));
  // A file of another machine gets that machine's name, as the file spells it, in brackets after
  // the file name.
  if (LowerAscii(opened.machineName) != m.MachineKey) e.name += " (" + opened.machineName + ")";
  // Only the first remark line is shown: everything from the first CR on is dropped.
  e.title = v.remark.substr(0, v.remark.find('\r'));
  e.primaryLabel = TeethLabel(v.teeth[0], v.teeth[1]);
  e.finalLabel = TeethLabel(v.teeth[2], v.teeth[3]);
  e.tyreL = v.tyreL;
  e.shiftNe = v.shiftNe;
  for (int g = 1; g <= kGearCount; ++g) {
    e.speed[g] = v.speed[g];
    e.code[g] = v.gearLabels[g];
  }
  FillNeAfter(e);
  return read;
}

IndexedArray<float, 1, kGearCount - 1> EntrySteps(const CompareEntry& e) {
  IndexedArray<float, 1, kGearCount - 1> steps;
  // Step k is gear k + 1's speed minus gear k's, so 60 and 80 km/h give 20 at index 1.
  for (int g = 2; g <= kGearCount; ++g) steps[g - 1] = e.speed[g] - e.speed[g - 1];
  return steps;
}

}  // namespace zv
