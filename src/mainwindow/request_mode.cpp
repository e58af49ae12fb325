// The main window in request mode: the requested speeds (or engine speeds) of the gears,
// their kinds and tolerances, and the request diagram.
#include <QApplication>
#include <QKeyEvent>

#include "calc/plan_search.h"
#include "calc/request.h"
#include "formats/number_text.h"
#include "mainwindow/main_window.h"
#include "shell/messages.h"
#include "widgets/qt_text.h"

namespace zv {
namespace {

// Whole converts by a cast to long long, which drops the fraction toward zero: 87.9 shows as "87"
// and -0.5 as "0". The request boxes are filled with this text.
QString Whole(float v) { return QString::number(static_cast<long long>(v)); }
// The colour of the two vertical engine-speed lines in the request diagram.
const QColor kGrey(192, 192, 192);

}  // namespace

// Each lambda captures g by value, so every handler works on its own gear row. Qt adds a new
// connection on every connect call, so calling this twice would run each handler twice.
void MainWindow::ConnectRequestMode() {
  for (int g = 1; g <= kGearCount; ++g) {
    QLineEdit* box = c_.Text1[g];
    // textChanged also fires when code calls setText, so every write into a box runs
    // RequestBoxChanged. TakeReferenceAsRequest suppresses this by setting Caller::Or.
    connect(box, &QLineEdit::textChanged, this, [this, g] { RequestBoxChanged(g); });
    box->installEventFilter(this);
    connect(c_.Command1[g], &QPushButton::clicked, this, [this, g] {
      SetGearKind(g, m_.GearKind[g] == RequestKind::Auto ? RequestKind::Manual : RequestKind::Auto);
    });
    connect(c_.Spin1[g], &SpinButton::Down, this, [this, g] {
      // Side 0 is the lower window edge, shown in Label14, and side 1 is the upper edge, shown in
      // Label15. The label is read back from the model after the step, so it shows whatever value
      // StepTolerance settled on.
      StepTolerance(m_, g, 0, true);
      c_.Label14[g]->setText(QString::number(m_.Tolerance[g][0]));
    });
    connect(c_.Spin1[g], &SpinButton::Up, this, [this, g] {
      StepTolerance(m_, g, 0, false);
      c_.Label14[g]->setText(QString::number(m_.Tolerance[g][0]));
    });
    connect(c_.Spin3[g], &SpinButton::Down, this, [this, g] {
      StepTolerance(m_, g, 1, true);
      c_.Label15[g]->setText(QString::number(m_.Tolerance[g][1]));
    });
    connect(c_.Spin3[g], &SpinButton::Up, this, [this, g] {
      StepTolerance(m_, g, 1, false);
      c_.Label15[g]->setText(QString::number(m_.Tolerance[g][1]));
    });
    connect(c_.SpinButton1[g], &SpinButton::Down, this, [this, g] {
      // Stepping the base engine speed refreshes only the two engine-speed labels. The request box
      // and the diagram stay as they are.
      StepBaseNe(m_, g, false);
      ShowEngineSpeedRequest(g);
    });
    connect(c_.SpinButton1[g], &SpinButton::Up, this, [this, g] {
      StepBaseNe(m_, g, true);
      ShowEngineSpeedRequest(g);
    });
    // The box is rewritten from ReqSpeed after the step. That setText fires textChanged, so
    // RequestBoxChanged also runs and refreshes the steps before the diagram is redrawn.
    const auto wanted = [this, g](bool up) {
      StepReqNe(m_, g, up);
      ShowEngineSpeedRequest(g);
      c_.Text1[g]->setText(Whole(m_.ReqSpeed[g]));
      DrawRequestDiagram();
    };
    connect(c_.SpinButton2[g], &SpinButton::Down, this, [wanted] { wanted(false); });
    connect(c_.SpinButton2[g], &SpinButton::Up, this, [wanted] { wanted(true); });
    c_.Label34[g]->installEventFilter(this);
  }
  // The loop runs from 0 to kGearCount inclusive, so PriorityGear can take the value 0 as well as
  // each gear number.
  for (int i = 0; i <= kGearCount; ++i) {
    connect(c_.Option1[i], &QRadioButton::clicked, this, [this, i] { m_.PriorityGear = i; });
  }
  // Command1[0] sets every gear to AUTO in one click, unlike the per-gear buttons, which toggle a
  // single row.
  connect(c_.Command1[0], &QPushButton::clicked, this, &MainWindow::AllGearsToAuto);
  connect(c_.Command10, &QPushButton::clicked, this, &MainWindow::TakeReferenceAsRequest);
  connect(c_.Command6, &QPushButton::clicked, this, &MainWindow::StartCalculation);
  connect(c_.f_calc, &QAction::triggered, this, &MainWindow::CalculateMenu);
}

bool MainWindow::AllKindsAuto() const { return AllGearsAuto(m_); }

// raise() puts the priority panel above the request panels it overlaps.
void MainWindow::ShowPriorityPanel() {
  c_.Picture1->show();
  c_.Picture1->raise();
}

// Mode is set to Speed first, because RequestBoxKey and RequestBoxLeft act only in that mode. Each
// setText in the fill loop runs RequestBoxChanged, which may store the parsed box value back into
// ReqSpeed before the diagram is drawn from it.
void MainWindow::EnterRequestMode() {
  m_.Mode = Mode::Speed;
  c_.Picture19->Legend()->show();
  c_.Picture19->Legend()->CurrentLabel()->setText(QStringLiteral("REQ"));
  c_.Picture9->hide();
  c_.f_calc->setEnabled(true);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(false);
  c_.Command5->setEnabled(false);
  c_.menu_edit->setEnabled(false);
  c_.menu_edit->menuAction()->setEnabled(false);
  c_.HScroll1->setEnabled(false);
  c_.HScroll2->setEnabled(false);
  c_.Command10->show();
  c_.Command1[0]->show();
  c_.Picture28->setCursor(Qt::ForbiddenCursor);
  FillRequestsFromReference(m_);
  for (int g = 1; g <= kGearCount; ++g) c_.Text1[g]->setText(Whole(m_.ReqSpeed[g]));
  DrawRequestDiagram();
  c_.Picture19->Legend()->RequestTitle()->show();
  c_.Command11->setEnabled(false);
  c_.Picture12->hide();
  c_.Picture4->show();
  c_.Picture4->raise();
  c_.Picture3->show();
  c_.Picture3->raise();
  c_.Picture2->show();
  c_.Text6->show();
  for (SpinButton* s : {c_.Spin4, c_.Spin5}) s->setEnabled(false);
  c_.Label6->setEnabled(false);
  c_.Label8->setEnabled(false);
  // The priority panel only makes sense when every gear is AUTO, so it is shown only in that case.
  if (AllKindsAuto()) ShowPriorityPanel();
  c_.Text1[6]->setFocus();
}

// Reverses EnterRequestMode. It switches to Change mode, re-enables the menus, buttons and scroll
// bars that were disabled, and draws the speed chart in place of the request diagram.
void MainWindow::LeaveRequestMode() {
  m_.Mode = Mode::Change;
  c_.Picture19->Legend()->show();
  c_.Picture19->Legend()->CurrentLabel()->setText(QStringLiteral("CHG"));
  c_.Picture19->Legend()->RequestTitle()->hide();
  DrawSpeedChart(*c_.Picture19->Area(), m_);
  c_.Picture30->hide();
  c_.f_calc->setEnabled(false);
  for (QAction* a : {c_.menu_save, c_.menu_print, c_.menu_comb}) a->setEnabled(true);
  for (QPushButton* b : {c_.Command3, c_.Command4, c_.Command5}) b->setEnabled(true);
  c_.menu_edit->setEnabled(true);
  c_.menu_edit->menuAction()->setEnabled(true);
  c_.Command11->show();
  c_.Command11->setEnabled(true);
  c_.Picture28->unsetCursor();
  c_.Picture1->hide();
  c_.Picture4->hide();
  c_.Picture2->show();
  c_.Picture3->show();
  c_.Picture12->show();
  c_.Picture12->raise();
  c_.HScroll1->setEnabled(true);
  c_.HScroll2->setEnabled(true);
  c_.Text2->setText(QString::number(static_cast<double>(m_.CheckNe)));
  // Spin4 becomes usable only when there are at least two primaries.
  c_.Spin4->setEnabled(m_.PrimaryCount >= 2);
  c_.Spin5->setEnabled(true);
  c_.Label6->setEnabled(true);
  c_.Label8->setEnabled(true);
}

// In MANUAL the row shows its tolerance values and its spins are enabled. In AUTO both labels show
// "--". Switching to MANUAL hides the priority panel and leaves m_.Result unchanged. Switching to
// AUTO sets Result to FullAuto only if every gear is now AUTO. Example: gears 1–5 are AUTO and
// gear 6 goes from MANUAL to AUTO, so Result becomes FullAuto and the panel appears.
void MainWindow::SetGearKind(int g, RequestKind kind) {
  m_.GearKind[g] = kind;
  const bool manual = kind == RequestKind::Manual;
  c_.Command1[g]->setText(manual ? QStringLiteral("MANUAL") : QStringLiteral("AUTO"));
  c_.Label14[g]->setEnabled(manual);
  c_.Label15[g]->setEnabled(manual);
  c_.Label14[g]->setText(manual ? QString::number(m_.Tolerance[g][0]) : QStringLiteral("--"));
  c_.Label15[g]->setText(manual ? QString::number(m_.Tolerance[g][1]) : QStringLiteral("--"));
  c_.Spin1[g]->setEnabled(manual);
  c_.Spin3[g]->setEnabled(manual);
  if (manual) {
    c_.Picture1->hide();
  } else {
    m_.Result = AllKindsAuto() ? Result::FullAuto : Result::None;
    if (m_.Result == Result::FullAuto) ShowPriorityPanel();
  }
}

// Updates each row the same way as SetGearKind's AUTO branch, but leaves m_.Result untouched.
void MainWindow::AllGearsToAuto() {
  for (int g = 1; g <= kGearCount; ++g) {
    m_.GearKind[g] = RequestKind::Auto;
    c_.Command1[g]->setText(QStringLiteral("AUTO"));
    c_.Label14[g]->setEnabled(false);
    c_.Label15[g]->setEnabled(false);
    c_.Label14[g]->setText(QStringLiteral("--"));
    c_.Label15[g]->setText(QStringLiteral("--"));
    c_.Spin1[g]->setEnabled(false);
    c_.Spin3[g]->setEnabled(false);
  }
  ShowPriorityPanel();
}

// The step between gears k and k+1 is computed from the two boxes' texts, not from the model. The
// loop stops at the first pair for which RequestStep gives no value, and the labels after it stay
// empty.
void MainWindow::ShowRequestSteps() {
  for (int k = 1; k < kGearCount; ++k) c_.Label25[k]->clear();
  for (int k = 1; k < kGearCount; ++k) {
    const auto step =
        RequestStep(c_.Text1[k]->text().toStdString(), c_.Text1[k + 1]->text().toStdString());
    if (!step) break;
    c_.Label25[k]->setText(QString::number(*step));
  }
}

void MainWindow::RequestBoxChanged(int g) {
  // While TakeReferenceAsRequest is filling the boxes it sets ReqSpeed itself, so the box text is
  // not parsed back here.
  if (m_.Caller == Caller::Or) return;
  const RequestBoxEdit edit = EditRequestBox(c_.Text1[g]->text().toStdString());
  if (edit.clear) {
    // Clearing the box fires textChanged again, this time with empty text.
    c_.Text1[g]->clear();
    return;
  }
  if (edit.value) m_.ReqSpeed[g] = static_cast<float>(*edit.value);
  ShowRequestSteps();
}

// The text is clamped in every mode, but key navigation works only in Speed mode. Return, Enter
// and Down move to the next lower gear, and Up moves to the next higher one. At gear 1, Down only
// redraws the diagram. Left and Right change the value by one: "85" with Right becomes "86".
// Non-numeric text reads as 0, so Right turns it into "1". The diagram is redrawn even when no key
// matched.
void MainWindow::RequestBoxKey(int g, int key) {
  QLineEdit* box = c_.Text1[g];
  const QString clamped = Q(ClampedRequestText(box->text().toStdString()));
  if (clamped != box->text()) box->setText(clamped);
  if (m_.Mode != Mode::Speed) return;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) && g >= 2) {
    c_.Text1[g - 1]->setFocus();
  } else if (key == Qt::Key_Up && g < kGearCount) {
    c_.Text1[g + 1]->setFocus();
  } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
    const int value = box->text().toInt() + (key == Qt::Key_Right ? 1 : -1);
    box->setText(QString::number(value));
  }
  DrawRequestDiagram();
}

