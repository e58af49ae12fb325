#pragma once
// Reading a machine file (*.RAT): the sprockets, primary pairs, gear options and 3rd/4th
// compatibility of one motorcycle, plus optional defaults for tyre length and engine
// speeds. Loading replaces the whole machine definition and resets the plan to each
// gear's first option.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/item_reader.h"
#include "formats/text_decoding.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv {

struct MachineFileReport {
  // Not ok when the file cannot be read or its structure is wrong: the model was left as it
  // was. A structure that breaks off is Fault::EndsEarly or EndsBeforeKeyword, a keyword in the
  // wrong place KeywordExpected, a row count out of range OptionRowsOutOfRange.
  Outcome outcome;
  // Statements skipped because an item could not be read or converted (NotAWholeNumber); the
  // value kept its cleared state and reading went on.
  std::vector<Outcome> skipped;
  // Skipped statements beyond those kept in the list.
  int moreSkipped = 0;

  bool ok() const { return outcome.ok(); }
};

// Largest machine file read; anything bigger is not a machine file.
inline constexpr std::size_t kMaxMachineFileBytes = 4u * 1024u * 1024u;

// Clears the machine definition, the speeds, the steps, the reference speeds, the requests
// and the remark and empties MachineKey, as every machine load starts.
void ClearMachine(Model& m);

// Reads a machine file whose first item ("LIST...") has been consumed. The file is read into
// a copy: only when its structure is sound does the model take the new machine (cleared
// first), with the plan at each gear's first option, primary and final entry 1, Mode
// "BASING" and Changed "0". Otherwise the model is left exactly as it was. Uses m.DecimalSep
// for the TYRE_L setting.
MachineFileReport ReadMachineFile(Model& m, ItemReader& in);

// Whole load from decoded text: checks that the first item begins with "LIST" (else
// Fault::NotMachineFile at line 1), clears the machine and reads it.
MachineFileReport LoadMachineText(Model& m, std::string text);

// Whole load from a file on disk. A file that cannot be read is refused with the outcome of
// reading it, at line 0.
MachineFileReport LoadMachineFile(Model& m, const std::filesystem::path& path,
                                  LegacyEncoding legacy);

// True when the first item of a file names a machine file.
bool IsMachineFileItem(std::string_view firstItem);

}  // namespace zv
