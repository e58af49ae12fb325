/*
 * Builds and runs the program's file selection window. The constructor places every widget at its
 * design position in twips, hands the drive, folder and file lists to a FileBrowser, and routes
 * clicks, type choices, folder changes and keys to the name box and the OK button. Prepare runs
 * before each showing: it sets the mode, title, type box, pattern and folder, and turns OK off. OK
 * comes on with a file click, with a typed name in Save mode or with an entered name. An empty
 * name, a folder change or keys in the folder list turn it off again. The message line holds
 * either a catalogue text, remembered by its key, or free text.
 */
#include "dialogs/file_dialog.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStorageInfo>

#include "dialogs/dialog_fonts.h"
#include "formats/file_history.h"
#include "shell/messages.h"
#include "widgets/file_browser.h"
#include "widgets/qt_text.h"
#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {

FileDialog::FileDialog(const Model& model, QWidget* parent)
    : QDialog(parent),
      m_(model),
      heading_(new ShrinkLabel(Q(m_.Texts(TextKey::FileDialogNameHeading)), this)),
      message_(new ShrinkLabel(this)),
      name_(new QComboBox(this)),
      files_(new QListWidget(this)),
      types_(new QComboBox(this)),
      path_(new QLabel(this)),
      folders_(new QListWidget(this)),
      drives_(new QComboBox(this)),
      ok_(new QPushButton(Q(m_.Texts(TextKey::FileDialogOk)), this)),
      cancel_(new QPushButton(Q(m_.Texts(TextKey::FileDialogCancel)), this)),
      quit_(new QPushButton(Q(m_.Texts(TextKey::FileDialogQuit)), this)) {
  setObjectName(QStringLiteral("Form3"));
  // The size is fixed at the design's 7950 by 3120 twips; each place call below also takes left,
  // top, width and height in twips.
  setFixedSize(Px(7950), Px(3120));
  const auto place = [](QWidget* w, const char* name, int l, int t, int width, int h) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(TwipRect(l, t, width, h));
  };
  place(heading_, "Label1", 120, 120, 975, 240);
  // The message line lies over the name heading (top 90 against 120), so ShowMessageAgain raises
  // it above the heading when a text appears.
  place(message_, "Label4", 120, 90, 3255, 315);
  place(name_, "Combo1", 120, 420, 3255, 390);
  place(files_, "File1", 120, 840, 3255, 1440);
  place(types_, "Combo2", 120, 2625, 3255, 300);
  auto* dirHeading = new ShrinkLabel(Q(m_.Texts(TextKey::FileDialogFolderHeading)), this);
  // Wider than the design's 855 twips, so that a longer heading than "Directory" keeps its size.
  place(dirHeading, "Label2", 3480, 120, 1800, 240);
  place(path_, "Label3", 3480, 420, 3315, 300);
  place(folders_, "Dir1", 3540, 780, 3195, 1710);
  place(drives_, "Drive1", 3540, 2640, 3195, 300);
  place(ok_, "Command1", 6840, 780, 975, 375);
  place(cancel_, "Command2", 6840, 1440, 975, 375);
  place(quit_, "Command3", 6840, 2100, 975, 375);
  name_->setEditable(true);
  name_->setAccessibleName(Q(m_.Texts(TextKey::FileNameBoxName)));
  files_->setAccessibleName(Q(m_.Texts(TextKey::FileListName)));
  types_->setAccessibleName(Q(m_.Texts(TextKey::FileTypeBoxName)));
  folders_->setAccessibleName(Q(m_.Texts(TextKey::FolderListName)));
  drives_->setAccessibleName(Q(m_.Texts(TextKey::DriveListName)));
  // The message line in the fixed-width Gothic font where the texts are Japanese.
  message_->setStyleSheet(LanguageStyle(
      QStringLiteral("color: red; background: palette(window); font: bold 9pt;"), m_.Texts, true));
  for (QWidget* w : std::initializer_list<QWidget*>{heading_, dirHeading, ok_, cancel_, quit_})
    w->setFont(LanguageFont(w->font(), m_.Texts));
  SetMessage(TextKey::FileNotExist);
  path_->setStyleSheet(QStringLiteral("font: 8pt;"));
  // OK is the default button but starts disabled; a file click, a typed name in Save mode or an
  // entered name turns it on.
  ok_->setDefault(true);
  ok_->setEnabled(false);

  connect(ok_, &QPushButton::clicked, this, &FileDialog::OkPressed);
  connect(cancel_, &QPushButton::clicked, this, &FileDialog::CancelPressed);
  connect(quit_, &QPushButton::clicked, this, &FileDialog::QuitPressed);
  // One click copies the file's name into the name box and allows OK without pressing it.
  connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    ok_->setEnabled(true);
    name_->setEditText(item->text());
  });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // A double click is OK, except where it would delete or reload a history entry.
    if (mode_ == DialogMode::Delete || fromHistory_) return;
    name_->setEditText(item->text());
    ok_->setEnabled(true);
    emit OkPressed();
  });
  // Choosing a type puts its pattern in the name box and filters the file list with it, so *.RAT
  // lists only those files.
  connect(types_, &QComboBox::activated, this, [this](int) {
    name_->setEditText(types_->currentText());
    SetPattern(types_->currentText());
  });
  // The shared drive, folder and file lists; the dialog's own keys are handled first.
  browser_ = new FileBrowser(drives_, folders_, files_, this);
  // A new folder shows in the path label and disables OK until a file of that folder is chosen.
  connect(browser_, &FileBrowser::FolderChanged, this, [this](const QString& folder) {
    path_->setText(folder);
    ok_->setEnabled(false);
  });
  connect(name_, &QComboBox::editTextChanged, this, &FileDialog::NameEdited);
  name_->lineEdit()->installEventFilter(this);
  folders_->installEventFilter(this);
  files_->installEventFilter(this);
  drives_->installEventFilter(this);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
}

