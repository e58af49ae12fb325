#pragma once
// The speed table: for every gear the road speed at the shift-up engine speed, the gap to
// the next gear, the engine speed right after the upshift and the difference against the
// reference plan, with the texts the main window shows for them.

#include <string>

#include "model/model.h"

namespace zv {

// Numeric pictures of the speed table's fields.
inline constexpr const char* kSpeedPicture = "###.#";
inline constexpr const char* kStepPicture = "##.#";
inline constexpr const char* kNePicture = "#####";
inline constexpr const char* kNeDiffPicture = "+###;-###;\\+-0";
inline constexpr const char* kDifPicture = "+#0.0;-#0.0;\\  +-0";
// What the engine-speed difference of a gear shows when it equals the reference.
inline constexpr const char* kNoDifference = "+-0";

// A road speed kept in km/h as the speed columns show it in the unit chosen: "###.#", four
// places wide.
std::string SpeedText(float kmh, SpeedUnit unit, char decimalSep);
// The gap between two gears' speeds likewise: "##.#", three places wide.
std::string StepText(float kmh, SpeedUnit unit, char decimalSep);
// A requested speed kept in km/h as a whole number of the unit, as the request boxes show it.
long long RequestInUnit(float kmh, SpeedUnit unit);

struct SpeedTableTexts {
  bool computed = false;       // false while no machine is loaded: nothing was recomputed
  PerGear<std::string> speed;  // Label9
  IndexedArray<std::string, 1, kGearCount - 1> step;  // Label40: gap from gear k to k+1
  PerGear<std::string> neAfterShift;                  // Label11
  PerGear<std::string> neDiff;                        // Label10
  PerGear<std::string> dif;                           // Label_Dif: speed minus reference
  // The gear is not faster than the one below it, or the one above is not faster than it:
  // its option label turns yellow (a red one stays red).
  PerGear<bool> notFaster;
  int slowerPairs = 0;  // adjacent pairs whose upper gear is not faster; one beep each
  // A redisplayed stored plan whose differences are not all "+-0": the stored speeds do not
  // follow from its selections.
  bool inconsistent = false;

  // Every gear's engine-speed difference shows "+-0": the plan equals the reference.
  bool AllDifferencesZero() const;
};

// Speed of gear g for the current plan, in the program's order of operations: shift
// engine speed (as single), tyre, primary ratio, final ratio, gear drive / driven, 0.06,
// all in double and stored as single. A zero driven tooth count gives 0.
float GearSpeed(const Model& m, int g);

// What a recalculation is for.
enum class RecalcKind {
  Compute,     // an edit: every speed is computed from the selections
  KeepSpeeds,  // a plan taken from the search results: its speeds are already set
  Redisplay,   // a stored plan shown again: a difference other than "+-0" marks it inconsistent
};

// Recomputes Speed, SpeedStep, NeAfterShift and NeDiff, fills the reference speeds that
// are still 0 from the plan itself and returns the texts of the table. Texts use
// m.DecimalSep.
SpeedTableTexts RecalcSpeedTable(Model& m, RecalcKind kind = RecalcKind::Compute);

}  // namespace zv
