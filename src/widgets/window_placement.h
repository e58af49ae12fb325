#pragma once
// Where a window goes when it is placed at a remembered position: the remembered position comes
// from the settings store and may be anything (a different monitor set-up, a hand-edited value),
// so the window is moved onto a screen that is there now.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zv {

// The top-left corner for a window of the given size wanted at (left, top), in pixels, moved as
// little as possible so that the whole window lies on one of the screens (the screen nearest to
// the wanted corner); a window larger than that screen goes to its top-left corner. Computed in
// 64 bits, so any stored number is safe. With no screen the wanted corner is kept if it fits an
// int, else the origin.
QPoint PlaceOnScreens(qint64 left, qint64 top, QSize size, const QList<QRect>& screens);

}  // namespace zv
