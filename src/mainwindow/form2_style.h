#pragma once
// The look of the main window's controls and the small builders that place them at their
// design positions (twips, 15 per pixel). Shared by the panels of the main window.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <array>

#include "widgets/gear_rows.h"
#include "widgets/spin_button.h"

namespace zv {
// Design colours of gears 1..6 (index 0 the heading's) before the stored colours apply.
extern const char* const kDesignColors[7];

QString NavyStyle();
QString HeadingStyle();  // silver bold 8 pt captions
QString ValueStyle();    // white bold 9 pt values
QString SilverBoxStyle();

// Top of gear g's field in a column: 6th gear at the top, 1st at the bottom.
inline int RowTop(int g) { return 300 + (6 - g) * 480; }
// Top of the field between gear k and gear k + 1.
inline int GapTop(int k) { return RowTop(k) - 150; }

QWidget* Panel(QWidget* parent, const char* name, int l, int t, int w, int h,
               const QString& style = NavyStyle());
QLabel* Label(QWidget* parent, const QString& name, const QString& text, QRect r,
              const QString& style, Qt::Alignment align = Qt::AlignCenter);
// A label whose text shrinks to fit its box.
QLabel* FittedLabel(QWidget* parent, const QString& name, QRect r, const QString& style,
                    Qt::Alignment align = Qt::AlignCenter);
QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int l, int t, int w,
                    int h);
SpinButton* Spin(QWidget* parent, const QString& name, QRect r);
QLineEdit* Box(QWidget* parent, const char* name, int l, int t, int w, int h);
// A column of per-gear value labels with its heading.
void ValueColumn(QWidget* column, const char* name, const QString& heading, Row7<QLabel>& labels,
                 int width, const QString& style,
                 Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter);
// Replaces the text colour of a style sheet, keeping the rest.
void SetTextColor(QLabel* label, const QString& color);

}  // namespace zv
