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
    const bool engineSpeeds = ToggleEngineSpeedRequest(m_) == Mode::Rpm;
    request_->EngineSpeeds()->setVisible(engineSpeeds);
    if (engineSpeeds) {
      request_->EngineSpeeds()->raise();
      request_->ShowEngineSpeeds();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             request_->FullAutoButton(), request_->ReferenceButton(), plan_->ReferenceButton()}) {
      w->setVisible(!engineSpeeds);
    }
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
  menus_->SetCompare(true);
  plan_->ShowSelections();
  for (QWidget* w : std::initializer_list<QWidget*>{plan_->RemarkBox(), plan_->RemarkCaption(),
                                                    plan_->GearNames(), plan_->ReferenceColumn(),
                                                    plan_->Table()}) {
    w->show();
  }
  plan_->Table()->raise();
  plan_->Differences()->hide();
  plan_->SetPairEditing(true);
  SetPlanEditing(true);
  chart_->ShowSliders(true);
  chart_->SetShiftSlider(m_.ShiftNe);
  chart_->SetCheckSlider(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
  SetCheckNe(m_, view_, chart_->CheckSlider()->value(), false);
  plan_->ShowValues();
  ShowEdit(StartWork(m_, view_));
  chart_->SetLegend(QStringLiteral("CHG"));
  menus_->SetCalculate(false);
  EnablePlanCommands(true);
  // The window's own layout applies from now on.
  Relayout();
}

void MainWindow::EnterRequestMode() {
  EnterSpeedRequest(m_);
  chart_->SetLegend(QStringLiteral("REQ"));
  pairs_->Close();
  menus_->SetCalculate(true);
  EnablePlanCommands(false);
  chart_->SetSlidersEnabled(false);
  request_->ReferenceButton()->show();
  request_->FullAutoButton()->show();
  request_->ShowRequests();
  DrawRequestDiagram();
  chart_->ShowRequestTitle(true);
  plan_->ReferenceButton()->setEnabled(false);
  plan_->Table()->hide();
  request_->Speeds()->show();
  request_->Speeds()->raise();
  plan_->ReferenceColumn()->show();
  plan_->ReferenceColumn()->raise();
  plan_->GearNames()->show();
  plan_->RemarkBox()->show();
  plan_->SetPairEditing(false);
  if (AllGearsAuto(m_)) request_->ShowPriority();
  request_->FocusTopGear();
}

void MainWindow::LeaveRequestMode() {
  LeaveRequest(m_);
  chart_->SetLegend(QStringLiteral("CHG"));
  chart_->ShowRequestTitle(false);
  chart_->DrawPlan(m_, true);
  request_->EngineSpeeds()->hide();
  menus_->SetCalculate(false);
  EnablePlanCommands(true);
  menus_->LoadButton()->setEnabled(true);
  menus_->CompareButton()->setEnabled(true);
  plan_->ReferenceButton()->show();
  plan_->ReferenceButton()->setEnabled(true);
  request_->Priority()->hide();
  request_->Speeds()->hide();
  plan_->GearNames()->show();
  plan_->ReferenceColumn()->show();
  plan_->Table()->show();
  plan_->Table()->raise();
  chart_->SetSlidersEnabled(true);
  plan_->ShowCheckNe(static_cast<int>(RoundHalfEven(static_cast<double>(m_.CheckNe))));
  plan_->SetPairEditing(true);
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
  for (QWidget* w : std::initializer_list<QWidget*>{plan_->GearNames(), plan_->ReferenceColumn(),
                                                    request_->Speeds(), plan_->Table(),
                                                    request_->EngineSpeeds()}) {
    w->hide();
  }
  search_->Start(m_.Texts(TextKey::Calculating));
  menus_->SetBusy(true);
  PrepareSearch(m_);
  request_->Priority()->hide();
}

void MainWindow::RunSearch() {
  const bool fullAuto = m_.Result == Result::FullAuto;
  const SearchOutcome outcome = search_->Run();
  if (!outcome.found) {
    SearchFailed(fullAuto);
    return;
  }
  search_->ShowDone(m_.Texts(TextKey::Done));
  menus_->SetMenusEnabled(true);

  selection_ = new PlanSelectionDialog(m_);
  connect(selection_, &PlanSelectionDialog::Ok, this, &MainWindow::ApplyChosenPlan);
  connect(selection_, &PlanSelectionDialog::Cancelled, this, &MainWindow::CancelChosenPlan);
  connect(selection_, &PlanSelectionDialog::Closed, this, &MainWindow::PlanSelectionClosed);
  menus_->SetBusy(false);
  menus_->SetCompare(true);
  EnablePlanCommands(true);
  hide();
  selection_->show();
}

