#include "widgets/shrink_label.h"

#include <QPainter>
#include <QStyleOption>

namespace zv {

void ShrinkLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  const QRect box = contentsRect().adjusted(1, 0, -1, 0);
  QFont f = font();
  const QString shown = text();
  while (f.pointSizeF() > 4.0 && QFontMetrics(f).horizontalAdvance(shown) > box.width()) {
    f.setPointSizeF(f.pointSizeF() - 0.5);
  }
  p.setFont(f);
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(box, static_cast<int>(alignment()), shown);
}

}  // namespace zv
