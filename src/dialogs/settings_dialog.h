#pragma once
// The set-up window (Form7, "Initialize"): tyre length, engine speeds and chart
// axes, language, save question, history length, print font, the machine file and the folders
// of machine and data files. SAVE checks the entries and writes them to the settings store all
// at once; they take effect at the next start, the running model is left as it is.
//
// The caller shows the window and learns through QDialog::finished that it has closed
// (accepted after a save, rejected by CANCEL, Escape or the close box).

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <functional>

#include "model/model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv {

class FileBrowser;
class SettingsStore;

class SettingsDialog : public QDialog {
  Q_OBJECT

public:
  // Where the window's messages go: the confirmation after a save and the report of a store
  // that could not be written. By default a message box.
  using MessageSink =
      std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)>;

  // The captions in the language of m.Texts; every control is drawn in Arial, Japanese in
  // the fixed-width Gothic font.
  SettingsDialog(const Model& m, SettingsStore& store, QWidget* parent = nullptr);

  void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

private:
  void BuildNumberRows();
  void BuildChoiceRows();
  void BuildFolderPanel();
  void ShowSettings();
  // The checks of SAVE, first failure ends them: true for "OK", false for "NG".
  bool Check();
  void Save();
  void Tell(QMessageBox::Icon icon, const QString& text);
  QString Text(TextKey key) const;

  const Model& m_;
  SettingsStore& store_;
  MessageSink message_;
  QLineEdit* numbers_[5] = {};  // Text1_0..Text1_4
  QComboBox* language_;         // Combo1_0
  QComboBox* quickQuit_;        // Combo1_2
  QComboBox* history_;          // Combo1_3
  QComboBox* printFont_;        // Combo1_4
  QComboBox* unit_;             // Combo1_5: km/h or mph
  QLabel* listFile_;            // Label11_1
  QLabel* listPath_;            // Label12_1
  QLabel* dataPath_;            // Label13_1
  QListWidget* files_;          // File1
  FileBrowser* listBrowser_;    // Drive1, Dir1, File1
  FileBrowser* dataBrowser_;    // Drive2, Dir2
  QPushButton* save_;           // SAVE
  QPushButton* cancel_;         // CANCEL
  // What the three labels stand for: the file and folders as they are named on disk, while
  // the labels show them in capitals until another one is chosen.
  QString listFileName_;
  QString listFolder_;
  QString dataFolder_;
};

}  // namespace zv
