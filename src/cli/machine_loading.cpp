#include "cli/machine_loading.h"

#include <iostream>

#include "calc/plan_files.h"
#include "formats/file_bytes.h"
#include "formats/open_dispatch.h"

namespace zv::cli {
namespace {

std::string Where(const std::string& path, int line) {
  return line > 0 ? path + ":" + std::to_string(line) : path;
}

}  // namespace

bool LoadMachineForCli(Model& m, const std::string& path, const RegionalSettings& regional) {
  m.DecimalSep = regional.decimalSep;
  m.ThousandSep = regional.thousandSep;
  m.JapanLocale = regional.country == kCountryJapan ? 1 : 0;
  ApplyDefaultSettings(m);
  const auto report = LoadMachineFile(m, PathFromUtf8(path), regional.legacyEncoding);
  for (const auto& p : report.skipped) {
    std::cerr << "zorvanta-cli: " << Where(path, p.line) << ": warning: skipped: " << p.message
              << "\n";
  }
  if (report.moreSkipped > 0) {
    std::cerr << "zorvanta-cli: " << path << ": warning: " << report.moreSkipped
              << " more statements skipped\n";
  }
  if (!report.ok()) {
    std::cerr << "zorvanta-cli: " << Where(path, report.structuralError->line)
              << ": error: " << report.structuralError->message << "\n";
    return false;
  }
  return true;
}

bool LoadPlanForCli(Model& m, const std::string& path, const RegionalSettings& regional,
                    SpeedTableTexts& texts) {
  auto file = OpenAndClassify(m, PathFromUtf8(path), regional.legacyEncoding);
  const std::string where = "zorvanta-cli: " + path;
  switch (file.kind) {
    case OpenKind::PlanOfLoaded:
      break;
    case OpenKind::PlanOfAnother:
      std::cerr << where << ": error: this is a plan of machine " << file.machineName << ", not of "
                << m.MachineName << "\n";
      return false;
    case OpenKind::MachineFile:
      std::cerr << where << ": error: this is a machine file, not a plan\n";
      return false;
    case OpenKind::Unreadable:
      std::cerr << where << ": error: " << file.error << "\n";
      return false;
    default:
      std::cerr << where << ":1: error: not a data file (it must begin with FROM:)\n";
      return false;
  }
  ChangeView view;
  const PlanLoad load = ReadPlan(m, *file.rest, PathFromUtf8(path), view);
  if (!load.ok) {
    std::cerr << where << ":" << load.fault.line << ": error: " << load.fault.message << "\n";
    return false;
  }
  if (load.inconsistent) {
    std::cerr << where
              << ": warning: the speeds stored in the file do not follow from its "
                 "gear, primary and final selections\n";
  }
  texts = load.texts;
  return true;
}

}  // namespace zv::cli
