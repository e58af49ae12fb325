// Writes the desktop entry that a package installs for every user: the one the program writes
// for a user, starting "zorvanta" from the path. Usage: zv_make_desktop_entry OUTPUT_FILE
#include <cstdio>
#include <fstream>

#include "shell/desktop_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zv_make_desktop_entry OUTPUT_FILE\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << zv::DesktopEntryText("zorvanta", "");
  return out.good() ? 0 : 3;
}
