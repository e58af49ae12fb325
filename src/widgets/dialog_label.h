#pragma once
// Labels of the navy dialogs (plan selection, file comparison): placed at a design rectangle
// under their design name, with the dialogs' shared heading and value looks.

#include <QLabel>
#include <QRect>
#include <QString>

namespace zv {

inline const QString kDialogHeadingStyle =
    QStringLiteral("color: rgb(192,192,192); font: bold 8pt \"Arial\";");
inline const QString kDialogValueStyle = QStringLiteral("color: white; font: bold 9pt \"Arial\";");

// Gives a label its design name, text, place, look and alignment.
inline QLabel* PlaceLabel(QLabel* l, const QString& name, const QString& text, QRect r,
                          const QString& style, Qt::Alignment align) {
  l->setText(text);
  l->setObjectName(name);
  l->setGeometry(r);
  l->setStyleSheet(style);
  l->setAlignment(align);
  return l;
}

inline QLabel* PlacedLabel(QWidget* parent, const QString& name, const QString& text, QRect r,
                           const QString& style, Qt::Alignment align) {
  return PlaceLabel(new QLabel(parent), name, text, r, style, align);
}

}  // namespace zv
