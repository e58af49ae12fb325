#include "mainwindow/chart_panel.h"

#include <QSignalBlocker>

#include "calc/request.h"
#include "formats/number_text.h"
#include "mainwindow/form2_style.h"
#include "widgets/twips.h"

namespace zv {
namespace {

const QColor kGrey(192, 192, 192);

QScrollBar* Slider(QWidget* client, const char* name, int top, int value) {
  auto* s = new QScrollBar(Qt::Horizontal, client);
  s->setObjectName(QString::fromLatin1(name));
  s->setGeometry(TwipRect(6300, top, 3135, 195));
  s->setRange(5000, 14200);
  s->setSingleStep(100);
  s->setPageStep(1000);
  s->setValue(value);
  return s;
}

}  // namespace

ChartPanel::ChartPanel(QWidget* client) : QObject(client) {
  frame_ = new ChartFrame(client);
  frame_->setGeometry(TwipRect(5025, 75, 4455, 6090));
  shift_ = Slider(client, "HScroll1", 6120, 12800);
  check_ = Slider(client, "HScroll2", 6370, 10000);
  shift_->setAccessibleName(QStringLiteral("Shift Ne"));
  check_->setAccessibleName(QStringLiteral("Check Ne"));
  captions_ = Panel(client, "Picture29", 5100, 6075, 1140, 540);
  Label(captions_, QStringLiteral("Label27"), QStringLiteral("Shift Ne"),
        TwipRect(0, 30, 1140, 240), HeadingStyle(), Qt::AlignRight | Qt::AlignVCenter);
  Label(captions_, QStringLiteral("Label26"), QStringLiteral("Check Ne"),
        TwipRect(0, 285, 1140, 240), HeadingStyle(), Qt::AlignRight | Qt::AlignVCenter);
  noMachine_ = new QLabel(frame_->Area());
  noMachine_->setObjectName(QStringLiteral("NoMachine"));
  noMachine_->setAlignment(Qt::AlignCenter);
  noMachine_->setWordWrap(true);
  noMachine_->setStyleSheet(QStringLiteral(
      "color: rgb(192,192,192); font: bold 11pt \"Arial\"; background: transparent;"));
  noMachine_->hide();
  connect(shift_, &QScrollBar::valueChanged, this, &ChartPanel::ShiftMoved);
  connect(check_, &QScrollBar::valueChanged, this, &ChartPanel::CheckMoved);
  connect(frame_->Area(), &ChartArea::RightClicked, this, &ChartPanel::RightClicked);
  connect(frame_->Area(), &ChartArea::DoubleClicked, this, &ChartPanel::DoubleClicked);
}

int ChartPanel::ResetAxes(const Model& m) {
  const QSignalBlocker blockShift(shift_);
  const QSignalBlocker blockCheck(check_);
  frame_->SetGrid(m.MaxNe, m.MaxSpeed, m.Unit);
  shift_->setMaximum(m.MaxNe);
  check_->setMaximum(m.MaxNe);
  check_->setValue(static_cast<int>(RoundHalfEven(static_cast<double>(m.CheckNe))));
  return check_->value();
}

void ChartPanel::SetShiftSlider(int rpm) {
  const QSignalBlocker block(shift_);
  shift_->setValue(rpm);
}

void ChartPanel::SetCheckSlider(int rpm) {
  const QSignalBlocker block(check_);
  check_->setValue(rpm);
}

void ChartPanel::DrawPlan(const Model& m, bool withReference) {
  if (m.MachineKey.empty()) return;
  DrawSpeedChart(*frame_->Area(), m, withReference);
}

void ChartPanel::DrawRequest(const Model& m, bool withReference) {
  ChartArea& area = *frame_->Area();
  area.Clear();
  for (int g = 1; g <= kGearCount; ++g)
    DrawGearLine(area, m, m.ReqSpeed[g], GearColor(m.Colors[g]));
  if (withReference) {
    for (int g = 1; g <= kGearCount; ++g) {
      DrawRefGearLine(area, m, m.RefSpeed[g], GearColor(m.Colors[g]), Qt::DotLine);
    }
  }
  const double maxSpeed = m.MaxSpeed;
  area.AddLine({double(m.ShiftNe), 0}, {double(m.ShiftNe), maxSpeed}, kGrey, Qt::DashDotLine);
  area.AddLine({double(m.CheckNe), 0}, {double(m.CheckNe), maxSpeed}, kGrey, Qt::DashDotDotLine);
  DrawPolyline(area, RequestSawTooth(m), Qt::white);
}

void ChartPanel::Clear() { frame_->Area()->Clear(); }

void ChartPanel::SetLegend(const QString& current) {
  frame_->Legend()->show();
  frame_->Legend()->CurrentLabel()->setText(current);
}

void ChartPanel::HideLegend() { frame_->Legend()->hide(); }

void ChartPanel::ShowRequestTitle(bool shown) {
  frame_->Legend()->RequestTitle()->setVisible(shown);
}

void ChartPanel::SetSlidersEnabled(bool on) {
  shift_->setEnabled(on);
  check_->setEnabled(on);
}

void ChartPanel::ShowNoMachine(bool shown, const Texts& texts) {
  frame_->SetTexts(texts);
  SetNoMachineText(*noMachine_, texts);
  frame_->Area()->KeepCovered(noMachine_);
  noMachine_->setVisible(shown);
}

void ChartPanel::ShowSliders(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{captions_, shift_, check_}) {
    w->setVisible(shown);
  }
}

}  // namespace zv
