#include "mainwindow/file_commands.h"
#include "widgets/qt_text.h"

#include <QApplication>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>

#include "calc/plan_files.h"
#include "formats/file_bytes.h"
#include "formats/machine_file.h"
#include "formats/number_text.h"
#include "formats/reference_file.h"
#include "mainwindow/main_window.h"
#include "model/text_case.h"
#include "shell/history_store.h"
#include "shell/instance_file.h"
#include "shell/messages.h"
#include "widgets/twips.h"

namespace zv {
namespace {

LegacyEncoding Legacy(const Model& m) {
  return m.JapanLocale == 1 ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252;
}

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
  for (const QString& entry : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return {};
}

}  // namespace

FileCommands::FileCommands(Model& model, MainWindow& window)
    : QObject(&window), m_(model), w_(window), dialog_(new FileDialog(model, &window)) {
  dialog_->setWindowModality(Qt::ApplicationModal);
  connect(dialog_, &FileDialog::OkPressed, this, &FileCommands::Ok);
  connect(dialog_, &FileDialog::CancelPressed, this, &FileCommands::Cancel);
  connect(dialog_, &FileDialog::QuitPressed, this, &FileCommands::Quit);
  timer2_.setSingleShot(true);
  timer2_.setInterval(100);
  connect(&timer2_, &QTimer::timeout, this, &FileCommands::ShowDialog);
  flash_.setInterval(200);
  connect(&flash_, &QTimer::timeout, this, [this] { QApplication::alert(&w_); });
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
  w_.show();
}

void FileCommands::OpenDialog(DialogMode mode) {
  dialog_->Prepare(mode);
  ShowDialog();
}

// --- the unsaved-change gate ---

void FileCommands::ShowLoadDialog(Mode waiting) {
  if (m_.QuickQuit == YesNo::Yes || m_.Changed != Changed::Yes) {
    OpenDialog(DialogFor(waiting));
    return;
  }
  Form2Controls& c = w_.c_;
  c.Picture20->Ask(m_.Msg[kMsgChangedLoad], m_.Msg[kMsgSaveAndLoad], m_.Msg[kMsgNotSaveLoad]);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{c.Command7, c.Command11, c.HScroll1, c.HScroll2}) {
    widget->setEnabled(false);
  }
  c.Picture20->Answer9()->setFocus();
  // The waiting load is kept apart from Mode, so that the plan's mode survives a cancel.
  waiting_ = waiting;
}

void FileCommands::ShowSaveDialog() {
  if (m_.Mode == Mode::Basing) return;
  OpenDialog(DialogMode::Save);
}

void FileCommands::ShowDeleteDialog() { OpenDialog(DialogMode::Delete); }

bool FileCommands::Answer(bool left) {
  Form2Controls& c = w_.c_;
  const std::string message = c.Picture20->Message();
  const bool load = message == m_.Msg[kMsgChangedLoad];
  const bool history = message == m_.Msg[kMsgChangedLoad2];
  const bool quit = message == m_.Msg[kMsgChangedQuit];
  if (!load && !history && !quit) return false;
  c.Picture20->hide();
  w_.SetPlanEditing(true);
  if (quit) {
    StopFlashing();
    if (left) {
      m_.PendingAction = PendingAction::Endding;
      OpenDialog(DialogMode::Save);
    } else {
      m_.QuickQuit = YesNo::Yes;
      w_.close();
    }
    return true;
  }
  if (left) {
    m_.PendingAction = load ? PendingAction::ChangeLoad : PendingAction::ChangeLoad2;
    OpenDialog(DialogMode::Save);
    return true;
  }
  m_.Changed = Changed::No;
  if (load) {
    m_.PendingAction = PendingAction::ChangeLoad;
    OpenDialog(DialogFor(waiting_));
  } else {
    LoadHistoryEntry(m_.HisPick);
  }
  return true;
}

// --- OK, Cancel, QUIT ---

void FileCommands::Ok() {
  const QString folder = dialog_->Folder();
  const DialogMode mode = dialog_->ModeFromTitle();
  const bool confirmOverwrite =
      dialog_->MessageShown() && dialog_->Message() == m_.Msg[kMsgOverwrite];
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
  if (found.isEmpty()) {
    dialog_->Ok()->setText(QStringLiteral("OK"));
    return;
  }
  QFile file(QDir(folder).filePath(found));
  if (!file.remove()) {
    dialog_->ShowMessage("cannot delete " + found.toStdString() + ": " +
                         file.errorString().toStdString());
    return;
  }
  removingByDelete_ = true;
  RemoveHistory(FullPath(folder, found));
  removingByDelete_ = false;
  HideDialog();
}

