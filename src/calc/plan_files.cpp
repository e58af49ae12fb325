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
  const auto values = ReadPlanValues(next, in, true);
  if (!values.ok) {
    load.fault = values.fault;
    return load;
  }
  m = std::move(next);
  load.ok = true;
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
  load.snapshotError = WriteSnapshot(m);
  return load;
}

std::string WriteSnapshot(Model& m) {
  if (m.TempFile.empty()) return {};
  // Rewritten in place: the instance holds a lock on this very file.
  const std::string error = OverwriteFile(PathFromUtf8(m.TempFile), PlanText(m));
  m.NoChangeTrack = 0;
  return error;
}

PlanSave WritePlan(Model& m, const std::filesystem::path& path, ChangeView& view) {
  PlanSave save;
  if (m.MachineKey.empty()) {
    save.error = "no machine file is loaded: a plan needs its machine";
    return save;
  }
  save.error = SaveFileAtomically(path, PlanText(m));
  if (!save.ok()) return save;
  const auto u8 = path.u8string();
  m.CurrentDataFile.assign(u8.begin(), u8.end());
  save.snapshotError = WriteSnapshot(m);
  m.Changed = Changed::No;
  m.ExtraChange = YesNo::No;  // what was typed before is saved now
  view.OfferRestore(true);
  return save;
}

PlanLoad Restore(Model& m, ChangeView& view, LegacyEncoding legacy) {
  PlanLoad load;
  const auto file = ReadFileBytes(PathFromUtf8(m.TempFile), kMaxDataFileBytes);
  if (!file.ok()) {
    load.fault = {0, "the snapshot " + m.TempFile + " cannot be read: " + file.error};
    return load;
  }
  // Read into a copy: a damaged snapshot must not leave a half-restored plan.
  Model restored = m;
  restored.Changed = Changed::No;
  restored.ExtraChange = YesNo::No;
  ItemReader in(DecodeToUtf8(file.bytes, legacy));
  in.ReadLine();  // "FROM:" line
  const auto values = ReadPlanValues(restored, in, false);
  if (!values.ok) {
    load.fault = values.fault;
    return load;
  }
  m = std::move(restored);
  load.ok = true;
  if (m.Mode != Mode::Data) m.Mode = Mode::Change;
  ShowAsReference(m, load, view);
  view.title = WithoutSuffix(view.title, m.ChangedSuffix);
  return load;
}

}  // namespace zv
