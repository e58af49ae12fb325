/*
 * RenderSheetImage, PaintSheetPage, SheetPdf and SheetSvg each choose a device, a target rectangle
 * and a dpi and hand them to PaintSheet; SheetPicture only encodes a finished image. SheetMapping
 * turns sheet coordinates into device points: a picture stretches the design system over the
 * target in x and y separately, a page uses twips at the device's dpi, and chart coordinates
 * always fill the target. PaintSheet draws the texts, the remark character by character, the chart
 * strokes and the chart texts, in that order, clipped to the target, and restores the painter's
 * state afterwards.
 */
#include "widgets/sheet_painter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace zv {
namespace {

// Takes a 0xRRGGBB value with red in the high byte: 0xFF8000 gives (255, 128, 0).
QColor Rgb(std::uint32_t rgb) {
  return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}

// The Gothic families the design names, as they appear in the settings: "Gothic" in Latin
// letters or in katakana (UTF-8 bytes of the katakana word).
bool IsGothicName(const QString& name) {
  // An empty name counts as Gothic too, so an unset print font also gets the Gothic family.
  return name.isEmpty() ||
         name.contains(QString::fromUtf8("\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF")) ||
         name.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive);
}

class SheetMapping {
public:
  SheetMapping(const Sheet& sheet, const QRectF& target, double dpi)
      : sheet_(sheet), target_(target) {
    // A picture gets a separate scale for x and y so that kSheetWidth x kSheetHeight fills the
    // target; a page uses 1440 twips per inch in both axes, so at 1200 dpi one twip is about 0.83
    // device pixels.
    if (sheet.kind == SheetKind::Picture) {
      ux_ = target.width() / kSheetWidth;
      uy_ = target.height() / kSheetHeight;
    } else {
      ux_ = uy_ = dpi / 1440.0;
    }
  }
  QPointF Sheet(double x, double y) const {
    return {target_.left() + x * ux_, target_.top() + y * uy_};
  }
  QPointF Chart(double x, double y) const {
    const ChartSystem& c = sheet_.chart;
    // Chart y grows upward: c.top lands on the target's top edge and c.top - c.height on its
    // bottom edge.
    return {target_.left() + (x - c.left) / c.width * target_.width(),
            target_.top() + (c.top - y) / c.height * target_.height()};
  }
  // One device pixel in sheet units; it turns font advances, measured in pixels, into sheet
  // distances.
  double UnitsPerPixelX() const { return 1.0 / ux_; }

private:
  const zv::Sheet& sheet_;
  QRectF target_;
  double ux_ = 1.0;
  double uy_ = 1.0;
};

// The enum picks which SheetFonts family to use; the size is in points, which the painter scales
// to the device's resolution.
QFont Font(const SheetFonts& fonts, SheetFont which, double points) {
  QFont f(which == SheetFont::Canvas ? fonts.canvas : fonts.print);
  f.setPointSizeF(points);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Text with its top-left corner at `at`.
void TopLeftText(QPainter& p, const QPointF& at, const QString& text, const QFont& font) {
  p.setFont(font);
  const QFontMetricsF metrics(font, p.device());
  // drawText takes a baseline, so the ascent is added to put the tops of the glyphs at `at`; the
  // metrics are taken for the device so the ascent matches the size drawn.
  p.drawText(at + QPointF(0.0, metrics.ascent()), text);
}

}  // namespace

SheetFonts SheetFontsFor(const Model& m) {
  const QString gothic = QStringLiteral("IPAGothic");
  const QString print = QString::fromStdString(m.PrFont);
  // A Gothic or empty print setting becomes IPAGothic, and any other name passes unchanged; the
  // canvas family is IPAGothic in every case.
  return {IsGothicName(print) ? gothic : print, gothic};
}

