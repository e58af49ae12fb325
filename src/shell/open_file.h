#pragma once
// OpenFile: the single entry through which machine files and data files are opened, at
// start-up, from the file dialog and from the file history. The kind of file decides the
// reader; where it was asked from decides where problems are reported: the command line in a
// message box, everything else in the file dialog's message line.

#include <string>

#include "calc/change_tracking.h"
#include "calc/plan_files.h"
#include "formats/machine_file.h"
#include "formats/open_dispatch.h"
#include "model/model.h"

namespace zv {

// What OpenFile needs from the windows.
class OpenFileHost {
public:
  virtual ~OpenFileHost() = default;
  // Start-up: the command-line file cannot be opened.
  virtual void ShowBadCommandLine() = 0;
  // The file dialog's message line with this text (empty: keep its text), shown in front,
  // with the dialog's OK button disabled.
  virtual void ShowDialogMessage(const std::string& text) = 0;
  // A machine file chosen in the data dialog while another machine is loaded: ask first;
  // the opened file waits for the answer.
  virtual void AskMachineChange(OpenedFile file) = 0;
  // A machine was read (successfully or not) / a plan was read.
  virtual void MachineRead(const MachineFileReport& report) = 0;
  virtual void PlanRead(const PlanLoad& load) = 0;
  // The file history of the loaded machine.
  virtual void AddHistory(const std::string& path) = 0;
  virtual void RemoveHistory(const std::string& path) = 0;
  // The title and Restore state of the main window.
  virtual ChangeView& View() = 0;
};

// Where a file is opened from.
enum class OpenFrom {
  Program,      // start-up's default machine, a second load at start-up, the history
  Dialog,       // the file dialog: a missing file is reported as such
  DataDialog,   // the data-file dialog: a machine file there asks before it replaces the machine
  CommandLine,  // the program's argument: a file that cannot be opened goes to a message box
};

struct OpenFileResult {
  OpenKind kind = OpenKind::Unknown;
  std::string machineName;  // the machine a data file names
  bool read = false;        // the machine or plan it holds was read and is now in the model
  bool waiting = false;     // a machine file waits for the confirmation of the machine change
};

OpenFileResult OpenFile(Model& m, const std::string& path, OpenFrom from, OpenFileHost& host,
                        LegacyEncoding legacy);

// Reads a machine file that was opened and classified (also after a confirmed change of
// machine) and reports it to the host. A file that does not read leaves the model as it was.
MachineFileReport ReadOpenedMachine(Model& m, OpenedFile& file, OpenFileHost& host);

}  // namespace zv
