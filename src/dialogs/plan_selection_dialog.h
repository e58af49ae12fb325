#pragma once
// The plan selection dialog (Form4, "Selected Mission Plan"): pages through the plans a
// search found, with each plan's speeds against the request and a small speed diagram.
// "O K" takes the shown plan, "Cancel" goes back to the request; closing the window by its
// title bar leaves like Cancel's unload.

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

#include "model/model.h"
#include "widgets/speed_chart.h"
#include "widgets/spin_button.h"

namespace zv {

class PlanSelectionDialog : public QWidget {
  Q_OBJECT

public:
  PlanSelectionDialog(const Model& model, QWidget* parent = nullptr);

  int Current() const { return current_; }
  void ShowPlan(int n);
  const PlanRecord& CurrentPlan() const {
    return model_.Plans[static_cast<std::size_t>(current_ - 1)];
  }

signals:
  void Ok(const PlanRecord& plan);
  void Cancelled();
  void Closed();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void Step(int delta);

  const Model& model_;
  int current_ = 1;
  bool answered_ = false;
  QLabel* primary_;
  QLabel* final_;
  QLabel* number_;
  SpinButton* spin_;
  std::array<QLabel*, 7> rowLabel_{};
  std::array<QLabel*, 7> request_{};
  std::array<QLabel*, 7> speed_{};
  std::array<QLabel*, 6> step_{};
  ChartFrame* chart_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace zv
