// Feeds arbitrary bytes to the file-type dispatch through which every machine and data file is
// opened, with the sample machine loaded and with none, then to the reader the dispatch chose,
// as OpenFile does: the kind follows the first item, and nothing may crash, hang or trip a
// sanitizer or a bounds assertion.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/plan_files.h"
#include "formats/open_dispatch.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zv::OpenKind;
  using zv::fuzz::Check;
  const auto bytes = zv::fuzz::Text(data, size);
  const zv::Model none;
  for (const zv::Model* loaded : {&zv::fuzz::SampleMachine(), &none}) {
    for (const auto legacy : {zv::LegacyEncoding::Windows1252, zv::LegacyEncoding::ShiftJis}) {
      zv::OpenedFile file = zv::ClassifyFileBytes(*loaded, "/plans/fuzz.zo4", bytes, legacy);
      const std::string kind = file.firstItem.substr(0, 4);
      Check((file.kind == OpenKind::MachineFile) == (kind == "LIST"),
            "a machine file is one whose first item begins with LIST");
      Check(file.rest.has_value() ==
                (file.kind == OpenKind::MachineFile || file.kind == OpenKind::PlanOfLoaded),
            "the reader is handed on only to a file that is read next");
      Check(zv::FolderOf(file.path) == "/plans", "the folder of the opened file is its own");
      const zv::Outcome notPlan = zv::NotPlanOfLoaded(*loaded, file);
      Check(notPlan.ok() == (file.kind == OpenKind::PlanOfLoaded),
            "only a plan of the loaded machine is one");
      const std::string text = zv::DecodeToUtf8(bytes, legacy);
      if (!notPlan.ok()) zv::fuzz::CheckRefusal(notPlan, text);
      zv::Model m = *loaded;
      if (file.kind == OpenKind::MachineFile) {
        const auto report = zv::ReadMachineFile(m, *file.rest);
        if (report.ok()) {
          zv::RecalcSpeedTable(m);
        } else {
          zv::fuzz::CheckRefusal(report.outcome, text);
        }
      } else if (file.kind == OpenKind::PlanOfLoaded) {
        Check(!loaded->MachineKey.empty(), "a plan is read only for a loaded machine");
        zv::ChangeView view;
        const zv::PlanLoad load = zv::ReadPlan(m, *file.rest, file.path, view);
        if (!load.ok()) zv::fuzz::CheckRefusal(load.outcome, text);
      }
    }
  }
  return 0;
}