void FileCommands::OkLoadList(const QString& folder) {
  m_.ListPath = folder.toStdString();
  m_.Caller = Caller::Form3;
  dialog_->Ok()->setEnabled(false);
  SaveHistoryNow();
  const QString name =
      dialog_->SelectedName().isEmpty() ? dialog_->NameText() : dialog_->SelectedName();
  ClearMachine(m_);
  m_.ReqSpeed.fill(0.0f);
  OpenFile(m_, FullPath(folder, name), *this, Legacy(m_));
  m_.Caller = Caller::None;
  if (!m_.MachineKey.empty()) HideDialog();
}

void FileCommands::OkLoadData(const QString& folder) {
  m_.DataPath = folder.toStdString();
  if (dialog_->MessageShown() && dialog_->Message() == m_.Msg[kMsgMachineChange] &&
      pendingMachine_) {
    SaveHistoryNow();
    ClearMachine(m_);
    m_.ReqSpeed.fill(0.0f);
    m_.Caller = Caller::Form3;
    ReadOpenedMachine(m_, *pendingMachine_, *this);
    m_.Caller = Caller::None;
    pendingMachine_.reset();
    m_.Caller = Caller::Module1;
    w_.c_.Text6->clear();
    m_.Caller = Caller::None;
    dialog_->SetMessage({});
    dialog_->HideMessage();
    if (!m_.MachineKey.empty()) HideDialog();
    return;
  }
  m_.Caller = Caller::Form3_2;
  const QString name =
      dialog_->SelectedName().isEmpty() ? dialog_->NameText() : dialog_->SelectedName();
  const OpenFileResult result = OpenFile(m_, FullPath(folder, name), *this, Legacy(m_));
  m_.Caller = Caller::None;
  if (result.kind == OpenKind::PlanOfLoaded && m_.Result != Result::Ng) HideDialog();
}

void FileCommands::OkSave(const QString& folder) {
  saveName_ = Q(SaveName(dialog_->NameText().toStdString(), m_.MachineKey));
  m_.DataPath = folder.toStdString();
  if (m_.PendingAction == PendingAction::ChangeLoad2 && m_.HisPick >= 1 &&
      m_.HisPick <= history_.Count() &&
      LowerAscii(FullPath(folder, saveName_)) ==
          LowerAscii(history_.Entries()[static_cast<std::size_t>(m_.HisPick - 1)])) {
    dialog_->ShowMessage(m_.Msg[kMsgReservedFile]);
    dialog_->Ok()->setEnabled(false);
    return;
  }
  if (!FindName(folder, saveName_).isEmpty()) {
    dialog_->ShowMessage(m_.Msg[kMsgOverwrite]);
    return;
  }
  SaveSequence(folder);
}

void FileCommands::SaveSequence(const QString& folder) {
  const std::string path = FullPath(folder, saveName_);
  // The new plan replaces an existing file only once it is completely written.
  const PlanSave save = WritePlan(m_, PathFromUtf8(path), w_.View());
  if (!save.ok()) {
    dialog_->ShowMessage(save.error);
    return;
  }
  // The entry waiting to be loaded is remembered by its path: the save moves the entries.
  std::string picked;
  if (m_.PendingAction == PendingAction::ChangeLoad2 && m_.HisPick >= 1 &&
      m_.HisPick <= history_.Count()) {
    picked = history_.Entries()[static_cast<std::size_t>(m_.HisPick - 1)];
  }
  AddHistory(path);
  const auto& entries = history_.Entries();
  const auto at = std::find(entries.begin(), entries.end(), picked);
  if (!picked.empty() && at != entries.end())
    m_.HisPick = static_cast<int>(at - entries.begin()) + 1;
  w_.RestorePlan();
  const bool overwrote = dialog_->MessageShown() && dialog_->Message() == m_.Msg[kMsgOverwrite];
  const PendingAction pending = m_.PendingAction;
  m_.PendingAction = PendingAction::None;
  if (pending != PendingAction::Endding) {
    w_.View().title = PlanTitle(m_, saveName_.toStdString());
    w_.ApplyView();
  }
  switch (pending) {
    case PendingAction::Endding:
      dialog_->hide();
      w_.close();
      return;
    case PendingAction::ChangeLoad2:
      HideDialog();
      LoadHistoryEntry(m_.HisPick);
      return;
    case PendingAction::ChangeLoad:
      dialog_->HideMessage();
      OpenDialog(DialogFor(waiting_));
      return;
    default:
      dialog_->Ok()->setEnabled(false);
      if (overwrote) {
        dialog_->SetMessage(m_.Msg[kMsgMachineChange]);
        dialog_->HideMessage();
      }
      HideDialog();
  }
}

