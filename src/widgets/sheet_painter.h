#pragma once
// Paints a gathered sheet (calc/sheet_content.h) onto any painter: a picture for the clipboard,
// a BMP, PNG or SVG file, or a printed or PDF page. Texts are drawn in points of the device, so
// a 9 point header on a 640 x 480 picture is 12 pixels high and the printed page's 12 points
// are 12 points on paper; line widths are given in pixels of a 96-dpi screen and scaled to the
// device's resolution.

#include <QImage>
#include <QPainter>
#include <QString>

#include "calc/sheet_content.h"
#include "model/model.h"

namespace zv {

struct SheetFonts {
  QString print;   // the print font of the settings, as installed here
  QString canvas;  // the Gothic of the sheet's remark
};

// The families to draw with: the settings' print font where it is installed here; the
// Windows Gothic names and an empty setting become the CJK Gothic the program uses.
SheetFonts SheetFontsFor(const Model& m);

// Paints the sheet into `target` (device pixels of the painter). A picture stretches its
// 11500 x 8000 system over the target; a printed page stands in twips from the target's top
// left at `dpi` dots per inch. The chart system fills the target.
void PaintSheet(QPainter& p, const Sheet& sheet, const QRectF& target, const SheetFonts& fonts,
                double dpi);

// The picture on a white ground of the given size.
QImage RenderSheetImage(const Sheet& sheet, QSize size, const SheetFonts& fonts);

// The printed page on a paged device (a printer, or a PDF writer), from the top left of its
// printable area at the device's resolution. False when the device cannot be painted on.
bool PaintSheetPage(QPaintDevice& device, const Sheet& sheet, const SheetFonts& fonts);

// The printed page as a PDF file's bytes: A4, no margins, 1200 dpi, vector text.
QByteArray SheetPdf(const Sheet& sheet, const SheetFonts& fonts);

// The picture as the bytes of a file of the given format ("BMP", "PNG"), or of an SVG file.
QByteArray SheetPicture(const QImage& image, const char* format);
QByteArray SheetSvg(const Sheet& sheet, QSize size, const SheetFonts& fonts);

}  // namespace zv
