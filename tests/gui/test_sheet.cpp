// The plan on paper and as a picture: what the picture holds where, the clipboard, the BMP
// file beside the data file, and the printed page.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>

#include <algorithm>
#include <cmath>

#include "file_dialog_fixture.h"
#include "mainwindow/sheet_export.h"
#include "widgets/sheet_painter.h"

namespace zv {
namespace {

// The text pdftotext reads from a PDF file.
QString PdfText(const QString& path) {
  // Runs pdftotext with -layout and "-" as the output, so the text comes back on standard output;
  // the wait is capped at 20 seconds, and whatever was written by then is returned.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// A pixel of a line of this colour, antialiased against the white ground: it departs from
// white in the colour's direction.
bool Near(QRgb pixel, std::uint32_t rgb) {
  // Both colours become their distance from white in each channel, so white is the zero vector and
  // a pale antialiased pixel of a colour points the same way as the full colour. Example: 0xFF0000
  // gives want (0,255,255), and the blended pixel (255,128,128) gives got (0,127,127), the same
  // direction.
  const double want[3] = {255.0 - ((rgb >> 16) & 0xFF), 255.0 - ((rgb >> 8) & 0xFF),
                          255.0 - (rgb & 0xFF)};
  const double got[3] = {255.0 - qRed(pixel), 255.0 - qGreen(pixel), 255.0 - qBlue(pixel)};
  double dot = 0, a = 0, b = 0;
  for (int i = 0; i < 3; ++i) {
    dot += want[i] * got[i];
    a += want[i] * want[i];
    b += got[i] * got[i];
  }
  // The pixel must be more than 40 away from white, which rejects near-white noise, and its
  // direction must be within a cosine of 0.95 of the colour's. In the example the cosine is 1 and
  // the length about 180, so it matches; a grey pixel (128,128,128) gives a cosine of about 0.82
  // with that red, so it does not.
  return b > 40.0 * 40.0 && dot / std::sqrt(a * b) > 0.95;
}

// Catches each message that the sheet commands report, so tests can require exactly one message on
// a failed write and none on success.
class SheetTest : public FileDialogTest {
protected:
  std::vector<QString> messages_;
  void SetUp() override {
    FileDialogTest::SetUp();
    // Runs after the base set-up, and the lambda keeps this fixture's vector for the whole test.
    w->Sheets().SetMessageSink([this](const QString& text) { messages_.push_back(text); });
  }
};

TEST_F(SheetTest, PictureHasAWhiteGroundGearLinesInTheirColoursAndADashDotShiftLine) {
  const Sheet sheet = w->Sheets().Gather(SheetKind::Picture, 4);
  // Rendered at 1024 x 768, the same pixel size that px below scales the chart to.
  const QImage img = RenderSheetImage(sheet, QSize(1024, 768), SheetFontsFor(m));
  ASSERT_EQ(img.size(), QSize(1024, 768));
  // The corners and a point low in the middle must be pure white, so no fill or frame reaches
  // them.
  for (const QPoint corner : {QPoint(0, 0), QPoint(1023, 767), QPoint(1023, 0), QPoint(500, 700)})
    EXPECT_EQ(img.pixel(corner), qRgb(255, 255, 255));
  // Chart x in 10 rpm from -0.015 MaxNe over 0.3 MaxNe; y from MaxSpeed + 30 down 1.5 MaxSpeed.
  const auto px = [&](double x, double y) {
    // Chart x runs from chart.left across chart.width to 0..1024. Chart y is flipped, because
    // chart.top is the highest speed and pixel rows grow downwards.
    return QPointF((x - sheet.chart.left) / sheet.chart.width * 1024,
                   (sheet.chart.top - y) / sheet.chart.height * 768);
  };
  // Chart x is in units of 10 rpm, so the shift rpm is divided by 10 to land on the same axis.
  const double shift = m.ShiftNe / 10.0;
  for (int g = 1; g <= kGearCount; ++g) {
    // Gears 1 to 5 near the axis' end; the 6th before the saw-tooth runs along it.
    const double x = g < 6 ? m.MaxNe / 10.0 - 10 : shift * 0.4;
    // A gear's line rises straight to Speed[g] at the shift point, so at x its speed is Speed[g] *
    // x / shift. With ShiftNe 13000, shift is 1300; gear 6 is then probed at x 520, at 0.4 of its
    // top speed.
    const QPointF at = px(x, m.Speed[g] * x / shift);
    bool found = false;
    // Tries five rows around the expected point to absorb rounding and line width, and stops at
    // the first match.
    for (int dy = -2; dy <= 2 && !found; ++dy) {
      found = Near(img.pixel(at.toPoint() + QPoint(0, dy)), SheetGearColor(g));
    }
    EXPECT_TRUE(found) << "gear " << g << " at " << at.x() << "," << at.y();
  }
  // The shift line: ink and gaps along it.
  const int column = qRound(px(shift, 0).x());
  int changes = 0;
  bool ink = false;
  // Scans from the row of MaxSpeed down to the row of speed 5, which stops short of the horizontal
  // axis at 0.
  for (int y = qRound(px(0, m.MaxSpeed).y()); y < qRound(px(0, 5).y()); ++y) {
    bool here = false;
    // A row counts as ink if any of the three pixels across the column is darker than grey 160.
    // This holds even when the line falls between two pixel columns.
    for (int dx = -1; dx <= 1; ++dx) here = here || qGray(img.pixel(column + dx, y)) < 160;
    // A solid line gives only one or two changes between ink and gap, so more than 20 shows a
    // broken pattern.
    if (here != ink) ++changes;
    ink = here;
  }
  EXPECT_GT(changes, 20) << "dash-dot, not solid";
}

TEST_F(SheetTest, ClipboardTakesThePictureAtTheChosenSize) {
  // The clip_2 and clip_3 actions copy the picture at 640 x 480 and 800 x 600.
  Find<QAction>("clip_2")->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(640, 480));
  Find<QAction>("clip_3")->trigger();
  const QImage image = QGuiApplication::clipboard()->image();
  EXPECT_EQ(image.size(), QSize(800, 600));
  // A pixel near the corner checks that the copied image has the white ground, not just the right
  // size.
  EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
}

TEST_F(SheetTest, BmpFileStandsBesideTheDataFileOnceOneIsShown) {
  Find<QAction>("bmp_2")->trigger();
  // Until a data file has been saved, the BMP action writes nothing into the data folder.
  EXPECT_TRUE(QDir(data_).entryList({QStringLiteral("*.BMP")}).isEmpty())
      << "no data file shown yet";
  SaveAs(QStringLiteral("assen.evening"));
  Find<QAction>("bmp_3")->trigger();
  // The picture takes the saved file's name with its extension replaced by .BMP, and sits in the
  // data folder.
  const QImage bmp(data_ + "/assen.BMP");
  EXPECT_EQ(bmp.size(), QSize(800, 600));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(SheetTest, BmpThatCannotBeWrittenIsReportedWithTheReason) {
  SaveAs(QStringLiteral("plan"));
  // Points the data path at /proc, where no file can be created. The name "plan" is already known,
  // so the message can name the intended path.
  m.DataPath = "/proc";
  Find<QAction>("bmp_2")->trigger();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("/proc/plan.BMP")))
      << messages_[0].toStdString();
  // The failed write leaves no file behind.
  EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/plan.BMP")));
}

TEST_F(SheetTest, PrintedPageEqualsTheRenderedOneAndCancelPrintsNothing) {
  SaveAs(QStringLiteral("printed"));
  const QString printed = data_ + "/printed.pdf";
  int dialogs = 0;
  // The dialog is replaced by a callback that counts its calls and sends the output to an A4 PDF
  // without margins. It returns true, as an accepted dialog would.
  w->Sheets().SetPrintDialog([&](QPrinter& printer) {
    ++dialogs;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return true;
  });
  Find<QAction>("menu_print")->trigger();
  ASSERT_EQ(dialogs, 1);
  ASSERT_TRUE(QFile::exists(printed));
  // What zorvanta-cli render writes for the same plan.
  const QString rendered = data_ + "/rendered.pdf";
  QFile out(rendered);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  // The reference PDF is built straight from the gathered printed-page sheet with the same fonts.
  // Only the extracted text is compared, so byte differences between the two PDFs do not matter.
  out.write(SheetPdf(w->Sheets().Gather(SheetKind::PrintedPage, 4), SheetFontsFor(m)));
  out.close();
  const QString text = PdfText(printed);
  // Requiring a known caption keeps the equality below from passing on two empty extractions.
  EXPECT_TRUE(text.contains(QStringLiteral("Tyer 1round Length"))) << text.toStdString();
  EXPECT_EQ(text, PdfText(rendered));
  EXPECT_TRUE(messages_.empty());

  // The printer picture prints too; a cancelled dialog prints nothing.
  QFile::remove(printed);
  // This dialog returns false, as a cancelled one would.
  w->Sheets().SetPrintDialog([&](QPrinter&) {
    ++dialogs;
    return false;
  });
  // Clicking this label also goes through the print dialog. The count reaching 2 shows that it
  // asked, and the missing file shows that nothing printed.
  QTest::mouseClick(Find<QLabel>("Picture28"), Qt::LeftButton);
  EXPECT_EQ(dialogs, 2);
  EXPECT_FALSE(QFile::exists(printed));
}

// Each caption of a row ends before the next column starts, in sheet units, with the font the
// painter takes for it.
void ExpectCaptionsFit(const Sheet& sheet, const SheetFonts& fonts, double unitsPerPixel,
                       QPaintDevice& device) {
  // The limit for each non-empty caption is the x of the nearest non-empty caption to its right on
  // the same row, or the sheet's width if there is none.
  for (const SheetText& t : sheet.texts) {
    if (t.text.empty()) continue;
    double next = sheet.kind == SheetKind::Picture ? kSheetWidth : 11906.0;  // A4 in twips
    for (const SheetText& other : sheet.texts) {
      if (other.y == t.y && other.x > t.x && !other.text.empty()) next = std::min(next, other.x);
    }
    // The font is chosen by the caption's font kind and point size, and measured on the given
    // device so the width reflects its resolution. unitsPerPixel then converts that width to sheet
    // units.
    QFont font(t.font == SheetFont::Canvas ? fonts.canvas : fonts.print);
    font.setPointSizeF(t.points);
    const QString text = QString::fromStdString(t.text);
    const double width = QFontMetricsF(font, &device).horizontalAdvance(text) * unitsPerPixel;
    EXPECT_LT(t.x + width, next) << t.text << " at " << t.x << "," << t.y;
    // Every character must also exist in the font itself, so a fitting width cannot hide glyphs
    // that come from another font.
    for (const QChar c : text) {
      EXPECT_TRUE(QFontMetricsF(font, &device).inFont(c)) << t.text;
    }
  }
}

class JapaneseSheetTest : public SheetTest {
protected:
  // The language is set before the window is built, so the loaded messages and captions are
  // Japanese.
  void BeforeTheWindow() override {
    m.Language = "JP";
    m.JapanLocale = 1;
    LoadMessages(m);
  }
};

TEST_F(JapaneseSheetTest, CaptionsAreJapaneseAndFitTheirColumnsOnThePictureAndThePage) {
  CombinationValues pairs;
  for (int g = 1; g <= kGearCount; ++g) {
    pairs.main[g] = "40";
    pairs.count[g] = "32";
  }
  SheetInputs in;
  in.gearPairs = pairs;
  in.sizeIndex = 2;  // the smallest picture, 640 x 480
  const Sheet picture = GatherSheet(m, in);
  in.kind = SheetKind::PrintedPage;
  const Sheet page = GatherSheet(m, in);
  const SheetFonts fonts = SheetFontsFor(m);
  const QImage image = RenderSheetImage(picture, QSize(640, 480), fonts);
  // The 1 x 1 image serves only as a device with a set resolution for the font metrics; its size
  // plays no part.
  QImage screen(QSize(1, 1), QImage::Format_RGB32);
  screen.setDotsPerMeterX(3780);  // 96 dpi, as the picture is drawn
  screen.setDotsPerMeterY(3780);
  // At 640 pixels across, one pixel is kSheetWidth / 640 sheet units.
  ExpectCaptionsFit(picture, fonts, kSheetWidth / 640.0, screen);
  QImage twips(QSize(1, 1), QImage::Format_RGB32);
  twips.setDotsPerMeterX(56693);  // 1440 dpi: a pixel is a twip
  twips.setDotsPerMeterY(56693);
  // The page's units are twips, so at this resolution the factor is 1.
  ExpectCaptionsFit(page, fonts, 1.0, twips);
  const QString shots = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
  // Saves a screenshot only when ZV_SCREENSHOT_DIR is set.
  if (!shots.isEmpty()) image.save(shots + "/sheet_ja.png");

  const QString pdf = data_ + "/japanese.pdf";
  QFile out(pdf);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(SheetPdf(page, fonts));
  out.close();
  const QString text = PdfText(pdf);
  for (const char* caption :
       {"機種", "タイヤ1周の長さ", "シフトアップ回転数", "ミッションプラン", "備考:", "カウンタ"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption << "\n" << text.toStdString();
  }
  // The English caption must be absent, so the page mixes no languages.
  EXPECT_FALSE(text.contains(QStringLiteral("Tyer"))) << text.toStdString();
}

TEST_F(MainWindowTest, NothingIsPrintedOrCopiedBeforeWorkStarts) {
  // Starts in Basing mode, before any plan work.
  ASSERT_EQ(m.Mode, Mode::Basing);
  int dialogs = 0;
  w->Sheets().SetPrintDialog([&](QPrinter&) {
    ++dialogs;
    return false;
  });
  // The clipboard is cleared first, so a null image afterwards proves that the copy put nothing
  // there.
  QGuiApplication::clipboard()->clear();
  w->Sheets().Print();
  w->Sheets().CopyToClipboard(4);
  QTest::mouseClick(Find<QLabel>("Picture28"), Qt::LeftButton);
  // Neither printing path reached the dialog.
  EXPECT_EQ(dialogs, 0);
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
}

}  // namespace
}  // namespace zv
