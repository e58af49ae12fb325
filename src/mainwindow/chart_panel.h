#pragma once
// The chart panel of the main window: the speed chart (Picture19) with its legend, and under
// it the Shift Ne and Check Ne sliders (HScroll1, HScroll2) with their captions (Picture29).
// A slider moved by the user reports its value; values set by the window report nothing.

#include <QLabel>
#include <QObject>
#include <QScrollBar>

#include "model/model.h"
#include "widgets/speed_chart.h"

namespace zv {

class ChartPanel : public QObject {
  Q_OBJECT

public:
  explicit ChartPanel(QWidget* client);

  ChartFrame* Frame() const { return frame_; }
  ChartArea* Area() const { return frame_->Area(); }
  QScrollBar* ShiftSlider() const { return shift_; }
  QScrollBar* CheckSlider() const { return check_; }
  QWidget* Captions() const { return captions_; }  // Picture29

  // The axis grid and the sliders' ranges for MaxNe and MaxSpeed; the Check Ne slider is put
  // on Check Ne (rounded). Returns where the Check Ne slider stands.
  int ResetAxes(const Model& m);
  // Puts a slider on a value without reporting it.
  void SetShiftSlider(int rpm);
  void SetCheckSlider(int rpm);

  // The plan's chart; the reference lines and the check line only withReference.
  void DrawPlan(const Model& m, bool withReference);
  // The request diagram: the requested speeds' lines, the reference dotted (withReference),
  // the shift and check lines and the requests' saw-tooth.
  void DrawRequest(const Model& m, bool withReference);
  void Clear();

  // The legend's current-plan caption (Label43): "CHG" or "REQ".
  void SetLegend(const QString& current);
  void HideLegend();
  void ShowRequestTitle(bool shown);
  void SetSlidersEnabled(bool on);
  // Says on the chart that no machine is loaded (nothing can be shown or saved then); the
  // chart's words follow the texts.
  void ShowNoMachine(bool shown, const Texts& texts);
  void ShowSliders(bool shown);

signals:
  void ShiftMoved(int rpm);
  void CheckMoved(int rpm);
  void RightClicked();
  void DoubleClicked();

private:
  ChartFrame* frame_;
  QScrollBar* shift_;
  QScrollBar* check_;
  QWidget* captions_;  // Picture29
  QLabel* noMachine_;
};

}  // namespace zv
