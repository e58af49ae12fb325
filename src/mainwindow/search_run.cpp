// "Calcurate": the plan search run from the main window, its progress label and its two
// endings: the plan selection dialog, or the question what to do when no plan was found.
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>

#include "calc/plan_search.h"
#include "dialogs/plan_selection_dialog.h"
#include "mainwindow/main_window.h"
#include "shell/messages.h"
#include "widgets/qt_text.h"

namespace zv {
namespace {

// The 16-colour palette the progress label runs through (entries 0..14 are used).
QColor PaletteColor(int i) {
  static const QColor kPalette[15] = {
      QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
      QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
      QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
      QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0)};
  return kPalette[i % 15];
}

void SetLabelColor(QLabel* label, const QColor& color) {
  label->setStyleSheet(
      QStringLiteral("color: %1; font: bold 18pt \"Arial\"; background: rgb(0,0,128);")
          .arg(color.name()));
}

}  // namespace

void MainWindow::StartCalculation() {
  for (QWidget* w : std::initializer_list<QWidget*>{c_.Picture2, c_.Picture3, c_.Picture4,
                                                    c_.Picture12, c_.Picture30}) {
    w->hide();
  }
  c_.Label23->setText(Q(m_.Msg[kMsgCalculating]));
  SetLabelColor(c_.Label23, QColor(255, 0, 255));
  c_.Label23->show();
  c_.Label23->raise();
  for (QPushButton* b : {c_.Command2, c_.Command3, c_.Command4, c_.Command5}) b->setEnabled(false);
  for (QMenu* menu : {c_.menu_file, c_.menu_edit, c_.menu_f, c_.menu_opt}) {
    menu->setEnabled(false);
    menu->menuAction()->setEnabled(false);
  }
  c_.Picture28->setCursor(Qt::ForbiddenCursor);
  m_.Result = AllKindsAuto() ? Result::FullAuto : Result::None;
  c_.Picture1->hide();
  timer1_->start();  // the search runs once the window has repainted
}

