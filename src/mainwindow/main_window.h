#pragma once
// The main window (Form2): shows and edits the plan of the loaded machine.
//
// Flow: a user action in a panel is one core action on the plan (calc/plan_edit.h) that
// changes the model, recalculates and returns what changed; the window shows it (ShowEdit):
// the table's texts and colours, the chart, the plan commands, the title and Restore.
// Loading a machine or a plan goes through the file commands (the file dialog, the
// unsaved-change questions, the history) and ends in MachineLoaded or PlanShown.
// Request mode collects the wanted speeds; Calcurate runs the search on Timer1's tick and
// offers the plans in the plan selection dialog, whose O K takes one (TakeChosenPlan).
//
// What the window shows is one of its faces (mainwindow/face.h), switched in ShowFace alone:
// each flow ends by naming the face it leaves the window in, and each panel shows its part.
//
// Panels: MainMenus (menus and top-bar buttons), PlanPanel (the plan table, pair, reference,
// boxes, lists, remark), GearPairTable, RequestPanel, ChartPanel (chart and sliders),
// MessagePanel (the question panel) and SearchRun (progress label and Timer1).

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

#include "calc/change_tracking.h"
#include "calc/plan_edit.h"
#include "calc/plan_files.h"
#include "calc/resize_layout.h"
#include "mainwindow/face.h"
#include "mainwindow/file_commands.h"
#include "model/model.h"

namespace zv {

class ChartPanel;
class CompareDialog;
class ExtensionMenu;
class GearPairTable;
class LogCommands;
class MainMenus;
class MessagePanel;
class PlanPanel;
class PlanSelectionDialog;
class RequestPanel;
class SearchRun;
class SettingsStore;
class SheetExport;

class MainWindow : public QMainWindow, private FileCommandsHost {
  Q_OBJECT

public:
  MainWindow(Model& model, SettingsStore& store, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The file dialog, the unsaved-change questions, the history and the end of the run.
  FileCommands& Files() { return *files_; }
  ChangeView& View() override { return view_; }
  // Shows view_.title and the Restore state.
  void ApplyView() override;

  // The window after a machine file was read: nothing calculated, mode "BASING".
  void MachineLoaded() override;
  void CheckMachineExtension() override;
  // The window after a plan was read from a file or restored from the snapshot.
  void PlanShown(const PlanLoad& load) override;
  // Restore (Command7, f_rest): the plan as last loaded or saved.
  void RestorePlan() override;
  // The mode button (Command2) released with a mouse button; f_mode is the left button.
  void ModeButton(Qt::MouseButton button);
  // Calcurate (Command6).
  void StartCalculation();

  // Where the critical message of an impossible referenced request goes (a message box).
  void SetCriticalMessageSink(
      std::function<void(const QString& caption, const QString& text)> sink) {
    critical_ = std::move(sink);
  }
  PlanSelectionDialog* SelectionDialog() const { return selection_; }
  // The dialogs of the Function and Option menus while they are open.
  QDialog* OpenDialog() const { return open_; }
  // The comparison dialog while it is open.
  CompareDialog* Comparison() const { return compare_; }
  // Edit > Copy and File > Print.
  SheetExport& Sheets() { return *sheets_; }
  // The data log over the chart.
  LogCommands& Logs() { return *logs_; }

  // The face on screen.
  const WindowFace& CurrentFace() const { return face_; }

  // Times the window beeped (one beep per slower pair, refused input, forbidden pair).
  int BeepCount() const { return beeps_; }
  // Recalculations shown so far.
  int RecalcCount() const { return recalcs_; }
  const ResizeLayout& Layout() const { return layout_; }
  // Lays the window out for the size it has, as after a load (start-up calls it once the
  // window is on screen; a fresh machine keeps the design layout).
  void Relayout();
  // Applies the resize rules for an outer size in twips.
  void ApplyResize(int outerW, int outerH, int clientW, int clientH);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // FileCommandsHost
  QWidget& Window() override { return *this; }
  void Ask(Question question) override;
  Question Asked() const override;
  void QuestionAnswered() override;
  void ReferenceApplied(const std::string& fileName) override;
  MainMenus& Menus() override { return *menus_; }

  // The one place that switches faces.
  void ShowFace(Face face);
  // The request face of the request's kind (road speeds or engine speeds).
  Face RequestFace() const;
  void LoadSetUp();
  void Connect();
  void ConnectFileCommands();
  void Beep();
  // Shows what a plan action did.
  void ShowEdit(const PlanEdit& edit, bool fromList = false);
  void DrawChart();
  void ResetChart();
  // The commands of the face again, after the 3rd/4th pair changed.
  void RefreshCommands();
  void ShiftSliderMoved(int rpm);
  void CheckSliderMoved(int rpm);
  void EngineSpeedTyped(bool shift, int rpm);
  void OpenGearPairTable();
  void OpenComparison();
  void OpenAbout();
  void OpenSettings();
  void OpenColors();
  // The gear colours on the labels that show them, and on the chart.
  void ApplyGearColors();
  void PanelAnswered(bool left);

  // Request mode and the search
  void StartWorkOnMachine();
  void EnterRequestMode();
  void LeaveRequestMode();
  void DrawRequestDiagram();
  void CalculateMenu();
  void RunSearch();
  void SearchFailed(bool fullAuto);
  void AnswerNoCombination(bool fullAuto);
  // The request input after a search that found nothing or a plan not taken.
  void ShowRequestInput();
  void ApplyChosenPlan(const PlanRecord& plan);
  void CancelChosenPlan();
  void PlanSelectionClosed();
  // "Request from log": the request by road speed with each gear the log saw asked for its
  // highest logged speed, ready for Calcurate.
  void TakeRequestFromLog();
  void ConnectLogCommands();

  Model& m_;
  SettingsStore& store_;
  ChangeView view_;
  WindowFace face_;
  ResizeLayout layout_;
  QWidget* client_ = nullptr;
  MainMenus* menus_ = nullptr;
  PlanPanel* plan_ = nullptr;
  GearPairTable* pairs_ = nullptr;
  RequestPanel* request_ = nullptr;
  ChartPanel* chart_ = nullptr;
  ExtensionMenu* extensions_ = nullptr;
  MessagePanel* questions_ = nullptr;
  SearchRun* search_ = nullptr;
  SheetExport* sheets_ = nullptr;
  LogCommands* logs_ = nullptr;
  CompareDialog* compare_ = nullptr;
  QPointer<QDialog> open_;  // the option window on screen; cleared when it goes
  FileCommands* files_ = nullptr;
  PlanSelectionDialog* selection_ = nullptr;
  std::function<void(const QString&, const QString&)> critical_;
  std::string startDataPath_;
  int beeps_ = 0;
  int recalcs_ = 0;
};

}  // namespace zv
