/*
 * Three nested widgets draw the speed chart. ChartFrame paints the axes, ticks and labels on a
 * navy ground in its own scale system, and on each resize places ChartArea inside it and
 * ChartLegend inside the area. ChartArea holds lines in chart units (rpm across, speed upward) and
 * an optional set of log dots, and maps both to pixels with its current scale. ChartLegend draws a
 * sample line beside each of its two captions. DrawSpeedChart rebuilds the area's lines from a
 * Model: it clears them, then adds the gear lines, the reference lines, the rpm markers and the
 * saw-tooth; SetGrid gives the area the scale those lines are drawn with.
 */
#include "widgets/speed_chart.h"

#include <QMouseEvent>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "calc/request.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"

namespace zv {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);

// Each caption is a transparent label 60 x 20 at x on the legend's top edge; the constructor and
// ChartFrame later move it.
QLabel* LegendLabel(const char* name, const char* text, const QColor& color, int x,
                    QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setStyleSheet(
      QStringLiteral("color: %1; font: bold 8pt \"Arial\"; background: transparent;")
          .arg(color.name()));
  label->setGeometry(x, 0, 60, 20);
  return label;
}

}  // namespace

QColor GearColor(std::int32_t bgr) {
  // The stored colour has red in its low byte: 0x0000FF gives pure red, and 0xFF0000 pure blue.
  return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetNoMachineText(QLabel& notice, const Texts& texts) {
  // An empty family, the English case, falls back to Arial in the style sheet.
  const QString family = LanguageFontFamily(texts);
  notice.setText(Q(texts(TextKey::NoMachineFile)));
  notice.setStyleSheet(
      QStringLiteral("color: rgb(192,192,192); font: bold 11pt \"%1\"; background: transparent;")
          .arg(family.isEmpty() ? QStringLiteral("Arial") : family));
}

// --- ChartArea ---

ChartArea::ChartArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture21"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
}

void ChartArea::SetScale(double maxNe, double maxSpeed) {
  // A changed scale resets the cached size, so DrawnDots thins the dots again; zero or negative
  // values keep the old scale.
  if (maxNe > 0 && maxNe != maxNe_) drawnFor_ = {};
  if (maxSpeed > 0 && maxSpeed != maxSpeed_) drawnFor_ = {};
  if (maxNe > 0) maxNe_ = maxNe;
  if (maxSpeed > 0) maxSpeed_ = maxSpeed;
  update();
}

void ChartArea::SetDots(std::shared_ptr<const std::vector<LogDot>> dots,
                        const PerGear<QColor>& colors) {
  dots_ = std::move(dots);
  dotColors_ = colors;
  // New dots reset the cache even when the widget's size has not changed.
  drawnFor_ = {};
  update();
}

void ChartArea::ClearDots() {
  dots_.reset();
  drawnDots_.clear();
  drawnFor_ = {};
  update();
}

// Thins the dots only when the widget's size differs from the size of the last thinning. SetScale,
// SetDots and ClearDots reset that size to an empty QSize, which no widget size equals, so a
// change of scale or data also causes a new thinning.
const std::vector<LogDot>& ChartArea::DrawnDots() {
  if (dots_ == nullptr) {
    drawnDots_.clear();
  } else if (drawnFor_ != size()) {
    drawnDots_ = ThinnedDots(*dots_, maxNe_, maxSpeed_, width(), height());
    drawnFor_ = size();
  }
  return drawnDots_;
}

void ChartArea::Clear() {
  lines_.clear();
  update();
}

void ChartArea::AddLine(QPointF from, QPointF to, const QColor& color, Qt::PenStyle style) {
  lines_.push_back({from, to, color, style});
  update();
}

QPointF ChartArea::ToWidget(QPointF chart) const {
  // Chart x runs from 0 to maxNe_ across and y from 0 to maxSpeed_ upward: with maxNe_ 15000 and a
  // width of 600, 7500 rpm lands at x 300.
  return {chart.x() / maxNe_ * width(), height() - chart.y() / maxSpeed_ * height()};
}

void ChartArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setClipRect(rect());
  for (const ChartLine& line : lines_) {
    QPen pen(line.color);
    // A cosmetic pen stays one pixel wide whatever the painter's transform.
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
    pen.setStyle(line.style);
    p.setPen(pen);
    p.drawLine(ToWidget(line.from), ToWidget(line.to));
  }
  // The log's samples over the lines, each a dot of two pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const LogDot& dot : DrawnDots()) {
    const QPointF at = ToWidget({dot.rpm, dot.speed});
    // dot.gear indexes the per-gear colours given to SetDots.
    p.fillRect(QRectF(at.x() - 1.0, at.y() - 1.0, 2.0, 2.0), dotColors_[dot.gear]);
  }
}

// The child is set to the area's full rectangle now, and again by resizeEvent on every resize.
void ChartArea::KeepCovered(QWidget* child) {
  covered_ = child;
  if (covered_ != nullptr) covered_->setGeometry(rect());
}

void ChartArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (covered_ != nullptr) covered_->setGeometry(rect());
}

void ChartArea::mouseReleaseEvent(QMouseEvent* event) {
  // Only the right button emits, on release; the base handler runs for every button.
  if (event->button() == Qt::RightButton) emit RightClicked();
  QWidget::mouseReleaseEvent(event);
}

void ChartArea::mouseDoubleClickEvent(QMouseEvent* event) {
  emit DoubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

// --- ChartLegend ---

ChartLegend::ChartLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Picture31"));
  // Mouse events pass through the legend to the area beneath it, so right clicks and double clicks
  // on the legend still reach ChartArea.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  reference_ = LegendLabel("Label41", "ORG", kWhite, 0, this);
  current_ = LegendLabel("Label43", "CHG", kWhite, 0, this);
  // The request title is a child of the legend's parent, not of the legend, so it can stand right
  // of the legend's box; it starts hidden.
  request_ = new QLabel(parent);
  request_->setObjectName(QStringLiteral("Label38"));
  // A default Texts gives the title a first text and font until SetTexts supplies the real ones.
  SetRequestTitle(Texts());
  request_->hide();
  reference_->move(0, 0);
  current_->move(0, 20);
}

void ChartLegend::SetRequestTitle(const Texts& texts) {
  const QString family = LanguageFontFamily(texts);
  request_->setText(Q(texts(TextKey::RequestModeTitle)));
  request_->setStyleSheet(
      QStringLiteral("color: cyan; font: bold 11pt \"%1\"; background: transparent;")
          .arg(family.isEmpty() ? QStringLiteral("Arial") : family));
  request_->adjustSize();
}

void ChartLegend::SetTexts(const QString& reference, const QString& current) {
  reference_->setText(reference);
  current_->setText(current);
  update();
}

void ChartLegend::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The sample lines start right of the longer caption.
  const int start = std::max(reference_->fontMetrics().horizontalAdvance(reference_->text()),
                             current_->fontMetrics().horizontalAdvance(current_->text())) +
                    8;
  // Each sample line is level with the centre of its caption.
  const int y1 = reference_->geometry().center().y();
  const int y2 = current_->geometry().center().y();
  // The reference sample is dotted and the current one solid, like the dotted reference lines and
  // solid gear lines DrawSpeedChart adds.
  QPen dotted(kWhite);
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.drawLine(start, y1, width() - 4, y1);  // Line14
  p.setPen(QPen(kWhite));
  p.drawLine(start, y2, width() - 4, y2);  // Line15
}

// --- ChartFrame ---

ChartFrame::ChartFrame(QWidget* parent)
    : QWidget(parent), area_(new ChartArea(this)), legend_(new ChartLegend(area_)) {
  setObjectName(QStringLiteral("Picture19"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 128));
  setPalette(pal);
}

// Only the request title depends on the language.
void ChartFrame::SetTexts(const Texts& texts) { legend_->SetRequestTitle(texts); }

void ChartFrame::SetGrid(int maxNe, int maxSpeed, SpeedUnit unit) {
  // maxNe 15000 gives u_ = 264, so the "5" label lands at 5 x 264 + 450 = 1770 frame units; zero
  // or a negative value uses 15000.
  u_ = static_cast<float>(3960000.0 / (maxNe > 0 ? maxNe : 15000));
  // v_ is the distance between speed ticks in frame units: with maxSpeed 340 and KmhPerUnit
  // returning 1 it is 110400 / 340, about 324.7; zero or a negative value uses 340.
  v_ = static_cast<float>(110400.0 * KmhPerUnit(unit) / (maxSpeed > 0 ? maxSpeed : 340));
  unit_ = unit;
  // The area gets the raw values; SetScale ignores values that are not positive and keeps its
  // earlier scale for them.
  area_->SetScale(maxNe, maxSpeed);
  update();
}