QString FileDialog::Folder() const { return browser_->Folder(); }

void FileDialog::SetFolder(const QString& folder) { browser_->SetFolder(folder); }

void FileDialog::SetPattern(const QString& pattern) { browser_->SetPattern(pattern); }

QString FileDialog::SelectedName() const { return browser_->SelectedName(); }

bool FileDialog::SelectFile(const QString& name) { return browser_->SelectFile(name); }

QString FileDialog::NameText() const { return name_->currentText(); }
void FileDialog::SetNameText(const QString& text) { name_->setEditText(text); }

void FileDialog::ShowMessage(TextKey key) {
  SetMessage(key);
  ShowMessageAgain();
}

// Free text clears the remembered key, so Showing and Holding are false for every key while it
// stands.
void FileDialog::ShowMessage(const std::string& text) {
  message_->setText(Q(text));
  messageKey_.reset();
  ShowMessageAgain();
}

void FileDialog::SetMessage(TextKey key) {
  message_->setText(Q(m_.Texts(key)));
  messageKey_ = key;
}

void FileDialog::ShowMessageAgain() {
  message_->show();
  message_->raise();
}

void FileDialog::HideMessage() { message_->hide(); }

// In Save mode any edit allows OK, because a new name is acceptable there. An empty name disables
// OK in every mode. The message line hides on each edit unless Prepare is running with
// keepMessage.
void FileDialog::NameEdited(const QString& text) {
  if (mode_ == DialogMode::Save) ok_->setEnabled(true);
  if (text.isEmpty()) ok_->setEnabled(false);
  if (!keepMessage_) message_->hide();
}

// Handles Return in the name box: EnteredName, given the typed text and the machine key, yields
// the name to use. An empty result clears the box and presses nothing.
void FileDialog::NameEntered() {
  const std::string typed = NameText().toStdString();
  const std::string name = EnteredName(typed, m_.MachineKey);
  if (name.empty()) {
    name_->setEditText(QString());
    return;
  }
  // A name the list does not hold clears the list's selection, so no other file stays marked.
  if (!SelectFile(Q(name))) files_->clearSelection();
  name_->setEditText(Q(name));
  ok_->setEnabled(true);
  emit OkPressed();
}

