// Feeds arbitrary bytes to the data-file reader (as a plan of the sample machine), to the
// reference and quick-ratio readers and to the combination-file reader: nothing may crash,
// hang or trip a sanitizer or a bounds assertion; a refused plan says what and where, and a
// file the reference readers can read at all is read.
#include <cstddef>
#include <cstdint>

#include "calc/plan_files.h"
#include "formats/combination_file.h"
#include "formats/reference_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::fuzz::SampleMachine;
  const auto bytes = zv::fuzz::Text(data, size);
  {
    zv::Model m = SampleMachine();
    const std::string text = zv::DecodeToUtf8(bytes, zv::LegacyEncoding::Windows1252);
    zv::ItemReader in(text);
    in.ReadItem();
    zv::ChangeView view;
    const zv::PlanLoad load = zv::ReadPlan(m, in, "fuzz.zo4", view);
    if (!load.ok()) zv::fuzz::CheckRefusal(load.outcome, text);
    zv::RecalcSpeedTable(m);
  }
  static const zv::fuzz::ScratchFile file("zo4");
  file.Write(bytes);
  for (const bool quick : {false, true}) {
    zv::Model m = SampleMachine();
    m.DecimalSep = quick ? ',' : '.';
    const auto name = file.Path().filename().string();
    const zv::ReferenceRead read = quick
                                       ? zv::ReadQuickRatioFile(m, file.Path().parent_path(), name,
                                                                zv::LegacyEncoding::ShiftJis)
                                       : zv::ReadReferenceFile(m, file.Path().parent_path(), name,
                                                               zv::LegacyEncoding::Windows1252);
    zv::fuzz::Check(read.ok() || size > zv::kMaxDataFileBytes,
                    "a reference file that is a regular file of its size is read");
    zv::RecalcSpeedTable(m);
  }
  {
    zv::Model m = SampleMachine();
    m.Separate34 = size % 2 == 0 ? "nv0" : "zo4";
    zv::ReadCombinationFile(m, file.Path(), zv::LegacyEncoding::Windows1252);
  }
  return 0;
}
