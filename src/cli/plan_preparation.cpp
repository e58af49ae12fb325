#include "cli/plan_preparation.h"

#include "cli/machine_loading.h"

namespace zv::cli {

std::optional<SpeedTableTexts> PreparePlan(Model& m, const CliOptions& o, const CliLocale& locale) {
  if (!LoadMachineForCli(m, o.machinePath, locale)) return std::nullopt;
  // Before the plan, so that the table of the plan file is in the unit too.
  m.Unit = o.unit;
  SpeedTableTexts texts;
  if (o.planPath && !LoadPlanForCli(m, *o.planPath, locale, texts)) return std::nullopt;
  if (o.tyre) m.TyreL = *o.tyre;
  if (o.shiftNe) m.ShiftNe = *o.shiftNe;
  if (o.checkNe) m.CheckNe = static_cast<float>(*o.checkNe);
  // Without a plan file the machine's first plan is its own reference.
  if (!o.planPath) m.RefShiftNe = m.ShiftNe;
  // A plan file as it was read keeps its table: the loading recalculated it already.
  if (!o.planPath || o.tyre || o.shiftNe || o.checkNe) texts = RecalcSpeedTable(m);
  return texts;
}

}  // namespace zv::cli
