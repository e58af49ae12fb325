/*
 * Computes the speed table of the current plan into the model and returns the captions the main
 * window shows. RecalcSpeedTable goes through the gears in order. For each gear it sets its speed
 * (unless the speeds are kept), the gap from the gear below, the difference against the reference
 * and the engine speed after the upshift. It also marks gears that are not faster than the one
 * below. The formatting helpers convert km/h to the chosen unit before applying the numeric
 * pictures.
 */
#include "calc/speed_table.h"

#include <cmath>

#include "calc/caption_text.h"
#include "calc/gear_speed.h"
#include "calc/number_picture.h"

namespace zv {

std::string SpeedText(float kmh, SpeedUnit unit, char decimalSep) {
  return FixCaption(4, FormatPicture(ShownSpeed(kmh, unit), kSpeedPicture, decimalSep));
}

std::string StepText(float kmh, SpeedUnit unit, char decimalSep) {
  return FixCaption(3, FormatPicture(ShownSpeed(kmh, unit), kStepPicture, decimalSep));
}

long long RequestInUnit(float kmh, SpeedUnit unit) {
  // Requests are whole numbers of the unit; in km/h they are kept whole, in mph as the km/h
  // of a whole mph, which rounds back to it.
  const double shown = ShownSpeed(kmh, unit);
  // In km/h the value is truncated (100.9 becomes 100); in mph it is rounded to the nearest whole.
  return unit == SpeedUnit::Kmh ? static_cast<long long>(shown) : std::llround(shown);
}

bool SpeedTableTexts::AllDifferencesZero() const {
  for (int g = 1; g <= kGearCount; ++g) {
    if (neDiff[g] != kNoDifference) return false;
  }
  return true;
}

float GearSpeed(const Model& m, int g) {
  // The gear's selected row chooses the tooth counts; the primary and final pair gives the common
  // factor.
  const int r = m.GearSel[g];
  return RowSpeed(PairFactor(m, m.PrimaryIdx, m.FinalIdx), m.GearDriveTeeth[g][r],
                  m.GearDrivenTeeth[g][r]);
}

SpeedTableTexts RecalcSpeedTable(Model& m, RecalcKind kind) {
  SpeedTableTexts t;
  if (!m.MachineKey.empty()) {
    t.computed = true;
    const char sep = m.DecimalSep;
    const float shiftNe = static_cast<float>(m.ShiftNe);
    for (int g = 1; g <= kGearCount; ++g) {
      if (kind != RecalcKind::KeepSpeeds) m.Speed[g] = GearSpeed(m, g);
      t.speed[g] = SpeedText(m.Speed[g], m.Unit, sep);

      if (g >= 2) {
        const float step = m.Speed[g] - m.Speed[g - 1];
        m.SpeedStep[g - 1] = step;
        // The negated test also catches a zero gap; both gears of the pair are flagged and the
        // pair is counted once.
        if (!(step > 0.0f)) {
          t.notFaster[g] = true;
          t.notFaster[g - 1] = true;
          ++t.slowerPairs;
        }
        t.step[g - 1] = StepText(step, m.Unit, sep);
      }

      if (m.RefSpeed[g] == 0.0f) {
        // No reference yet: the plan is its own reference.
        m.RefSpeed[g] = m.Speed[g];
        m.NeDiff[g] = 0.0f;
        t.neDiff[g] = kNoDifference;
        t.dif[g] = kNoDifference;
      } else {
        float neDiff = 0.0f;
        // E.g. Speed 99, RefSpeed 100, RefShiftNe equal to ShiftNe and CheckNe 10000 give (1 -
        // 0.99) x 10000 = 100 rpm.
        if (m.ShiftNe != 0) {
          neDiff =
              (1.0f - (m.Speed[g] / m.RefSpeed[g]) * static_cast<float>(m.RefShiftNe) / shiftNe) *
              m.CheckNe;
        }
        // Differences within ±1.5 rpm count as none, so rounding noise still shows "+-0".
        if (neDiff > -1.5f && neDiff < 1.5f) neDiff = 0.0f;
        m.NeDiff[g] = neDiff;
        t.neDiff[g] = FormatPicture(neDiff, kNeDiffPicture, sep);
        const float dif = m.Speed[g] - m.RefSpeed[g];
        t.dif[g] = FormatPicture(ShownSpeed(dif, m.Unit), kDifPicture, sep);
      }

      m.Speed[0] = m.Speed[1];
      if (g == 1) {
        m.NeAfterShift[g] = shiftNe;
      } else {
        // E.g. 1st at 50 and 2nd at 70 km/h with shift 10000 give about 7142.9 rpm after the
        // upshift.
        m.NeAfterShift[g] = m.Speed[g] == 0.0f ? 0.0f : m.Speed[g - 1] / m.Speed[g] * shiftNe;
      }
      t.neAfterShift[g] = FormatPicture(m.NeAfterShift[g], kNePicture, sep);
    }
  }
  // Only a redisplay with a loaded machine can be marked inconsistent.
  t.inconsistent = kind == RecalcKind::Redisplay && t.computed && !t.AllDifferencesZero();
  return t;
}

}  // namespace zv
