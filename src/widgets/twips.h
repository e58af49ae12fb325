#pragma once
// Positions and sizes of the windows are given in twips: 15 twips are one logical pixel.
// Qt scales logical pixels on high-DPI screens.

#include <QRect>
#include <QString>

namespace zv {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
  // Rounded to the nearest pixel; in 64 bits, so that the largest twip values do not overflow.
  const long long t = twips;
  return static_cast<int>((t + (t >= 0 ? 7 : -7)) / kTwipsPerPixel);
}
constexpr int Tw(int pixels) { return pixels * kTwipsPerPixel; }
inline QRect TwipRect(int left, int top, int width, int height) {
  return {Px(left), Px(top), Px(width), Px(height)};
}

// Object name of a control-array element: "Label12" and 3 give "Label12_3".
inline QString ArrayName(const char* name, int index) {
  return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}

}  // namespace zv
