// Feeds arbitrary bytes to the data-file reader (as a plan of the sample machine), to the
// reference and quick-ratio readers and to the combination-file reader: nothing may crash,
// hang or trip a sanitizer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "calc/plan_files.h"
#include "formats/combination_file.h"
#include "formats/machine_file.h"
#include "formats/reference_file.h"

namespace {

const zv::Model& SampleMachine() {
  static const zv::Model machine = [] {
    zv::Model m;
    zv::ApplyDefaultSettings(m);
    zv::LoadMachineFile(m, std::filesystem::path(ZV_SAMPLE_DIR) / "ZO4.RAT",
                        zv::LegacyEncoding::Windows1252);
    return m;
  }();
  return machine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    zv::Model m = SampleMachine();
    zv::ItemReader in(zv::DecodeToUtf8(bytes, zv::LegacyEncoding::Windows1252));
    in.ReadItem();
    zv::ChangeView view;
    zv::ReadPlan(m, in, "fuzz.zo4", view);
    zv::RecalcSpeedTable(m);
  }
  static const std::filesystem::path dir = std::filesystem::temp_directory_path();
  static const std::string name = "zv-fuzz-" + std::to_string(getpid()) + ".zo4";
  std::ofstream(dir / name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  for (const bool quick : {false, true}) {
    zv::Model m = SampleMachine();
    m.DecimalSep = quick ? ',' : '.';
    if (quick) {
      zv::ReadQuickRatioFile(m, dir, name, zv::LegacyEncoding::ShiftJis);
    } else {
      zv::ReadReferenceFile(m, dir, name, zv::LegacyEncoding::Windows1252);
    }
    zv::RecalcSpeedTable(m);
  }
  {
    zv::Model m = SampleMachine();
    m.Separate34 = size % 2 == 0 ? "nv0" : "zo4";
    zv::ReadCombinationFile(m, dir / name, zv::LegacyEncoding::Windows1252);
  }
  return 0;
}