void PaintSheet(QPainter& p, const Sheet& sheet, const QRectF& target, const SheetFonts& fonts,
                double dpi) {
  const SheetMapping map(sheet, target, dpi);
  p.save();
  // The clip keeps anything that runs past the target, such as a long remark, off the rest of the
  // device.
  p.setClipRect(target);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(Qt::black);
  for (const SheetText& t : sheet.texts) {
    // Empty texts are skipped before a font is even made.
    if (t.text.empty()) continue;
    TopLeftText(p, map.Sheet(t.x, t.y), QString::fromStdString(t.text),
                Font(fonts, t.font, t.points));
  }
  // The remark, character by character, advancing by the font's own widths.
  const QFont remarkFont = Font(fonts, sheet.remarkFont, sheet.remarkPoints);
  const QFontMetricsF remarkMetrics(remarkFont, p.device());
  // Advances are measured in device pixels and converted to sheet units, because LayOutRemark
  // works in the sheet's own system.
  const auto advance = [&](std::string_view c) {
    return remarkMetrics.horizontalAdvance(
               QString::fromUtf8(c.data(), static_cast<int>(c.size()))) *
           map.UnitsPerPixelX();
  };
  // The remark's lower limit: the design height for a picture, and for a page the target's height
  // in twips, e.g. 9000 pixels at 1200 dpi is 10800 twips.
  const double bottom =
      sheet.kind == SheetKind::Picture ? kSheetHeight : target.height() * 1440.0 / dpi;
  for (const PlacedCharacter& c : LayOutRemark(sheet.remark, advance, bottom)) {
    TopLeftText(p, map.Sheet(c.x, c.y), QString::fromStdString(c.character), remarkFont);
  }
  // The chart.
  const double lineScale = dpi / 96.0;
  for (const ChartStroke& s : sheet.strokes) {
    QPen pen(Rgb(s.rgb));
    pen.setWidthF(s.width * lineScale);
    pen.setStyle(s.dashDot ? Qt::DashDotLine : Qt::SolidLine);
    // Flat caps end each stroke exactly at its end points instead of extending past them.
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(map.Chart(s.x1, s.y1), map.Chart(s.x2, s.y2));
  }
  p.setPen(Qt::black);
  for (const SheetText& t : sheet.chartTexts) {
    TopLeftText(p, map.Chart(t.x, t.y), QString::fromStdString(t.text),
                Font(fonts, SheetFont::Print, t.points));
  }
  // Restores the clip, pen and hints set here, so the caller's painter comes back as it was given.
  p.restore();
}

QImage RenderSheetImage(const Sheet& sheet, QSize size, const SheetFonts& fonts) {
  QImage image(size, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 dpi: points become the screen's pixels
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintSheet(p, sheet, QRectF(QPointF(0, 0), QSizeF(size)), fonts, 96.0);
  p.end();
  return image;
}

bool PaintSheetPage(QPaintDevice& device, const Sheet& sheet, const SheetFonts& fonts) {
  QPainter p;
  if (!p.begin(&device)) return false;
  // logicalDpiX serves both axes, because SheetMapping takes a single dpi.
  PaintSheet(p, sheet, QRectF(0, 0, device.width(), device.height()), fonts, device.logicalDpiX());
  return p.end();
}

QByteArray SheetPdf(const Sheet& sheet, const SheetFonts& fonts) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    pdf.setTitle(QString::fromStdString(sheet.title));
    pdf.setCreator(QStringLiteral("Zorvanta"));
    // A failed paint returns an empty array instead of a partial file.
    if (!PaintSheetPage(pdf, sheet, fonts)) return {};
  }
  return bytes;
}

QByteArray SheetPicture(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format is passed on to QImage::save; an unknown format or a failed write gives an empty
  // array.
  if (!image.save(&buffer, format)) return {};
  return bytes;
}

QByteArray SheetSvg(const Sheet& sheet, QSize size, const SheetFonts& fonts) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  // The view box matches the size, so one SVG unit is one pixel of the 96-dpi picture.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(96);
  svg.setTitle(QString::fromStdString(sheet.title));
  QPainter p;
  if (!p.begin(&svg)) return {};
  // White is painted first, as RenderSheetImage fills its image, so the SVG has the same white
  // ground.
  p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  PaintSheet(p, sheet, QRectF(QPointF(0, 0), QSizeF(size)), fonts, 96.0);
  p.end();
  return bytes;
}

}  // namespace zv
