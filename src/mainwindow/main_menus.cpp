/*
 * Builds the main window's top bar of buttons and its menu bar, then switches their commands on
 * and off as the window's face changes. The constructor builds the top bar first and the menus
 * second, keeping each widget and action in a member that the getters hand out and that ShowFace,
 * SetBusy, SetPlanCommands and SetLogCommands later enable or disable. Menus, items and separators
 * get object names, so each can be found by name. The file history is rebuilt in place by
 * ShowHistory between the hidden separator menu_files_0 and the History Clear pair.
 */
#include "mainwindow/main_menus.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>

#include "mainwindow/form2_style.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {
namespace {

// The printer picture of the top bar.
QPixmap DrawPrinterPicture() {
  // Drawn in code at 28 by 30 pixels on a transparent ground, so the label's background shows
  // through around the printer.
  QPixmap pm(28, 30);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The .5 coordinates put each 1-pixel outline on pixel centres, so antialiasing keeps the edges
  // sharp.
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7.5, 1.5, 13, 10));  // paper in
  p.setBrush(QColor(192, 192, 192));
  p.drawRoundedRect(QRectF(1.5, 10.5, 25, 11), 2, 2);  // body
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 18.5, 15, 10));  // paper out
  p.setPen(QColor(128, 128, 128));
  // Two grey lines across the sheet that comes out of the printer.
  p.drawLine(QPointF(9, 22), QPointF(19, 22));
  p.drawLine(QPointF(9, 25), QPointF(17, 25));
  return pm;
}

// Adds one action with its translated text and an object name; a shortcut, if given, is parsed
// from portable text such as "Ctrl+S", and a null shortcut leaves the action without one.
QAction* Item(const Texts& texts, QMenu* menu, const char* name, TextKey text,
              const char* shortcut = nullptr) {
  QAction* a = menu->addAction(Q(texts(text)));
  a->setObjectName(QString::fromLatin1(name));
  if (shortcut != nullptr) a->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  return a;
}

// With no owner the menu is made on its own, parented to parent, and the caller must add it to the
// menu bar; with an owner it becomes a submenu of owner. The menu and its menuAction get the same
// name, so either can be looked up.
QMenu* SubMenu(const Texts& texts, QWidget* parent, QMenu* owner, const char* name, TextKey title) {
  QMenu* m =
      owner != nullptr ? owner->addMenu(Q(texts(title))) : new QMenu(Q(texts(title)), parent);
  m->setObjectName(QString::fromLatin1(name));
  m->menuAction()->setObjectName(QString::fromLatin1(name));
  return m;
}

// Disabling only the QMenu would leave its title in the bar or parent menu looking live, so its
// menuAction is switched with it.
void SetMenuEnabled(QMenu* menu, bool on) {
  menu->setEnabled(on);
  menu->menuAction()->setEnabled(on);
}

}  // namespace

// Parented to the window, so it is deleted with the window. Neither the top bar nor the menus use
// the other's widgets, so the order of the two builds is free.
MainMenus::MainMenus(const Texts& texts, QMainWindow& window, QWidget* client) : QObject(&window) {
  BuildTopBar(texts, client);
  BuildMenus(texts, window);
}

