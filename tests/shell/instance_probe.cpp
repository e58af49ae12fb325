// A stand-in for a running instance: takes its instance file in TEMP, prints
// "<number> <first instance 0/1> <path>", then holds it until a line arrives on stdin.
// With --crash it ends without removing its file, as a crashed instance does.
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "shell/instance_file.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  auto instance = zv::InstanceFile::Create(zv::TempFolder());
  if (!instance) {
    std::cout << "none" << std::endl;
    return 2;
  }
  std::cout << instance->Number() << " " << (instance->FirstInstance() ? 1 : 0) << " "
            << instance->Path().toStdString() << std::endl;
  std::string line;
  std::getline(std::cin, line);
  if (argc > 1 && std::string(argv[1]) == "--crash") std::_Exit(0);
  instance->Remove();
  return 0;
}
