#pragma once
// Where the resizable parts of the main window go for a window size, in twips. Outer width
// and height W, H decide: from 9675 x 7390 on the remark box, chart and sliders grow with
// the window; below that in a direction they keep their design values in that direction.

namespace zv {

struct ResizeLayout {
  int text6Height = 1665;
  int picture19Width = 4605;
  int picture19Height = 6855;
  int hscroll1Top = 6120;
  int hscroll2Top = 6370;
  int hscrollWidth = 3135;
  int picture29Top = 6075;
  int picture9Left = 5625;
  int picture9Top = 1125;
};

inline constexpr int kLargeWidth = 9675;
inline constexpr int kLargeHeight = 7390;

// W, H outer size; SW, SH inner (client) size; previous: the layout in force, whose
// Picture9 position is kept in the mixed cases.
ResizeLayout ComputeResizeLayout(int W, int H, int SW, int SH, const ResizeLayout& previous);

}  // namespace zv