void MainWindow::RequestBoxLeft(int g) {
  QLineEdit* box = c_.Text1[g];
  const QString clamped = Q(ClampedRequestText(box->text().toStdString()));
  if (clamped != box->text()) box->setText(clamped);
  // The clamped text has already reached ReqSpeed through textChanged, so the redraw shows it.
  if (m_.Mode == Mode::Speed) DrawRequestDiagram();
}

void MainWindow::ShowEngineSpeedRequest(int g) {
  c_.Label34[g]->setText(QString::number(m_.BaseNe[g]));
  c_.Label35[g]->setText(QString::number(m_.ReqNe[g]));
}

// Caller::Or is set around the loop so the setText calls do not run RequestBoxChanged. Afterwards
// Caller is set to None, not back to its earlier value. Rounding is half-to-even: 62.5 becomes 62
// and 63.5 becomes 64. Each gear's wanted engine speed is reset to its base value.
void MainWindow::TakeReferenceAsRequest() {
  m_.Caller = Caller::Or;
  for (int g = 1; g <= kGearCount; ++g) {
    m_.ReqSpeed[g] = static_cast<float>(RoundHalfEven(static_cast<double>(m_.RefSpeed[g])));
    c_.Text1[g]->setText(Whole(m_.ReqSpeed[g]));
    m_.ReqNe[g] = m_.BaseNe[g];
    c_.Label35[g]->setText(QString::number(m_.ReqNe[g]));
  }
  m_.Caller = Caller::None;
  ShowRequestSteps();
  ResetChart();
  DrawRequestDiagram();
}

