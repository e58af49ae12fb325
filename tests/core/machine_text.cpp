/*
 * Turns the MachineText fields into machine file text, with the section headers in a fixed order
 * and each line ended by lineEnd, and gives two helpers: one loads such text into a fresh model,
 * the other reads a sample file.
 */
#include "machine_text.h"

#include <fstream>
#include <sstream>

#include "formats/machine_file.h"

namespace zv::test {

std::string MachineText::Build() const {
  std::string s;
  auto line = [&](const std::string& l) { s += l + lineEnd; };
  line("LIST");
  line(name);
  line("FINAL-DRIVE");
  line(finalDrive);
  line("FINAL-DRIVEN");
  line(finalDriven);
  line("MC1 MISSION," + rows + ",PRIMARY");
  line(primary);
  line("1st,,,2nd,,,3rd,,,4th,,,5th,,,6th");
  line("code,drive,driven");
  for (const auto& r : gearRows) line(r);
  line("M34-ARRAY");
  line(m34);
  for (const auto& st : settings) line(st);
  return s;
}

Model LoadedModel(const std::string& text, char decimalSep) {
  Model m;
  // The separator is set before the defaults and the load, so both see it.
  m.DecimalSep = decimalSep;
  ApplyDefaultSettings(m);
  LoadMachineText(m, text);
  return m;
}

std::string ReadSample(const std::string& fileName) {
  // Binary mode keeps CR LF line ends byte for byte.
  std::ifstream in(std::string(ZV_SAMPLE_DIR) + "/" + fileName, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace zv::test
