#pragma once
// Whether the plan still equals the one last loaded or saved, and the window title that
// says so. The title is passed in and out: the window owns it.

#include <string>

#include "calc/speed_table.h"
#include "model/model.h"

namespace zv {

// What the window shows of the change state.
struct ChangeView {
  std::string title;
  bool restoreEnabled = false;      // the Restore button (Command7)
  bool restoreMenuEnabled = false;  // the Restore menu entry (f_rest)

  // Restore offered (or withdrawn) by the button and the menu entry alike.
  void OfferRestore(bool on) { restoreEnabled = restoreMenuEnabled = on; }
};

// Title with the suffix appended, unless it already holds it.
std::string WithSuffix(const std::string& title, const std::string& suffix);
// Title cut before the first occurrence of the suffix.
std::string WithoutSuffix(const std::string& title, const std::string& suffix);

// Title of a plan read from a file: ProductName & "[" & MACHINE & "] - [" & last component of
// DataPath in upper case & "] - [" & file name & "]".
std::string PlanTitle(const Model& m, const std::string& fileName);

// Where a recalculation came from, as far as the change state cares.
enum class ChangeSource {
  Edit,        // the user edited the plan
  ChosenPlan,  // a plan was taken from the search results: it is a change
  Untracked,   // the rpm sliders or O<C: the speeds move, the plan is not changed
};

// Moves Changed after a recalculation and updates the view:
//   ChosenPlan: Changed "YES", suffix added (unless change tracking is off);
//   Untracked, or change tracking off: nothing more;
//   "0" -> "1"; "1" and "NO" -> "YES" with suffix and Restore on;
//   "YES" -> "NO" when every difference shows "+-0" and ExtraChange is not "YES", with the
//   suffix cut and Restore off.
void TrackChanges(Model& m, const SpeedTableTexts& texts, ChangeView& view,
                  ChangeSource source = ChangeSource::Edit);

// A recalculation as every edit of the plan ends: the speed table, then the change state.
// A chosen plan keeps the speeds the search gave it.
SpeedTableTexts Recalculate(Model& m, ChangeView& view, ChangeSource source = ChangeSource::Edit);

}  // namespace zv
