#include "calc/plan_files.h"

#include "calc/plan_edit.h"
#include "formats/file_bytes.h"
#include "formats/open_dispatch.h"
#include "formats/safe_save.h"

namespace zv {
namespace {

// After the values were read: the reference as the window shows it, then the consistency
// recalculation that arms the change tracking ("0" -> "1").
void ShowAsReference(Model& m, PlanLoad& load, ChangeView& view) {
  UpdateRefSpeedSteps(m);
  m.RefShiftNe = m.ShiftNe;
  // A plan from a file is on screen: from now on every edit is a change.
  m.NoChangeTrack = 0;

  m.Changed = Changed::Zero;
  load.texts = RecalcSpeedTable(m, RecalcKind::Redisplay);
  TrackChanges(m, load.texts, view);
  load.inconsistent = load.texts.inconsistent;
  view.OfferRestore(false);
}

}  // namespace

PlanLoad ReadPlan(Model& m, ItemReader& in, const std::filesystem::path& file, ChangeView& view) {
  PlanLoad load;
  // Read into a copy: a file that breaks halfway must not leave a mixed plan.
  Model next = m;
  load.outcome = ReadPlanValues(next, in, true);
  if (!load.ok()) return load;
  m = std::move(next);
  m.PendingAction = PendingAction::None;  // a load that waited behind the question is done
  const auto u8 = file.u8string();
  m.OpenedPath.assign(u8.begin(), u8.end());
  m.CurrentDataFile = m.OpenedPath;
  m.DataPath = FolderOf(file);
  m.Changed = Changed::No;
  m.ExtraChange = YesNo::No;
  const auto name = file.filename().u8string();
  view.title = PlanTitle(m, std::string(name.begin(), name.end()));
  m.Mode = Mode::Change;
  ShowAsReference(m, load, view);
  load.snapshot = WriteSnapshot(m);
  return load;
}

Outcome WriteSnapshot(Model& m) {
  if (m.TempFile.empty()) return {};
  // Rewritten in place: the instance holds a lock on this very file.
  Outcome outcome = OverwriteFile(PathFromUtf8(m.TempFile), PlanText(m));
  m.NoChangeTrack = 0;
  return outcome;
}

PlanSave WritePlan(Model& m, const std::filesystem::path& path, ChangeView& view) {
  PlanSave save;
  if (m.MachineKey.empty()) {
    save.outcome = FaultAt(Fault::NoMachineLoaded);
    return save;
  }
  save.outcome = SaveFileAtomically(path, PlanText(m));
  if (!save.ok()) return save;
  const auto u8 = path.u8string();
  m.CurrentDataFile.assign(u8.begin(), u8.end());
  save.snapshot = WriteSnapshot(m);
  m.Changed = Changed::No;
  m.ExtraChange = YesNo::No;  // what was typed before is saved now
  view.OfferRestore(true);
  return save;
}

PlanLoad Restore(Model& m, ChangeView& view, LegacyEncoding legacy) {
  PlanLoad load;
  const auto file = ReadFileBytes(PathFromUtf8(m.TempFile), kMaxDataFileBytes);
  if (!file.ok()) {
    load.outcome = file.outcome;
    return load;
  }
  // Read into a copy: a damaged snapshot must not leave a half-restored plan.
  Model restored = m;
  restored.Changed = Changed::No;
  restored.ExtraChange = YesNo::No;
  ItemReader in(DecodeToUtf8(file.bytes, legacy));
  in.ReadLine();  // "FROM:" line
  load.outcome = ReadPlanValues(restored, in, false);
  if (!load.ok()) return load;
  m = std::move(restored);
  if (m.Mode != Mode::Data) m.Mode = Mode::Change;
  ShowAsReference(m, load, view);
  view.title = WithoutSuffix(view.title, m.ChangedSuffix);
  return load;
}

}  // namespace zv
