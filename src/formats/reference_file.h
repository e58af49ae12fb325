#pragma once
// Reference and quick-ratio files: ordinary data files of any machine whose tyre, shift
// engine speed and six speeds are brought into the current plan without touching its gear,
// primary and final selections.
//   reference:   the speeds become the reference; the requests are their whole numbers and
//                the wanted engine speeds the base ones; ExtraChange "YES", RefShiftNe = the
//                new ShiftNe.
//   quick ratio: the speeds become reference and (as whole numbers) requests; ExtraChange
//                and RefShiftNe are left alone.
// Both put the whole file into the remark, set DataPath to the folder and Mode "REF_QR".
// A missing line or an unreadable value skips that step only. A file that cannot be read at
// all changes nothing.

#include <filesystem>
#include <string>

#include "formats/text_decoding.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv {

struct ReferenceRead {
  Outcome outcome;       // not ok: the file could not be read at all; the model is as it was
  int skippedSteps = 0;  // lines missing or not convertible
  bool ok() const { return outcome.ok(); }
};

ReferenceRead ReadReferenceFile(Model& m, const std::filesystem::path& folder,
                                const std::string& name, LegacyEncoding legacy);
ReferenceRead ReadQuickRatioFile(Model& m, const std::filesystem::path& folder,
                                 const std::string& name, LegacyEncoding legacy);

}  // namespace zv
