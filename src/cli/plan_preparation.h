#pragma once
// The plan a command shows or starts from, prepared one way for table, render, search and
// log-summary.

#include <optional>

#include "calc/speed_table.h"
#include "cli/cli_options.h"
#include "cli/cli_texts.h"

namespace zv::cli {

// Loads the machine file into m, then the plan file when one is named (its table compared
// with the speeds stored in it), sets the unit, tyre, Shift Ne and Check Ne the options give
// over those, and recalculates the speed table where anything moved. Returns the table's texts;
// nothing when a file cannot be read, after printing why.
std::optional<SpeedTableTexts> PreparePlan(Model& m, const CliOptions& o, const CliLocale& locale);

}  // namespace zv::cli
