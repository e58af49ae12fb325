#pragma once
// The search run of "Calcurate": the progress label (Label23) in front of the window and the
// one-shot Timer1 that runs the search once the window has repainted. While the search runs
// the label takes the colour of the pair being tried.

#include <QLabel>
#include <QObject>
#include <QTimer>

#include "calc/plan_search.h"
#include "mainwindow/face.h"
#include "model/model.h"

namespace zv {

class SearchRun : public QObject {
  Q_OBJECT

public:
  SearchRun(Model& model, QWidget* client);

  // The progress label shows while the search runs and until its plans are offered.
  void ShowFace(const WindowFace& face);
  // Puts "Calcurating..." on the label and starts the timer; Due follows on its tick.
  void Start();
  // The search itself, with the progress label repainted at most every 15 ms.
  SearchOutcome Run();
  // "...done.": plans were found.
  void ShowDone();

signals:
  void Due();

private:
  Model& m_;
  QLabel* label_;
  QTimer* timer_;
};

}  // namespace zv
