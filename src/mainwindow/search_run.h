#pragma once
// The search run of "Calcurate": the progress label (Label23) in front of the window and the
// one-shot Timer1 that runs the search once the window has repainted. While the search runs
// the label takes the colour of the pair being tried.

#include <QLabel>
#include <QObject>
#include <QTimer>

#include "calc/plan_search.h"
#include "model/model.h"

namespace zv {

class SearchRun : public QObject {
  Q_OBJECT

public:
  SearchRun(Model& model, QWidget* client);

  QLabel* Label() const { return label_; }
  // Shows the progress text and starts the timer; Due follows on its tick.
  void Start(const std::string& text);
  // The search itself, with the progress label repainted at most every 15 ms.
  SearchOutcome Run();
  // The text shown once plans were found.
  void ShowDone(const std::string& text);
  void Hide() { label_->hide(); }

signals:
  void Due();

private:
  Model& m_;
  QLabel* label_;
  QTimer* timer_;
};

}  // namespace zv