QPointF ChartFrame::FrameToWidget(QPointF pt) const {
  // Frame units map to pixels by kScaleWidth across and kScaleHeight down, each axis on its own.
  return {pt.x() * width() / kScaleWidth, pt.y() * height() / kScaleHeight};
}

QRectF ChartFrame::FrameToWidget(QRectF r) const {
  return {FrameToWidget(r.topLeft()), FrameToWidget(r.bottomRight())};
}

void ChartFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The area covers frame units 490 to 4465 across and 0 to 5525 down: right of the speed axis at
  // 480, and reaching just past the rpm axis at 5520.
  area_->setGeometry(FrameToWidget(QRectF(490, 0, 3975, 5525)).toRect());
  // The legend scales with the area's width: an area 3975 pixels wide puts it at (75, 375), 1740 x
  // 615 pixels in size.
  legend_->setGeometry(QRectF(QPointF(75, 375) * area_->width() / 3975.0,
                              QSizeF(1740, 615) * area_->width() / 3975.0)
                           .toRect());
  // The current caption takes the lower half; the reference caption stays at the top.
  legend_->CurrentLabel()->move(0, legend_->height() / 2);
  // The legend and the title share the area as their parent, so the legend's geometry gives the
  // title's place: 8 pixels right of the legend, a quarter of its height down.
  legend_->RequestTitle()->move(legend_->geometry().right() + 8,
                                legend_->y() + legend_->height() / 4);
  legend_->RequestTitle()->adjustSize();
}

void ChartFrame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  QPen white(QColor(255, 255, 255));
  // A cosmetic pen keeps the axis lines one pixel wide at any frame size.
  white.setCosmetic(true);
  p.setPen(white);
  const auto line = [&](double x1, double y1, double x2, double y2) {
    p.drawLine(FrameToWidget(QPointF(x1, y1)), FrameToWidget(QPointF(x2, y2)));
  };
  // 25 rpm ticks, TickX(0) to TickX(24), each hanging 120 units below the axis.
  for (int i = 0; i <= 24; ++i) line(TickX(i), 5520, TickX(i), 5640);  // Line4
  line(480, 0, 480, 5520);                                             // Line1
  // 19 speed ticks from the axis upward, v_ apart; labels 100, 200 and 300 stand near the 5th,
  // 10th and 15th.
  for (int i = 0; i <= 18; ++i) {                                      // Line3
    const double y = 5520 - i * static_cast<double>(v_);
    line(360, y, 480, y);
  }
  line(480, 5520, 4460, 5520);  // Line2

  // Axis labels at the size the frame's width gives them.
  p.setFont(AxisFont());
  // AxisLabels has already sized each label and kept it within the visible part of the frame.
  for (const AxisLabel& label : AxisLabels()) {
    p.drawText(label.rect, Qt::AlignLeft | Qt::AlignTop, label.text);
  }
}

QFont ChartFrame::AxisFont() const {
  QFont font(QStringLiteral("Arial"));
  // The point size is Tw(width()) divided by 550, rounded, and never below 5.
  font.setPointSizeF(std::max(5.0, std::round(Tw(width()) / 550.0)));
  return font;
}

std::vector<ChartFrame::AxisLabel> ChartFrame::AxisLabels() const {
  // Each label takes the room its text needs and stays in the part of the frame that is
  // seen (the frame may reach past the window's edge): the last number is moved in rather
  // than cut, and large sizes are not clipped.
  const QFontMetricsF metrics(AxisFont());
  // The part of the frame that is seen: a frame 800 wide at x 100 in a parent 700 wide shows 600.
  const double seen = parentWidget() != nullptr
                          ? std::min<double>(width(), parentWidget()->width() - x())
                          : width();
  std::vector<AxisLabel> labels;
  const auto text = [&](double x, double y, const QString& s) {
    QPointF at = FrameToWidget(QPointF(x, y));
    if (at.x() >= seen) return;  // a tick beyond the axis' end (MaxNe) has no label
    const QSizeF size(metrics.horizontalAdvance(s) + 1.0, metrics.height());
    // A label reaching past the visible edge is moved left to end at it, but never left of 0: a
    // label 40 wide at 590, with 600 seen, moves to 560.
    at.setX(std::clamp(at.x(), 0.0, std::max(0.0, seen - size.width())));
    labels.push_back({QRectF(at, size), s});
  };
  const double u = u_;
  const double v = v_;
  text(150, 5430 - 15 * v, QStringLiteral("300"));  // Label18
  text(150, 5430 - 10 * v, QStringLiteral("200"));  // Label19
  text(150, 5430 - 5 * v, QStringLiteral("100"));   // Label20
  text(360, 5640, QStringLiteral("0"));             // Label21
  // With u 264 the labels "5", "10", "15" and "20" stand at 1770, 3040, 4360 and 5680 frame units.
  text(5 * u + 450, 5640, QStringLiteral("5"));     // Label22(0..4)
  text(10 * u + 400, 5640, QStringLiteral("10"));
  text(15 * u + 400, 5640, QStringLiteral("15"));
  text(20 * u + 400, 5640, QStringLiteral("20"));
  text(3480, 5805, QStringLiteral("(x1000rpm)"));
  // Speeds in km/h need no caption; in mph the axis says so.
  if (unit_ == SpeedUnit::Mph) text(30, 5805, QStringLiteral("(mph)"));
  return labels;
}

