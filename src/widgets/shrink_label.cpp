/*
 * Replaces QLabel's painting. It draws the styled background, then tries the label's font and
 * smaller sizes in half-point steps, down to 4 points, until the text fits the contents box. It
 * then draws the text with the label's alignment and wrapping; the label's own font is left
 * unchanged.
 */
#include "widgets/shrink_label.h"

#include <QPainter>
#include <QStyleOption>

namespace zv {

void ShrinkLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOption opt;
  opt.initFrom(this);
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
  // One pixel off each side keeps the glyphs away from the frame.
  const QRect box = contentsRect().adjusted(1, 0, -1, 0);
  QFont f = font();
  const QString shown = text();
  const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
  // A single line must fit the width; wrapped text the whole box.
  const auto fits = [&](const QFont& font) {
    const QFontMetrics metrics(font);
    if (!wordWrap()) return metrics.horizontalAdvance(shown) <= box.width();
    const QRect needed = metrics.boundingRect(box, flags, shown);
    return needed.height() <= box.height() && needed.width() <= box.width();
  };
  while (f.pointSizeF() > 4.0 && !fits(f)) f.setPointSizeF(f.pointSizeF() - 0.5);
  p.setFont(f);
  p.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(box, flags, shown);
}

}  // namespace zv
