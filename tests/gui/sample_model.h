#pragma once
// The sample machine ZO4 loaded into a model with English texts and the default colours,
// for the developer tools that show or time the windows.

#include "formats/machine_file.h"
#include "model/model.h"
#include "shell/messages.h"
#include "shell/settings.h"

namespace zv::test {

inline Model SampleModel() {
  Model m;
  m.ProductName = "Mr.Zorvanta";
  m.ChangedSuffix = " - Changed";
  m.Language = "ENGLISH";
  m.FirstInstance = -1;
  LoadMessages(m);
  ApplyDefaultSettings(m);
  for (int g = 1; g <= kGearCount; ++g) m.Colors[g] = kDefaultColors[g];
  m.ListPath = ZV_SAMPLE_DIR;
  m.DataPath = ZV_SAMPLE_DIR;
  LoadMachineFile(m, std::string(ZV_SAMPLE_DIR) + "/ZO4.RAT", LegacyEncoding::Windows1252);
  return m;
}

}  // namespace zv::test
