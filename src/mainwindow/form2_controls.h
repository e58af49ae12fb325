#pragma once
// Every control of the main window, by its design name. The builder places them at their
// design positions (twips); the window's handlers work on them through this struct.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>

#include "mainwindow/message_panel.h"
#include "mainwindow/speed_chart.h"
#include "widgets/pick_list.h"
#include "widgets/spin_button.h"

class QMainWindow;

namespace zv {

template <typename T>
using Row7 = std::array<T*, 7>;  // index 0 heading, 1..6 gears
template <typename T>
using Gap6 = std::array<T*, 6>;  // index 1..5 between two gears

struct Form2Controls {
  QWidget* client = nullptr;

  // Top bar
  QWidget* Picture13 = nullptr;
  QPushButton* Command2 = nullptr;  // Mode
  QPushButton* Command3 = nullptr;  // Load
  QPushButton* Command4 = nullptr;  // Compare
  QPushButton* Command5 = nullptr;  // Save
  QLabel* Label6 = nullptr;         // primary pair
  QLabel* Label8 = nullptr;         // final pair
  SpinButton* Spin4 = nullptr;
  SpinButton* Spin5 = nullptr;
  QLabel* Picture28 = nullptr;  // printer picture

  QWidget* Picture2 = nullptr;  // gear names
  Row7<QLabel> Label1{};
  QWidget* Picture1 = nullptr;  // priority gear
  Row7<QRadioButton> Option1{};
  QWidget* Picture3 = nullptr;  // loaded plan
  Row7<QLabel> Label2{};
  QPushButton* Command11 = nullptr;  // O<C

  // Plan panel
  QWidget* Picture12 = nullptr;
  QWidget* Picture14 = nullptr;
  QWidget* Picture15 = nullptr;
  QWidget* Picture16 = nullptr;
  QWidget* Picture17 = nullptr;
  QWidget* Picture18 = nullptr;
  QWidget* Picture25 = nullptr;
  QWidget* Picture26 = nullptr;
  QWidget* Picture32 = nullptr;
  Row7<QLabel> Label9{};    // speed
  Row7<QLabel> Label11{};   // engine speed after the upshift
  Row7<QLabel> LabelDif{};  // Label_Dif: speed minus reference
  Row7<QLabel> Label10{};   // engine-speed difference
  Row7<QLabel> Label12{};   // option label
  Row7<SpinButton> Spin6{};
  Gap6<QLabel> Label39{};           // reference step
  Gap6<QLabel> Label40{};           // speed step
  QLineEdit* Text2 = nullptr;       // Check Ne
  QLineEdit* Text3 = nullptr;       // tyre
  QLineEdit* Text4 = nullptr;       // Shift Ne
  QPushButton* Command7 = nullptr;  // Restore

  // Request panel
  QWidget* Picture4 = nullptr;
  Row7<QLineEdit> Text1{};
  Gap6<QLabel> Label25{};
  Row7<QPushButton> Command1{};
  Row7<QLabel> Label14{};
  Row7<QLabel> Label15{};
  Row7<SpinButton> Spin1{};
  Row7<SpinButton> Spin3{};
  QPushButton* Command10 = nullptr;  // O>R
  QPushButton* Command6 = nullptr;   // Calcurate
  QWidget* Picture30 = nullptr;
  Row7<QLabel> Label34{};
  Row7<QLabel> Label35{};
  Row7<SpinButton> SpinButton1{};
  Row7<SpinButton> SpinButton2{};

  MessagePanel* Picture20 = nullptr;
  Row7<PickList> Picture23{};     // gear-row lists (Grid2)
  PickList* Picture24 = nullptr;  // final list (Grid1)

  // Gear-pair table
  QWidget* Picture9 = nullptr;
  Row7<QLabel> Label31{};
  Row7<QLabel> Label32{};
  Row7<QLabel> Label33{};
  Row7<QLabel> Label44{};

  ChartFrame* Picture19 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* HScroll2 = nullptr;
  QWidget* Picture29 = nullptr;
  QLabel* Label13 = nullptr;
  QPlainTextEdit* Text6 = nullptr;
  QLabel* Label23 = nullptr;

  // Menus
  QMenu* menu_file = nullptr;
  QMenu* menu_load = nullptr;
  QMenu* menu_edit = nullptr;
  QMenu* menu_copy = nullptr;
  QMenu* menu_f = nullptr;
  QMenu* menu_opt = nullptr;
  QMenu* menu_reg_title = nullptr;
  QAction* menu_save = nullptr;
  QAction* menu_list_load = nullptr;
  QAction* menu_data_load = nullptr;
  QAction* menu_data_ref = nullptr;
  QAction* menu_qr = nullptr;
  QAction* menu_del = nullptr;
  QAction* menu_folder = nullptr;
  QAction* menu_print = nullptr;
  QAction* menu_comb = nullptr;
  QAction* menu_quit = nullptr;
  QAction* menu_files0 = nullptr;
  std::array<QAction*, 2> menu_his_clear{};
  std::array<QAction*, 6> clip{};
  std::array<QAction*, 6> bmp{};
  QAction* f_mode = nullptr;
  QAction* f_calc = nullptr;
  QAction* f_comp = nullptr;
  QAction* f_rest = nullptr;
  QAction* menu_font = nullptr;
  QAction* menu_color = nullptr;
  QAction* menu_about = nullptr;
  QAction* menu_set = nullptr;
};

// Builds every control and menu of the main window at its design place and state.
void BuildForm2(QMainWindow& window, Form2Controls& c);

}  // namespace zv
