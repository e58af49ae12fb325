/*
 * Runs the main window's file dialog and the unsaved-change questions that guard every load and
 * the close. The dialog's OK, Cancel and QUIT signals reach Ok, Cancel and Quit, and Ok dispatches
 * on the dialog's mode. When MustAskBeforeLeaving holds, a load or close asks a question through
 * the host first, and Answer resumes it. Saving first records a PendingAction with SaveFirst,
 * which SaveSequence takes back with TakeWaiting to finish the load, history pick or close. As the
 * OpenFileHost passed to OpenFile, it receives the machine and plan read results and the history
 * changes, and it rebuilds the File menu after each history change.
 */
#include "mainwindow/file_commands.h"
#include "formats/path_text.h"
#include "widgets/qt_text.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>

#include "calc/plan_edit.h"
#include "calc/plan_files.h"
#include "calc/unsaved_changes.h"
#include "formats/file_bytes.h"
#include "formats/machine_file.h"
#include "formats/number_text.h"
#include "formats/reference_file.h"
#include "mainwindow/main_menus.h"
#include "mainwindow/message_panel.h"
#include "model/text_case.h"
#include "shell/history_store.h"
#include "shell/instance_file.h"
#include "shell/messages.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// Maps the load that waits behind the question to a dialog mode. Data, None and any other mode
// open LoadData.
DialogMode DialogFor(Mode waiting) {
  switch (waiting) {
    case Mode::List:
      return DialogMode::LoadList;
    case Mode::Qr:
      return DialogMode::QuickRatio;
    case Mode::Ref:
      return DialogMode::Reference;
    default:
      return DialogMode::LoadData;
  }
}

// The name of a file in a folder, found without regard to case.
QString FindName(const QString& folder, const QString& name) {
  // Hidden files are listed too, so they can match. The folder's own spelling of the name is
  // returned, and an empty string when nothing matches.
  for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return {};
}

}  // namespace

// The object is parented to the window, so it goes with it. The dialog is application modal while
// shown.
FileCommands::FileCommands(Model& model, SettingsStore& store, FileCommandsHost& host)
    : QObject(&host.Window()),
      m_(model),
      store_(store),
      host_(host),
      dialog_(new FileDialog(model, &host.Window())) {
  dialog_->setWindowModality(Qt::ApplicationModal);
  connect(dialog_, &FileDialog::OkPressed, this, &FileCommands::Ok);
  connect(dialog_, &FileDialog::CancelPressed, this, &FileCommands::Cancel);
  connect(dialog_, &FileDialog::QuitPressed, this, &FileCommands::Quit);
  // timer2_ fires once, 100 ms after AskMachineChange hid the dialog, and shows it again with the
  // machine-change message.
  timer2_.setSingleShot(true);
  timer2_.setInterval(100);
  connect(&timer2_, &QTimer::timeout, this, &FileCommands::ShowDialog);
  flash_.setInterval(200);
  // Alerts the window every 200 ms until StopFlashing. It runs only while the quit question waits.
  connect(&flash_, &QTimer::timeout, this, [this] { QApplication::alert(&host_.Window()); });
}

std::string FileCommands::FullPath(const QString& folder, const QString& name) const {
  return QDir(folder).filePath(name).toStdString();
}

void FileCommands::ShowDialog() {
  dialog_->show();
  dialog_->raise();
  dialog_->activateWindow();
}

void FileCommands::HideDialog() {
  dialog_->hide();
  host_.Window().show();
}

void FileCommands::OpenDialog(DialogMode mode, bool keepMessage) {
  dialog_->Prepare(mode, keepMessage);
  ShowDialog();
}

// --- the unsaved-change gate ---

void FileCommands::ShowLoadDialog(Mode waiting) {
  // Without unsaved changes, the dialog opens at once and no load is kept waiting.
  if (!MustAskBeforeLeaving(m_)) {
    OpenDialog(DialogFor(waiting));
    return;
  }
  host_.Ask(Question::ChangedLoad);
  // The waiting load is kept apart from Mode, so that the plan's mode survives a cancel.
  waiting_ = waiting;
}