void MainMenus::BuildTopBar(const Texts& texts, QWidget* client) {
  // The bar and its buttons are placed in twips, like the labels' TwipRect; Compare and Save start
  // disabled and are switched on later through ShowFace.
  bar_ = Panel(client, "Picture13", 120, 0, 4935, 975);
  mode_ = Button(bar_, QStringLiteral("Command2"), Q(texts(TextKey::ModeButton)), 0, 60, 990, 375);
  load_ = Button(bar_, QStringLiteral("Command3"), Q(texts(TextKey::LoadButton)), 0, 525, 990, 375);
  compare_ = Button(bar_, QStringLiteral("Command4"), Q(texts(TextKey::CompareButton)), 1200, 60,
                    990, 375);
  save_ =
      Button(bar_, QStringLiteral("Command5"), Q(texts(TextKey::SaveButton)), 1200, 540, 990, 375);
  compare_->setEnabled(false);
  save_->setEnabled(false);
  // The printer picture is a label, not a button; MainWindow watches its mouse releases. Its
  // tooltip and accessible name carry the same text, since the picture has no caption.
  printer_ = Label(bar_, QStringLiteral("Picture28"), QString(), TwipRect(2280, 180, 480, 600),
                   QStringLiteral("background: transparent;"));
  printer_->setPixmap(DrawPrinterPicture());
  printer_->setToolTip(Q(texts(TextKey::PrintPicture)));
  printer_->setAccessibleName(Q(texts(TextKey::PrintPicture)));
  // The two captions are not kept in members; nothing changes them after they are built.
  Label(bar_, QStringLiteral("Label5"), Q(texts(TextKey::PrimaryCaption)),
        TwipRect(2820, 75, 840, 375), HeadingStyle(), Qt::AlignLeft | Qt::AlignVCenter);
  Label(bar_, QStringLiteral("Label7"), Q(texts(TextKey::FinalCaption)),
        TwipRect(2820, 495, 840, 375), HeadingStyle(), Qt::AlignLeft | Qt::AlignVCenter);
}

