// Feeds arbitrary bytes to the machine-file reader and, when they load, computes the
// speed table for every option the window offers: nothing may crash, hang or trip a
// sanitizer or a bounds assertion; a refusal and each skipped statement say what and where.
#include <cstddef>
#include <cstdint>

#include "calc/speed_table.h"
#include "formats/machine_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto bytes = zv::fuzz::Text(data, size);
  for (const auto legacy : {zv::LegacyEncoding::Windows1252, zv::LegacyEncoding::ShiftJis}) {
    zv::Model m;
    m.DecimalSep = legacy == zv::LegacyEncoding::ShiftJis ? '.' : ',';
    zv::ApplyDefaultSettings(m);
    const std::string text = zv::DecodeToUtf8(bytes, legacy);
    const auto report = zv::LoadMachineText(m, text);
    if (!report.ok()) zv::fuzz::CheckRefusal(report.outcome, text);
    for (const zv::Outcome& skipped : report.skipped) zv::fuzz::CheckRefusal(skipped, text);
    if (report.ok()) {
      zv::RecalcSpeedTable(m);
      // Step through every option the window would offer.
      for (int g = 1; g <= zv::kGearCount; ++g) {
        for (int r = 1; r <= m.OptionCount; ++r) {
          m.GearSel[g] = static_cast<std::int16_t>(r);
          zv::RecalcSpeedTable(m);
        }
      }
    }
  }
  return 0;
}
