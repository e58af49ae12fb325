#include "widgets/spin_button.h"

#include <QToolButton>

namespace zv {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName(QStringLiteral("up"));
  down_->setObjectName(QStringLiteral("down"));
  for (QToolButton* b : {up_, down_}) {
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(
        QStringLiteral("QToolButton { background: rgb(192,192,192); border: 1px solid "
                       "rgb(128,128,128); padding: 0; }"));
  }
  connect(up_, &QToolButton::clicked, this, &SpinButton::Up);
  connect(down_, &QToolButton::clicked, this, &SpinButton::Down);
}

void SpinButton::SetActive(bool active) { setEnabled(active); }

void SpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace zv