void MainMenus::BuildMenus(const Texts& texts, QMainWindow& window) {
  QMenuBar* bar = window.menuBar();
  file_ = SubMenu(texts, &window, nullptr, "menu_file", TextKey::MenuFile);
  bar->addMenu(file_);
  saveItem_ = Item(texts, file_, "menu_save", TextKey::MenuSave, "Ctrl+S");
  saveItem_->setEnabled(false);
  QMenu* load = SubMenu(texts, &window, file_, "menu_load", TextKey::MenuLoad);
  listLoad_ = Item(texts, load, "menu_list_load", TextKey::MenuListLoad, "Ctrl+L");
  dataLoad_ = Item(texts, load, "menu_data_load", TextKey::MenuDataLoad, "Ctrl+D");
  reference_ = Item(texts, load, "menu_data_ref", TextKey::MenuReferenceLoad, "Ctrl+F");
  quickRatio_ = Item(texts, load, "menu_qr", TextKey::MenuQuickRatio, "Ctrl+Q");
  delete_ = Item(texts, file_, "menu_del", TextKey::MenuDelete);
  folder_ = Item(texts, file_, "menu_folder", TextKey::MenuFolder);
  // Separators are named like the items, so each entry of File can be found by its object name.
  file_->addSeparator()->setObjectName(QStringLiteral("menu_log_dummy"));
  logRead_ = Item(texts, file_, "menu_log_read", TextKey::MenuLogRead);
  logClose_ = Item(texts, file_, "menu_log_close", TextKey::MenuLogClose);
  // Close Logger Data waits for a log; SetLogCommands switches it together with the two log items
  // of Function.
  logClose_->setEnabled(false);
  file_->addSeparator()->setObjectName(QStringLiteral("menu_dummy0"));
  print_ = Item(texts, file_, "menu_print", TextKey::MenuPrint, "Ctrl+P");
  file_->addSeparator()->setObjectName(QStringLiteral("menu_dummy1"));
  combination_ = Item(texts, file_, "menu_comb", TextKey::MenuCombination, "Ctrl+Z");
  combination_->setEnabled(false);
  file_->addSeparator()->setObjectName(QStringLiteral("menu_dummy2"));
  quit_ = Item(texts, file_, "menu_quit", TextKey::MenuQuit, "Ctrl+X");
  // History entries are inserted after this separator and before historyClear_[0]; all three stay
  // hidden until ShowHistory receives entries.
  historyStart_ = file_->addSeparator();
  historyStart_->setObjectName(QStringLiteral("menu_files_0"));
  historyStart_->setVisible(false);
  historyClear_[0] = file_->addSeparator();
  historyClear_[0]->setObjectName(QStringLiteral("menu_his_clear_0"));
  historyClear_[1] = Item(texts, file_, "menu_his_clear_1", TextKey::MenuHistoryClear);
  for (QAction* a : historyClear_) a->setVisible(false);

  edit_ = SubMenu(texts, &window, nullptr, "menu_edit", TextKey::MenuEdit);
  bar->addMenu(edit_);
  SetMenuEnabled(edit_, false);
  QMenu* copy = SubMenu(texts, &window, edit_, "menu_copy", TextKey::MenuCopy);
  QMenu* clip = SubMenu(texts, &window, copy, "menu_print_clip", TextKey::MenuClipboard);
  QMenu* bmp = SubMenu(texts, &window, copy, "menu_print_bmp", TextKey::MenuBmpFile);
  // The array index 0..5 is the size index later passed to the clipboard and BMP commands; the
  // (&n) marks each item's accelerator key.
  static const char* const kSizes[6] = {" 320 * 240(&3)", " 400 * 300(&4)", " 640 * 480(&6)",
                                        " 800 * 600(&8)", "1024 * 768(&1)", "1280 * 960(&2)"};
  for (std::size_t i = 0; i < 6; ++i) {
    clip_[i] = clip->addAction(QString::fromLatin1(kSizes[i]));
    clip_[i]->setObjectName(ArrayName("clip", static_cast<int>(i)));
    bmp_[i] = bmp->addAction(QString::fromLatin1(kSizes[i]));
    bmp_[i]->setObjectName(ArrayName("bmp", static_cast<int>(i)));
  }
  // Sizes 0 and 1 are never offered: they are hidden and disabled in both submenus, and MainWindow
  // connects only indices 2..5.
  for (std::size_t i : {0u, 1u}) {
    for (QAction* a : {clip_[i], bmp_[i]}) {
      a->setVisible(false);
      a->setEnabled(false);
    }
  }

  function_ = SubMenu(texts, &window, nullptr, "menu_f", TextKey::MenuFunction);
  bar->addMenu(function_);
  modeItem_ = Item(texts, function_, "f_mode", TextKey::MenuModeChange, "Ctrl+M");
  calculate_ = Item(texts, function_, "f_calc", TextKey::MenuCalculate, "Ctrl+C");
  calculate_->setEnabled(false);
  compareItem_ = Item(texts, function_, "f_comp", TextKey::MenuCompare, "Ctrl+H");
  compareItem_->setEnabled(false);
  restore_ = Item(texts, function_, "f_rest", TextKey::MenuRestore, "Ctrl+R");
  logRequest_ = Item(texts, function_, "f_log_request", TextKey::MenuLogRequest);
  logFigures_ = Item(texts, function_, "f_log_figures", TextKey::MenuLogFigures);
  // Must come after logRequest_ and logFigures_ exist, since it dereferences all three log
  // actions; no log is loaded at start.
  SetLogCommands(false);
  function_->addSeparator()->setObjectName(QStringLiteral("menu_dummy4"));
  // The font item is built but hidden, and no member keeps it.
  Item(texts, function_, "menu_font", TextKey::MenuFont)->setVisible(false);
  color_ = Item(texts, function_, "menu_color", TextKey::MenuColor);

  options_ = SubMenu(texts, &window, nullptr, "menu_opt", TextKey::MenuOption);
  bar->addMenu(options_);
  about_ = Item(texts, options_, "menu_about", TextKey::MenuAbout);
  setUp_ = Item(texts, options_, "menu_set", TextKey::MenuSetUp);
  options_->addSeparator()->setObjectName(QStringLiteral("menu_dummy5"));
  extensions_ = SubMenu(texts, &window, options_, "menu_reg_title", TextKey::MenuRegisterExtension);
}

void MainMenus::SetLogCommands(bool logLoaded) {
  // logRead_ is not in the list, so reading a log stays offered whether or not one is loaded.
  for (QAction* a : {logClose_, logRequest_, logFigures_}) a->setEnabled(logLoaded);
}

