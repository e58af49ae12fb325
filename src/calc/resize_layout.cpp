/*
 * Computes where the resizable controls go for a window size. Each direction's fields follow the
 * window once W or H reaches its threshold and return to the design values otherwise. When only
 * one direction is large, Picture9 keeps its previous coordinate in the other direction.
 */
#include "calc/resize_layout.h"

namespace zv {

ResizeLayout ComputeResizeLayout(int W, int H, int SW, int SH, const ResizeLayout& previous) {
  const ResizeLayout fixed;
  ResizeLayout l = previous;
  const bool wide = W >= kLargeWidth;
  const bool tall = H >= kLargeHeight;
  if (tall) {
    l.text6Height = H - 5725;
    l.picture19Height = H - 540;
    l.hscroll1Top = SH - 585;
    l.hscroll2Top = SH - 335;
    l.picture29Top = SH - 630;
    l.picture9Top = H / 6;
  } else {
    l.text6Height = fixed.text6Height;
    l.picture19Height = fixed.picture19Height;
    l.hscroll1Top = fixed.hscroll1Top;
    l.hscroll2Top = fixed.hscroll2Top;
    l.picture29Top = fixed.picture29Top;
    if (!wide) l.picture9Top = fixed.picture9Top;
  }
  if (wide) {
    l.hscrollWidth = SW - 6465;
    l.picture19Width = W - 5115;
    // Picture9 moves one eighth of the extra width; e.g. W 13025 gives 8000 / 8 + 5025 = 6025.
    l.picture9Left = (W - 5025) / 8 + 5025;
  } else {
    l.hscrollWidth = fixed.hscrollWidth;
    l.picture19Width = fixed.picture19Width;
    if (!tall) l.picture9Left = fixed.picture9Left;
  }
  return l;
}

}  // namespace zv
