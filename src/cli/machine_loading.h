#pragma once

#include <string>

#include "calc/speed_table.h"
#include "cli/cli_texts.h"
#include "formats/machine_file.h"

namespace zv::cli {

// Loads a machine file into a model that holds the built-in settings and the regional
// separators. Prints skipped statements as warnings and a structural error as an error
// on stderr, each with the file name and line. Returns false when no machine was loaded.
bool LoadMachineForCli(Model& m, const std::string& path, const CliLocale& locale);

// Reads a plan file of the loaded machine into m; texts gets its table. Prints why it cannot
// (with the file and line) and returns false.
bool LoadPlanForCli(Model& m, const std::string& path, const CliLocale& locale,
                    SpeedTableTexts& texts);

}  // namespace zv::cli
