#pragma once
// The single entry for opening machine and data files: the kind of a file is decided by
// its first item ("LIST..." machine file, "FROM..." data file) and, for a data file, by
// the machine it names compared with the loaded one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/item_reader.h"
#include "formats/text_decoding.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv {

enum class OpenKind {
  MachineFile,       // first item "LIST...": the reader stands after it
  PlanOfLoaded,      // a data file of the loaded machine: the reader stands after line 1's item
  PlanNeedsMachine,  // a data file while no machine is loaded: its machine must come first
  PlanOfAnother,     // a data file of another machine
  Unknown,           // neither kind
  Unreadable,        // missing, a folder, too large or not readable
};

struct OpenedFile {
  OpenKind kind = OpenKind::Unknown;
  std::filesystem::path path;
  std::string firstItem;
  std::string machineName;         // for data files: the name between "FROM:" and the first "."
  Outcome outcome;                 // for Unreadable: why (Fault::Missing: there is no such file)
  std::optional<ItemReader> rest;  // the rest of the file, for the readers
};

// Opens path, reads its first item and decides what the file is, for the machine loaded in
// m (none while MachineKey is empty). Changes nothing: the readers take the opened file.
OpenedFile OpenAndClassify(const Model& m, const std::filesystem::path& path,
                           LegacyEncoding legacy);

// What OpenAndClassify decides once the file's bytes are read: everything but Unreadable.
OpenedFile ClassifyFileBytes(const Model& m, const std::filesystem::path& path,
                             std::string_view bytes, LegacyEncoding legacy);

// Why an opened file is not a plan of the machine loaded in m: it cannot be read, it is a
// machine file (Fault::MachineFileNotPlan), a plan of another machine (PlanOfAnotherMachine),
// no data file at all (NotDataFile, at line 1), or no machine is loaded (NoMachineLoaded). Ok
// for a plan of the loaded machine.
Outcome NotPlanOfLoaded(const Model& m, const OpenedFile& file);

// The machine named by a data file's first item: from the sixth character up to the first
// "." ("FROM:ZO4.RAT" names ZO4).
std::string MachineNameOfDataItem(const std::string& firstItem);

// The folder of a path as the program keeps it (no trailing separator).
std::string FolderOf(const std::filesystem::path& path);

}  // namespace zv
