#pragma once
// Option > Regist Extention: one item per registered machine extension, which removes that
// registration, and, while no program opens the loaded machine's files, one item that
// associates them with this program. Items are named menu_reg_1, menu_reg_2, ...

#include <QObject>

#include "model/model.h"
#include "shell/desktop_files.h"

class QMenu;
class QWidget;

namespace zv {

class SettingsStore;

class ExtensionMenu : public QObject {
  Q_OBJECT

public:
  ExtensionMenu(Model& m, SettingsStore& store, QMenu& menu, QWidget& window);

  // After a machine was read, before its history is: its registration number and whether
  // associating it is offered.
  void CheckLoadedMachine();

private:
  void Rebuild();
  void Associate();
  void Remove(int number);
  void Tell(const std::string& text);

  Model& m_;
  SettingsStore& store_;
  QMenu& menu_;
  QWidget& window_;
  DesktopFolders folders_;
  bool offerAssociate_ = false;
};

}  // namespace zv
