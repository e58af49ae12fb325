/*
 * Loads the machine and plan files for the commands and turns the core's outcomes into the tool's
 * messages. The machine load takes separators and the Japan flag from the locale and applies the
 * default settings before the file is read.
 */
#include "cli/machine_loading.h"

#include "calc/plan_files.h"
#include "cli/error_output.h"
#include "formats/file_bytes.h"
#include "formats/open_dispatch.h"

namespace zv::cli {

bool LoadMachineForCli(Model& m, const std::string& path, const CliLocale& locale) {
  const RegionalSettings& regional = locale.regional;
  const Texts& texts = locale.texts;
  m.DecimalSep = regional.decimalSep;
  m.ThousandSep = regional.thousandSep;
  m.JapanLocale = regional.country == kCountryJapan ? 1 : 0;
  ApplyDefaultSettings(m);
  const auto report = LoadMachineFile(m, PathFromUtf8(path), regional.legacyEncoding);
  // Skipped statements are warned about at their own lines even when the load then fails; those
  // past the listed ones are counted in one more warning.
  for (const Outcome& skipped : report.skipped) {
    ReportWarning(texts, Where(path, skipped.line),
                  texts(TextKey::CliStatementSkipped, {OutcomeText(texts, skipped)}));
  }
  if (report.moreSkipped > 0) {
    ReportWarning(texts, path,
                  texts(TextKey::CliMoreStatementsSkipped, {std::to_string(report.moreSkipped)}));
  }
  if (!report.ok()) {
    ReportOutcome(texts, path, report.outcome);
    return false;
  }
  return true;
}

bool LoadPlanForCli(Model& m, const std::string& path, const CliLocale& locale,
                    SpeedTableTexts& texts) {
  auto file = OpenAndClassify(m, PathFromUtf8(path), locale.regional.legacyEncoding);
  // A file NotPlanOfLoaded refuses is reported at its outcome's line, and its rest is not read.
  if (const Outcome why = NotPlanOfLoaded(m, file); !why.ok()) {
    ReportOutcome(locale.texts, path, why);
    return false;
  }
  ChangeView view;
  const PlanLoad load = ReadPlan(m, *file.rest, PathFromUtf8(path), view);
  if (!load.ok()) {
    // The line as the reader gives it, 0 too.
    ReportError(locale.texts, path + ":" + std::to_string(load.outcome.line),
                OutcomeText(locale.texts, load.outcome));
    return false;
  }
  // An inconsistent plan still loads; it only draws a warning.
  if (load.inconsistent) {
    ReportWarning(locale.texts, path,
                  OutcomeText(locale.texts, FaultAt(Fault::InconsistentSpeeds)));
  }
  // The caller's texts change only on success; after a refusal they keep what they held.
  texts = load.texts;
  return true;
}

}  // namespace zv::cli
