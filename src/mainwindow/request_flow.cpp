// The main window's modes and the request: the mode button, starting work on a fresh
// machine, entering and leaving request mode, Calcurate and the search's two endings (the
// plan selection dialog, or the question what to do when no plan was found).
#include <QMessageBox>

#include "calc/plan_search.h"
#include "calc/request.h"
#include "dialogs/plan_selection_dialog.h"
#include "formats/number_text.h"
#include "mainwindow/chart_panel.h"
#include "mainwindow/gear_pair_table.h"
#include "mainwindow/log_commands.h"
#include "mainwindow/main_menus.h"
#include "mainwindow/main_window.h"
#include "mainwindow/message_panel.h"
#include "mainwindow/plan_panel.h"
#include "mainwindow/request_panel.h"
#include "mainwindow/search_run.h"
#include "shell/messages.h"
#include "widgets/qt_text.h"

namespace zv {

void MainWindow::ModeButton(Qt::MouseButton button) {
  if (button == Qt::RightButton) {
    // The request by road speed or by engine speed.
    if (m_.Mode != Mode::Speed && m_.Mode != Mode::Rpm) return;
    if (ToggleEngineSpeedRequest(m_) == Mode::Rpm) request_->ShowEngineSpeeds();
    ShowFace(RequestFace());
    return;
  }
  if (button != Qt::LeftButton) return;
  switch (m_.Mode) {
    case Mode::Change:
      chart_->Clear();
      EnterRequestMode();
      return;
    case Mode::Speed:
    case Mode::Rpm:
      chart_->Clear();
      LeaveRequestMode();
      return;
    case Mode::Basing:
      StartWorkOnMachine();
      return;
    default:
      return;
  }
}

void MainWindow::StartWorkOnMachine() {
  chart_->Clear();
  plan_->ShowSelections();
  chart_->SetShiftSlider(m_.ShiftNe);
  chart_->SetCheckSlider(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
  SetCheckNe(m_, view_, chart_->CheckSliderValue(), false);
  plan_->ShowValues();
  const PlanEdit edit = StartWork(m_, view_);
  ShowFace(Face::Plan);
  ShowEdit(edit);
  // The window's own layout applies from now on.
  Relayout();
}

void MainWindow::EnterRequestMode() {
  EnterSpeedRequest(m_);
  request_->ShowRequests();
  ShowFace(Face::RequestBySpeed);
  DrawRequestDiagram();
  request_->FocusTopGear();
}

void MainWindow::LeaveRequestMode() {
  LeaveRequest(m_);
  plan_->ShowCheckNe(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
  ShowFace(Face::Plan);
  chart_->DrawPlan(m_, true);
}

void MainWindow::CalculateMenu() {
  if (m_.Mode == Mode::Speed) {
    LeaveRequest(m_);
    ModeButton(Qt::LeftButton);  // enters the request anew, with fresh boxes
    StartCalculation();
  } else if (m_.Mode == Mode::Rpm) {
    StartCalculation();
  }
}

void MainWindow::StartCalculation() {
  search_->Start();
  PrepareSearch(m_);
  ShowFace(Face::Searching);
}

void MainWindow::RunSearch() {
  const bool fullAuto = m_.Result == Result::FullAuto;
  const SearchOutcome outcome = search_->Run();
  if (!outcome.found) {
    SearchFailed(fullAuto);
    return;
  }
  search_->ShowDone();
  selection_ = new PlanSelectionDialog(m_);
  connect(selection_, &PlanSelectionDialog::Ok, this, &MainWindow::ApplyChosenPlan);
  connect(selection_, &PlanSelectionDialog::Cancelled, this, &MainWindow::CancelChosenPlan);
  connect(selection_, &PlanSelectionDialog::Closed, this, &MainWindow::PlanSelectionClosed);
  ShowFace(Face::Selecting);
  selection_->show();
}

void MainWindow::SearchFailed(bool fullAuto) {
  questions_->Ask(Question::NoCombination, m_.Texts, fullAuto);
  ShowFace(Face::Question);
  if (fullAuto && m_.Mode == Mode::RefQr) {
    // The referenced speeds cannot be reached with this machine's parts. The message of
    // the design ends the program here; the request input stays open instead, so nothing
    // unsaved is lost.
    const QString caption = Q(m_.Texts(TextKey::ImpossibleCaption));
    const QString text = Q(m_.Texts(TextKey::ImpossibleText));
    if (critical_) {
      critical_(caption, text);
    } else {
      QMessageBox::critical(this, caption, text);
    }
    AnswerNoCombination(false);
  }
}

void MainWindow::AnswerNoCombination(bool fullAuto) {
  if (fullAuto) {
    SetAllGearsAuto(m_);
    request_->ShowAllAuto();
    StartCalculation();
    return;
  }
  // After a reference or quick-ratio request that cannot be met, the request is typed anew.
  if (m_.Mode != Mode::Speed && m_.Mode != Mode::Rpm) BackToRequest(m_);
  ShowRequestInput();
}

void MainWindow::ShowRequestInput() {
  ShowFace(RequestFace());
  DrawRequestDiagram();
}

void MainWindow::ApplyChosenPlan(const PlanRecord& plan) {
  const PlanEdit edit = TakeChosenPlan(m_, view_, plan);
  plan_->ShowReference();
  request_->ShowAllAuto();
  ShowFace(Face::Plan);
  ShowEdit(edit);
}

void MainWindow::CancelChosenPlan() {
  BackToRequest(m_);
  ShowRequestInput();
}

void MainWindow::PlanSelectionClosed() {
  selection_ = nullptr;
  // Closed without an answer (its close box): back to the request.
  if (face_.face == Face::Selecting) ShowRequestInput();
}

void MainWindow::ReferenceApplied(const std::string& fileName) {
  view_.title = PlanTitle(m_, fileName);
  plan_->ShowRemark();
  ResetChart();
  // The Shift Ne slider stands where the file's engine speed is, so that it moves on from there.
  chart_->SetShiftSlider(m_.ShiftNe);
  request_->ShowRequests();
  request_->ShowEngineSpeeds();
  plan_->ShowValues();
  // The exchanged speeds are searched at once.
  StartCalculation();
}

void MainWindow::ConnectLogCommands() {
  connect(menus_->LogReadItem(), &QAction::triggered, logs_, &LogCommands::ChooseAndRead);
  connect(menus_->LogCloseItem(), &QAction::triggered, logs_, &LogCommands::Close);
  connect(menus_->LogFiguresItem(), &QAction::triggered, logs_, &LogCommands::ShowFigures);
  connect(menus_->LogRequestItem(), &QAction::triggered, this, &MainWindow::TakeRequestFromLog);
  connect(logs_, &LogCommands::RequestWanted, this, &MainWindow::TakeRequestFromLog);
  connect(logs_, &LogCommands::LogChanged, menus_, &MainMenus::SetLogCommands);
}

void MainWindow::TakeRequestFromLog() {
  if (!logs_->HasLog() || m_.MachineKey.empty()) return;
  const LogRequest request = logs_->Request();
  if (!request.Any()) return;
  // To the request by road speed, from wherever the window stands.
  if (m_.Mode == Mode::Basing) StartWorkOnMachine();
  if (m_.Mode == Mode::Change) {
    chart_->Clear();
    EnterRequestMode();
  }
  if (m_.Mode == Mode::Rpm) ModeButton(Qt::RightButton);
  if (m_.Mode != Mode::Speed) return;
  TakeLogAsRequest(m_, request);
  request_->ShowRequests();
  ShowFace(Face::RequestBySpeed);
  DrawRequestDiagram();
  activateWindow();
  request_->FocusTopGear();
}

}  // namespace zv