void FileCommands::ShowSaveDialog() {
  // Nothing to save before work started on a machine, nor without one.
  if (m_.Mode == Mode::Basing || m_.MachineKey.empty()) return;
  OpenDialog(DialogMode::Save);
}

void FileCommands::ShowDeleteDialog() { OpenDialog(DialogMode::Delete); }

// Returns false for questions other than the three file questions, so the caller can handle those.
// The question is taken away before acting, so the face below comes back. left means "save first".
bool FileCommands::Answer(bool left) {
  const Question question = host_.Asked();
  const bool load = question == Question::ChangedLoad;
  const bool history = question == Question::ChangedLoad2;
  const bool quit = question == Question::ChangedQuit;
  if (!load && !history && !quit) return false;
  host_.QuestionAnswered();
  if (quit) {
    StopFlashing();
    if (left) {
      // With Endding recorded, SaveSequence closes the window once the plan is written.
      SaveFirst(m_, PendingAction::Endding);
      OpenDialog(DialogMode::Save);
    } else {
      QuitWithoutSaving(m_);
      host_.Window().close();
    }
    return true;
  }
  if (left) {
    SaveFirst(m_, load ? PendingAction::ChangeLoad : PendingAction::ChangeLoad2);
    OpenDialog(DialogMode::Save);
    return true;
  }
  if (load) {
    DropChangesForLoad(m_);
    // Reopens the dialog for the load kept in waiting_ by ShowLoadDialog.
    OpenDialog(DialogFor(waiting_));
  } else {
    DropChanges(m_);
    // HisPick is the 1-based pick that LoadHistoryEntry remembered when it asked.
    LoadHistoryEntry(m_.HisPick);
  }
  return true;
}

// --- OK, Cancel, QUIT ---

void FileCommands::Ok() {
  const QString folder = dialog_->Folder();
  const DialogMode mode = dialog_->Mode();
  // Read before the dispatch. A second OK while Overwrite shows is the confirmation.
  const bool confirmOverwrite = dialog_->Showing(TextKey::Overwrite);
  switch (mode) {
    case DialogMode::Delete:
      OkDelete(folder);
      return;
    case DialogMode::LoadList:
      OkLoadList(folder);
      return;
    case DialogMode::LoadData:
      OkLoadData(folder);
      return;
    case DialogMode::Save:
      // The first OK checks the name. If any message shows, control reaches the end of Ok, which
      // saves only when that message is Overwrite. A ReservedFile message, for example, does
      // nothing.
      if (!dialog_->MessageShown()) {
        OkSave(folder);
        return;
      }
      break;
    case DialogMode::QuickRatio:
    case DialogMode::Reference:
      OkReference(folder, mode == DialogMode::QuickRatio);
      return;
    case DialogMode::None:
      return;
  }
  if (confirmOverwrite) SaveSequence(folder);
}

void FileCommands::OkDelete(const QString& folder) {
  const QString name = Q(DeleteName(dialog_->NameText().toStdString(), m_.MachineKey));
  const QString found = FindName(folder, name);
  // No file matches in any case: only the OK text is reset, and the dialog stays open.
  if (found.isEmpty()) {
    dialog_->Ok()->setText(Q(m_.Texts(TextKey::FileDialogOk)));
    return;
  }
  QFile file(QDir(folder).filePath(found));
  if (!file.remove()) {
    dialog_->ShowMessage(m_.Texts(TextKey::CannotDeleteFile,
                                  {found.toStdString(), file.errorString().toStdString()}));
    return;
  }
  // The flag tells RemoveHistory that an emptied history came from a delete, so "History Clear" is
  // not kept.
  removingByDelete_ = true;
  RemoveHistory(FullPath(folder, found));
  removingByDelete_ = false;
  HideDialog();
}

