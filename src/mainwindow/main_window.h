#pragma once
// The main window (Form2): shows and edits the plan of the loaded machine.
//
// Every edit writes the plan into the model and sets the caption of a display label
// (primary Label6, final Label8, gear rows Label12); a label whose caption really changes
// recalculates: the speed table (calc), the labels and colours of the table, the chart,
// then the change state and the title. Code that sets many labels at once sets Caller
// "MODULE1" so that only one recalculation follows.

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>

#include "calc/change_tracking.h"
#include "calc/plan_files.h"
#include "mainwindow/form2_controls.h"
#include "mainwindow/resize_layout.h"
#include "model/model.h"

namespace zv {

class FileCommands;

class MainWindow : public QMainWindow {
  Q_OBJECT
  friend class FileCommands;

public:
  explicit MainWindow(Model& model, QWidget* parent = nullptr);

  const Form2Controls& Controls() const { return c_; }
  // The file dialog, the unsaved-change questions, the history and the end of the run.
  FileCommands& Files() { return *files_; }
  ChangeView& View() { return view_; }
  // Shows view_.title and the Restore state.
  void ApplyView();
  // Title after a machine load: ProductName & "[" & upper-case machine name & "]".
  void ShowMachineTitle();

  // The window after a machine file was read: nothing calculated, mode "BASING".
  void MachineLoaded();
  // The window after a plan was read from a file or restored from the snapshot.
  void PlanShown(const PlanLoad& load);
  // The recalculation every edit ends in.
  void Recalculate();
  // Axis grid and slider ranges for MaxNe and MaxSpeed.
  void ResetChart();
  // The mode button (Command2) released with a mouse button; f_mode is the left button.
  void ModeButton(Qt::MouseButton button);
  // Restore (Command7, f_rest): the plan as last loaded or saved.
  void RestorePlan();

  // The gear-pair table (menu_comb): the wheels the plan's options need, from the
  // machine's combination file. Toggles unless Caller is "COMB" (a refresh).
  void ShowCombinationList();

  // Request mode: the request diagram, the search and the plan chosen from its results.
  void DrawRequestDiagram();
  void StartCalculation();  // Command6 "Calcurate"
  void RunSearch();         // Timer1's tick
  void CalculateMenu();     // f_calc
  // The plan chosen in the selection dialog becomes the current plan.
  void ApplyChosenPlan(const PlanRecord& plan);
  void CancelChosenPlan();
  void PlanSelectionClosed();
  // Where the critical message of an impossible referenced request goes (a message box).
  void SetCriticalMessageSink(
      std::function<void(const QString& caption, const QString& text)> sink) {
    critical_ = std::move(sink);
  }
  class PlanSelectionDialog* SelectionDialog() const {
    return selection_;
  }

  // Times the window beeped (one beep per slower pair, refused input, forbidden pair).
  int BeepCount() const { return beeps_; }
  // Recalculations run so far.
  int RecalcCount() const { return recalcs_; }
  const ResizeLayout& Layout() const { return layout_; }
  // Applies the resize rules for an outer size in twips.
  void ApplyResize(int outerW, int outerH, int clientW, int clientH);

protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  enum class Shade { Grey, Yellow, Red };

  void LoadSetUp();
  void Relayout();
  void ConnectPlanEditing();
  void Beep();
  void DrawChart();
  void ApplyTexts(const SpeedTableTexts& texts);
  void SetShade(int g, Shade shade);
  // Sets a plan label; a real change recalculates unless Caller is "MODULE1".
  void SetPlanLabel(QLabel* label, const std::string& text);
  void StepPrimary(int delta);
  void StepFinal(int delta);
  void StepGearRow(int g, int direction);
  void PickFinal(const QString& text);
  void PickGearRow(int g, const QString& text);
  void OpenGearList(int g);
  void OpenFinalList();
  void CheckThirdFourth(bool fromList);
  bool ValidateEngineSpeed(QLineEdit* box, bool onEnter);
  bool ValidateTyre(bool onEnter);
  void ShiftSliderMoved(int value);
  void CheckSliderMoved(int value);
  void TakeAsReference();
  void RemarkEdited();
  void ShowReferenceColumn();
  void SetPlanEditing(bool enabled);
  void ConnectRequestMode();
  void ConnectFileCommands();
  void EnterRequestMode();
  void LeaveRequestMode();
  void SetGearKind(int g, RequestKind kind);
  void AllGearsToAuto();
  void RequestBoxChanged(int g);
  void RequestBoxKey(int g, int key);
  void RequestBoxLeft(int g);
  void ShowRequestSteps();
  void ShowEngineSpeedRequest(int g);
  void TakeReferenceAsRequest();
  void SearchFailed(bool fullAuto);
  void AnswerNoCombination(bool fullAuto);
  // Command8 (left) or Command9 answered the question panel.
  void PanelAnswered(bool left);
  bool AllKindsAuto() const;
  void ShowPriorityPanel();

  Model& m_;
  Form2Controls c_;
  ChangeView view_;
  ResizeLayout layout_;
  SpeedTableTexts lastTexts_;
  std::array<Shade, 7> shade_{};
  std::function<void(const QString&, const QString&)> critical_;
  class PlanSelectionDialog* selection_ = nullptr;
  FileCommands* files_ = nullptr;
  std::string startDataPath_;
  QTimer* timer1_ = nullptr;
  int beeps_ = 0;
  int recalcs_ = 0;
};

}  // namespace zv