void MainWindow::SearchFailed(bool fullAuto) {
  questions_->Ask(Question::NoCombination, m_.Texts);
  if (fullAuto) questions_->Answer8()->setEnabled(false);
  search_->Hide();
  if (fullAuto && m_.Mode == Mode::RefQr) {
    // The referenced speeds cannot be reached with this machine's parts. The message of
    // the design ends the program here; the request input stays open instead, so nothing
    // unsaved is lost.
    const bool japan = m_.JapanLocale == 1;
    const QString caption =
        japan ? Q(m_.ProductName) : QStringLiteral("Critical Caution!! from Mr.Zorvanta");
    const QString text = japan ? QStringLiteral(
                                     "どう計算しても無理なスピードのレシオを参照しました\nこの場合"
                                     "のエラー処理は存在しません\n"
                                     "プログラムを強制終了します")
                               : QStringLiteral(
                                     "Impossible to Calcurate!!\nNo error process for this "
                                     "situation\nPogram will be terminated");
    if (critical_) {
      critical_(caption, text);
    } else {
      QMessageBox::critical(this, caption, text);
    }
    AnswerNoCombination(false);
  }
}

void MainWindow::AnswerNoCombination(bool fullAuto) {
  questions_->Dismiss();
  if (fullAuto) {
    SetAllGearsAuto(m_);
    request_->ShowAllAuto();
    request_->ShowPriority();
    StartCalculation();
    return;
  }
  questions_->Answer8()->setEnabled(true);
  // After a reference or quick-ratio request that cannot be met, the request is typed anew.
  if (m_.Mode != Mode::Speed && m_.Mode != Mode::Rpm) BackToRequest(m_);
  ShowRequestInput();
}

void MainWindow::ShowRequestInput() {
  const bool engineSpeeds = m_.Mode == Mode::Rpm;
  menus_->SetBusy(false);
  EnablePlanCommands(false);
  menus_->SetCalculate(true);
  search_->Hide();
  plan_->Table()->hide();
  plan_->GearNames()->show();
  plan_->ReferenceColumn()->show();
  request_->Speeds()->show();
  request_->Speeds()->raise();
  request_->EngineSpeeds()->setVisible(engineSpeeds);
  if (engineSpeeds) request_->EngineSpeeds()->raise();
  for (QWidget* w : std::initializer_list<QWidget*>{
           request_->FullAutoButton(), request_->ReferenceButton(), plan_->ReferenceButton()}) {
    w->setVisible(!engineSpeeds);
  }
  chart_->SetLegend(QStringLiteral("REQ"));
  chart_->ShowRequestTitle(true);
}

void MainWindow::ApplyChosenPlan(const PlanRecord& plan) {
  request_->Priority()->hide();
  plan_->GearNames()->show();
  plan_->ReferenceColumn()->show();
  request_->Speeds()->hide();
  plan_->Table()->show();
  plan_->Table()->raise();
  plan_->Differences()->show();
  search_->Hide();
  plan_->SetPairEditing(true);
  chart_->SetSlidersEnabled(true);
  plan_->ReferenceButton()->setEnabled(true);
  plan_->ReferenceButton()->show();
  chart_->SetLegend(QStringLiteral("CHG"));

  ShowEdit(TakeChosenPlan(m_, view_, plan));
  show();
  chart_->ShowRequestTitle(false);
  menus_->SetCalculate(false);
  EnablePlanCommands(true);
  plan_->ShowReference();
  request_->ShowAllAuto();
  SetPlanEditing(true);
  ApplyView();
}

void MainWindow::CancelChosenPlan() {
  BackToRequest(m_);
  ShowRequestInput();
  if (AllGearsAuto(m_)) request_->ShowPriority();
}

void MainWindow::PlanSelectionClosed() {
  selection_ = nullptr;
  if (m_.Result == Result::FullAuto) request_->ShowPriority();
  plan_->GearNames()->show();
  plan_->ReferenceColumn()->show();
  request_->Speeds()->show();
  search_->Hide();
  show();
}

void MainWindow::ReferenceApplied(const std::string& fileName, bool quick) {
  chart_->Frame()->Legend()->CurrentLabel()->setText(QStringLiteral("REQ"));
  view_.title = PlanTitle(m_, fileName);
  ApplyView();
  plan_->ShowRemark();
  ResetChart();
  // The Shift Ne slider stands where the file's engine speed is, so that it moves on from there.
  chart_->SetShiftSlider(m_.ShiftNe);
  request_->ShowRequests();
  request_->ShowEngineSpeeds();
  plan_->ShowValues();
  plan_->RemarkBox()->show();
  if (!quick) chart_->ShowSliders(true);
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
  DrawRequestDiagram();
  activateWindow();
  request_->FocusTopGear();
}

}  // namespace zv
