#pragma once
// The unsaved-change question in front of every load and of quitting, as state: whether it
// must be asked, what waits behind its answer (PendingAction), and what a cancelled dialog
// gives back. The windows only show the question and the file dialog.

#include "model/model.h"

namespace zv {

// A plan with unsaved changes is asked about before it is replaced or the program ends,
// unless the user chose to quit without questions (QuickQuit).
bool MustAskBeforeLeaving(const Model& m);

// A plan whose 3rd/4th pair cannot be fitted cannot be saved: its changes are not asked about.
void ForgetUnsavableChanges(Model& m);

// "Save and ..." : the save dialog comes first, then what waits.
void SaveFirst(Model& m, PendingAction then);
// "Not save. Load" from the history: the changes are dropped.
void DropChanges(Model& m);
// "Not save. Load": the changes are dropped; the load waits in the dialog, and a cancel there
// gives the changes back.
void DropChangesForLoad(Model& m);
// "Not save. Quit": the program ends without another question.
void QuitWithoutSaving(Model& m);

// The dialog was cancelled: a load that waited leaves the plan changed as it was; nothing
// waits any more.
void CancelWaiting(Model& m);
// The save was made: what waited behind it, now due; nothing waits any more.
PendingAction TakeWaiting(Model& m);

}  // namespace zv
