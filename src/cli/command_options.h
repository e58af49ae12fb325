#pragma once
// What each command of zorvanta-cli takes: its options, the files it names and the rules
// between them, read by ParseOptions (option_parser.h). The usage text says the same to the
// user (the catalogue's CliUsage).

#include "cli/option_parser.h"

namespace zv::cli {

extern const CommandSpec kTableCommand;
extern const CommandSpec kSearchCommand;
extern const CommandSpec kLogSummaryCommand;
extern const CommandSpec kRenderCommand;
extern const CommandSpec kCheckCommand;

}  // namespace zv::cli
