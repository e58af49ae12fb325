#pragma once
// The combination file (<machine>.CMB beside the machine file): the tooth counts of the
// main-shaft and countershaft wheels of each gear option. Records are
//   gear, option, main teeth, countershaft teeth
// and, for machines whose 3rd and 4th gear share one main-shaft wheel,
//   3, 3rd option, 4, 4th option, main teeth, 3rd countershaft teeth, 4th countershaft teeth.
// The tooth fields are texts ("24", "24/25") and are shown as they stand.

#include <filesystem>
#include <optional>
#include <string>

#include "formats/text_decoding.h"
#include "model/model.h"

namespace zv {

struct CombinationValues {
  bool sharedThirdFourth = false;  // one main-shaft wheel for 3rd and 4th gear
  PerGear<std::optional<std::string>> main;
  PerGear<std::optional<std::string>> count;
  std::optional<int> sharedMainFontSize;  // point size for the shared wheel's text
  // The file was read to its end; a missing file or a short record stops early, and then
  // the table is not shown (values found before that point are still given).
  bool complete = false;
};

// True when the machine has separate 3rd and 4th main-shaft wheels: its key occurs in the
// Separate34 setting (without regard to case).
bool HasSeparateThirdFourth(const Model& m);

// Reads the tooth counts of the plan's gear options (later matching records win).
CombinationValues ReadCombinationFile(const Model& m, const std::filesystem::path& path,
                                      LegacyEncoding legacy);

}  // namespace zv
