#pragma once
// Everything the main window does with files: the file dialog (Form3) in its six modes, the
// unsaved-change question in front of every load and of quitting, the save sequence, the
// file history of the File menu, and the end of the program.

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

#include "dialogs/file_dialog.h"
#include "formats/file_history.h"
#include "mainwindow/message_panel.h"
#include "shell/open_file.h"

namespace zv {

class MainMenus;
class SettingsStore;

// What the file commands need of the main window.
class FileCommandsHost {
public:
  // The window itself: the dialog's parent; shown, closed and flashed.
  virtual QWidget& Window() = 0;
  // The title and the Restore state, and showing them.
  virtual ChangeView& View() = 0;
  virtual void ApplyView() = 0;
  // The question panel in front; the window rests while it waits. QuestionAnswered takes it
  // away and brings back the face it stood in front of.
  virtual void Ask(Question question) = 0;
  virtual Question Asked() const = 0;
  virtual void QuestionAnswered() = 0;
  // The window after a machine or a plan was read, and after Restore.
  virtual void MachineLoaded() = 0;
  virtual void PlanShown(const PlanLoad& load) = 0;
  virtual void RestorePlan() = 0;
  // The machine just read: its extension's registration, which names its history's key.
  virtual void CheckMachineExtension() = 0;
  // A reference or quick-ratio file was read into the plan: its speeds are searched for.
  virtual void ReferenceApplied(const std::string& fileName) = 0;
  // The File menu with the history.
  virtual MainMenus& Menus() = 0;

protected:
  ~FileCommandsHost() = default;
};

class FileCommands : public QObject, public OpenFileHost {
  Q_OBJECT

public:
  FileCommands(Model& model, SettingsStore& store, FileCommandsHost& host);

  FileDialog& Dialog() { return *dialog_; }
  const FileHistory& History() const { return history_; }

  // The load dialogs behind the unsaved-change question (waiting: "LIST", "DATA", "QR", "REF").
  void ShowLoadDialog(Mode waiting);
  void ShowSaveDialog();
  void ShowDeleteDialog();
  // Opens the dialog in a mode at once (start-up uses it when no machine could be read,
  // keeping the dialog's message line).
  void OpenDialog(DialogMode mode, bool keepMessage = false);

  void LoadHistoryEntry(int n);
  // Opens a file of the history (no question: the caller asked).
  void OpenHistoryFile(const std::string& path);
  void ClearHistory();
  // The close request: true when the window may close now.
  bool CloseRequested();
  // The end of the run: the instance file goes, the last instance saves history and position.
  void Unload();
  // The answers of the main window's question panel to the file questions (items 14, 15, 16).
  bool Answer(bool left);

  // OpenFileHost
  void ShowBadCommandLine() override;
  void ShowDialogMessage(const std::string& text) override;
  void AskMachineChange(OpenedFile file) override;
  void MachineRead(const MachineFileReport& report) override;
  void PlanRead(const PlanLoad& load) override;
  void AddHistory(const std::string& path) override;
  void RemoveHistory(const std::string& path) override;
  ChangeView& View() override;

  // Where a command line that cannot be opened is reported (a message box by default).
  void SetBadCommandLineSink(std::function<void()> sink) { badCommandLine_ = std::move(sink); }

  // Where the flashing of the title bar stands (for tests).
  bool Flashing() const { return flash_.isActive(); }

private:
  void Ok();
  void Cancel();
  void Quit();
  void OkDelete(const QString& folder);
  void OkLoadList(const QString& folder);
  void OkLoadData(const QString& folder);
  void OkSave(const QString& folder);
  void OkReference(const QString& folder, bool quick);
  void SaveSequence(const QString& folder);
  void ShowDialog();
  void HideDialog();
  void RebuildHistoryMenu();
  void SaveHistoryNow();
  void StopFlashing();
  std::string FullPath(const QString& folder, const QString& name) const;

  Model& m_;
  SettingsStore& store_;  // the file histories and the window position
  FileCommandsHost& host_;
  FileDialog* dialog_;
  FileHistory history_;
  std::optional<OpenedFile> pendingMachine_;  // waiting for the machine-change confirmation
  Mode waiting_ = Mode::None;                 // the load behind the unsaved-change question
  QString saveName_;
  QTimer timer2_;  // brings the dialog back after the machine-change prompt
  QTimer flash_;   // Timer3: flashes the title bar while the quit question waits
  bool removingByDelete_ = false;
  std::function<void()> badCommandLine_;
};

}  // namespace zv
