/*
 * Each setter stores its value and schedules a repaint. paintEvent derives the filled rectangle
 * and the centred text from the stored state. SetValue and SetMax keep Value within 0..Max, which
 * FilledRect relies on when it scales a length.
 */
#include "widgets/progress_bar.h"

#include <QPainter>

#include <algorithm>

namespace zv {

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
  // Declared opaque because paintEvent fills the whole rectangle every time.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBar::SetValue(int value) {
  value = std::clamp(value, 0, max_);
  // An unchanged value causes no repaint.
  if (value == value_) return;
  value_ = value;
  update();
}

void ProgressBar::SetMax(int max) {
  // Max never drops below 1, so FilledRect never divides by zero.
  max_ = std::max(max, 1);
  value_ = std::min(value_, max_);
  update();
}

void ProgressBar::SetBarColor(const QColor& color) {
  barColor_ = color;
  update();
}

void ProgressBar::SetBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void ProgressBar::SetUnit(const QString& unit) {
  unit_ = unit;
  update();
}

void ProgressBar::SetValueShow(bool show) {
  valueShow_ = show;
  update();
}

void ProgressBar::SetStyle(BarStyle style) {
  style_ = style;
  update();
}

QString ProgressBar::Text() const { return valueShow_ ? QString::number(value_) + unit_ : unit_; }

QRect ProgressBar::FilledRect() const {
  // 64 bits: a long bar times a large Max does not fit in an int.
  const auto part = [this](int length) {
    // Width 200, value 37, max 100 gives 7400 / 100 = 74 pixels; the division truncates.
    return static_cast<int>(static_cast<long long>(length) * value_ / max_);
  };
  if (style_ == BarStyle::Vertical) {
    const int h = part(height());
    // Vertical bars fill from the bottom edge, so the top is height - h.
    return {0, height() - h, width(), h};
  }
  return {0, 0, part(width()), height()};
}

void ProgressBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // White first, then the back colour over it, so a translucent back colour is seen on white.
  p.fillRect(rect(), Qt::white);
  p.fillRect(rect(), backColor_);
  const QRect filled = FilledRect();
  if (!filled.isEmpty()) p.fillRect(filled, barColor_);
  const QString text = Text();
  if (text.isEmpty()) return;
  // The text in the bar's colour, then once more in white where the bar lies under it.
  p.setPen(barColor_);
  p.drawText(rect(), Qt::AlignCenter, text);
  // With nothing filled, there is nothing to draw again in white.
  if (filled.isEmpty()) return;
  p.setClipRect(filled);
  p.setPen(Qt::white);
  p.drawText(rect(), Qt::AlignCenter, text);
}

}  // namespace zv
