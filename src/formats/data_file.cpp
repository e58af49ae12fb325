/*
 * Reads and writes the text layout of a data file. ParsePlanFile runs a PlanFileParser, which
 * walks the lines in layout order and records the first fault in its result. ReadPlanValues hands
 * only a fault-free result to ApplyPlanValues, which matches teeth pairs and option labels against
 * the machine's tables. PlanText writes the same layout back from the model, cutting the teeth
 * lines from the selected table labels and joining the gear options with "-".
 */
#include "formats/data_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "formats/number_text.h"
#include "model/value_ranges.h"

namespace zv {
namespace {

// WidenedMaxSpeed never returns more than this.
constexpr int kMaxSpeedCap = 340;

template <int Lo, int Hi>
std::string SelectedLabel(const IndexedArray<RatioEntry, Lo, Hi>& table, int idx) {
  // An index outside the table gives an empty label, and PlanText then writes empty teeth lines.
  return table.contains(idx) ? table[idx].Label : std::string();
}

std::string Left2(const std::string& s) { return s.substr(0, 2); }
// Left2 and Right2 turn a label such as "22-64" into the lines "22" and "64"; a label shorter than
// two characters is written whole by both.
std::string Right2(const std::string& s) { return s.size() < 2 ? s : s.substr(s.size() - 2); }

// The remark with every line end written as CR LF.
std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The leading whole number of a teeth item ("24", or "9" of "9-" written for a one-digit
// tooth count).
std::optional<int> LeadingNumber(const std::string& item) {
  std::size_t i = 0;
  std::string digits;
  // One leading sign is kept, and at most nine digits are taken so std::stoi cannot overflow;
  // anything after the digits is ignored. Example: "9-" gives 9, while a lone "+" gives nothing.
  if (i < item.size() && (item[i] == '-' || item[i] == '+')) digits += item[i++];
  while (i < item.size() && item[i] >= '0' && item[i] <= '9' && digits.size() < 9) {
    digits += item[i++];
  }
  if (digits.empty() || digits == "-" || digits == "+") return std::nullopt;
  return std::stoi(digits);
}

// Reads lines 2 to 15 and on into a PlanFileRead, stopping at the first fault.
class PlanFileParser {
public:
  PlanFileParser(ItemReader& in, char decimalSep) : in_(in), sep_(decimalSep) {}

  PlanFileRead Run();

private:
  // Only the outcome is set; Run returns at once after each fault, so the first fault is the one
  // reported.
  void Fail(Outcome o) { result_.outcome = std::move(o); }

  // The file ends before line lineNo of the layout, which holds item.
  void EndsBefore(int lineNo, Item item) {
    Outcome o = FaultAt(Fault::EndsBeforeLine, in_.Line());
    // count carries the layout line (2 to 15) the missing item belongs to, beside the reader's own
    // position.
    o.count = lineNo;
    o.item = item;
    Fail(std::move(o));
  }

  // The line or item just read is no number.
  void NotANumber(const std::string& text, Item item) {
    Outcome o = FaultAt(Fault::NotANumber, in_.LastLine(), Excerpt(text));
    o.item = item;
    Fail(std::move(o));
  }

  // A whole line, normalised and converted; nothing after a fault.
  std::optional<double> NumberLine(int lineNo, Item item) {
    auto line = in_.ReadLine();
    if (!line) {
      EndsBefore(lineNo, item);
      return std::nullopt;
    }
    // Kept so that OutOfRange can quote the line's text after its value has been converted.
    lastNumberText_ = *line;
    const auto v = ParseDecimal(NormalizeDecimal(*line, sep_), sep_);
    if (!v) {
      NotANumber(*line, item);
      return std::nullopt;
    }
    return v;
  }

  // The value of the line just read is one no motorcycle has.
  void OutOfRange(Fault kind, Item item = {}) {
    Outcome o = FaultAt(kind, in_.LastLine(), Excerpt(lastNumberText_));
    o.item = item;
    Fail(std::move(o));
  }

  bool SplitGearLabels(const std::string& labels, int line);

  ItemReader& in_;
  char sep_;
  std::string lastNumberText_;
  PlanFileRead result_;
};

// Labels are cut at each "-" in turn. "A-B-C" fails at gear 3, and "A-B-C-D-E-F-G" gives "F" for
// gear 6 and ignores "G". The cursor is clamped to the string's end, so a trailing dash leaves the
// later labels empty.
bool PlanFileParser::SplitGearLabels(const std::string& labels, int line) {
  std::size_t cursor = 0;
  for (int g = 1; g <= kGearCount; ++g) {
    std::size_t end = labels.find('-', cursor);
    if (end == std::string::npos) {
      // Only the 6th label may run to the end of the line.
      if (g < kGearCount) {
        Fail(FaultAt(Fault::FewerGearOptions, line, Excerpt(labels)));
        return false;
      }
      end = labels.size();
    }
    result_.values.gearLabels[g] = labels.substr(cursor, end - cursor);
    cursor = std::min(end + 1, labels.size());
  }
  return true;
}

PlanFileRead PlanFileParser::Run() {
  PlanFileValues& v = result_.values;
  const Item tyreItem{TextKey::ItemTyreLength};
  const auto tyre = NumberLine(2, tyreItem);
  if (!tyre) return result_;
  v.tyreL = static_cast<float>(*tyre);
  if (!kTyreLengthRange.Holds(v.tyreL)) {
    OutOfRange(Fault::TyreLengthOutOfRange, tyreItem);
    return result_;
  }

  const auto shift = NumberLine(3, {TextKey::ItemShiftEngineSpeed});
  if (!shift) return result_;
  // The value is narrowed to float and then rounded half to even before the range check: 6500.5
  // gives 6500, and 6501.5 gives 6502.
  const double shiftNe = RoundHalfEven(static_cast<double>(static_cast<float>(*shift)));
  if (!kEngineSpeedRange.Holds(shiftNe)) {
    OutOfRange(Fault::EngineSpeedOutOfRange, {TextKey::ItemShiftEngineSpeed});
    return result_;
  }
  v.shiftNe = static_cast<int>(shiftNe);

  for (int g = 1; g <= kGearCount; ++g) {
    const Item speedItem{TextKey::ItemGearSpeed, g};
    const auto speed = NumberLine(3 + g, speedItem);
    if (!speed) return result_;
    v.speed[g] = static_cast<float>(*speed);
    if (!kRoadSpeedRange.Holds(v.speed[g])) {
      OutOfRange(Fault::RoadSpeedOutOfRange, speedItem);
      return result_;
    }
  }

  static constexpr TextKey kTeeth[4] = {
      TextKey::ItemPrimaryDriveTeeth, TextKey::ItemPrimaryDrivenTeeth, TextKey::ItemFinalDriveTeeth,
      TextKey::ItemFinalDrivenTeeth};
  for (int i = 0; i < 4; ++i) {
    const Item teethItem{kTeeth[i]};
    const auto item = in_.ReadItem();
    if (!item) {
      EndsBefore(10 + i, teethItem);
      return result_;
    }
    const auto n = LeadingNumber(*item);
    if (!n) {
      NotANumber(*item, teethItem);
      return result_;
    }
    v.teeth[static_cast<std::size_t>(i)] = *n;
  }

  const auto labels = in_.ReadLine();
  if (!labels) {
    EndsBefore(14, {TextKey::ItemGearOptions});
    return result_;
  }
  // Remembered now, because reading the remark moves the reader on, and a FewerGearOptions fault
  // must name the labels line.
  const int labelsLine = in_.LastLine();
  const auto firstRemarkLine = in_.ReadLine();
  if (!firstRemarkLine) {
    EndsBefore(15, {TextKey::ItemRemark});
    return result_;
  }
  v.remark = *firstRemarkLine;
  while (auto more = in_.ReadLine()) v.remark += "\r\n" + *more;
  // The labels are split only after the remark is read, so a FewerGearOptions fault is still
  // recorded in the outcome, and the values read before it stay in result_.
  SplitGearLabels(*labels, labelsLine);
  return result_;
}

// The values of a data file become the plan of the loaded machine: teeth pairs and option
// labels are matched against its tables (no match keeps the previous selection).
void ApplyPlanValues(Model& m, const PlanFileValues& v, bool widenRanges) {
  m.TyreL = v.tyreL;
  m.ShiftNe = v.shiftNe;
  // Only when widening: a shift speed above MaxNe sets MaxNe to 1000 above it, so 14500 over 14000
  // gives 15500.
  if (widenRanges && m.ShiftNe > m.MaxNe) m.MaxNe = m.ShiftNe + 1000;
  for (int g = 1; g <= kGearCount; ++g) m.RefSpeed[g] = v.speed[g];
  if (widenRanges && m.RefSpeed[6] > static_cast<float>(m.MaxSpeed)) {
    m.MaxSpeed = WidenedMaxSpeed(m.RefSpeed[6]);
  }
  const std::string primary = TeethLabel(v.teeth[0], v.teeth[1]);
  // The search is bounded by both the machine's count and the table's size; the first matching
  // label wins.
  for (int i = 1; i <= std::min<int>(m.PrimaryCount, kPrimaryTableSize); ++i) {
    if (m.PrimaryTable[i].Label == primary) {
      m.PrimaryIdx = i;
      break;
    }
  }
  const std::string final = TeethLabel(v.teeth[2], v.teeth[3]);
  for (int k = 1; k <= std::min(m.FinalCount(), kFinalTableSize); ++k) {
    if (m.FinalTable[k].Label == final) {
      m.FinalIdx = k;
      break;
    }
  }
  for (int g = 1; g <= kGearCount; ++g) {
    // Each gear takes the first option row whose code equals its label; the search is bounded by
    // both OptionCount and kMaxOptionRows.
    for (int r = 1; r <= std::min<int>(m.OptionCount, kMaxOptionRows); ++r) {
      if (m.GearCode[g][r] == v.gearLabels[g]) {
        m.GearSel[g] = static_cast<std::int16_t>(r);
        break;
      }
    }
  }
  m.Remark = v.remark;
}

}  // namespace

int WidenedMaxSpeed(float sixthGearSpeed) {
  // Example: 287.4 gives 28 whole tens, so 300; 335 gives 350, which is capped to 340.
  const double tens = std::floor(static_cast<double>(sixthGearSpeed) / 10.0);
  return static_cast<int>(std::min(tens * 10.0 + 20.0, static_cast<double>(kMaxSpeedCap)));
}

std::string PlanText(const Model& m) {
  const char sep = m.DecimalSep;
  std::string s;
  // Every line ends in CR LF, the last one included.
  auto line = [&s](const std::string& l) { s += l + "\r\n"; };
  line("FROM:" + m.MachineName + ".RAT");
  line(SingleText(m.TyreL, sep));
  line(std::to_string(m.ShiftNe));
  // These lines are written from m.Speed, while reading puts them into m.RefSpeed.
  for (int g = 1; g <= kGearCount; ++g) line(SingleText(m.Speed[g], sep));
  const std::string primary = SelectedLabel(m.PrimaryTable, m.PrimaryIdx);
  line(Left2(primary));
  line(Right2(primary));
  const std::string final = SelectedLabel(m.FinalTable, m.FinalIdx);
  line(Left2(final));
  line(Right2(final));
  std::string labels;
  for (int g = 1; g <= kGearCount; ++g) {
    if (g > 1) labels += "-";
    labels += m.GearCode[g][m.GearSel[g]];
  }
  line(labels);
  // The remark's own line ends are normalised to CR LF, so the whole text uses one kind of line
  // end.
  line(WithCrLf(m.Remark));
  return s;
}

std::string TeethLabel(int drive, int driven) {
  return std::to_string(drive) + "-" + std::to_string(driven);
}

PlanFileRead ParsePlanFile(ItemReader& in, char decimalSep) {
  // A fresh parser for each call; it advances the caller's reader.
  return PlanFileParser(in, decimalSep).Run();
}

Outcome ReadPlanValues(Model& m, ItemReader& in, bool widenRanges) {
  const PlanFileRead read = ParsePlanFile(in, m.DecimalSep);
  if (read.ok()) ApplyPlanValues(m, read.values, widenRanges);
  return read.outcome;
}

}  // namespace zv
