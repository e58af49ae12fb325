#include "calc/plan_files.h"

#include "formats/file_bytes.h"
#include "formats/safe_save.h"

namespace zv {
namespace {

// After the values were read: the reference as the window shows it, then the consistency
// recalculation that arms the change tracking ("0" -> "1").
void ShowAsReference(Model& m, PlanLoad& load, ChangeView& view) {
  m.Caller = Caller::Module1;
  for (int g = 2; g <= kGearCount; ++g) m.RefSpeedStep[g - 1] = m.RefSpeed[g] - m.RefSpeed[g - 1];
  m.RefShiftNe = m.ShiftNe;

  m.Caller = Caller::Read2;
  m.Changed = Changed::Zero;
  load.texts = Recalculate(m, view);
  m.Caller = Caller::None;
  load.inconsistent = m.Result == Result::Diff;
  view.restoreEnabled = false;
}

}  // namespace

PlanLoad ReadPlan(Model& m, ItemReader& in, const std::string& fileName, ChangeView& view) {
  PlanLoad load;
  m.Changed = Changed::No;
  m.ExtraChange = YesNo::No;
  m.Result = Result::Ok;
  const auto values = ReadPlanValues(m, in, true);
  if (!values.ok) {
    m.Result = Result::Ng;
    load.fault = values.fault;
    return load;
  }
  load.ok = true;
  view.title = PlanTitle(m, fileName);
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
  save.error = SaveFileAtomically(path, PlanText(m));
  if (!save.ok()) return save;
  save.snapshotError = WriteSnapshot(m);
  m.Changed = Changed::No;
  view.restoreEnabled = true;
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
  restored.Caller = Caller::Original;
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
  m.Result = Result::Ok;
  ShowAsReference(m, load, view);
  view.title = WithoutSuffix(view.title, m.ChangedSuffix);
  return load;
}

}  // namespace zv
