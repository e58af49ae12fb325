/*
 * Edits the request-mode state that the plan search reads from the model. The functions switch
 * Mode between plan editing, the request by road speed and the request by engine speed. They fill
 * and step the requested speeds, engine speeds and tolerance windows, and turn request-box text
 * into numbers. Every function writes straight into Model fields such as Mode, ReqSpeed, ReqNe,
 * BaseNe, Tolerance, GearKind and Result, so the state they build carries over between calls.
 * SawTooth turns six gear speeds into the chart's shift polyline.
 */
#include "calc/request.h"

#include <algorithm>

#include "calc/plan_search.h"
#include "formats/number_text.h"

namespace zv {
namespace {

// Optional blanks and sign, then digits only.
std::optional<int> WholeNumber(const std::string& text) {
  // Only space characters are trimmed, so tabs or other blanks make the text fail; "+" or "-"
  // alone leaves nothing and gives no value.
  std::string_view t = text;
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  if (t.empty()) return std::nullopt;
  bool negative = false;
  if (t.front() == '-' || t.front() == '+') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // At most six digits keeps value below 1000000, so value * 10 cannot overflow an int.
  if (t.empty() || t.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

}  // namespace

void FillRequestsFromReference(Model& m) {
  for (int g = 1; g <= kGearCount; ++g) {
    // Only a request still 0 is filled, so a request already typed survives re-entering the mode.
    if (m.ReqSpeed[g] == 0.0f) m.ReqSpeed[g] = WholeInUnit(m.RefSpeed[g], m.Unit);
  }
}

void EnterSpeedRequest(Model& m) {
  m.Mode = Mode::Speed;
  FillRequestsFromReference(m);
  // RefShiftNe enters the speed table's engine-speed difference; left at 0, every gear's
  // difference would come out as the whole CheckNe.
  if (m.RefShiftNe == 0) m.RefShiftNe = m.ShiftNe;
}

Mode ToggleEngineSpeedRequest(Model& m) {
  // From mode "CHANGE" neither branch runs and the mode is returned unchanged.
  if (m.Mode == Mode::Speed) {
    m.Mode = Mode::Rpm;
    FillEngineSpeedRequests(m);
  } else if (m.Mode == Mode::Rpm) {
    m.Mode = Mode::Speed;
  }
  return m.Mode;
}

void LeaveRequest(Model& m) { m.Mode = Mode::Change; }

void BackToRequest(Model& m) {
  m.Mode = Mode::Speed;
  m.Result = Result::None;
}

void TakeReferenceAsRequest(Model& m) {
  for (int g = 1; g <= kGearCount; ++g) {
    m.ReqSpeed[g] = WholeInUnit(m.RefSpeed[g], m.Unit);
    m.ReqNe[g] = m.BaseNe[g];
  }
}

void ResetEngineSpeedRequest(Model& m, int g) {
  const int checkNe = static_cast<int>(RoundHalfEven(static_cast<double>(m.CheckNe)));
  m.BaseNe[g] = checkNe;
  m.ReqNe[g] = checkNe;
}

bool SetGearKind(Model& m, int g, RequestKind kind) {
  m.GearKind[g] = kind;
  const bool allAuto = AllGearsAuto(m);
  // Result changes only when a gear becomes "AUTO"; switching a gear to "MANUAL" leaves Result as
  // it was.
  if (kind == RequestKind::Auto) m.Result = allAuto ? Result::FullAuto : Result::None;
  return allAuto;
}

void SetPriorityGear(Model& m, int g) { m.PriorityGear = g; }

void SetAllGearsAuto(Model& m) {
  for (int g = 1; g <= kGearCount; ++g) m.GearKind[g] = RequestKind::Auto;
}

void PrepareSearch(Model& m) { m.Result = AllGearsAuto(m) ? Result::FullAuto : Result::None; }

void FillEngineSpeedRequests(Model& m) {
  const int checkNe = static_cast<int>(RoundHalfEven(static_cast<double>(m.CheckNe)));
  for (int g = 1; g <= kGearCount; ++g) {
    if (m.BaseNe[g] == 0) m.BaseNe[g] = checkNe;
    if (m.ReqNe[g] == 0) m.ReqNe[g] = checkNe;
  }
}

void StepBaseNe(Model& m, int g, bool up) {
  // The request speed is not recomputed here, only by StepReqNe.
  m.BaseNe[g] += up ? kEngineSpeedStep : -kEngineSpeedStep;
  m.ReqNe[g] = m.BaseNe[g];
}

void StepReqNe(Model& m, int g, bool up) {
  // The floor of 50 keeps the divisor below nonzero; e.g. BaseNe 8000, RefSpeed 100 and ReqNe
  // 10000 give 8000 x 100 / 10000 = 80 km/h before WholeInUnit.
  m.ReqNe[g] = std::max(kMinReqNe, m.ReqNe[g] + (up ? kEngineSpeedStep : -kEngineSpeedStep));
  const float speed =
      static_cast<float>(m.BaseNe[g]) * m.RefSpeed[g] / static_cast<float>(m.ReqNe[g]);
  m.ReqSpeed[g] = WholeInUnit(speed, m.Unit);
}

void StepTolerance(Model& m, int g, int side, bool down) {
  // side must be 0 or 1; the spin edits that gear's pair of edges in place.
  int& t = m.Tolerance[g][static_cast<std::size_t>(side)];
  // Below the request (side 0) "down" widens the window; above it (side 1) it narrows it.
  const bool widen = side == 0 ? down : !down;
  if (widen && t < kMaxTolerance) ++t;
  if (!widen && t > kMinTolerance) --t;
}

RequestBoxEdit EditRequestBox(const std::string& text) {
  RequestBoxEdit edit;
  for (char c : text) {
    // Bytes are compared unsigned, so letters and every byte of a non-ASCII character clear the
    // box, while '-', '+', ' ' or '.' go on to WholeNumber and may simply yield no value.
    if (static_cast<unsigned char>(c) > static_cast<unsigned char>('9')) {
      edit.clear = true;
      return edit;
    }
  }
  edit.value = WholeNumber(text);
  return edit;
}

RequestBoxEdit ApplyRequestBox(Model& m, int g, const std::string& text) {
  const RequestBoxEdit edit = EditRequestBox(text);
  // Nothing is stored when the text clears the box or is not a whole number, so the previous
  // request stays.
  if (!edit.clear && edit.value) m.ReqSpeed[g] = KmhOfShown(*edit.value, m.Unit);
  return edit;
}

std::string ClampedRequestText(const std::string& text) {
  const auto value = WholeNumber(text);
  // E.g. "5" or "abc" become "10"; any whole number of 10 or more keeps its original text, blanks
  // included.
  if (!value || *value < kMinRequestSpeed) return std::to_string(kMinRequestSpeed);
  return text;
}

std::optional<int> RequestStep(const std::string& lowerBox, const std::string& upperBox) {
  const auto lower = WholeNumber(lowerBox);
  const auto upper = WholeNumber(upperBox);
  if (!lower || !upper) return std::nullopt;
  // E.g. boxes "60" and "75" give 15; a negative step is returned as is.
  return *upper - *lower;
}

std::vector<std::pair<double, double>> SawTooth(const PerGear<float>& speeds, int shiftNe,
                                                int maxNe) {
  const double shift = shiftNe;
  std::vector<std::pair<double, double>> points;
  points.emplace_back(0.0, 0.0);
  points.emplace_back(shift, speeds[1]);
  for (int g = 2; g <= kGearCount; ++g) {
    const double below = speeds[g - 1];
    const double here = speeds[g];
    // E.g. shift 10000, speeds 50 and 70: after (10000, 50) come (about 7142.9, 50) and (10000,
    // 70), the engine speed falling back at the same road speed.
    points.emplace_back(here == 0.0 ? 0.0 : shift * below / here, below);
    points.emplace_back(shift, here);
  }
  const double right = maxNe;
  // The last point continues 6th gear's line through (shift, speeds[6]) out to MaxNe.
  points.emplace_back(right, shift == 0.0 ? 0.0 : right * speeds[6] / shift);
  return points;
}

std::vector<std::pair<double, double>> RequestSawTooth(const Model& m) {
  return SawTooth(m.ReqSpeed, m.ShiftNe, m.MaxNe);
}

}  // namespace zv
