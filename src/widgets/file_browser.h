#pragma once
// The drives, folders and files of the program's own file panels (the file dialog and the
// comparison dialog's file panel): the volume box, the folder list of the path's ancestors
// and subfolders, and the file list filtered by a pattern. Backspace in the folder list goes
// up, Enter opens the folder; Enter in the volume box goes to the folder list.

#include <QComboBox>
#include <QListWidget>
#include <QObject>

namespace zv {

class FileBrowser : public QObject {
  Q_OBJECT

public:
  FileBrowser(QComboBox* drives, QListWidget* folders, QListWidget* files, QObject* parent);

  QString Folder() const { return folder_; }
  void SetFolder(const QString& folder);
  QString Pattern() const { return pattern_; }
  // "*.zo4", "*.RAT"; "*.*" lists every file.
  void SetPattern(const QString& pattern);
  // The file selected in the list, or nothing.
  QString SelectedName() const;
  // Selects the file of this name (any letter case); false when it is not listed.
  bool SelectFile(const QString& name);
  // The folder list again (folders may have come or gone meanwhile).
  void RefreshFolders();

signals:
  void FolderChanged(const QString& folder);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FillDrives();
  void FillFiles();

  QComboBox* drives_;
  QListWidget* folders_;
  QListWidget* files_;
  QString folder_;
  QString pattern_ = QStringLiteral("*.RAT");
};

}  // namespace zv
