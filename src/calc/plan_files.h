#pragma once
// Loading, saving and restoring a plan: the data-file layout (formats/data_file) plus what
// each of these does to the plan state, the reference and the change state.
//
//   ReadPlan   a data file of the loaded machine becomes the plan; its speeds become the
//              reference; a consistency recalculation tells whether the file's speeds are
//              what its selections give; the snapshot is written.
//   WritePlan  saves the plan safely, writes the snapshot, Changed "NO", Restore on.
//   Restore    reads the snapshot back: the plan as last loaded or saved.

#include <filesystem>
#include <string>

#include "calc/change_tracking.h"
#include "formats/data_file.h"
#include "formats/item_reader.h"
#include "formats/text_decoding.h"
#include "model/model.h"
#include "model/outcome.h"

namespace zv {

struct PlanLoad {
  Outcome outcome;            // not ok: a read fault; the model is exactly as it was
  bool inconsistent = false;  // the file's speeds do not follow from its selections
  SpeedTableTexts texts;      // the table after the consistency recalculation
  Outcome snapshot;           // the snapshot could not be written (the load itself holds)
  bool ok() const { return outcome.ok(); }
};

// Reads the rest of a data file of the loaded machine (the reader stands after line 1's
// first item) into a copy of the model, which replaces the model only when the whole file
// was read. Then DataPath is the file's folder, OpenedPath the file and view.title the
// plan's title.
PlanLoad ReadPlan(Model& m, ItemReader& in, const std::filesystem::path& file, ChangeView& view);

struct PlanSave {
  Outcome outcome;   // ok when the file was saved; else nothing was changed
  Outcome snapshot;  // the snapshot could not be written (the save itself holds)
  bool ok() const { return outcome.ok(); }
};

// Writes the plan to path without ever destroying the old file, then the snapshot. Without
// a machine nothing is written (Fault::NoMachineLoaded).
PlanSave WritePlan(Model& m, const std::filesystem::path& path, ChangeView& view);

// Writes the plan to the instance's snapshot file TempFile and turns change tracking on
// again. Returns why it failed. Without a TempFile nothing is written.
Outcome WriteSnapshot(Model& m);

// Reads the snapshot back into the plan. A snapshot that cannot be read changes nothing.
// Nothing but the snapshot is read, so the plan keeps DataPath and its title (without the
// changed suffix).
PlanLoad Restore(Model& m, ChangeView& view, LegacyEncoding legacy);

}  // namespace zv
