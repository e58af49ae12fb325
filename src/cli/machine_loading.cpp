#include "cli/machine_loading.h"

#include <iostream>

#include "formats/file_bytes.h"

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

}  // namespace zv::cli
