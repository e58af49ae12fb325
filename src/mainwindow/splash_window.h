#pragma once
// The splash window (Form1): an elliptical window with the program's picture, shown by the
// first instance while the program starts.

#include <QString>
#include <QWidget>

#include "model/texts.h"

namespace zv {

class SplashWindow : public QWidget {
  Q_OBJECT

public:
  // The program's name and what it is, in the texts' language.
  explicit SplashWindow(const Texts& texts, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  QString title_;
  QString subtitle_;
  QString family_;  // the language's font; Arial where it keeps the widget's
};

}  // namespace zv
