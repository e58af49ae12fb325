#pragma once
// A progress bar drawn by the program: a bar of Value out of Max on a white ground, growing
// from the left (Style Horizontal) or from the bottom (Style Vertical), with the value and its
// unit written in the middle. Where the text lies over the bar it is white, elsewhere in the
// bar's colour, so that it stays readable whatever the length of the bar.

#include <QColor>
#include <QString>
#include <QWidget>

namespace zv {

enum class BarStyle { Horizontal = 0, Vertical = 1 };

class ProgressBar : public QWidget {
  Q_OBJECT

public:
  explicit ProgressBar(QWidget* parent = nullptr);

  // Held to 0..Max.
  int Value() const { return value_; }
  void SetValue(int value);
  // The full length; at least 1. A Value within the new range stays, a larger one becomes Max.
  int Max() const { return max_; }
  void SetMax(int max);
  QColor BarColor() const { return barColor_; }
  void SetBarColor(const QColor& color);
  // The colour of the part the bar does not cover.
  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& color);
  // Written after the value ("%"), or alone when the value is not shown.
  QString Unit() const { return unit_; }
  void SetUnit(const QString& unit);
  bool ValueShow() const { return valueShow_; }
  void SetValueShow(bool show);
  BarStyle Style() const { return style_; }
  void SetStyle(BarStyle style);

  // The text written in the middle.
  QString Text() const;
  // The part the bar covers, in the widget's coordinates; empty at 0.
  QRect FilledRect() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  int value_ = 0;
  int max_ = 100;
  QColor barColor_{0x00, 0x00, 0x80};
  QColor backColor_{Qt::white};
  QString unit_ = QStringLiteral("%");
  bool valueShow_ = true;
  BarStyle style_ = BarStyle::Horizontal;
};

}  // namespace zv
