// Feeds arbitrary bytes to the option values of zorvanta-cli: the first byte chooses the
// option, the rest is its text. A value taken is always in its range; nothing may crash, hang
// or trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/plan_edit.h"
#include "cli/cli_options.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::Check;
  if (size == 0) return 0;
  const std::string text(zv::fuzz::Text(data + 1, size - 1));
  switch (data[0] % 4) {
    case 0: {
      const auto speeds = zv::cli::ParseSpeedsOption(text);
      Check(speeds.speeds.has_value() == speeds.error.empty(), "--speeds is taken or refused");
      if (speeds.speeds) {
        for (const int v : *speeds.speeds) Check(v >= 0 && v <= 999, "--speeds is 0..999 km/h");
      }
      break;
    }
    case 1:
      if (const auto manual = zv::cli::ParseManualOption(text)) {
        Check(manual->gear >= 1 && manual->gear <= zv::kGearCount, "--manual names a gear");
        Check(manual->minus >= 1 && manual->minus <= 21 && manual->plus >= 1 && manual->plus <= 21,
              "--manual tolerances are 1..21 km/h");
      }
      break;
    case 2:
      if (const auto ne = zv::cli::EngineSpeedOption(text)) {
        Check(*ne >= 5000 && *ne <= 24000, "--shift-ne and --check-ne are 5000..24000 rpm");
      }
      break;
    default:
      for (const char sep : {'.', ','}) {
        if (const auto tyre = zv::ParseTyreLength(text, sep)) {
          Check(*tyre >= 1.0f && *tyre <= 3.0f, "--tyre is 1.0..3.0 m");
        }
      }
      break;
  }
  return 0;
}
