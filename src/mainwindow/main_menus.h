#pragma once
// The main window's commands: the menu bar and the buttons of the top bar (Mode, Load,
// Compare, Save and the printer picture). The plan commands (save, print, edit, the gear-pair
// table) are switched on and off in one place.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPushButton>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/face.h"
#include "model/texts.h"

class QMainWindow;

namespace zv {

class MainMenus : public QObject {
  Q_OBJECT

public:
  MainMenus(const Texts& texts, QMainWindow& window, QWidget* client);

  // The top bar (Picture13); the plan panel places the primary and final pair in it.
  QWidget* Bar() const { return bar_; }
  QPushButton* ModeButton() const { return mode_; }        // Command2
  QPushButton* LoadButton() const { return load_; }        // Command3
  QPushButton* CompareButton() const { return compare_; }  // Command4
  QPushButton* SaveButton() const { return save_; }        // Command5

  QAction* SaveItem() const { return saveItem_; }
  QAction* ListLoadItem() const { return listLoad_; }
  QAction* DataLoadItem() const { return dataLoad_; }
  QAction* ReferenceItem() const { return reference_; }
  QAction* QuickRatioItem() const { return quickRatio_; }
  QAction* DeleteItem() const { return delete_; }
  QAction* FolderItem() const { return folder_; }
  QAction* QuitItem() const { return quit_; }
  QAction* HistoryClearItem() const { return historyClear_[1]; }
  QAction* CombinationItem() const { return combination_; }
  QAction* ModeItem() const { return modeItem_; }
  QAction* CalculateItem() const { return calculate_; }
  QAction* RestoreItem() const { return restore_; }
  QAction* PrintItem() const { return print_; }
  QAction* CompareItem() const { return compareItem_; }
  QAction* AboutItem() const { return about_; }
  QAction* SetUpItem() const { return setUp_; }
  QAction* ColorItem() const { return color_; }
  // The data log over the chart: read it, close it, its request and its figures.
  QAction* LogReadItem() const { return logRead_; }
  QAction* LogCloseItem() const { return logClose_; }
  QAction* LogRequestItem() const { return logRequest_; }
  QAction* LogFiguresItem() const { return logFigures_; }
  void SetLogCommands(bool logLoaded);
  // Option > Regist Extention, filled by ExtensionMenu.
  QMenu* ExtensionsMenu() const { return extensions_; }
  QLabel* PrinterPicture() const { return printer_; }  // Picture28
  // Edit > Copy > Clipboard / BMP File at size index 0..5 (2..5 are offered).
  QAction* ClipItem(int index) const { return clip_[static_cast<std::size_t>(index)]; }
  QAction* BmpItem(int index) const { return bmp_[static_cast<std::size_t>(index)]; }

  // The commands of a face: everything off while the search runs; save, print, copy and the
  // gear-pair table while a plan that can be kept is shown (keepable: its 3rd/4th pair fits);
  // Compare once work started on a machine; Calcurate in the request.
  void ShowFace(const WindowFace& face, bool keepable);
  // The Options menu belongs to the first instance only.
  void ShowOptions(bool visible);
  // The picture sizes of Edit > Copy from this one on are too large for the screen.
  void LimitPictureSizes(int largestUsable);
  // The file history at the end of the File menu; picking entry n (1-based) calls pick.
  void ShowHistory(const std::vector<std::string>& entries, const std::function<void(int)>& pick);
  // "History Clear" stays offered although the list is empty.
  void KeepHistoryClear();

private:
  void BuildTopBar(const Texts& texts, QWidget* client);
  void SetPlanCommands(bool on);
  void SetBusy(bool busy);
  void BuildMenus(const Texts& texts, QMainWindow& window);

  QWidget* bar_ = nullptr;
  QPushButton* mode_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* compare_ = nullptr;
  QPushButton* save_ = nullptr;
  QLabel* printer_ = nullptr;  // Picture28

  QMenu* file_ = nullptr;
  QMenu* edit_ = nullptr;
  QMenu* function_ = nullptr;
  QMenu* options_ = nullptr;
  QMenu* extensions_ = nullptr;
  QAction* saveItem_ = nullptr;
  QAction* listLoad_ = nullptr;
  QAction* dataLoad_ = nullptr;
  QAction* reference_ = nullptr;
  QAction* quickRatio_ = nullptr;
  QAction* delete_ = nullptr;
  QAction* folder_ = nullptr;
  QAction* print_ = nullptr;
  QAction* combination_ = nullptr;
  QAction* quit_ = nullptr;
  QAction* historyStart_ = nullptr;         // menu_files_0
  std::array<QAction*, 2> historyClear_{};  // separator and "History Clear"
  std::array<QAction*, 6> clip_{};
  std::array<QAction*, 6> bmp_{};
  QAction* modeItem_ = nullptr;
  QAction* calculate_ = nullptr;
  QAction* compareItem_ = nullptr;
  QAction* restore_ = nullptr;
  QAction* color_ = nullptr;
  QAction* logRead_ = nullptr;
  QAction* logClose_ = nullptr;
  QAction* logRequest_ = nullptr;
  QAction* logFigures_ = nullptr;
  QAction* about_ = nullptr;
  QAction* setUp_ = nullptr;
};

}  // namespace zv
