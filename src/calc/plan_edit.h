#pragma once
// Every user action on the plan, one function each. An action changes the model, runs the
// recalculation every edit ends in (speed table, then the change state and the title in
// view) and returns what changed, so that the window only has to show it. The clean/dirty
// state lives in Model::Changed and view; nothing here knows a widget.

#include <optional>
#include <string>
#include <vector>

#include "calc/change_tracking.h"
#include "calc/speed_table.h"
#include "model/model.h"

namespace zv {

// What one action did.
struct PlanEdit {
  bool recalculated = false;  // the table was recalculated: texts holds it
  int gear = 0;               // the gear whose row was stepped or picked; 0 for other actions
  bool forbidden = false;     // the plan's 3rd/4th pair is one the machine cannot take
  SpeedTableTexts texts;
};

// Steps the primary pair by delta entries, staying inside the machine's table.
PlanEdit StepPrimary(Model& m, ChangeView& view, int delta);
// Steps the sprocket (final) pair by delta entries, staying inside the final table.
PlanEdit StepFinal(Model& m, ChangeView& view, int delta);
// Steps gear g's row by one towards direction (+1 up, -1 down), skipping cells without an
// option; at the first or last option it stays.
PlanEdit StepGearRow(Model& m, ChangeView& view, int g, int direction);
// Takes the final pair with this label (picked from the list); an unknown label keeps it.
PlanEdit PickFinal(Model& m, ChangeView& view, const std::string& label);
// Takes the row of gear g with this option label; an unknown label keeps the row.
PlanEdit PickGearRow(Model& m, ChangeView& view, int g, const std::string& label);

// The options gear g offers, in row order (cells without an option left out).
std::vector<std::string> GearOptions(const Model& m, int g);

// Shift Ne from its slider: the speeds move, the plan is not changed. Before work started
// on a freshly loaded machine (mode "BASING") the value is only kept.
PlanEdit SetShiftNe(Model& m, ChangeView& view, int rpm);
// Check Ne from its slider: the differences move, the plan is not changed. Without
// recalculate the value is only kept (the chart's axes were reset).
PlanEdit SetCheckNe(Model& m, ChangeView& view, int rpm, bool recalculate = true);
// The tyre circumference typed (checked with ParseTyreLength): a change of the plan.
PlanEdit SetTyreLength(Model& m, ChangeView& view, float metres);

// A typed engine speed: a whole number from 5000 to 24000 rpm, nothing that sorts after "9".
std::optional<int> ParseEngineSpeed(const std::string& text, char decimalSep);
// A typed tyre circumference: 1.0 to 3.0 m with either separator, nothing after "9".
std::optional<float> ParseTyreLength(const std::string& text, char decimalSep);
// A typed engine speed above the chart's end (MaxNe) stops there.
int EngineSpeedOnChart(const Model& m, int rpm);

// The 3rd/4th pair of the plan is one the machine cannot take (M34 = 99): the plan cannot be
// saved, printed or copied.
bool IsForbiddenPair(const Model& m);

// The remark typed: the first typing after a load marks the plan changed even when its
// speeds equal the reference. The remark is kept with CR LF line ends.
void EditRemark(Model& m, ChangeView& view, const std::string& text);

// O<C: the plan's speeds become the reference; the plan is not changed by it, but a plan
// changed before keeps counting as changed.
PlanEdit TakeAsReference(Model& m, ChangeView& view);

// The reference's steps between neighbouring gears.
void UpdateRefSpeedSteps(Model& m);

// Mode pressed on a freshly loaded machine (its plan is each gear's first option): the first
// recalculation, mode "CHANGE"; no change is recorded until the first snapshot.
PlanEdit StartWork(Model& m, ChangeView& view);

// The plan chosen from the search results becomes the plan, with the speeds the search gave
// it; it counts as changed, mode "CHANGE". Restore is offered unless the request came from
// a reference or quick-ratio file or no snapshot was written yet. The request goes back to
// every gear "AUTO" with 1 km/h windows.
PlanEdit TakeChosenPlan(Model& m, ChangeView& view, const PlanRecord& plan);

// Every gear's tolerance window back to 1 km/h each side.
void ResetTolerances(Model& m);
// Every gear "AUTO" with a window of 1 km/h each side.
void ResetRequest(Model& m);

}  // namespace zv
