/*
 * Reads a machine file item by item in one fixed order into a copy of the model. The order is the
 * name, the front and rear sprocket lists after "FINAL-DRIVE" and "FINAL-DRIVEN", a table label
 * and the option row count, the primary pairs after "PRIMARY", two heading lines, the gear table,
 * the 3rd/4th matrix after "M34-ARRAY", then key=value settings to the end. MachineReader holds
 * the copy, the ItemReader and the report: a structural fault is stored by Fail and ends the
 * reading, while an unreadable number is only listed as skipped. ReadMachineFile hands the copy to
 * the model only when the report is ok.
 */
#include "formats/machine_file.h"

#include <algorithm>

#include "formats/file_bytes.h"
#include "formats/number_text.h"
#include "formats/ratio_table.h"
#include "model/text_case.h"
#include "model/value_ranges.h"

namespace zv {
namespace {

constexpr std::size_t kMaxListedProblems = 50;

// The reading state of one machine file: the items, the model and what went wrong.
class MachineReader {
public:
  MachineReader(Model& m, ItemReader& in, MachineFileReport& report)
      : m_(m), in_(in), report_(report) {}

  bool Run();

private:
  // The first kMaxListedProblems skipped statements are kept in full; each later one only raises
  // moreSkipped.
  void Skip(Outcome o) {
    if (report_.skipped.size() < kMaxListedProblems) {
      report_.skipped.push_back(std::move(o));
    } else {
      ++report_.moreSkipped;
    }
  }

  bool Fail(Outcome o) {
    report_.outcome = std::move(o);
    return false;
  }

  // A file that ends inside one of its structures is cut off: what is missing would read as
  // cleared values, and a cleared M34 entry lets a 3rd/4th pair pass that the whole file
  // forbids. So the end of the file there is a structural error, never a skipped statement.
  bool EndsBefore(const Item& what) {
    // Line() is where the reader stopped, while Number points its faults at LastLine(), the line
    // of the item just read.
    Outcome o = FaultAt(Fault::EndsEarly, in_.Line());
    o.item = what;
    return Fail(std::move(o));
  }

  // Reads a text item; nothing when the file ends before it.
  std::optional<std::string> Text(const Item& what) {
    auto item = in_.ReadItem();
    if (!item) EndsBefore(what);
    return item;
  }

  // Reads a whole number into target; an unreadable item leaves target as it was and is
  // skipped. False when the file ends before it.
  bool Number(std::int16_t& target, const Item& what) {
    auto item = in_.ReadItem();
    if (!item) return EndsBefore(what);
    // ParseInt16 reads with "." and rounds halves to even, so "14.5" gives 14 and "15.5" gives 16;
    // anything that does not read or falls outside -32768..32767 leaves target unchanged.
    if (auto v = ParseInt16(*item)) {
      target = *v;
    } else {
      Outcome o = FaultAt(Fault::NotAWholeNumber, in_.LastLine(), Excerpt(*item));
      o.item = what;
      Skip(std::move(o));
    }
    return true;
  }

  bool Keyword(const char* keyword) {
    auto item = in_.ReadItem();
    if (!item) return Fail(FaultAt(Fault::EndsBeforeKeyword, in_.Line(), keyword));
    if (*item != keyword) {
      Outcome o = FaultAt(Fault::KeywordExpected, in_.LastLine(), Excerpt(*item));
      o.detail2 = keyword;
      return Fail(std::move(o));
    }
    return true;
  }

  // The entries of a sprocket list up to its terminator; nothing when the file ends first.
  template <int N>
  std::optional<std::int16_t> ReadList(IndexedArray<std::int16_t, 1, N>& teeth, TextKey entry,
                                       TextKey listEnd) {
    // The first entry equal to kListEnd ends the list, stays stored in teeth and is not counted:
    // with 15, 16, kListEnd the count is 2. An unreadable entry keeps its cleared value yet still
    // counts. After N numbers one more item is read as terminator, its value unchecked.
    std::int16_t count = 0;
    for (int i = 1; i <= N; ++i) {
      if (!Number(teeth[i], {entry, i})) return std::nullopt;
      if (teeth[i] == kListEnd) return count;
      count = static_cast<std::int16_t>(i);
    }
    // The terminator after a full list.
    if (!in_.ReadItem()) {
      EndsBefore({listEnd});
      return std::nullopt;
    }
    return count;
  }

  bool ReadPrimaryPairs();
  bool ReadGearTable();
  void ReadSettingsLine(const std::string& line);
  void BuildTables();

