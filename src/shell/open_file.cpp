/*
 * Opens a file, classifies it, and picks the reader by its kind: machine files go through
 * ReadOpenedMachine, plans of the loaded machine go through ReadPlan, and failures are reported
 * according to where the open was asked from. After each read, the host gets the report through
 * MachineRead or PlanRead. The result gives the kind, the machine a data file names, and whether
 * the model now holds what was read.
 */
#include "shell/open_file.h"

#include "formats/file_bytes.h"
#include "shell/messages.h"

namespace zv {

// Dereferences file.rest, so the file must still hold it; it is reset right after the read, so the
// same OpenedFile cannot be read twice.
MachineFileReport ReadOpenedMachine(Model& m, OpenedFile& file, OpenFileHost& host) {
  const MachineFileReport report = ReadMachineFile(m, *file.rest);
  file.rest.reset();
  if (!report.ok()) host.ShowDialogMessage(m.Texts(TextKey::UnknownFileType));
  host.MachineRead(report);
  return report;
}

OpenFileResult OpenFile(Model& m, const std::string& path, OpenFrom from, OpenFileHost& host,
                        LegacyEncoding legacy) {
  OpenedFile file = OpenAndClassify(m, PathFromUtf8(path), legacy);
  OpenFileResult result{file.kind, file.machineName};
  switch (file.kind) {
    case OpenKind::Unreadable:
      // The command line overrides every fault kind: any unreadable file given at start-up goes to
      // the message box.
      if (from == OpenFrom::CommandLine) {
        host.ShowBadCommandLine();
      } else if (file.outcome.kind == Fault::Missing) {
        // A missing file is named only when the file dialog asked; from the history or the data
        // dialog an empty text keeps the dialog's line as it was.
        host.ShowDialogMessage(from == OpenFrom::Dialog ? m.Texts(TextKey::FileNotExist)
                                                        : std::string());
      } else {
        // The file is there but cannot be read: say why (a named pipe, a loop of symbolic
        // links, no permission), as a failed read is reported elsewhere in the dialog.
        const auto name = file.path.filename().u8string();
        host.ShowDialogMessage(
            m.Texts(TextKey::CannotReadFile, {ShownDetail(std::string(name.begin(), name.end())),
                                              OutcomeText(m.Texts, file.outcome)}));
      }
      break;
    case OpenKind::Unknown:
      // A file of unknown kind is dropped from the history so it is not offered again.
      host.RemoveHistory(path);
      host.ShowDialogMessage(m.Texts(TextKey::UnknownFileType));
      break;
    case OpenKind::MachineFile:
      if (from == OpenFrom::DataDialog) {
        // The file is moved into the host to wait for the answer, so it must not be used after
        // this line, and result.read stays false.
        result.waiting = true;
        host.AskMachineChange(std::move(file));
      } else {
        result.read = ReadOpenedMachine(m, file, host).ok();
      }
      break;
    case OpenKind::PlanOfLoaded: {
      // The path enters the history before the read, so a plan that then fails to read is still
      // listed.
      host.AddHistory(path);
      const PlanLoad load = ReadPlan(m, *file.rest, file.path, host.View());
      if (!load.ok()) host.ShowDialogMessage(m.Texts(TextKey::UnknownFileType));
      result.read = load.ok();
      host.PlanRead(load);
      break;
    }
    // Nothing is read for these kinds; the caller acts on result.kind and result.machineName.
    case OpenKind::PlanNeedsMachine:
    case OpenKind::PlanOfAnother:
      break;
  }
  return result;
}

}  // namespace zv