void MainMenus::SetPlanCommands(bool on) {
  for (QAction* a : {saveItem_, print_, combination_}) a->setEnabled(on);
  save_->setEnabled(on);
  SetMenuEnabled(edit_, on);
  // The forbidden pointer on the printer picture shows that a click will not print; MainWindow
  // checks PrintItem before printing.
  if (on) {
    printer_->unsetCursor();
  } else {
    printer_->setCursor(Qt::ForbiddenCursor);
  }
}

void MainMenus::ShowFace(const WindowFace& face, bool keepable) {
  // SetBusy runs first because, when not busy, it re-enables every button and menu, Edit, Save and
  // Compare included; the lines after it narrow those down for the face. Example: Seen() is Basing
  // with no search, so SetBusy(false) enables Compare, then compare comes out false and disables
  // it again.
  const Face seen = face.Seen();
  const bool busy = seen == Face::Searching;
  SetBusy(busy);
  // Plan commands need a Plan or Selecting face, no search and a keepable pair; any other case
  // turns them off, which also puts the forbidden pointer on the printer picture.
  SetPlanCommands(!busy && keepable && (seen == Face::Plan || seen == Face::Selecting));
  const bool compare = !busy && seen != Face::NoMachine && seen != Face::Basing;
  compare_->setEnabled(compare);
  compareItem_->setEnabled(compare);
  // Calculate follows only SeesRequest; during a search it still cannot be reached, because
  // SetBusy has disabled its Function menu.
  calculate_->setEnabled(face.SeesRequest());
}

void MainMenus::SetBusy(bool busy) {
  // Passing false re-enables everything, so callers that need finer states, as ShowFace does, must
  // set them afterwards.
  for (QPushButton* b : {mode_, load_, compare_, save_}) b->setEnabled(!busy);
  for (QMenu* menu : {file_, edit_, function_, options_}) SetMenuEnabled(menu, !busy);
  // The pointer is not reset when the search ends; SetPlanCommands decides it then.
  if (busy) printer_->setCursor(Qt::ForbiddenCursor);
}

void MainMenus::ShowOptions(bool visible) { options_->menuAction()->setVisible(visible); }

void MainMenus::LimitPictureSizes(int largestUsable) {
  // Disables every size from largestUsable up to the last index 5. Example: largestUsable 4
  // disables 1024*768 and 1280*960; 6 disables none. Nothing in this class enables them again.
  for (int k = largestUsable; k <= 5; ++k) {
    clip_[static_cast<std::size_t>(k)]->setEnabled(false);
    bmp_[static_cast<std::size_t>(k)]->setEnabled(false);
  }
}

void MainMenus::ShowHistory(const std::vector<std::string>& entries,
                            const std::function<void(int)>& pick) {
  // Old entries are found by name among file_'s children; the pattern needs a digit 1-9 after the
  // prefix, so historyStart_ (menu_files_0) is never removed.
  for (QAction* old :
       file_->findChildren<QAction*>(QRegularExpression(QStringLiteral("^menu_files_[1-9]")))) {
    file_->removeAction(old);
    old->setObjectName(QString());  // it may be the entry being triggered: deleted later
    // Until the event loop deletes it the action is still a child of file_; with its name cleared,
    // another ShowHistory in the meantime does not find it again.
    old->deleteLater();
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    // Each entry is a child of file_, which owns it until the next ShowHistory removes it.
    auto* item = new QAction(Q(entries[i]), file_);
    item->setObjectName(ArrayName("menu_files", n));
    // Inserting each entry before historyClear_[0] in turn keeps the entries in list order between
    // the two separators.
    file_->insertAction(historyClear_[0], item);
    // pick is captured by copy, so the caller's function need not outlive this call; n is the
    // 1-based position, so the third entry calls pick(3).
    connect(item, &QAction::triggered, this, [pick, n] { pick(n); });
  }
  // An empty list hides both separators and History Clear; KeepHistoryClear can show the clear
  // pair again afterwards.
  const bool any = !entries.empty();
  historyStart_->setVisible(any);
  for (QAction* a : historyClear_) a->setVisible(any);
}

void MainMenus::KeepHistoryClear() {
  for (QAction* a : historyClear_) a->setVisible(true);
}

}  // namespace zv
