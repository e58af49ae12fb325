/*
 * Keeps the unsaved-change question as Model state: Changed says whether anything would be lost,
 * QuickQuit silences the question, PendingAction holds what waits behind the answer and HisPick
 * the history entry a load waits on. After SaveFirst, a finished save calls TakeWaiting and a
 * cancelled dialog calls CancelWaiting; either way nothing waits afterwards.
 */
#include "calc/unsaved_changes.h"

#include <algorithm>

#include "calc/plan_edit.h"
#include "model/text_case.h"

namespace zv {

bool MustAskBeforeLeaving(const Model& m) {
  return m.QuickQuit != YesNo::Yes && m.Changed == Changed::Yes;
}

void ForgetUnsavableChanges(Model& m) {
  if (IsForbiddenPair(m)) m.Changed = Changed::No;
}

void SaveFirst(Model& m, PendingAction then) { m.PendingAction = then; }

void DropChanges(Model& m) { m.Changed = Changed::No; }

void DropChangesForLoad(Model& m) {
  DropChanges(m);
  m.PendingAction = PendingAction::ChangeLoad;
}

void QuitWithoutSaving(Model& m) { m.QuickQuit = YesNo::Yes; }

void CancelWaiting(Model& m) {
  // Only a waiting load gives back Changed::Yes; any other cancelled wait leaves Changed as it
  // was.
  if (m.PendingAction == PendingAction::ChangeLoad ||
      m.PendingAction == PendingAction::ChangeLoad2) {
    m.Changed = Changed::Yes;
  }
  m.PendingAction = PendingAction::None;
}

PendingAction TakeWaiting(Model& m) {
  const PendingAction waiting = m.PendingAction;
  m.PendingAction = PendingAction::None;
  return waiting;
}

void RememberHistoryPick(Model& m, int n) { m.HisPick = n; }

std::string WaitingHistoryEntry(const Model& m, const FileHistory& history) {
  // HisPick counts from 1: with 3 entries, picks 1..3 read Entries()[0..2], and 0 or 4 give an
  // empty result.
  if (m.PendingAction != PendingAction::ChangeLoad2 || m.HisPick < 1 ||
      m.HisPick > history.Count()) {
    return {};
  }
  return history.Entries()[static_cast<std::size_t>(m.HisPick - 1)];
}

bool IsReservedForLoad(const Model& m, const FileHistory& history, const std::string& path) {
  const std::string waiting = WaitingHistoryEntry(m, history);
  return !waiting.empty() && LowerAscii(waiting) == LowerAscii(path);
}

void FollowWaitingEntry(Model& m, const FileHistory& history, const std::string& entry) {
  if (entry.empty()) return;
  const auto& entries = history.Entries();
  const auto at = std::find(entries.begin(), entries.end(), entry);
  // The match is exact, letter case included; an entry no longer in the history leaves HisPick as
  // it was.
  if (at != entries.end()) m.HisPick = static_cast<int>(at - entries.begin()) + 1;
}

}  // namespace zv
