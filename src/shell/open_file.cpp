#include "shell/open_file.h"

#include "formats/file_bytes.h"
#include "shell/messages.h"

namespace zv {

MachineFileReport ReadOpenedMachine(Model& m, OpenedFile& file, OpenFileHost& host) {
  // Whatever the caller did, nothing of the previous machine may survive the load.
  ClearMachine(m);
  const MachineFileReport report = ReadMachineFile(m, *file.rest);
  file.rest.reset();
  if (!report.ok()) host.ShowDialogMessage(m.Msg[kMsgUnknownFileType]);
  host.MachineRead(report);
  return report;
}

OpenFileResult OpenFile(Model& m, const std::string& path, OpenFileHost& host,
                        LegacyEncoding legacy) {
  OpenedFile file = OpenAndClassify(m, PathFromUtf8(path), legacy);
  OpenFileResult result{file.kind, file.machineName};
  switch (file.kind) {
    case OpenKind::Unreadable:
      if (m.Caller == Caller::Form1) {
        host.ShowBadCommandLine();
      } else if (file.missing) {
        host.ShowDialogMessage(m.Caller == Caller::Form3 ? m.Msg[kMsgFileNotExist] : std::string());
      } else {
        host.ShowDialogMessage(m.Msg[kMsgUnknownFileType]);
      }
      break;
    case OpenKind::Unknown:
      host.RemoveHistory(path);
      host.ShowDialogMessage(m.Msg[kMsgUnknownFileType]);
      break;
    case OpenKind::MachineFile:
      if (m.Caller == Caller::Form3_2) {
        m.Result = Result::AnotherList;
        host.AskMachineChange(std::move(file));
      } else {
        ReadOpenedMachine(m, file, host);
      }
      break;
    case OpenKind::PlanOfLoaded: {
      host.AddHistory(path);
      const PlanLoad load = ReadPlan(m, *file.rest, file.path.filename().string(), host.View());
      if (!load.ok) host.ShowDialogMessage(m.Msg[kMsgUnknownFileType]);
      host.PlanRead(load);
      break;
    }
    case OpenKind::PlanNeedsMachine:
    case OpenKind::PlanOfAnother:
      break;
  }
  return result;
}

}  // namespace zv
