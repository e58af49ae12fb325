#pragma once
// The speed chart: road speed over engine speed, shared by the main window and the dialogs.
// The frame (Picture19) draws the axes, ticks and labels in a fixed inner coordinate system
// of 4605 x 6855 that grows with the frame; the chart area (Picture21) inside it keeps the
// lines drawn into it, in chart coordinates (x 0..MaxNe rpm, y 0..MaxSpeed km/h from the
// bottom), until it is cleared.

#include <QColor>
#include <QLabel>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "calc/log_dots.h"
#include "model/model.h"
#include "model/texts.h"

namespace zv {

struct ChartLine {
  QPointF from;
  QPointF to;
  QColor color;
  Qt::PenStyle style = Qt::SolidLine;
};

class ChartArea : public QWidget {
  Q_OBJECT

public:
  explicit ChartArea(QWidget* parent);

  void SetScale(double maxNe, double maxSpeed);
  void Clear();
  bool HasPicture() const { return !lines_.empty(); }
  void AddLine(QPointF from, QPointF to, const QColor& color, Qt::PenStyle style);
  const std::vector<ChartLine>& Lines() const { return lines_; }

  // The samples of a data log, drawn as dots over the lines in their gear's colour (index 1..6)
  // until they are taken away; Clear() leaves them. Only the dots the area's pixels can tell
  // apart are drawn.
  void SetDots(std::shared_ptr<const std::vector<LogDot>> dots, const PerGear<QColor>& colors);
  void ClearDots();
  bool HasDots() const { return dots_ != nullptr; }
  // The dots drawn at the area's present size.
  const std::vector<LogDot>& DrawnDots();

  // Keeps a child over the whole area whatever the area's size (a notice over the chart).
  void KeepCovered(QWidget* child);

signals:
  void RightClicked();
  void DoubleClicked();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QPointF ToWidget(QPointF chart) const;

  double maxNe_ = 15000;
  double maxSpeed_ = 340;
  std::vector<ChartLine> lines_;
  std::shared_ptr<const std::vector<LogDot>> dots_;
  PerGear<QColor> dotColors_;
  std::vector<LogDot> drawnDots_;  // thinned for drawnFor_
  QSize drawnFor_;
  QPointer<QWidget> covered_;
};

// The legend (Picture31) inside the chart area: reference dotted, current solid, and the
// request-mode title.
class ChartLegend : public QWidget {
  Q_OBJECT

public:
  explicit ChartLegend(QWidget* parent);
  QLabel* CurrentLabel() const { return current_; }  // Label43: "CHG" or "REQ"
  void SetTexts(const QString& reference, const QString& current);
  QLabel* RequestTitle() const { return request_; }  // Label38: RequestModeTitle
  // The request-mode title in the texts' language and font.
  void SetRequestTitle(const Texts& texts);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QLabel* reference_;
  QLabel* current_;
  QLabel* request_;
};

class ChartFrame : public QWidget {
  Q_OBJECT

public:
  static constexpr double kScaleWidth = 4605.0;
  static constexpr double kScaleHeight = 6855.0;

  explicit ChartFrame(QWidget* parent);

  ChartArea* Area() const { return area_; }
  ChartLegend* Legend() const { return legend_; }
  // The chart's own words in the texts' language (the request-mode title); English until set.
  void SetTexts(const Texts& texts);
  // The axis grid for the chart's ranges: u = 3 960 000 / MaxNe, v = 110 400 / MaxSpeed, a
  // speed tick every 20 km/h; in mph a tick every 20 mph. The lines stay in km/h.
  void SetGrid(int maxNe, int maxSpeed, SpeedUnit unit = SpeedUnit::Kmh);
  float U() const { return u_; }
  float V() const { return v_; }
  // x of the tick for i x 1000 rpm, in frame units.
  double TickX(int i) const { return (480.0 + i * static_cast<double>(u_)) * 1.008; }

  // The axis numbers and the unit caption where they are drawn, in widget pixels.
  struct AxisLabel {
    QRectF rect;
    QString text;
  };
  std::vector<AxisLabel> AxisLabels() const;
  QFont AxisFont() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QRectF FrameToWidget(QRectF r) const;
  QPointF FrameToWidget(QPointF p) const;

  ChartArea* area_;
  ChartLegend* legend_;
  float u_ = 264.0f;
  float v_ = 324.7f;
  SpeedUnit unit_ = SpeedUnit::Kmh;
};

// The notice over the chart that no machine file is loaded (NoMachineFile), in the texts'
// language and font.
void SetNoMachineText(QLabel& notice, const Texts& texts);

// Colour of a gear from its stored value 0x00BBGGRR.
QColor GearColor(std::int32_t bgr);

// The chart of the current plan into the area: gear lines, reference lines (dotted) and the
// check line (dash-dot-dot) when withReference, the shift line (dash-dot) and the shift
// saw-tooth. Lines of a zero speed are skipped.
void DrawSpeedChart(ChartArea& area, const Model& m, bool withReference);
// Solid lines through the points, in chart coordinates.
void DrawPolyline(ChartArea& area, const std::vector<std::pair<double, double>>& points,
                  const QColor& color);
// The white shift saw-tooth of six speeds; nothing when a speed or the shift speed is zero.
void DrawSawTooth(ChartArea& area, const PerGear<float>& speeds, int shiftNe, int maxNe);
void DrawGearLine(ChartArea& area, const Model& m, float speed, const QColor& color,
                  Qt::PenStyle style = Qt::SolidLine);
void DrawRefGearLine(ChartArea& area, const Model& m, float speed, const QColor& color,
                     Qt::PenStyle style = Qt::DotLine);

}  // namespace zv
