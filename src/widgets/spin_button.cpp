/*
 * Builds the spin button out of two painted arrow halves. The constructor makes the upper and
 * lower ArrowButton as children and forwards each one's clicked signal to the widget's Up or Down
 * signal. resizeEvent splits the height between the two halves, and SetRole names both halves for
 * screen readers and tooltips from the texts. SetActive enables or disables the whole widget, and
 * Qt passes that on to the children, so each half paints its arrow grey while the parent is
 * disabled.
 */
#include "widgets/spin_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace zv {
namespace {

// One half of the spin button: a silver box with a triangle pointing up or down, black while
// it takes clicks and grey while it is disabled, sunk in while pressed.
class ArrowButton : public QToolButton {
public:
  ArrowButton(bool up, QWidget* parent) : QToolButton(parent), up_(up) {
    setAutoRaise(false);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(up ? QStringLiteral("up") : QStringLiteral("down"));
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A half-pixel inset puts the one-pixel outline on whole pixels, so it is not smeared across
    // two pixel rows.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.fillRect(rect(), isDown() ? QColor(160, 160, 160) : QColor(192, 192, 192));
    p.setPen(QColor(128, 128, 128));
    p.drawRect(box);
    p.setRenderHint(QPainter::Antialiasing);
    // The triangle is as wide as half the width or 0.6 of the height, whichever is smaller, and at
    // least 3 pixels. A 16 x 10 half gives min(8, 6) = 6, so h = 3 and the triangle is 6 wide and
    // 3 tall.
    const double side = std::max(3.0, std::min(width() * 0.5, height() * 0.6));
    // While the button is pressed, the arrow moves half a pixel down and right, which together
    // with the darker fill makes the button look sunk in.
    const QPointF c = QRectF(rect()).center() + (isDown() ? QPointF(0.5, 0.5) : QPointF());
    const double h = side / 2.0;
    QPainterPath triangle;
    if (up_) {
      triangle.moveTo(c.x() - h, c.y() + h / 2);
      triangle.lineTo(c.x() + h, c.y() + h / 2);
      triangle.lineTo(c.x(), c.y() - h / 2);
    } else {
      triangle.moveTo(c.x() - h, c.y() - h / 2);
      triangle.lineTo(c.x() + h, c.y() - h / 2);
      triangle.lineTo(c.x(), c.y() + h / 2);
    }
    triangle.closeSubpath();
    p.fillPath(triangle, isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
  }

private:
  bool up_;
};

}  // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new ArrowButton(true, this)), down_(new ArrowButton(false, this)) {
  connect(up_, &QToolButton::clicked, this, &SpinButton::Up);
  connect(down_, &QToolButton::clicked, this, &SpinButton::Down);
}

void SpinButton::SetActive(bool active) { setEnabled(active); }

void SpinButton::SetRole(const QString& role, const Texts& texts) {
  setAccessibleName(role);
  const std::string name = role.toStdString();
  // The texts put the role's name into the wording for up and for down, and the tooltips below
  // repeat these names.
  up_->setAccessibleName(QString::fromStdString(texts(TextKey::SpinUp, {name})));
  down_->setAccessibleName(QString::fromStdString(texts(TextKey::SpinDown, {name})));
  up_->setToolTip(up_->accessibleName());
  down_->setToolTip(down_->accessibleName());
}

void SpinButton::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // On an odd height the lower half gets the extra pixel: 21 gives 10 pixels up and 11 down.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace zv
