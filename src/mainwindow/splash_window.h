#pragma once
// The splash window (Form1): an elliptical window with the program's picture, shown by the
// first instance while the program starts.

#include <QWidget>

namespace zv {

class SplashWindow : public QWidget {
  Q_OBJECT

public:
  explicit SplashWindow(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
};

}  // namespace zv
