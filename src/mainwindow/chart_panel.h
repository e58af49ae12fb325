#pragma once
// The chart panel of the main window: the speed chart (Picture19) with its legend, and under
// it the Shift Ne and Check Ne sliders (HScroll1, HScroll2) with their captions (Picture29).
// A slider moved by the user reports its value; values set by the window report nothing.

#include <QLabel>
#include <QObject>
#include <QScrollBar>

#include "calc/resize_layout.h"
#include "mainwindow/face.h"
#include "model/model.h"
#include "widgets/speed_chart.h"

namespace zv {

class ChartPanel : public QObject {
  Q_OBJECT

public:
  ChartPanel(const Model& model, QWidget* client);

  // The drawing area, where a data log's samples are drawn over the plan.
  ChartArea* Area() const { return frame_->Area(); }

  // Shows the panel's part of a face: the legend's caption ("CHG" for the plan, "REQ" for the
  // request), the request title, the sliders taking input in the plan only, and on a window
  // without a machine the words that say so.
  void ShowFace(const WindowFace& face);
  // The chart and the sliders follow the window's size.
  void ApplyLayout(const ResizeLayout& layout);

  // The axis grid and the sliders' ranges for MaxNe and MaxSpeed; the Check Ne slider is put
  // on Check Ne (rounded). Returns where the Check Ne slider stands.
  int ResetAxes(const Model& m);
  // Puts a slider on a value without reporting it.
  void SetShiftSlider(int rpm);
  void SetCheckSlider(int rpm);
  int CheckSliderValue() const { return check_->value(); }
  // Moves a slider as if the user had (it reports the move); returns where it stopped, which
  // is its end for a value beyond its range.
  int MoveSlider(bool shift, int rpm);

  // The plan's chart; the reference lines and the check line only withReference.
  void DrawPlan(const Model& m, bool withReference);
  // The request diagram: the requested speeds' lines, the reference dotted (withReference),
  // the shift and check lines and the requests' saw-tooth.
  void DrawRequest(const Model& m, bool withReference);
  void Clear();

signals:
  void ShiftMoved(int rpm);
  void CheckMoved(int rpm);
  void RightClicked();
  void DoubleClicked();

private:
  const Model& m_;
  ChartFrame* frame_;
  QScrollBar* shift_;
  QScrollBar* check_;
  QWidget* captions_;  // Picture29
  QLabel* noMachine_;
};

}  // namespace zv
