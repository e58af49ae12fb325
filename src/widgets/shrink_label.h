#pragma once
// A label whose text shrinks to fit its box, for short codes shown in large type in small
// fields (gear option labels, sprocket pairs), and for wrapped messages in a fixed box.

#include <QLabel>

namespace zv {

class ShrinkLabel : public QLabel {
  Q_OBJECT

public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zv