void FileCommands::OkLoadList(const QString& folder) {
  m_.ListPath = folder.toStdString();
  dialog_->Ok()->setEnabled(false);
  // Stores the current history and window position before OpenFile may read another machine,
  // because MachineRead then replaces history_ from the store.
  SaveHistoryNow();
  const QString name =
      dialog_->SelectedName().isEmpty() ? dialog_->NameText() : dialog_->SelectedName();
  // A file that does not read leaves the machine and the plan as they were.
  const OpenFileResult result =
      OpenFile(m_, FullPath(folder, name), OpenFrom::Dialog, *this, LegacyEncodingOf(m_));
  if (!result.read) return;
  HideDialog();
}

void FileCommands::OkLoadData(const QString& folder) {
  m_.DataPath = folder.toStdString();
  // The second OK after AskMachineChange reads the file kept in pendingMachine_. It is dropped
  // whether or not the read succeeds.
  if (dialog_->Showing(TextKey::MachineChange) && pendingMachine_) {
    SaveHistoryNow();
    const MachineFileReport report = ReadOpenedMachine(m_, *pendingMachine_, *this);
    pendingMachine_.reset();
    if (!report.ok()) return;  // the message line says why; the dialog stays
    dialog_->HideMessage();
    HideDialog();
    return;
  }
  const QString name =
      dialog_->SelectedName().isEmpty() ? dialog_->NameText() : dialog_->SelectedName();
  const OpenFileResult result =
      OpenFile(m_, FullPath(folder, name), OpenFrom::DataDialog, *this, LegacyEncodingOf(m_));
  // Only a plan of the loaded machine closes the dialog here. For a machine file, AskMachineChange
  // has already hidden the dialog and will bring it back.
  if (result.kind != OpenKind::PlanOfLoaded || !result.read) return;
  HideDialog();
}

void FileCommands::OkSave(const QString& folder) {
  saveName_ = Q(SaveName(dialog_->NameText().toStdString(), m_.MachineKey));
  m_.DataPath = folder.toStdString();
  // A path reserved for a waiting load may not be written. OK is disabled, and the save goes no
  // further.
  if (IsReservedForLoad(m_, history_, FullPath(folder, saveName_))) {
    dialog_->ShowMessage(TextKey::ReservedFile);
    dialog_->Ok()->setEnabled(false);
    return;
  }
  // A name that already exists in any case asks for confirmation. The next OK reaches SaveSequence
  // through the end of Ok.
  if (!FindName(folder, saveName_).isEmpty()) {
    dialog_->ShowMessage(TextKey::Overwrite);
    return;
  }
  SaveSequence(folder);
}

void FileCommands::SaveSequence(const QString& folder) {
  const std::string path = FullPath(folder, saveName_);
  // The new plan replaces an existing file only once it is completely written.
  const PlanSave save = WritePlan(m_, PathFromUtf8(path), host_.View());
  if (!save.ok()) {
    dialog_->ShowMessage(OutcomeText(m_.Texts, save.outcome));
    return;
  }
  // The entry waiting to be loaded is remembered by its path: the save moves the entries.
  const std::string picked = WaitingHistoryEntry(m_, history_);
  AddHistory(path);
  FollowWaitingEntry(m_, history_, picked);
  host_.RestorePlan();
  // Read before the message can be replaced in the default branch below.
  const bool overwrote = dialog_->Showing(TextKey::Overwrite);
  const PendingAction pending = TakeWaiting(m_);
  // The title is left alone when the window is about to close.
  if (pending != PendingAction::Endding) {
    host_.View().title = PlanTitle(m_, saveName_.toStdString());
    host_.ApplyView();
  }
  switch (pending) {
    case PendingAction::Endding:
      dialog_->hide();
      host_.Window().close();
      return;
    case PendingAction::ChangeLoad2:
      // The file picked in the history, by its path: the save may have pushed it off the list.
      HideDialog();
      if (!picked.empty()) OpenHistoryFile(picked);
      return;
    case PendingAction::ChangeLoad:
      dialog_->HideMessage();
      OpenDialog(DialogFor(waiting_));
      return;
    default:
      // After a confirmed overwrite, the message line goes back to MachineChange and hides, so the
      // next OK is not taken as a confirmation.
      dialog_->Ok()->setEnabled(false);
      if (overwrote) {
        dialog_->SetMessage(TextKey::MachineChange);
        dialog_->HideMessage();
      }
      HideDialog();
  }
}

