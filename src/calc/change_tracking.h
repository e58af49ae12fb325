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
  bool restoreEnabled = false;  // the Restore button and menu entry
};

// Title with the suffix appended, unless it already holds it.
std::string WithSuffix(const std::string& title, const std::string& suffix);
// Title cut before the first occurrence of the suffix.
std::string WithoutSuffix(const std::string& title, const std::string& suffix);

// Title of a plan read from a file: ProductName & "[" & MACHINE & "] - [" & last component of
// DataPath in upper case & "] - [" & file name & "]".
std::string PlanTitle(const Model& m, const std::string& fileName);

// Moves Changed after a recalculation and updates the view:
//   Caller "FORM4_OK": Changed "YES", suffix added (unless change tracking is off);
//   Caller "HSCROLL" or "O<C", or change tracking off: nothing more;
//   "0" -> "1"; "1" and "NO" -> "YES" with suffix and Restore on;
//   "YES" -> "NO" when every difference shows "+-0" and ExtraChange is not "YES", with the
//   suffix cut and Restore off.
void TrackChanges(Model& m, const SpeedTableTexts& texts, ChangeView& view);

// A recalculation as every edit of the plan ends: the speed table, then the change state.
SpeedTableTexts Recalculate(Model& m, ChangeView& view);

}  // namespace zv
