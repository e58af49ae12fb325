#pragma once
// What the plan's sheet shows, gathered without painting: the picture put on the clipboard or
// into a BMP file, and the printed page. Both carry the same text block (header, gear table,
// the gear pairs when the gear-pair table is open), the remark and a small speed chart; the
// printed page has its own captions, font sizes, line widths and a taller chart system.
//
// Texts stand in the sheet's own units with their top-left corner at (x, y): the picture is
// an 11500 x 8000 system stretched over the bitmap, the printed page is in twips from the top
// left of the printable area. Chart strokes and texts stand in the chart system: x in units of
// 10 rpm, y in km/h upwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/combination_file.h"
#include "model/model.h"

namespace zv {

enum class SheetKind { Picture, PrintedPage };

// The picture sizes of Edit > Copy by menu index (2 = 640 x 480 .. 5 = 1280 x 960).
struct PictureSize {
  int index = 4;
  int width = 1024;
  int height = 768;
};
std::optional<PictureSize> PictureSizeForIndex(int index);
std::optional<PictureSize> PictureSizeForText(std::string_view widthByHeight);  // "800x600"

inline constexpr double kSheetWidth = 11500.0;
inline constexpr double kSheetHeight = 8000.0;

enum class SheetFont {
  Print,   // the print font of the settings (header and tables)
  Canvas,  // the sheet's own Gothic font (the picture's remark)
};

struct SheetText {
  double x = 0.0;
  double y = 0.0;
  std::string text;
  double points = 0.0;
  SheetFont font = SheetFont::Print;
};

// The visible part of the chart system: the left edge and width in x, the top edge and the
// height downwards in y.
struct ChartSystem {
  double left = 0.0;
  double width = 1.0;
  double top = 0.0;
  double height = 1.0;
};

struct ChartStroke {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  std::uint32_t rgb = 0x000000;
  bool dashDot = false;
  double width = 1.0;  // in pixels of a 96-dpi screen
};

struct Sheet {
  SheetKind kind = SheetKind::Picture;
  std::string title;             // of a PDF or SVG file made from it
  std::vector<SheetText> texts;  // header, gear table, gear pairs, the remark's caption
  // The remark, laid out character by character by LayOutRemark with the painter's metrics.
  std::string remark;
  double remarkPoints = 0.0;
  SheetFont remarkFont = SheetFont::Canvas;
  ChartSystem chart;
  std::vector<ChartStroke> strokes;
  std::vector<SheetText> chartTexts;  // in chart coordinates
};

struct SheetInputs {
  SheetKind kind = SheetKind::Picture;
  int sizeIndex = 4;  // the picture's size index (font sizes k + 7 and k + 6)
  // The gear pairs as the gear-pair table shows them; nothing while the table is closed.
  std::optional<CombinationValues> gearPairs;
};

// The sheet of the plan in m, its captions in the language of m.Texts. Reads the model only.
Sheet GatherSheet(const Model& m, const SheetInputs& in);

// One character of the remark where the painter puts it (top-left corner, sheet units).
struct PlacedCharacter {
  double x = 0.0;
  double y = 0.0;
  std::string character;  // one UTF-8 character
};

// Lays out the remark as the sheet prints it: from x 4860, line n at y (n - 1) x 250 + 4700;
// a carriage return starts a new line, a line feed is skipped; each character advances the
// pen by `advance` (rounded to a whole unit), and a pen beyond x 11200 wraps. Characters of
// lines that start at or below `bottom` are cut off.
std::vector<PlacedCharacter> LayOutRemark(
    std::string_view remark, const std::function<double(std::string_view character)>& advance,
    double bottom = kSheetHeight);

// The fixed colours of the gear lines (0x00RRGGBB): blue, green, cyan, red, magenta, yellow.
std::uint32_t SheetGearColor(int g);

}  // namespace zv
