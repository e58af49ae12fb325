/*
 * Each user action on the plan changes the Model and then ends either in Recalculated, which
 * recalculates the speed table through Recalculate and re-reads whether the 3rd/4th pair is
 * forbidden, or in Unchanged when nothing moved, so the returned PlanEdit tells the window whether
 * to redraw. Every row change of a gear goes through SelectGearRow. Typed numbers are trimmed,
 * refused if they hold a character after '9', then parsed and range-checked. The remark, reference
 * and chosen-plan actions also move the change flags (Changed, ExtraChange, NoChangeTrack) and the
 * view's Restore state.
 */
#include "calc/plan_edit.h"

#include <algorithm>

#include "calc/plan_search.h"
#include "calc/request.h"
#include "formats/number_text.h"
#include "model/value_ranges.h"

namespace zv {
namespace {

// A typed number must not hold a character that sorts after "9".
bool HasCharacterAfterNine(const std::string& text) {
  // The cast to unsigned char makes every byte of 0x80 and above count as after '9' as well;
  // signs, spaces, '.' and ',' sort before it and are left to the parser.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) > '9'; });
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  // Only spaces and tabs are cut; text of nothing but those becomes empty.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The recalculation an edit ends in, with the state of the 3rd/4th pair after it.
PlanEdit Recalculated(Model& m, ChangeView& view, ChangeSource source, int gear = 0) {
  PlanEdit e;
  e.gear = gear;
  e.recalculated = true;
  e.texts = Recalculate(m, view, source);
  e.forbidden = IsForbiddenPair(m);
  return e;
}

// Nothing changed: no recalculation.
PlanEdit Unchanged(const Model& m, int gear = 0) {
  PlanEdit e;
  e.gear = gear;
  e.forbidden = IsForbiddenPair(m);
  return e;
}

PlanEdit SelectGearRow(Model& m, ChangeView& view, int g, int row) {
  // Choosing the row already selected runs no recalculation, so the change state is not touched.
  if (row == m.GearSel[g]) return Unchanged(m, g);
  m.GearSel[g] = static_cast<std::int16_t>(row);
  return Recalculated(m, view, ChangeSource::Edit, g);
}

}  // namespace

bool IsForbiddenPair(const Model& m) {
  if (m.MachineKey.empty()) return false;
  const int r3 = m.GearSel[3];
  const int r4 = m.GearSel[4];
  // Rows outside 1..kMaxOptionRows would index M34 outside its rows, so they are not looked up and
  // count as allowed, as does a model without a machine.
  if (r3 < 1 || r3 > kMaxOptionRows || r4 < 1 || r4 > kMaxOptionRows) return false;
  return m.M34[r3][r4] == kListEnd;
}

PlanEdit StepPrimary(Model& m, ChangeView& view, int delta) {
  // The upper bound is raised to at least 1 so the clamp's bounds stay ordered when the count is
  // 0. Example: index 3 of 4 with delta +5 gives 4; already at 4 it gives 4 again and nothing is
  // recalculated.
  const int next = std::clamp(m.PrimaryIdx + delta, 1, std::max<int>(1, m.PrimaryCount));
  if (next == m.PrimaryIdx) return Unchanged(m);
  m.PrimaryIdx = next;
  return Recalculated(m, view, ChangeSource::Edit);
}

PlanEdit StepFinal(Model& m, ChangeView& view, int delta) {
  const int next = std::clamp(m.FinalIdx + delta, 1, std::max(1, m.FinalCount()));
  if (next == m.FinalIdx) return Unchanged(m);
  m.FinalIdx = next;
  return Recalculated(m, view, ChangeSource::Edit);
}

PlanEdit StepGearRow(Model& m, ChangeView& view, int g, int direction) {
  int row = m.GearSel[g];
  // The walk stops at GearFirst[g] going down and OptionCount going up; when no option row lies
  // that way, row stays the current one and SelectGearRow returns Unchanged. Example: rows 2 and 3
  // empty, stepping up from row 1 lands on row 4.
  for (int r = m.GearSel[g] + direction; r >= m.GearFirst[g] && r <= m.OptionCount;
       r += direction) {
    if (m.GearCode[g][r] == kNoOption) continue;
    row = r;
    break;
  }
  return SelectGearRow(m, view, g, row);
}

PlanEdit PickFinal(Model& m, ChangeView& view, const std::string& label) {
  for (int k = 1; k <= m.FinalCount(); ++k) {
    if (m.FinalTable[k].Label != label) continue;
    // The first final with the label decides: if it is the current one, nothing changes.
    if (k == m.FinalIdx) break;
    m.FinalIdx = k;
    return Recalculated(m, view, ChangeSource::Edit);
  }
  return Unchanged(m);
}

PlanEdit PickGearRow(Model& m, ChangeView& view, int g, const std::string& label) {
  for (int r = 1; r <= m.OptionCount; ++r) {
    // Comparing against kNoOption keeps the marker of an empty cell from ever being picked; the
    // first row with the label wins.
    if (m.GearCode[g][r] == label && label != kNoOption) return SelectGearRow(m, view, g, r);
  }
  return Unchanged(m, g);
}

std::vector<std::string> GearOptions(const Model& m, int g) {
  std::vector<std::string> options;
  for (int r = std::max<int>(1, m.GearFirst[g]); r <= m.OptionCount; ++r) {
    if (m.GearCode[g][r] != kNoOption) options.push_back(m.GearCode[g][r]);
  }
  return options;
}

PlanEdit SetShiftNe(Model& m, ChangeView& view, int rpm) {
  m.ShiftNe = rpm;
  // Shift Ne only moves the speeds, so the recalculation is untracked and does not mark the plan
  // changed.
  if (m.Mode == Mode::Basing || m.MachineKey.empty()) return Unchanged(m);
  return Recalculated(m, view, ChangeSource::Untracked);
}

PlanEdit SetCheckNe(Model& m, ChangeView& view, int rpm, bool recalculate) {
  m.CheckNe = static_cast<float>(rpm);
  if (!recalculate || m.MachineKey.empty()) return Unchanged(m);
  return Recalculated(m, view, ChangeSource::Untracked);
}

PlanEdit SetTyreLength(Model& m, ChangeView& view, float metres) {
  m.TyreL = metres;
  // Recalculated even when the length equals the old one.
  return Recalculated(m, view, ChangeSource::Edit);
}

std::optional<int> ParseEngineSpeed(const std::string& text, char decimalSep) {
  const std::string t = Trimmed(text);
  // The character check runs before parsing, so such text is refused whatever the parser would
  // make of it.
  if (HasCharacterAfterNine(t)) return std::nullopt;
  const auto value = ParseInt32(t, decimalSep);
  if (!value || !kEngineSpeedRange.Holds(*value)) return std::nullopt;
  return *value;
}

std::optional<float> ParseTyreLength(const std::string& text, char decimalSep) {
  const std::string t = Trimmed(text);
  if (HasCharacterAfterNine(t)) return std::nullopt;
  const auto value = ParseDecimal(NormalizeDecimal(t, decimalSep), decimalSep);
  if (!value) return std::nullopt;
  // The range is checked on the narrowed float, the value that is stored.
  const float tyre = static_cast<float>(*value);
  if (!kTyreLengthRange.Holds(tyre)) return std::nullopt;
  return tyre;
}

int EngineSpeedOnChart(const Model& m, int rpm) {
  // A MaxNe of 0 or less means no chart end. Example: MaxNe 16000 turns 18000 into 16000.
  return m.MaxNe > 0 ? std::min(rpm, m.MaxNe) : rpm;
}

void EditRemark(Model& m, ChangeView& view, const std::string& text) {
  std::string remark;
  remark.reserve(text.size() + 8);
  for (const char c : text) {
    if (c == '\n') {
      remark += "\r\n";
    } else {
      remark += c;
    }
  }
  m.Remark = std::move(remark);
  // Only the first edit after a load or save marks the plan; later edits just replace the text, so
  // the suffix is added once.
  if (m.ExtraChange == YesNo::Yes) return;
  // Typed text is never lost without the question, even before the first snapshot; Restore
  // needs a snapshot.
  m.ExtraChange = YesNo::Yes;
  m.Changed = Changed::Yes;
  if (m.NoChangeTrack == 0) view.OfferRestore(true);
  view.title = WithSuffix(view.title, m.ChangedSuffix);
}

void UpdateRefSpeedSteps(Model& m) {
  // RefSpeedStep[g - 1] is the step up to gear g. Example: RefSpeed[1] 80 and RefSpeed[2] 100 give
  // RefSpeedStep[1] 20.
  for (int g = 2; g <= kGearCount; ++g) m.RefSpeedStep[g - 1] = m.RefSpeed[g] - m.RefSpeed[g - 1];
}

PlanEdit TakeAsReference(Model& m, ChangeView& view) {
  for (int g = 1; g <= kGearCount; ++g) m.RefSpeed[g] = m.Speed[g];
  UpdateRefSpeedSteps(m);
  // ExtraChange keeps an already changed plan changed although its speeds now equal the reference.
  if (m.Changed == Changed::Yes) m.ExtraChange = YesNo::Yes;
  m.RefShiftNe = m.ShiftNe;
  return Recalculated(m, view, ChangeSource::Untracked);
}

PlanEdit StartWork(Model& m, ChangeView& view) {
  PlanEdit e = Recalculated(m, view, ChangeSource::Edit);
  m.Mode = Mode::Change;
  // The recalculation ran before this; NoChangeTrack -1 holds until WriteSnapshot sets it to 0.
  m.NoChangeTrack = -1;
  return e;
}

PlanEdit TakeChosenPlan(Model& m, ChangeView& view, const PlanRecord& plan) {
  const PerGear<float> speeds = PlanSpeeds(m, plan);
  m.PrimaryIdx = plan.primary;
  m.FinalIdx = plan.final;
  for (int g = 1; g <= kGearCount; ++g) {
    m.GearSel[g] = plan.rows[g];
    m.Speed[g] = speeds[g];
  }
  PlanEdit e = Recalculated(m, view, ChangeSource::ChosenPlan);
  // Cleared after the recalculation, so a previous search's result no longer shows.
  m.Result = Result::None;
  // The menu entry always offers the plan as last loaded or saved; the button not after a
  // reference or quick-ratio request, nor before the first snapshot.
  view.restoreEnabled = m.Mode != Mode::RefQr && m.NoChangeTrack == 0;
  view.restoreMenuEnabled = true;
  m.Mode = Mode::Change;
  // The reference steps and the request follow the new plan only after the mode switch.
  UpdateRefSpeedSteps(m);
  ResetRequest(m);
  return e;
}

void ResetTolerances(Model& m) {
  for (int g = 1; g <= kGearCount; ++g) m.Tolerance[g] = {kMinTolerance, kMinTolerance};
}

void ResetRequest(Model& m) {
  ResetTolerances(m);
  SetAllGearsAuto(m);
}

}  // namespace zv
