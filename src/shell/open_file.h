#pragma once
// OpenFile: the single entry through which machine files and data files are opened, at
// start-up, from the file dialog and from the file history. The kind of file decides the
// reader; where problems are reported depends on Caller: "FORM1" (start-up) reports a file
// that cannot be opened in a message box, every other caller in the file dialog's message
// line.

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
  // A machine file chosen in the dialog while another machine is loaded: ask first; the
  // opened file waits for the answer.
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

struct OpenFileResult {
  OpenKind kind = OpenKind::Unknown;
  std::string machineName;  // the machine a data file names
};

OpenFileResult OpenFile(Model& m, const std::string& path, OpenFileHost& host,
                        LegacyEncoding legacy);

// Reads a machine file that was opened and classified (also after a confirmed change of
// machine): clears the machine, reads it, reports it to the host.
MachineFileReport ReadOpenedMachine(Model& m, OpenedFile& file, OpenFileHost& host);

}  // namespace zv