void MainWindow::DrawRequestDiagram() {
  ChartArea& area = *c_.Picture19->Area();
  area.Clear();
  for (int g = 1; g <= kGearCount; ++g)
    DrawGearLine(area, m_, m_.ReqSpeed[g], GearColor(m_.Colors[g]));
  // Drawing has a side effect: it copies ShiftNe into RefShiftNe the first time RefShiftNe is
  // found to be zero.
  if (m_.RefShiftNe == 0) m_.RefShiftNe = m_.ShiftNe;
  // The dotted reference lines are left out in the Quick caller and in Basing mode.
  if (m_.Caller != Caller::Quick && m_.Mode != Mode::Basing) {
    for (int g = 1; g <= kGearCount; ++g) {
      DrawRefGearLine(area, m_, m_.RefSpeed[g], GearColor(m_.Colors[g]), Qt::DotLine);
    }
  }
  const double maxSpeed = m_.MaxSpeed;
  // The vertical lines at ShiftNe and CheckNe run from speed 0 up to MaxSpeed.
  area.AddLine({double(m_.ShiftNe), 0}, {double(m_.ShiftNe), maxSpeed}, kGrey, Qt::DashDotLine);
  area.AddLine({double(m_.CheckNe), 0}, {double(m_.CheckNe), maxSpeed}, kGrey, Qt::DashDotDotLine);
  DrawPolyline(area, RequestSawTooth(m_), Qt::white);
}

void MainWindow::CalculateMenu() {
  // The mode is set to Change before ModeButton is called. Modes other than Speed and Rpm do
  // nothing here.
  if (m_.Mode == Mode::Speed) {
    m_.Mode = Mode::Change;
    ModeButton(Qt::LeftButton);  // enters the request anew, with fresh boxes
    StartCalculation();
  } else if (m_.Mode == Mode::Rpm) {
    StartCalculation();
  }
}

}  // namespace zv