// --- drawing ---

void DrawGearLine(ChartArea& area, const Model& m, float speed, const QColor& color,
                  Qt::PenStyle style) {
  // A gear with no speed, or a model with no shift rpm, draws nothing. Otherwise the line runs
  // from the origin to MaxNe, scaled linearly: speed 100 at ShiftNe 10000 reaches 150 at MaxNe
  // 15000.
  if (speed == 0.0f || m.ShiftNe == 0) return;
  area.AddLine({0, 0}, {double(m.MaxNe), double(m.MaxNe) * speed / m.ShiftNe}, color, style);
}

void DrawRefGearLine(ChartArea& area, const Model& m, float speed, const QColor& color,
                     Qt::PenStyle style) {
  // Without a reference shift rpm, the current shift rpm is used.
  const int refShiftNe = m.RefShiftNe != 0 ? m.RefShiftNe : m.ShiftNe;
  if (speed == 0.0f || refShiftNe == 0) return;
  area.AddLine({0, 0}, {double(m.MaxNe), double(m.MaxNe) * speed / refShiftNe}, color, style);
}

void DrawSpeedChart(ChartArea& area, const Model& m, bool withReference) {
  area.Clear();
  // Solid lines for the current gears 1 to kGearCount, each in its gear's colour.
  for (int g = 1; g <= kGearCount; ++g) DrawGearLine(area, m, m.Speed[g], GearColor(m.Colors[g]));
  if (withReference) {
    for (int g = 1; g <= kGearCount; ++g) {
      DrawRefGearLine(area, m, m.RefSpeed[g], GearColor(m.Colors[g]), Qt::DotLine);
    }
  }
  const double shiftNe = m.ShiftNe;
  // A white dash-dot vertical line at ShiftNe across the whole speed range; the grey dash-dot-dot
  // line at CheckNe is added only with the reference.
  area.AddLine({shiftNe, 0}, {shiftNe, double(m.MaxSpeed)}, kWhite, Qt::DashDotLine);
  if (withReference) {
    area.AddLine({double(m.CheckNe), 0}, {double(m.CheckNe), double(m.MaxSpeed)}, kGrey,
                 Qt::DashDotDotLine);
  }
  PerGear<float> speeds;
  for (int g = 1; g <= kGearCount; ++g) speeds[g] = m.Speed[g];
  DrawSawTooth(area, speeds, m.ShiftNe, m.MaxNe);
}

void DrawSawTooth(ChartArea& area, const PerGear<float>& speeds, int shiftNe, int maxNe) {
  if (shiftNe == 0) return;
  // A zero among the speeds returns before anything is drawn.
  for (float speed : speeds) {
    if (speed == 0.0f) return;  // no gear data
  }
  DrawPolyline(area, SawTooth(speeds, shiftNe, maxNe), kWhite);
}

void DrawPolyline(ChartArea& area, const std::vector<std::pair<double, double>>& points,
                  const QColor& color) {
  // Consecutive points are joined, so n points give n - 1 segments, and fewer than two points draw
  // nothing.
  for (std::size_t i = 1; i < points.size(); ++i) {
    area.AddLine({points[i - 1].first, points[i - 1].second}, {points[i].first, points[i].second},
                 color, Qt::SolidLine);
  }
}

}  // namespace zv