void FileCommands::OkReference(const QString& folder, bool quick) {
  const QString name =
      dialog_->SelectedName().isEmpty() ? dialog_->NameText() : dialog_->SelectedName();
  const ReferenceRead read =
      quick ? ReadQuickRatioFile(m_, folder.toStdString(), name.toStdString(), LegacyEncodingOf(m_))
            : ReadReferenceFile(m_, folder.toStdString(), name.toStdString(), LegacyEncodingOf(m_));
  if (!read.ok()) {
    // Nothing was read: the plan stays as it was and the dialog says why.
    dialog_->ShowMessage(m_.Texts(TextKey::CannotReadFile, {ShownDetail(name.toStdString()),
                                                            OutcomeText(m_.Texts, read.outcome)}));
    dialog_->Ok()->setEnabled(false);
    return;
  }
  dialog_->Ok()->setEnabled(false);
  HideDialog();
  // The window shows the other plan's values as a request and searches the current
  // machine's parts for them.
  host_.ReferenceApplied(name.toStdString());
}

void FileCommands::Cancel() {
  const DialogMode mode = dialog_->Mode();
  if (mode == DialogMode::Save || mode == DialogMode::QuickRatio || mode == DialogMode::Reference) {
    // A held Overwrite message is replaced, because Ok would treat it as a confirmation on the
    // next OK.
    if (dialog_->Holding(TextKey::Overwrite)) {
      dialog_->SetMessage(TextKey::MachineChange);
      dialog_->HideMessage();
    }
  }
  if (mode == DialogMode::LoadData) {
    dialog_->HideMessage();
    pendingMachine_.reset();  // the machine change was not confirmed
  }
  // LoadList and Delete keep OK as it was. Every other mode leaves it disabled.
  if (mode != DialogMode::LoadList && mode != DialogMode::Delete) dialog_->Ok()->setEnabled(false);
  // A cancelled "Save and Quit" keeps the plan and the question for the next close.
  CancelWaiting(m_);
  HideDialog();
}

void FileCommands::Quit() {
  // Quits without the unsaved-change question. The temp file is removed, and the event loop ends
  // with code 0.
  if (!m_.TempFile.empty()) QFile::remove(Q(m_.TempFile));
  QCoreApplication::exit(0);
}

// --- OpenFileHost ---

void FileCommands::ShowBadCommandLine() {
  // A sink set by SetBadCommandLineSink replaces the message box.
  if (badCommandLine_) {
    badCommandLine_();
    return;
  }
  QMessageBox::warning(&host_.Window(), Q(m_.ProductName), Q(m_.Texts(TextKey::BadCommandLine)));
}

void FileCommands::ShowDialogMessage(const std::string& text) {
  // Empty text shows the previous message again.
  if (text.empty()) {
    dialog_->ShowMessageAgain();
  } else {
    dialog_->ShowMessage(text);
  }
  dialog_->Ok()->setEnabled(false);
}

// Keeps the file for OkLoadData's confirmation branch. The dialog is hidden now and shown again by
// timer2_ with the MachineChange message.
void FileCommands::AskMachineChange(OpenedFile file) {
  pendingMachine_ = std::move(file);
  dialog_->ShowMessage(TextKey::MachineChange);
  dialog_->hide();
  timer2_.start();
}

