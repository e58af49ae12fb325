#pragma once
// The unsaved-change question in front of every load and of quitting, as state: whether it
// must be asked, what waits behind its answer (PendingAction), and what a cancelled dialog
// gives back. The windows only show the question and the file dialog.

#include <string>

#include "formats/file_history.h"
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
// "Not save. Load": the changes are dropped; the load waits in the dialog (every reader
// that loads clears it), and a cancel there gives the changes back.
void DropChangesForLoad(Model& m);
// "Not save. Quit": the program ends without another question.
void QuitWithoutSaving(Model& m);

// The dialog was cancelled: a load that waited leaves the plan changed as it was; nothing
// waits any more.
void CancelWaiting(Model& m);
// The save was made: what waited behind it, now due; nothing waits any more.
PendingAction TakeWaiting(Model& m);

// A history entry picked while the plan has unsaved changes waits behind the question.
void RememberHistoryPick(Model& m, int n);
// "Save and Load" of a history entry: the entry that waits to be loaded, or empty.
std::string WaitingHistoryEntry(const Model& m, const FileHistory& history);
// The save would overwrite the file that waits to be loaded (compared without letter case).
bool IsReservedForLoad(const Model& m, const FileHistory& history, const std::string& path);
// The save moved the history's entries: the waiting entry is found again by its path.
void FollowWaitingEntry(Model& m, const FileHistory& history, const std::string& entry);

}  // namespace zv
