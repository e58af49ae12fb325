/*
 * Returns the fixed English usage text. It gives one block per command with its arguments and
 * options, each followed by an indented description, then the rule for --unit mph, the --version
 * line and the exit codes.
 */
#include "cli/commands.h"

namespace zv::cli {

// Adjacent string literals join into one string, so every line break is an explicit \n.
// Continuation lines are indented to sit under the command's first argument, and descriptions
// start six spaces in. The exit codes listed here are the numbers a user sees, so they have to
// match what the commands return.
std::string UsageText() {
  return "usage:\n"
         "  zorvanta-cli table MACHINE.RAT [PLANFILE] [--tyre M] [--shift-ne RPM] [--check-ne "
         "RPM]\n"
         "                    [--write FILE] [--unit km/h|mph] [--json]\n"
         "      the speed table of a plan: the one in PLANFILE (compared with the speeds stored\n"
         "      in it), or the one right after loading the machine; --write saves it as a plan\n"
         "  zorvanta-cli search MACHINE.RAT --speeds S1,S2,S3,S4,S5,S6 [--manual G:MINUS:PLUS]...\n"
         "                     [--priority G] [--min-plan N] [--tyre M] [--shift-ne RPM]\n"
         "                     [--unit km/h|mph] [--json]\n"
         "  zorvanta-cli search MACHINE.RAT --speeds-from-log LOG.csv [--rpm-column NAME]\n"
         "                     [--speed-column NAME] [options as above]\n"
         "      plans of the machine's parts that reach the requested speeds (km/h) at the\n"
         "      shift engine speed; --manual holds gear G within -MINUS/+PLUS km/h;\n"
         "      --speeds-from-log requests each gear's highest speed in a data logger's log\n"
         "  zorvanta-cli log-summary MACHINE.RAT [PLANFILE] LOG.csv [--rpm-column NAME]\n"
         "                          [--speed-column NAME] [--unit km/h|mph] [--json]\n"
         "      per gear the highest speed, the highest engine speed and the samples of a data\n"
         "      logger's CSV log; a sample without a logged gear counts for the gear whose\n"
         "      line is nearest; NAME#2 names the second column called NAME\n"
         "  zorvanta-cli render MACHINE.RAT [PLANFILE] -o FILE [--size WxH] [--gear-pairs]\n"
         "                     [--tyre M] [--shift-ne RPM] [--check-ne RPM] [--unit km/h|mph]\n"
         "      the plan's sheet: FILE.png, .bmp or .svg is the picture (--size 640x480,\n"
         "      800x600, 1024x768 or 1280x960; 1024x768 by default), FILE.pdf the printed\n"
         "      page (A4); --gear-pairs adds the wheels of the machine's combination file\n"
         "  zorvanta-cli check MACHINE.RAT\n"
         "      whether the machine file reads, with a one-line summary\n"
         "  --unit mph shows and takes every road speed in mph (speeds, tolerances, the log's\n"
         "  highest speeds, the sheet); files keep km/h\n"
         "  zorvanta-cli --version\n"
         "      the program's version\n"
         "exit codes: 0 success, 1 no plan found, 2 usage error,\n"
         "            3 a file cannot be read or has a wrong structure\n";
}

}  // namespace zv::cli
