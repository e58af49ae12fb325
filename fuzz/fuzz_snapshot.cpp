// Feeds arbitrary bytes as the instance's snapshot file (GEARnnn.TMP) to Restore, which brings
// back the plan as last loaded or saved: a snapshot that does not read leaves the plan as it
// was; one that does is written again as the program does after a load and must restore the
// same plan; nothing may crash, hang or trip a sanitizer or a bounds assertion.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calc/plan_files.h"
#include "fuzz_support.h"

namespace {

// What Restore brings back. The tyre length is written with seven significant digits at most,
// so a length read with more comes back rounded to them.
bool SamePlan(const zv::Model& a, const zv::Model& b) {
  const bool sameTyre =
      !std::isfinite(a.TyreL) || std::fabs(a.TyreL - b.TyreL) <= 1e-6f * std::fabs(a.TyreL);
  return a.GearSel == b.GearSel && a.PrimaryIdx == b.PrimaryIdx && a.FinalIdx == b.FinalIdx &&
         a.ShiftNe == b.ShiftNe && a.Remark == b.Remark && sameTyre;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  static const zv::fuzz::ScratchFile snapshot("TMP");
  for (const auto legacy : {zv::LegacyEncoding::Windows1252, zv::LegacyEncoding::ShiftJis}) {
    for (const auto mode : {zv::Mode::Change, zv::Mode::Data}) {
      snapshot.Write(zv::fuzz::Text(data, size));
      zv::Model m = zv::fuzz::SampleMachine();
      m.TempFile = snapshot.Path().string();
      m.DecimalSep = legacy == zv::LegacyEncoding::ShiftJis ? '.' : ',';
      m.Mode = mode;
      const zv::Model before = m;
      zv::ChangeView view;
      view.title = "fuzz.zo4 - Changed";
      const zv::PlanLoad load = zv::Restore(m, view, legacy);
      if (!load.ok()) {
        Check(SamePlan(m, before) && m.Mode == before.Mode,
              "a snapshot that does not read leaves the plan as it was");
        zv::fuzz::CheckRefusal(load.outcome, zv::DecodeToUtf8(zv::fuzz::Text(data, size), legacy));
        continue;
      }
      zv::RecalcSpeedTable(m);
      // The program writes the snapshot again after each load and save.
      Check(zv::WriteSnapshot(m).ok(), "the snapshot is written again");
      zv::Model again = m;
      Check(zv::Restore(again, view, legacy).ok(), "a snapshot the program wrote reads back");
      Check(SamePlan(again, m), "a written snapshot restores the same plan");
    }
  }
  return 0;
}
