/*
 * Keeps a volume box, a folder list and a file list in step as a file picker. Navigation from any
 * of them goes through SetFolder, which cleans the path, selects the volume holding it, rebuilds
 * both lists and then emits FolderChanged. The folder list shows the path's ancestors indented by
 * depth, then the current folder's subfolders one step deeper. Each row keeps its full path under
 * Qt::UserRole, and activating a row or pressing Enter passes that path back to SetFolder. The
 * file list is read from disk again whenever the folder or the pattern changes.
 */
#include "widgets/file_browser.h"

#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QStorageInfo>

namespace zv {
namespace {

// The folders that lead to a path: "/", "/home", "/home/rider", ...
QStringList Ancestors(const QString& path) {
  // Walks up with QFileInfo::path and prepends each step, so the root comes first: "/home/rider/x"
  // gives "/", "/home", "/home/rider", "/home/rider/x".
  QStringList out;
  QString p = QDir::cleanPath(path);
  while (true) {
    out.prepend(p);
    const QString up = QFileInfo(p).path();
    // Stops when the parent is the path itself, at "/", or when there is no parent.
    if (up == p || p == QStringLiteral("/") || up.isEmpty()) break;
    p = up;
  }
  return out;
}

}  // namespace

FileBrowser::FileBrowser(QComboBox* drives, QListWidget* folders, QListWidget* files,
                         QObject* parent)
    : QObject(parent), drives_(drives), folders_(folders), files_(files) {
  // Rows carry their full path, so the indented display text is never parsed back into a path.
  connect(folders_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { SetFolder(item->data(Qt::UserRole).toString()); });
  // Picking a volume moves to its root only while that root exists; otherwise the folder stays as
  // it was.
  connect(drives_, &QComboBox::activated, this, [this](int) {
    const QString root = drives_->currentData().toString();
    if (QDir(root).exists()) SetFolder(root);
  });
  // The filter sees key presses before the list and the box do, which lets it take Backspace and
  // Enter.
  folders_->installEventFilter(this);
  drives_->installEventFilter(this);
  FillDrives();
}

// "/" is put first; every other valid, ready mounted volume follows with its root path as both
// text and data, the data SetFolder looks up with findData.
void FileBrowser::FillDrives() {
  drives_->clear();
  drives_->addItem(QStringLiteral("/"), QStringLiteral("/"));
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || volume.rootPath() == QStringLiteral("/"))
      continue;
    drives_->addItem(volume.rootPath(), volume.rootPath());
  }
}

void FileBrowser::SetFolder(const QString& folder) {
  folder_ = QDir::cleanPath(folder);
  // The drive is the volume that holds the folder.
  const QString root = QStorageInfo(folder_).rootPath();
  // A folder whose volume is not in the box falls back to index 0, the root.
  const int index = drives_->findData(root);
  drives_->setCurrentIndex(index >= 0 ? index : 0);
  // Both lists are filled before the signal, so listeners see them current.
  RefreshFolders();
  FillFiles();
  emit FolderChanged(folder_);
}

void FileBrowser::RefreshFolders() {
  folders_->clear();
  const QStringList ancestors = Ancestors(folder_);
  int depth = 0;
  for (const QString& a : ancestors) {
    // Only the root keeps its full text; other rows show their last part, two spaces deeper per
    // level: "/", "  home", "    rider".
    const QString name = a == QStringLiteral("/") ? a : QFileInfo(a).fileName();
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, folders_);
    item->setData(Qt::UserRole, a);
    ++depth;
  }
  // The current folder is the last ancestor row; it is selected before the subfolders are added.
  folders_->setCurrentRow(folders_->count() - 1);
  for (const QString& sub :
       QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    // The loop left depth one past the current folder, so every subfolder is indented one level
    // deeper than it.
    auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, folders_);
    item->setData(Qt::UserRole, QDir(folder_).filePath(sub));
  }
}

void FileBrowser::SetPattern(const QString& pattern) {
  pattern_ = pattern;
  FillFiles();
}

void FileBrowser::FillFiles() {
  files_->clear();
  QDir dir(folder_);
  // "*.*" becomes "*", because a "*.*" filter needs a dot and would leave out files without one.
  dir.setNameFilters({pattern_ == QStringLiteral("*.*") ? QStringLiteral("*") : pattern_});
  // Hidden files are listed too; sorting ignores letter case, as SelectFile does when it matches.
  files_->addItems(dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase));
}

QString FileBrowser::SelectedName() const {
  const QListWidgetItem* item = files_->currentItem();
  // An item can stay current after clearSelection, so it must also be selected to count.
  return item != nullptr && item->isSelected() ? item->text() : QString();
}

bool FileBrowser::SelectFile(const QString& name) {
  for (int i = 0; i < files_->count(); ++i) {
    if (files_->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
      files_->setCurrentRow(i);
      files_->item(i)->setSelected(true);
      return true;
    }
  }
  // A miss clears the selection, so SelectedName then returns an empty string.
  files_->clearSelection();
  return false;
}

bool FileBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (watched == folders_) {
    if (key == Qt::Key_Backspace) {
      // At the root there is nothing higher, so the focus moves to the volume box instead.
      if (folder_ == QStringLiteral("/")) {
        drives_->setFocus();
      } else {
        SetFolder(QFileInfo(folder_).path());
      }
      // Returning true consumes the key, so the list does not act on it as well.
      return true;
    }
    if (enter) {
      if (QListWidgetItem* item = folders_->currentItem())
        SetFolder(item->data(Qt::UserRole).toString());
      return true;
    }
  } else if (watched == drives_ && enter) {
    folders_->setFocus();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zv
