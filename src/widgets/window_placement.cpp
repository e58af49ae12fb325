#include "widgets/window_placement.h"

#include <algorithm>
#include <limits>

namespace zv {
namespace {

// Squared distance from a point to a rectangle (0 inside it).
qint64 DistanceSquared(qint64 x, qint64 y, const QRect& r) {
  const qint64 dx = x < r.left() ? r.left() - x : (x > r.right() ? x - r.right() : 0);
  const qint64 dy = y < r.top() ? r.top() - y : (y > r.bottom() ? y - r.bottom() : 0);
  // Stored values are at most 2^31 pixels away, so the squares stay far below 2^63.
  const qint64 cx = std::min<qint64>(dx, qint64(1) << 31);
  const qint64 cy = std::min<qint64>(dy, qint64(1) << 31);
  return cx * cx + cy * cy;
}

// The start coordinate of a span of the given length, moved into [lo, lo + room).
qint64 Clamp(qint64 wanted, int lo, int room, int length) {
  if (length >= room) return lo;
  return std::clamp<qint64>(wanted, lo, qint64(lo) + room - length);
}

}  // namespace

QPoint PlaceOnScreens(qint64 left, qint64 top, QSize size, const QList<QRect>& screens) {
  if (screens.isEmpty()) {
    const auto fits = [](qint64 v) {
      return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    };
    return fits(left) && fits(top) ? QPoint(int(left), int(top)) : QPoint();
  }
  const QRect* nearest = &screens.front();
  qint64 best = DistanceSquared(left, top, *nearest);
  for (const QRect& screen : screens) {
    const qint64 d = DistanceSquared(left, top, screen);
    if (d < best) {
      best = d;
      nearest = &screen;
    }
  }
  return {int(Clamp(left, nearest->left(), nearest->width(), size.width())),
          int(Clamp(top, nearest->top(), nearest->height(), size.height()))};
}

}  // namespace zv