  Model& m_;
  ItemReader& in_;
  MachineFileReport& report_;
};

bool MachineReader::ReadPrimaryPairs() {
  // A drive of kListEnd ends the list before a driven item is read; PrimaryCount is the number of
  // pairs stored before it, 0 when the first drive is kListEnd.
  std::int16_t lastDriven = 0;
  for (int i = 1; i <= kMaxPrimaryPairs; ++i) {
    std::int16_t drive = 0;
    std::int16_t driven = 0;
    if (!Number(drive, {TextKey::ItemPrimaryPairDrive, i})) return false;
    if (drive == kListEnd) {
      m_.PrimaryCount = static_cast<std::int16_t>(i - 1);
      return true;
    }
    if (!Number(driven, {TextKey::ItemPrimaryPairDriven, i})) return false;
    m_.PrimaryTable[i] = MakeRatioEntry(drive, driven);
    m_.PrimaryCount = static_cast<std::int16_t>(i);
    lastDriven = driven;
  }
  // The terminator after a full list.
  if (lastDriven != kListEnd && !in_.ReadItem()) return EndsBefore({TextKey::ItemPrimaryListEnd});
  return true;
}

bool MachineReader::ReadGearTable() {
  // Every gear starts at GearFirst = OptionCount and GearSel = 1, which stay for a gear whose
  // labels are all kNoOption.
  PerGear<bool> found;
  found.fill(false);
  for (int g = 1; g <= kGearCount; ++g) {
    m_.GearFirst[g] = m_.OptionCount;
    m_.GearSel[g] = 1;
  }
  // Cells come row by row, gears 1..kGearCount in each row. The first row whose label is not
  // kNoOption sets that gear's GearFirst and GearSel: labels kNoOption, "A", "B" for gear 2 give
  // 2.
  for (int r = 1; r <= m_.OptionCount; ++r) {
    for (int g = 1; g <= kGearCount; ++g) {
      const auto label = Text({TextKey::ItemGearCellLabel, g, r});
      if (!label) return false;
      m_.GearCode[g][r] = *label;
      if (!Number(m_.GearDriveTeeth[g][r], {TextKey::ItemGearCellDrive, g, r}) ||
          !Number(m_.GearDrivenTeeth[g][r], {TextKey::ItemGearCellDriven, g, r})) {
        return false;
      }
      if (m_.GearCode[g][r] != kNoOption && !found[g]) {
        m_.GearFirst[g] = static_cast<std::int16_t>(r);
        m_.GearSel[g] = static_cast<std::int16_t>(r);
        found[g] = true;
      }
    }
  }
  return true;
}

// Lines without "=" and unknown keys are ignored; keys are compared exactly as written after
// trimming spaces and tabs. A value that does not read or is out of range is dropped without being
// listed as skipped. A later valid line with the same key wins. Integer values round halves to
// even: "7500.5" with "." gives 7500.
void MachineReader::ReadSettingsLine(const std::string& line) {
  const auto eq = line.find('=');
  if (eq == std::string::npos) return;
  auto trim = [](std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
  };
  const std::string_view key = trim(std::string_view(line).substr(0, eq));
  const std::string_view value = trim(std::string_view(line).substr(eq + 1));
  auto engineSpeed = [&]() -> std::optional<int> {
    const auto v = ParseInt32(value, m_.DecimalSep);
    if (v && kEngineSpeedRange.Holds(*v)) return *v;
    return std::nullopt;
  };
  if (key == "TYRE_L") {
    const auto v = ParseDecimal(value, m_.DecimalSep);
    if (v && kTyreLengthRange.Holds(*v)) m_.TyreL = static_cast<float>(*v);
  } else if (key == "CHECK_NE") {
    if (auto v = engineSpeed()) m_.CheckNe = static_cast<float>(*v);
  } else if (key == "SHIFT_NE") {
    if (auto v = engineSpeed()) m_.ShiftNe = *v;
  } else if (key == "MAX_SPEED") {
    const auto v = ParseInt32(value, m_.DecimalSep);
    if (v && kMaxSpeedRange.Holds(*v)) m_.MaxSpeed = *v;
  } else if (key == "MAX_NE") {
    if (auto v = engineSpeed()) m_.MaxNe = *v;
  }
}

void MachineReader::BuildTables() {
  // Every front sprocket is paired with every rear one, front first: 2 fronts and 3 rears fill
  // entries 1..6 as (1,1),(1,2),(1,3),(2,1),(2,2),(2,3) before sorting.
  int k = 0;
  for (int d = 1; d <= m_.FinalDriveCount; ++d) {
    for (int n = 1; n <= m_.FinalDrivenCount; ++n) {
      m_.FinalTable[++k] = MakeRatioEntry(m_.FinalDriveTeeth[d], m_.FinalDrivenTeeth[n]);
    }
  }
  SortRatioTable(m_.FinalTable, 1, m_.FinalCount());
  SortRatioTable(m_.PrimaryTable, 1, m_.PrimaryCount);
  m_.SavedFinalLabel7 = m_.FinalTable[7].Label;
  m_.SavedFinalLabel1 = m_.FinalTable[1].Label;
}

bool MachineReader::Run() {
  m_.Changed = Changed::No;
  m_.ExtraChange = YesNo::No;
  m_.RefSpeed.fill(0.0f);

  const auto name = Text({TextKey::ItemMachineName});
  if (!name) return false;
  m_.MachineName = *name;
  m_.MachineKey = LowerAscii(m_.MachineName);

  if (!Keyword("FINAL-DRIVE")) return false;
  const auto frontCount =
      ReadList(m_.FinalDriveTeeth, TextKey::ItemFrontSprocket, TextKey::ItemFrontSprocketListEnd);
  if (!frontCount) return false;
  m_.FinalDriveCount = *frontCount;
  if (!Keyword("FINAL-DRIVEN")) return false;
  const auto rearCount =
      ReadList(m_.FinalDrivenTeeth, TextKey::ItemRearSprocket, TextKey::ItemRearSprocketListEnd);
  if (!rearCount) return false;
  m_.FinalDrivenCount = *rearCount;

  if (!Text({TextKey::ItemGearTableLabel})) return false;
  std::int16_t rows = 0;
  const int rowsLine = in_.Line();
  if (!Number(rows, {TextKey::ItemOptionRowCount})) return false;
  // The gear table has room for 1 to 10 rows; any other count cannot be read safely.
  if (rows < 1 || rows > kMaxOptionRows) {
    return Fail(FaultAt(Fault::OptionRowsOutOfRange, rowsLine, std::to_string(rows)));
  }
  m_.OptionCount = rows;
  if (!Keyword("PRIMARY") || !ReadPrimaryPairs()) return false;

  // Two heading lines of the gear table.
  if (!in_.ReadLine() || !in_.ReadLine()) return EndsBefore({TextKey::ItemGearTableHeadings});
  if (!ReadGearTable()) return false;

  if (!Keyword("M34-ARRAY")) return false;
  for (int r3 = 1; r3 <= m_.OptionCount; ++r3) {
    for (int r4 = 1; r4 <= m_.OptionCount; ++r4) {
      if (!Number(m_.M34[r3][r4], {TextKey::ItemM34Entry, r3, r4})) {
        return false;
      }
    }
  }
  while (auto line = in_.ReadLine()) ReadSettingsLine(*line);

  BuildTables();
  m_.PrimaryIdx = 1;
  m_.FinalIdx = 1;
  m_.Mode = Mode::Basing;
  m_.Changed = Changed::Zero;
  return true;
}

}  // namespace

bool IsMachineFileItem(std::string_view firstItem) { return firstItem.substr(0, 4) == "LIST"; }

void ClearMachine(Model& m) {
  m.MachineName.clear();
  m.MachineKey.clear();
  m.FinalDriveTeeth.fill(0);
  m.FinalDriveCount = 0;
  m.FinalDrivenTeeth.fill(0);
  m.FinalDrivenCount = 0;
  m.FinalTable.fill(RatioEntry{});
  m.PrimaryTable.fill(RatioEntry{});
  m.PrimaryCount = 0;
  m.OptionCount = 0;
  for (int g = 1; g <= kGearCount; ++g) {
    m.GearCode[g].fill(std::string());
    m.GearDriveTeeth[g].fill(0);
    m.GearDrivenTeeth[g].fill(0);
  }
  m.GearFirst.fill(0);
  for (auto& row : m.M34) row.fill(0);
  m.SavedFinalLabel1.clear();
  m.SavedFinalLabel7.clear();
  m.Speed.fill(0.0f);
  m.SpeedStep.fill(0.0f);
  m.RefSpeed.fill(0.0f);
  m.ReqSpeed.fill(0.0f);
  m.Remark.clear();
  m.CurrentDataFile.clear();
}

MachineFileReport ReadMachineFile(Model& m, ItemReader& in) {
  // Read into a copy: the model takes the new machine only once the whole file has been read.
  Model next = m;
  ClearMachine(next);
  MachineFileReport report;
  MachineReader(next, in, report).Run();
  if (report.ok()) {
    m = std::move(next);
    m.PendingAction = PendingAction::None;  // a load that waited behind the question is done
  }
  return report;
}

MachineFileReport LoadMachineText(Model& m, std::string text) {
  ItemReader in(std::move(text));
  const auto first = in.ReadItem();
  // Text that is empty or whose first item does not begin with "LIST" is refused before the model
  // is touched.
  if (!first || !IsMachineFileItem(*first)) {
    MachineFileReport report;
    report.outcome = FaultAt(Fault::NotMachineFile, 1, Excerpt(first.value_or("")));
    return report;
  }
  return ReadMachineFile(m, in);
}

MachineFileReport LoadMachineFile(Model& m, const std::filesystem::path& path,
                                  LegacyEncoding legacy) {
  auto file = ReadFileBytes(path, kMaxMachineFileBytes);
  if (!file.ok()) {
    MachineFileReport report;
    report.outcome = file.outcome;
    return report;
  }
  return LoadMachineText(m, DecodeToUtf8(file.bytes, legacy));
}

}  // namespace zv
