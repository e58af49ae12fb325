/*
 * Builds the chart panel's widgets in the window's client area and forwards the sliders' value
 * changes and the chart area's clicks as the panel's own signals. Every method that sets a slider
 * for the window holds a QSignalBlocker, so only user moves (and MoveSlider) emit ShiftMoved or
 * CheckMoved. ResetAxes should run before the sliders are used, because it replaces the fixed
 * range they start with by the model's MaxNe.
 */
#include "mainwindow/chart_panel.h"

#include <QSignalBlocker>

#include "calc/request.h"
#include "formats/number_text.h"
#include "mainwindow/form2_style.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {
namespace {

const QColor kGrey(192, 192, 192);

// The range is set before the value so the initial value is kept within 5000 to 14200. ResetAxes
// later replaces the maximum.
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

ChartPanel::ChartPanel(const Model& model, QWidget* client) : QObject(client), m_(model) {
  frame_ = new ChartFrame(client);
  frame_->setGeometry(TwipRect(5025, 75, 4455, 6090));
  shift_ = Slider(client, "HScroll1", 6120, 12800);
  check_ = Slider(client, "HScroll2", 6370, 10000);
  shift_->setAccessibleName(Q(m_.Texts(TextKey::ShiftNeSlider)));
  check_->setAccessibleName(Q(m_.Texts(TextKey::CheckNeSlider)));
  captions_ = Panel(client, "Picture29", 5100, 6075, 1140, 540);
  Label(captions_, QStringLiteral("Label27"), Q(m_.Texts(TextKey::ShiftNeSlider)),
        TwipRect(0, 30, 1140, 240), HeadingStyle(), Qt::AlignRight | Qt::AlignVCenter);
  Label(captions_, QStringLiteral("Label26"), Q(m_.Texts(TextKey::CheckNeSlider)),
        TwipRect(0, 285, 1140, 240), HeadingStyle(), Qt::AlignRight | Qt::AlignVCenter);
  // The label lives inside the chart area and stays hidden until ShowFace sees Face::NoMachine.
  noMachine_ = new QLabel(frame_->Area());
  noMachine_->setObjectName(QStringLiteral("NoMachine"));
  noMachine_->setAlignment(Qt::AlignCenter);
  noMachine_->setWordWrap(true);
  SetNoMachineText(*noMachine_, m_.Texts);
  frame_->Area()->KeepCovered(noMachine_);
  frame_->SetTexts(m_.Texts);
  noMachine_->hide();
  // Signal-to-signal connections: every valueChanged that is not blocked is re-emitted as
  // ShiftMoved or CheckMoved.
  connect(shift_, &QScrollBar::valueChanged, this, &ChartPanel::ShiftMoved);
  connect(check_, &QScrollBar::valueChanged, this, &ChartPanel::CheckMoved);
  connect(frame_->Area(), &ChartArea::RightClicked, this, &ChartPanel::RightClicked);
  connect(frame_->Area(), &ChartArea::DoubleClicked, this, &ChartPanel::DoubleClicked);
}

// Both blockers are needed because lowering the maximum can clamp a slider's value, and that would
// otherwise be reported as a move.
int ChartPanel::ResetAxes(const Model& m) {
  const QSignalBlocker blockShift(shift_);
  const QSignalBlocker blockCheck(check_);
  frame_->SetGrid(m.MaxNe, m.MaxSpeed, m.Unit);
  shift_->setMaximum(m.MaxNe);
  check_->setMaximum(m.MaxNe);
  check_->setValue(static_cast<int>(RoundHalfEven(static_cast<double>(m.CheckNe))));
  // Returns the clamped value, not CheckNe. With MaxNe 9000 and CheckNe 9500, the slider stops at
  // 9000 and 9000 is returned.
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
  // Without a machine, nothing is drawn and the area keeps whatever it last showed.
  if (m.MachineKey.empty()) return;
  DrawSpeedChart(*frame_->Area(), m, withReference);
}

void ChartPanel::DrawRequest(const Model& m, bool withReference) {
  ChartArea& area = *frame_->Area();
  // Gears are numbered from 1 to kGearCount, so index 0 of ReqSpeed, RefSpeed and Colors is not
  // drawn.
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
  // Drawn last so that the saw-tooth lies over the gear and vertical lines.
  DrawPolyline(area, RequestSawTooth(m), Qt::white);
}

void ChartPanel::Clear() { frame_->Area()->Clear(); }

void ChartPanel::ShowFace(const WindowFace& face) {
  const Face seen = face.Seen();
  // A search also shows the request's legend and title.
  const bool request = face.SeesRequest() || seen == Face::Searching;
  ChartLegend* legend = frame_->Legend();
  legend->setVisible(seen != Face::NoMachine && seen != Face::Basing);
  legend->SetTexts(Q(m_.Texts(TextKey::ReferenceHeading)),
                   Q(m_.Texts(request ? TextKey::LegendRequest : TextKey::LegendPlan)));
  legend->RequestTitle()->setVisible(request);
  // The sliders can be used only while the face takes a plan.
  for (QScrollBar* s : {shift_, check_}) s->setEnabled(face.Taking(Face::Plan));
  noMachine_->setVisible(seen == Face::NoMachine);
}

// Not blocked, so the move is reported like a user's. The returned value is the one after
// clamping: with a maximum of 9000, a call with 12000 returns 9000.
int ChartPanel::MoveSlider(bool shift, int rpm) {
  QScrollBar* slider = shift ? shift_ : check_;
  slider->setValue(rpm);
  return slider->value();
}

void ChartPanel::ApplyLayout(const ResizeLayout& l) {
  // Only widths, heights and tops change; the x positions stay where the constructor placed them.
  frame_->setGeometry(frame_->x(), frame_->y(), Px(l.picture19Width), Px(l.picture19Height));
  shift_->setGeometry(shift_->x(), Px(l.hscroll1Top), Px(l.hscrollWidth), shift_->height());
  check_->setGeometry(check_->x(), Px(l.hscroll2Top), Px(l.hscrollWidth), check_->height());
  captions_->move(captions_->x(), Px(l.picture29Top));
  // Raised so that a frame resized over them does not hide the sliders and captions.
  for (QWidget* w : std::initializer_list<QWidget*>{shift_, check_, captions_}) w->raise();
}

}  // namespace zv