void MainWindow::RunSearch() {
  timer1_->stop();
  const bool fullAuto = m_.Result == Result::FullAuto;
  // The label takes the colour of the pair being tried; it is restyled and repainted at most
  // every 15 ms, so that the window never costs more than the search itself.
  QElapsedTimer sincePaint;
  sincePaint.start();
  const SearchOutcome outcome = SearchPlans(m_, [&](int, int f) {
    if (sincePaint.elapsed() >= 15) {
      SetLabelColor(c_.Label23, PaletteColor(f % 15));
      c_.Label23->repaint();
      sincePaint.restart();
    }
    return true;
  });
  if (!outcome.found) {
    SearchFailed(fullAuto);
    return;
  }
  m_.Result = Result::None;
  SetLabelColor(c_.Label23, QColor(255, 0, 255));
  c_.Label23->setText(Q(m_.Msg[kMsgDone]));
  for (QMenu* menu : {c_.menu_file, c_.menu_f, c_.menu_opt}) {
    menu->setEnabled(true);
    menu->menuAction()->setEnabled(true);
  }
  c_.Label23->repaint();

  selection_ = new PlanSelectionDialog(m_);
  connect(selection_, &PlanSelectionDialog::Ok, this, &MainWindow::ApplyChosenPlan);
  connect(selection_, &PlanSelectionDialog::Cancelled, this, &MainWindow::CancelChosenPlan);
  connect(selection_, &PlanSelectionDialog::Closed, this, &MainWindow::PlanSelectionClosed);
  for (QPushButton* b : {c_.Command2, c_.Command3, c_.Command4, c_.Command5}) b->setEnabled(true);
  for (QAction* a : {c_.f_comp, c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(true);
  c_.menu_edit->setEnabled(true);
  c_.menu_edit->menuAction()->setEnabled(true);
  c_.Picture28->unsetCursor();
  hide();
  selection_->show();
}

void MainWindow::SearchFailed(bool fullAuto) {
  m_.Result = Result::None;
  c_.Picture20->Ask(m_.Msg[kMsgNoCombination], m_.Msg[kMsgRecalcFullAuto],
                    m_.Msg[kMsgReinputRequest]);
  if (fullAuto) c_.Picture20->Answer8()->setEnabled(false);
  c_.Label23->hide();
  m_.Result = Result::NoPlan;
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
  c_.Picture20->hide();
  if (fullAuto) {
    AllGearsToAuto();
    StartCalculation();
    return;
  }
  c_.Command2->setEnabled(true);
  c_.Picture20->Answer8()->setEnabled(true);
  for (QMenu* menu : {c_.menu_file, c_.menu_f, c_.menu_opt}) {
    menu->setEnabled(true);
    menu->menuAction()->setEnabled(true);
  }
  c_.Picture12->hide();
  c_.Picture4->show();
  c_.Picture3->show();
  c_.Picture2->show();
  c_.Picture4->raise();
}

void MainWindow::ApplyChosenPlan(const PlanRecord& plan) {
  const PerGear<float> speeds = PlanSpeeds(m_, plan);
  m_.PrimaryIdx = plan.primary;
  m_.FinalIdx = plan.final;
  for (int g = 1; g <= kGearCount; ++g) {
    m_.GearSel[g] = plan.rows[g];
    m_.Speed[g] = speeds[g];
  }
  c_.Picture1->hide();
  c_.Picture2->show();
  c_.Picture3->show();
  c_.Picture4->hide();
  c_.Picture12->show();
  c_.Picture12->raise();
  c_.Picture15->show();
  c_.Label23->hide();
  m_.Caller = Caller::Module1;
  for (QWidget* w : std::initializer_list<QWidget*>{c_.Label6, c_.Label8, c_.HScroll1, c_.HScroll2,
                                                    c_.Command11}) {
    w->setEnabled(true);
  }
  c_.Label6->setText(Q(m_.PrimaryTable[m_.PrimaryIdx].Label));
  c_.Label8->setText(Q(m_.FinalTable[m_.FinalIdx].Label));
  c_.Picture19->Legend()->CurrentLabel()->setText(QStringLiteral("CHG"));
  c_.Spin4->setEnabled(m_.PrimaryCount >= 2);
  c_.Spin5->setEnabled(true);
  for (int g = 1; g <= kGearCount; ++g) c_.Label12[g]->setText(Q(m_.GearCode[g][m_.GearSel[g]]));
  c_.Command11->show();
  c_.f_rest->setEnabled(true);

  m_.Caller = Caller::Form4Ok;
  Recalculate();
  m_.Caller = Caller::None;
  show();
  m_.Result = Result::None;
  view_.restoreEnabled = m_.Mode != Mode::RefQr && m_.NoChangeTrack == 0;
  m_.Mode = Mode::Change;
  c_.Picture19->Legend()->RequestTitle()->hide();
  c_.f_calc->setEnabled(false);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(true);
  c_.Command5->setEnabled(true);
  c_.menu_edit->setEnabled(true);
  c_.menu_edit->menuAction()->setEnabled(true);
  c_.Picture28->unsetCursor();
  for (int g = 2; g <= kGearCount; ++g)
    m_.RefSpeedStep[g - 1] = m_.RefSpeed[g] - m_.RefSpeed[g - 1];
  ShowReferenceColumn();
  for (int g = 1; g <= kGearCount; ++g) m_.Tolerance[g] = {1, 1};
  AllGearsToAuto();
  c_.Picture1->hide();
  SetPlanEditing(true);
  ApplyView();
}

void MainWindow::CancelChosenPlan() {
  m_.Mode = Mode::Speed;
  c_.f_calc->setEnabled(true);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(false);
  c_.Command5->setEnabled(false);
  c_.menu_edit->setEnabled(false);
  c_.menu_edit->menuAction()->setEnabled(false);
  c_.Picture28->setCursor(Qt::ForbiddenCursor);
  if (AllKindsAuto()) ShowPriorityPanel();
  m_.Result = Result::None;
}

void MainWindow::PlanSelectionClosed() {
  selection_ = nullptr;
  if (m_.Result == Result::FullAuto) ShowPriorityPanel();
  c_.Picture2->show();
  c_.Picture3->show();
  c_.Picture4->show();
  c_.Label23->hide();
  show();
}

}  // namespace zv