void FileCommands::OkReference(const QString& folder, bool quick) {
  const QString name =
      dialog_->SelectedName().isEmpty() ? dialog_->NameText() : dialog_->SelectedName();
  if (quick) {
    ReadQuickRatioFile(m_, folder.toStdString(), name.toStdString(), Legacy(m_));
  } else {
    ReadReferenceFile(m_, folder.toStdString(), name.toStdString(), Legacy(m_));
  }
  // The common ending: the window shows the other plan's values as a request and searches
  // the current machine's parts for them.
  Form2Controls& c = w_.c_;
  c.Picture19->Legend()->CurrentLabel()->setText(QStringLiteral("REQ"));
  w_.View().title = PlanTitle(m_, name.toStdString());
  w_.ApplyView();
  m_.Caller = Caller::Module1;
  c.Text6->setPlainText(Q(m_.Remark));
  m_.Caller = Caller::Quick;
  c.Text3->clear();
  w_.ResetChart();
  m_.Caller = Caller::Quick;
  for (int g = 1; g <= kGearCount; ++g) {
    c.Text1[g]->setText(QString::number(static_cast<long long>(m_.ReqSpeed[g])));
  }
  c.Text2->setText(QString::number(static_cast<double>(m_.CheckNe)));
  c.Text4->setText(QString::number(m_.ShiftNe));
  c.Text3->setText(Q(SingleText(m_.TyreL, m_.DecimalSep)));
  c.Text6->show();
  if (!quick) {
    for (QWidget* widget : std::initializer_list<QWidget*>{c.Picture29, c.HScroll1, c.HScroll2})
      widget->show();
  }
  m_.Caller = Caller::None;
  dialog_->Ok()->setEnabled(false);
  HideDialog();
  // The exchanged speeds are searched at once.
  w_.StartCalculation();
}

void FileCommands::Cancel() {
  const DialogMode mode = dialog_->ModeFromTitle();
  if (mode == DialogMode::Save || mode == DialogMode::QuickRatio || mode == DialogMode::Reference) {
    if (dialog_->Message() == m_.Msg[kMsgOverwrite]) {
      dialog_->SetMessage(m_.Msg[kMsgMachineChange]);
      dialog_->HideMessage();
    }
  }
  if (mode == DialogMode::LoadData) {
    dialog_->HideMessage();
    pendingMachine_.reset();  // the machine change was not confirmed
  }
  if (mode != DialogMode::LoadList && mode != DialogMode::Delete) dialog_->Ok()->setEnabled(false);
  if (m_.PendingAction == PendingAction::ChangeLoad ||
      m_.PendingAction == PendingAction::ChangeLoad2) {
    m_.Changed = Changed::Yes;
  }
  // A cancelled "Save and Quit" keeps the plan and the question for the next close.
  m_.PendingAction = PendingAction::None;
  HideDialog();
}

void FileCommands::Quit() {
  if (!m_.TempFile.empty()) QFile::remove(Q(m_.TempFile));
  QCoreApplication::exit(0);
}

// --- OpenFileHost ---

void FileCommands::ShowBadCommandLine() {
  if (badCommandLine_) {
    badCommandLine_();
    return;
  }
  const bool japan = m_.JapanLocale == 1;
  QMessageBox::warning(
      &w_, Q(m_.ProductName),
      japan ? QStringLiteral("コマンドライン引数か、そのファイル名またはファイルの種類が違います")
            : QStringLiteral("Bad Command-line Option or Bad File-name or File-type."));
}

void FileCommands::ShowDialogMessage(const std::string& text) {
  if (!text.empty()) dialog_->SetMessage(text);
  dialog_->ShowMessage(dialog_->Message());
  dialog_->Ok()->setEnabled(false);
}

