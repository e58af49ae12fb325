/*
 * Reads a file once and sorts it by its first item: "LIST" is a machine file, "FROM" a plan data
 * file whose machine name is compared with the loaded one, anything else unknown. The ItemReader
 * in rest, already past the first item, is kept only for machine files and plans of the loaded
 * machine, so their loading goes on from there. NotPlanOfLoaded turns each other kind into its
 * fault.
 */
#include "formats/open_dispatch.h"

#include <algorithm>

#include "formats/data_file.h"
#include "formats/file_bytes.h"
#include "formats/machine_file.h"
#include "model/text_case.h"

namespace zv {

std::string MachineNameOfDataItem(const std::string& firstItem) {
  // The name is the text after the first five characters up to the first ".": "FROM_K7.DAT" gives
  // "K7"; five characters or fewer give none.
  if (firstItem.size() <= 5) return {};
  const std::string afterPrefix = firstItem.substr(5);
  return afterPrefix.substr(0, afterPrefix.find('.'));
}

std::string FolderOf(const std::filesystem::path& path) {
  const auto u8 = path.parent_path().u8string();
  return std::string(u8.begin(), u8.end());
}

OpenedFile OpenAndClassify(const Model& m, const std::filesystem::path& path,
                           LegacyEncoding legacy) {
  // The kind is not known before reading, so the larger size limit applies.
  const auto file = ReadFileBytes(path, std::max(kMaxDataFileBytes, kMaxMachineFileBytes));
  if (!file.ok()) {
    OpenedFile f;
    f.path = path;
    f.kind = OpenKind::Unreadable;
    f.outcome = file.outcome;
    return f;
  }
  return ClassifyFileBytes(m, path, file.bytes, legacy);
}

OpenedFile ClassifyFileBytes(const Model& m, const std::filesystem::path& path,
                             std::string_view bytes, LegacyEncoding legacy) {
  OpenedFile f;
  f.path = path;
  f.rest.emplace(DecodeToUtf8(bytes, legacy));
  f.firstItem = f.rest->ReadItem().value_or("");
  const std::string kind = f.firstItem.substr(0, 4);
  if (kind == "LIST") {
    f.kind = OpenKind::MachineFile;
    return f;
  }
  if (kind != "FROM") {
    f.kind = OpenKind::Unknown;
    f.rest.reset();
    return f;
  }
  f.machineName = MachineNameOfDataItem(f.firstItem);
  // An empty MachineKey means no machine is loaded; otherwise both sides are lower-case ASCII, so
  // "k7" matches a machine named "K7".
  if (m.MachineKey.empty()) {
    f.kind = OpenKind::PlanNeedsMachine;
    f.rest.reset();
  } else if (LowerAscii(f.machineName) != m.MachineKey) {
    f.kind = OpenKind::PlanOfAnother;
    f.rest.reset();
  } else {
    f.kind = OpenKind::PlanOfLoaded;
  }
  return f;
}

Outcome NotPlanOfLoaded(const Model& m, const OpenedFile& file) {
  switch (file.kind) {
    case OpenKind::PlanOfLoaded:
      return {};
    case OpenKind::Unreadable:
      return file.outcome;
    case OpenKind::MachineFile:
      return FaultAt(Fault::MachineFileNotPlan);
    case OpenKind::PlanNeedsMachine:
      return FaultAt(Fault::NoMachineLoaded);
    case OpenKind::PlanOfAnother: {
      Outcome o = FaultAt(Fault::PlanOfAnotherMachine, 0, file.machineName);
      o.detail2 = m.MachineName;
      return o;
    }
    case OpenKind::Unknown:
      break;
  }
  return FaultAt(Fault::NotDataFile, 1);
}

}  // namespace zv
