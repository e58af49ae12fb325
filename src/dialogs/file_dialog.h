#pragma once
// The program's own file selection dialog (Form3). One window serves six jobs, its mode:
// loading a machine file or a data file, saving, deleting, choosing a quick-ratio or a
// reference file; the title names the job. Questions and problems appear in its message line
// (Label4); a second OK answers "yes". What OK does is decided by the owner from the mode and
// the question shown; this class keeps the lists, the name box and the message line.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <optional>
#include <string>

#include "model/model.h"

namespace zv {

class FileBrowser;

enum class DialogMode { LoadList, LoadData, Save, Delete, QuickRatio, Reference, None };

class FileDialog : public QDialog {
  Q_OBJECT

public:
  FileDialog(const Model& model, QWidget* parent);

  // Title, type box, name box, pattern, folder, buttons and message line for a mode. Start-up
  // keeps the message line as it stands (keepMessage).
  void Prepare(DialogMode mode, bool keepMessage = false);
  // The dialog was opened for a file of the history: a double click does not load it again.
  void MarkFromHistory() { fromHistory_ = true; }
  // The job the dialog was last prepared for.
  DialogMode Mode() const { return mode_; }

  QString Folder() const;
  void SetFolder(const QString& folder);
  void SetPattern(const QString& pattern);
  QString SelectedName() const;
  bool SelectFile(const QString& name);
  QString NameText() const;
  void SetNameText(const QString& text);

  // The message line: a text of the catalogue (a question or a prompt, known by its key),
  // or a reason in words of its own.
  void ShowMessage(TextKey key);
  void ShowMessage(const std::string& text);
  // Puts a text in the message line without showing it; ShowMessageAgain shows it.
  void SetMessage(TextKey key);
  void ShowMessageAgain();
  void HideMessage();
  std::string Message() const { return message_->text().toStdString(); }
  bool MessageShown() const { return !message_->isHidden(); }
  // True while the message line shows this text of the catalogue.
  bool Showing(TextKey key) const { return MessageShown() && messageKey_ == key; }
  // True when the message line holds this text, shown or not.
  bool Holding(TextKey key) const { return messageKey_ == key; }

  QPushButton* Ok() const { return ok_; }
  QPushButton* Cancel() const { return cancel_; }
  QPushButton* Quit() const { return quit_; }
  QListWidget* Files() const { return files_; }
  QListWidget* Folders() const { return folders_; }
  QComboBox* Types() const { return types_; }
  QComboBox* Drives() const { return drives_; }
  QComboBox* NameBox() const { return name_; }

  // Escape and the title bar's close box answer like CANCEL.
  void reject() override { emit CancelPressed(); }

signals:
  void OkPressed();
  void CancelPressed();
  void QuitPressed();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Every time the dialog opens, the name box has the focus with its text selected, so a
  // name typed at once replaces it.
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void NameEdited(const QString& text);
  void NameEntered();

  const Model& m_;
  FileBrowser* browser_ = nullptr;
  QLabel* heading_;
  QLabel* message_;
  QComboBox* name_;
  QListWidget* files_;
  QComboBox* types_;
  QLabel* path_;
  QListWidget* folders_;
  QComboBox* drives_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* quit_;
  DialogMode mode_ = DialogMode::None;
  std::optional<TextKey> messageKey_;
  bool keepMessage_ = false;
  bool fromHistory_ = false;
};

}  // namespace zv
