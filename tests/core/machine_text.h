#pragma once
// Builds small machine files for tests: every section has a sound default that a test
// replaces to show one fault or edge case.

#include <string>
#include <vector>

#include "model/model.h"

namespace zv::test {

struct MachineText {
  std::string name = "MC1";
  std::string finalDrive = "14,15,99";
  std::string finalDriven = "40,42,99";
  std::string rows = "2";
  std::string primary = "24,64,25,63,99";
  std::vector<std::string> gearRows = {
      "A1,13,32,B1,16,30,C1,19,29,D1,20,26,E1,22,25,F1,23,24",
      "A2,13,31,B2,16,29,C2,18,27,D2,21,27,E2,23,26,F2,24,25",
  };
  std::string m34 = "0,0\r\n99,0";
  std::vector<std::string> settings;
  std::string lineEnd = "\r\n";

  std::string Build() const;
};

// Loads text through the whole machine load; returns the model for inspection.
Model LoadedModel(const std::string& text, char decimalSep = '.');

std::string ReadSample(const std::string& fileName);

}  // namespace zv::test