void FileCommands::MachineRead(const MachineFileReport& report) {
  // A failed read leaves the window and the history as they were.
  if (!report.ok()) return;
  host_.MachineLoaded();
  host_.CheckMachineExtension();
  // The history is reloaded from the store for the machine just read.
  history_ = LoadHistory(store_, m_);
  RebuildHistoryMenu();
}

void FileCommands::PlanRead(const PlanLoad& load) { host_.PlanShown(load); }

void FileCommands::AddHistory(const std::string& path) {
  history_.Add(path, m_.HisNum);
  RebuildHistoryMenu();
}

void FileCommands::RemoveHistory(const std::string& path) {
  const bool wasShown = history_.Count() > 0;
  history_.Remove(path);
  RebuildHistoryMenu();
  // Removing the last entry for an unrecognised file keeps "History Clear" in the menu.
  if (wasShown && history_.Count() == 0 && !removingByDelete_) {
    host_.Menus().KeepHistoryClear();
  }
}

ChangeView& FileCommands::View() { return host_.View(); }

// --- the history menu ---

void FileCommands::RebuildHistoryMenu() {
  // Each menu item calls back with its 1-based position.
  host_.Menus().ShowHistory(history_.Entries(), [this](int n) { LoadHistoryEntry(n); });
}

void FileCommands::ClearHistory() {
  history_.Clear();
  RebuildHistoryMenu();
  QFile::remove(Q(JoinPath(m_.AppPath, "zorvanta.his")));
}

void FileCommands::LoadHistoryEntry(int n) {
  ForgetUnsavableChanges(m_);
  // n is 1-based, so n = 1 opens Entries()[0]. Values outside 1..Count are ignored.
  if (n < 1 || n > history_.Count()) return;
  if (MustAskBeforeLeaving(m_)) {
    host_.Ask(Question::ChangedLoad2);
    RememberHistoryPick(m_, n);
    return;
  }
  OpenHistoryFile(history_.Entries()[static_cast<std::size_t>(n - 1)]);
}

void FileCommands::OpenHistoryFile(const std::string& path) {
  // The dialog is filled with the file's folder and name first, so that it can be shown already
  // pointing at the file when OpenFile cannot tell its kind.
  dialog_->Prepare(DialogMode::LoadData);
  dialog_->MarkFromHistory();
  const QFileInfo info(Q(path));
  dialog_->SetFolder(info.path());
  dialog_->SelectFile(info.fileName());
  const OpenFileResult result = OpenFile(m_, path, OpenFrom::Program, *this, LegacyEncodingOf(m_));
  if (result.kind == OpenKind::Unknown) ShowDialog();
}

// --- the end of the program ---

bool FileCommands::CloseRequested() {
  // Returns false while asking. The window is restored from minimised or maximised, and flashing
  // lasts until Answer gets the quit answer.
  if (!MustAskBeforeLeaving(m_)) return true;
  host_.Window().showNormal();
  flash_.start();
  host_.Ask(Question::ChangedQuit);
  return false;
}

void FileCommands::StopFlashing() { flash_.stop(); }

void FileCommands::SaveHistoryNow() {
  std::optional<std::pair<int, int>> position;
  const QWidget& window = host_.Window();
  // The position is stored as (top, left) in twips, and only in the normal window state. Nothing
  // is saved without a machine key.
  if (window.windowState() == Qt::WindowNoState)
    position = std::make_pair(Tw(window.y()), Tw(window.x()));
  if (!m_.MachineKey.empty()) SaveHistory(store_, m_, history_, position);
}

void FileCommands::Unload() {
  if (!m_.TempFile.empty()) QFile::remove(Q(m_.TempFile));
  // The work folder is set before the instance check, which looks in it.
  m_.WorkDir = TempFolder().toStdString();
  // Only the last instance to end keeps the history and the window position.
  if (!AnyInstanceRunning(Q(m_.WorkDir))) SaveHistoryNow();
}

}  // namespace zv
