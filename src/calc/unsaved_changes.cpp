#include "calc/unsaved_changes.h"

#include "calc/plan_edit.h"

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

}  // namespace zv