void FileDialog::Prepare(DialogMode mode, bool keepMessage) {
  // keepMessage_ holds only for the length of Prepare. The setEditText calls below fire
  // NameEdited, which would otherwise hide the message line.
  keepMessage_ = keepMessage;
  fromHistory_ = false;
  const QString dataPattern = QStringLiteral("*.") + Q(m_.MachineKey);
  mode_ = mode;
  // The array is indexed by the mode's enum value, which follows this order: Save, value 2, takes
  // SaveTitle. None has no entry and leaves the title as it was.
  static constexpr TextKey kTitles[] = {TextKey::LoadListTitle,   TextKey::LoadDataTitle,
                                        TextKey::SaveTitle,       TextKey::DeleteTitle,
                                        TextKey::QuickRatioTitle, TextKey::ReferenceTitle};
  if (mode != DialogMode::None) setWindowTitle(Q(m_.Texts(kTitles[static_cast<int>(mode)])));
  types_->clear();
  // LoadData and Save offer both types but start on the machine's data pattern, for example *.ABC
  // for key ABC. QuickRatio and Reference list every file.
  QString pattern = dataPattern;
  switch (mode) {
    case DialogMode::LoadList:
      types_->addItem(QStringLiteral("*.RAT"));
      pattern = QStringLiteral("*.RAT");
      break;
    case DialogMode::LoadData:
    case DialogMode::Save:
      types_->addItems({QStringLiteral("*.RAT"), dataPattern});
      break;
    case DialogMode::Delete:
      types_->addItem(dataPattern);
      break;
    default:
      types_->addItem(QStringLiteral("*.*"));
      pattern = QStringLiteral("*.*");
      break;
  }
  types_->setCurrentIndex(types_->findText(pattern));
  name_->setEditText(pattern);
  browser_->SetPattern(pattern);
  // Machine-file lists open in ListPath; every other mode opens in DataPath.
  SetFolder(Q(mode == DialogMode::LoadList ? m_.ListPath : m_.DataPath));
  ok_->setEnabled(false);
  ok_->setText(
      Q(m_.Texts(mode == DialogMode::Delete ? TextKey::FileDialogDelete : TextKey::FileDialogOk)));
  cancel_->setText(Q(m_.Texts(TextKey::FileDialogCancel)));
  cancel_->setEnabled(true);
  // QUIT ends the program without a question: only when no machine could be read at all,
  // so there is no plan to lose.
  quit_->setVisible(m_.MachineKey.empty());
  // The two prompts are shown after the name box edits above, so NameEdited cannot hide them.
  if (mode == DialogMode::QuickRatio) ShowMessage(TextKey::SelectQuickRatio);
  if (mode == DialogMode::Reference) ShowMessage(TextKey::SelectReference);
  for (QWidget* w : std::initializer_list<QWidget*>{types_, name_, files_, heading_}) w->show();
  keepMessage_ = false;
}

void FileDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  name_->setFocus();
  name_->lineEdit()->selectAll();
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == name_->lineEdit()) {
    // Return or Enter in the name box goes to NameEntered instead of pressing the default OK, and
    // the key is consumed.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      NameEntered();
      return true;
    }
    if (key == Qt::Key_Down) {
      files_->setFocus();
      return true;
    }
  } else if (watched == folders_) {
    // Any key in the folder list disables OK, since moving between folders leaves no file chosen.
    // Left jumps to the file list and selects its first file, if there is one.
    ok_->setEnabled(false);
    if (key == Qt::Key_Left) {
      files_->setFocus();
      if (files_->count() > 0) {
        files_->setCurrentRow(0);
        files_->item(0)->setSelected(true);
      }
      return true;
    }
  } else if (watched == files_ && key == Qt::Key_Right) {
    // Right in the file list steps the current row up by one, empties the name box, disables OK
    // and moves the focus to the folder list.
    if (files_->currentRow() > 0) files_->setCurrentRow(files_->currentRow() - 1);
    name_->setEditText(QString());
    ok_->setEnabled(false);
    folders_->setFocus();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void FileDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Each time the window becomes active again, the browser's RefreshFolders runs.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) browser_->RefreshFolders();
}

}  // namespace zv
