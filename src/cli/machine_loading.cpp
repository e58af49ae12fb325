#include "cli/machine_loading.h"

#include "calc/plan_files.h"
#include "cli/error_output.h"
#include "formats/file_bytes.h"
#include "formats/open_dispatch.h"

namespace zv::cli {

bool LoadMachineForCli(Model& m, const std::string& path, const RegionalSettings& regional) {
  m.DecimalSep = regional.decimalSep;
  m.ThousandSep = regional.thousandSep;
  m.JapanLocale = regional.country == kCountryJapan ? 1 : 0;
  ApplyDefaultSettings(m);
  const auto report = LoadMachineFile(m, PathFromUtf8(path), regional.legacyEncoding);
  for (const auto& p : report.skipped) {
    ReportWarning(Where(path, p.line), FillText(CliText::StatementSkipped, {p.message}));
  }
  if (report.moreSkipped > 0) {
    ReportWarning(path,
                  FillText(CliText::MoreStatementsSkipped, {std::to_string(report.moreSkipped)}));
  }
  if (!report.ok()) {
    ReportError(Where(path, report.structuralError->line), report.structuralError->message);
    return false;
  }
  return true;
}

bool LoadPlanForCli(Model& m, const std::string& path, const RegionalSettings& regional,
                    SpeedTableTexts& texts) {
  auto file = OpenAndClassify(m, PathFromUtf8(path), regional.legacyEncoding);
  switch (file.kind) {
    case OpenKind::PlanOfLoaded:
      break;
    case OpenKind::PlanOfAnother:
      ReportError(path, FillText(CliText::PlanOfAnotherMachine, {file.machineName, m.MachineName}));
      return false;
    case OpenKind::MachineFile:
      ReportError(path, FillText(CliText::MachineFileNotPlan));
      return false;
    case OpenKind::Unreadable:
      ReportError(path, file.error);
      return false;
    default:
      ReportError(Where(path, 1), FillText(CliText::NotADataFile));
      return false;
  }
  ChangeView view;
  const PlanLoad load = ReadPlan(m, *file.rest, PathFromUtf8(path), view);
  if (!load.ok) {
    // The line as the reader gives it, 0 too.
    ReportError(path + ":" + std::to_string(load.fault.line), load.fault.message);
    return false;
  }
  if (load.inconsistent) ReportWarning(path, FillText(CliText::PlanSpeedsInconsistent));
  texts = load.texts;
  return true;
}

}  // namespace zv::cli