void FileCommands::AskMachineChange(OpenedFile file) {
  pendingMachine_ = std::move(file);
  dialog_->ShowMessage(m_.Msg[kMsgMachineChange]);
  dialog_->hide();
  timer2_.start();
}

void FileCommands::MachineRead(const MachineFileReport& report) {
  if (!report.ok()) return;
  w_.MachineLoaded();
  history_ = LoadHistory(m_);
  RebuildHistoryMenu();
}

void FileCommands::PlanRead(const PlanLoad& load) { w_.PlanShown(load); }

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
    for (QAction* a : w_.c_.menu_his_clear) a->setVisible(true);
  }
}

ChangeView& FileCommands::View() { return w_.View(); }

// --- the history menu ---

void FileCommands::RebuildHistoryMenu() {
  Form2Controls& c = w_.c_;
  for (QAction* old : c.menu_file->findChildren<QAction*>(
           QRegularExpression(QStringLiteral("^menu_files_[1-9]")))) {
    c.menu_file->removeAction(old);
    old->setObjectName(QString());  // it may be the entry being triggered: deleted later
    old->deleteLater();
  }
  for (int i = 1; i <= history_.Count(); ++i) {
    auto* item = new QAction(Q(history_.Entries()[static_cast<std::size_t>(i - 1)]), c.menu_file);
    item->setObjectName(ArrayName("menu_files", i));
    c.menu_file->insertAction(c.menu_his_clear[0], item);
    connect(item, &QAction::triggered, this, [this, i] { LoadHistoryEntry(i); });
  }
  const bool any = history_.Count() > 0;
  c.menu_files0->setVisible(any);
  for (QAction* a : c.menu_his_clear) a->setVisible(any);
}

void FileCommands::ClearHistory() {
  history_.Clear();
  RebuildHistoryMenu();
  QFile::remove(Q(m_.AppPath + "/zorvanta.his"));
}

void FileCommands::LoadHistoryEntry(int n) {
  if (w_.shade_[3] == MainWindow::Shade::Red) m_.Changed = Changed::No;
  if (n < 1 || n > history_.Count()) return;
  if (m_.Changed == Changed::Yes && m_.QuickQuit != YesNo::Yes) {
    w_.c_.Picture20->Ask(m_.Msg[kMsgChangedLoad2], m_.Msg[kMsgSaveAndLoad],
                         m_.Msg[kMsgNotSaveLoad]);
    m_.HisPick = n;
    return;
  }
  const std::string path = history_.Entries()[static_cast<std::size_t>(n - 1)];
  dialog_->Prepare(DialogMode::LoadData);
  m_.Caller = Caller::CloseOpen;
  const QFileInfo info(Q(path));
  dialog_->SetFolder(info.path());
  dialog_->SelectFile(info.fileName());
  const OpenFileResult result = OpenFile(m_, path, *this, Legacy(m_));
  if (result.kind == OpenKind::Unknown) ShowDialog();
  m_.Caller = Caller::None;
}

// --- the end of the program ---

bool FileCommands::CloseRequested() {
  if (m_.QuickQuit == YesNo::Yes || m_.Changed != Changed::Yes) return true;
  w_.showNormal();
  flash_.start();
  Form2Controls& c = w_.c_;
  c.Picture20->Ask(m_.Msg[kMsgChangedQuit], m_.Msg[kMsgSaveAndQuit], m_.Msg[kMsgNotSaveQuit]);
  c.Picture20->Answer9()->setFocus();
  return false;
}

void FileCommands::StopFlashing() { flash_.stop(); }

void FileCommands::SaveHistoryNow() {
  std::optional<std::pair<int, int>> position;
  if (w_.windowState() == Qt::WindowNoState) position = std::make_pair(Tw(w_.y()), Tw(w_.x()));
  if (!m_.MachineKey.empty()) SaveHistory(m_, history_, position);
}

void FileCommands::Unload() {
  if (!m_.TempFile.empty()) QFile::remove(Q(m_.TempFile));
  m_.WorkDir = TempFolder().toStdString();
  // Only the last instance to end keeps the history and the window position.
  if (!AnyInstanceFile(Q(m_.WorkDir))) SaveHistoryNow();
}

}  // namespace zv
