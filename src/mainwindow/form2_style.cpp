/*
 * Builds the main window's styled controls from design coordinates and supplies the fixed style
 * sheets the panels share. Each builder creates a widget under the given parent, names it, places
 * it (through TwipRect for twip arguments, or at a ready QRect), sets its sheet and returns it, so
 * Qt's parent ownership frees it with the parent. SetTextColor later edits only the colour part of
 * a label's sheet.
 */
#include "mainwindow/form2_style.h"

#include <QRegularExpression>

#include "widgets/shrink_label.h"
#include "widgets/twips.h"

namespace zv {

const char* const kDesignColors[7] = {"rgb(192,192,192)", "rgb(0,0,255)", "rgb(0,255,0)",
                                      "rgb(0,255,255)",   "rgb(255,0,0)", "rgb(255,0,255)",
                                      "rgb(255,255,0)"};

QString NavyStyle() { return QStringLiteral("background: rgb(0,0,128);"); }
QString HeadingStyle() {
  return QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";");
}
QString ValueStyle() { return QStringLiteral("color: white; font: bold 9pt \"Arial\";"); }
QString SilverBoxStyle() {
  return QStringLiteral(
      "QLabel { background: rgb(192,192,192); color: rgb(0,0,128); font: 15pt \"Arial\"; }"
      "QLabel:disabled { color: rgb(128,128,128); }");
}

QWidget* Panel(QWidget* parent, const char* name, int l, int t, int w, int h,
               const QString& style) {
  auto* p = new QWidget(parent);
  p->setObjectName(QString::fromLatin1(name));
  p->setGeometry(TwipRect(l, t, w, h));
  p->setAttribute(Qt::WA_StyledBackground);
  // The sheet is scoped to the panel's own object name, so labels and buttons placed on the panel
  // do not take its background. Without WA_StyledBackground a plain QWidget would not paint that
  // background.
  p->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(p->objectName(), style));
  return p;
}

namespace {

// Shared by Label and FittedLabel, so a ShrinkLabel gets exactly the same naming, geometry, sheet
// and alignment as a plain QLabel.
QLabel* Place(QLabel* l, const QString& name, QRect r, const QString& style, Qt::Alignment align) {
  l->setObjectName(name);
  l->setGeometry(r);
  l->setStyleSheet(style);
  l->setAlignment(align);
  return l;
}

}  // namespace

QLabel* Label(QWidget* parent, const QString& name, const QString& text, QRect r,
              const QString& style, Qt::Alignment align) {
  return Place(new QLabel(text, parent), name, r, style, align);
}

QLabel* FittedLabel(QWidget* parent, const QString& name, QRect r, const QString& style,
                    Qt::Alignment align) {
  return Place(new ShrinkLabel(parent), name, r, style, align);
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int l, int t, int w,
                    int h) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(TwipRect(l, t, w, h));
  b->setStyleSheet(QStringLiteral("font: bold 8pt \"Arial\";"));
  return b;
}

SpinButton* Spin(QWidget* parent, const QString& name, QRect r) {
  auto* s = new SpinButton(parent);
  s->setObjectName(name);
  s->setGeometry(r);
  return s;
}

QLineEdit* Box(QWidget* parent, const char* name, int l, int t, int w, int h) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setGeometry(TwipRect(l, t, w, h));
  e->setAlignment(Qt::AlignRight);
  e->setStyleSheet(QStringLiteral("font: 9pt \"Arial\"; padding: 0;"));
  return e;
}

void ValueColumn(QWidget* column, const char* name, const QString& heading, Row7<QLabel>& labels,
                 int width, const QString& style, Qt::Alignment align) {
  // Slot 0 is the heading, 270 twips high at the column top, always centred and in HeadingStyle
  // whatever style and align the caller passes.
  labels[0] =
      Label(column, ArrayName(name, 0), heading, TwipRect(0, 0, width, 270), HeadingStyle());
  // Slots 1..6 start empty, 375 twips high at RowTop(g): gear 6 at 300 and gear 1 at 300 + 5 * 480
  // = 2700.
  for (int g = 1; g <= 6; ++g) {
    labels[g] = Label(column, ArrayName(name, g), QString(), TwipRect(0, RowTop(g), width, 375),
                      style, align);
  }
}

void SetTextColor(QLabel* label, const QString& color) {
  QString style = label->styleSheet();
  // Matches a colour declaration only at the sheet's start, after a semicolon or after an opening
  // brace, so "background-color" is left alone. Every match is replaced, including the one inside
  // a :disabled rule such as SilverBoxStyle's. A sheet without a colour declaration stays
  // unchanged.
  style.replace(QRegularExpression(QStringLiteral("(^|;|\\{)\\s*color:[^;]*")),
                QStringLiteral("\\1 color: %1").arg(color));
  label->setStyleSheet(style);
}

}  // namespace zv
