// zorvanta-cli-render: the drawing part of zorvanta-cli, started by `zorvanta-cli render` with
// the arguments after "render". It loads the toolkit, which the other commands do without.
#include <string>
#include <vector>

#include "cli/commands.h"

#if !defined(_WIN32)
#include <csignal>
#endif

int main(int argc, char* argv[]) {
#if !defined(_WIN32)
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  return zv::cli::RunRender(std::vector<std::string>(argv + 1, argv + argc),
                            zv::cli::ReadCliLocale());
}
