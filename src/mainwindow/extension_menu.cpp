/*
 * Keeps the Option menu's registration items in step with the settings store. Each action
 * (checking the loaded machine, associating it, removing a registration) first updates
 * m_.ExtNumber and offerAssociate_ from the store's answer and then rebuilds the whole menu,
 * because removals renumber the registrations.
 */
#include "mainwindow/extension_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include "shell/file_types.h"
#include "widgets/qt_text.h"

namespace zv {

ExtensionMenu::ExtensionMenu(Model& m, SettingsStore& store, QMenu& menu, QWidget& window)
    : QObject(&window),
      m_(m),
      store_(store),
      menu_(menu),
      window_(window),
      folders_(CurrentDesktopFolders()) {
  Rebuild();
}

void ExtensionMenu::CheckLoadedMachine() {
  const ExtensionCheck check = CheckExtension(store_, m_.MachineKey, folders_, m_.Texts);
  m_.ExtNumber = check.number;
  offerAssociate_ = check.offerAssociate;
  Rebuild();
}

void ExtensionMenu::Rebuild() {
  menu_.clear();
  const int count = RegisteredCount(store_);
  // Items 1 to count remove registrations, and count + 1 is the associate item when it is offered.
  // For example, two registrations with the offer give two removal items and item 3 to associate.
  for (int n = 1; n <= count + (offerAssociate_ ? 1 : 0); ++n) {
    const bool associate = n > count;
    const std::string caption = associate ? AssociateCaption(m_.Texts, m_.MachineKey)
                                          : RemoveCaption(m_.Texts, RegisteredExtension(store_, n));
    QAction* item = menu_.addAction(Q(caption));
    item->setObjectName(QStringLiteral("menu_reg_%1").arg(n));
    // Each item's lambda captures its number, which stays valid only until the next Rebuild clears
    // the menu.
    connect(item, &QAction::triggered, this, [this, n, associate] {
      if (associate) {
        Associate();
      } else {
        Remove(n);
      }
    });
  }
}

void ExtensionMenu::Associate() {
  const std::string& key = m_.MachineKey;
  const std::string owner = OtherOwner(store_, key, folders_);
  // The user is asked only when another program already owns the extension; Cancel leaves
  // everything unchanged.
  if (!owner.empty()) {
    const std::string question = m_.Texts(TextKey::AssociateOverwrite, {key, owner});
    QMessageBox ask(QMessageBox::Question, Q(m_.ProductName), Q(question),
                    QMessageBox::Ok | QMessageBox::Cancel, &window_);
    ask.button(QMessageBox::Cancel)->setText(Q(m_.Texts(TextKey::CancelButton)));
    if (ask.exec() != QMessageBox::Ok) return;
  }
  const Registration r = RegisterExtension(store_, key, folders_, m_.Texts);
  m_.ExtNumber = r.number;
  offerAssociate_ = false;
  Rebuild();
  // A desktop that was not told is only warned about; the registration already stands, and the
  // success message follows anyway.
  if (!r.why.empty()) {
    QMessageBox::warning(&window_, Q(m_.ProductName),
                         Q(m_.Texts(TextKey::DesktopNotTold, {r.why})));
  }
  Tell(m_.Texts(TextKey::ExtensionRegistered, {key}));
}

void ExtensionMenu::Remove(int number) {
  const std::string ext = UnregisterExtension(store_, number, folders_, m_.Texts);
  // The numbers after it moved down; the loaded machine may be one of them or the one gone.
  const ExtensionCheck check = CheckExtension(store_, m_.MachineKey, folders_, m_.Texts);
  m_.ExtNumber = check.number;
  offerAssociate_ = check.offerAssociate;
  Rebuild();
  // The removed extension's name comes from the unregister call, because its number may now belong
  // to another extension.
  Tell(m_.Texts(TextKey::ExtensionRemoved, {ext}));
}

void ExtensionMenu::Tell(const std::string& text) {
  QMessageBox::information(&window_, Q(m_.ProductName), Q(text));
}

}  // namespace zv
