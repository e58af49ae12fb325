// zorvanta-cli render: the plan's sheet as a picture (PNG, BMP, SVG) or as the printed page
// (PDF), drawn off screen.
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <optional>

#include "calc/sheet_content.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/error_output.h"
#include "cli/exit_codes.h"
#include "cli/plan_preparation.h"
#include "formats/combination_file.h"
#include "formats/file_bytes.h"
#include "formats/safe_save.h"
#include "shell/font_setup.h"
#include "widgets/sheet_painter.h"

namespace zv::cli {
namespace {

QByteArray Render(const Model& m, const CliOptions& o, SheetFile file,
                  const RegionalSettings& regional) {
  SheetInputs in;
  in.kind = file == SheetFile::Pdf ? SheetKind::PrintedPage : SheetKind::Picture;
  in.sizeIndex = o.size.index;
  if (o.gearPairs) {
    const auto folder = PathFromUtf8(o.machinePath).parent_path();
    in.gearPairs = ReadCombinationFile(m, folder / PathFromUtf8(m.MachineName + ".CMB"),
                                       regional.legacyEncoding);
  }
  const Sheet sheet = GatherSheet(m, in);
  const SheetFonts fonts = SheetFontsFor(m);
  const QSize size(o.size.width, o.size.height);
  switch (file) {
    case SheetFile::Pdf:
      return SheetPdf(sheet, fonts);
    case SheetFile::Svg:
      return SheetSvg(sheet, size, fonts);
    case SheetFile::Bmp:
      return SheetPicture(RenderSheetImage(sheet, size, fonts), "BMP");
    case SheetFile::Png:
      break;
  }
  return SheetPicture(RenderSheetImage(sheet, size, fonts), "PNG");
}

}  // namespace

int RunRender(const std::vector<std::string>& args, const CliLocale& locale) {
  const RegionalSettings& regional = locale.regional;
  const ParsedOptions parsed = ParseOptions(kRenderCommand, args, regional.decimalSep);
  if (!parsed.options) return ReportUsageError(locale.texts, parsed.why);
  const CliOptions& o = *parsed.options;
  Model m;
  if (!PreparePlan(m, o, locale)) return kExitBadFile;
  // Only the settings the sheet shows: English captions and the print font of an English
  // desktop, as the window has them outside Japan.
  m.PrFont = regional.country == kCountryJapan ? "IPAGothic" : "Arial";
  m.Separate34 = "nv0";

  // Drawn off screen: no display is needed, and the toolkit's notes about the desktop it
  // does not use are not the user's business.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
  });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  PreferOutlineGlyphs();
  int argc = 1;
  char name[] = "zorvanta-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);

  // The command's rules hold that -o names a file of a kind it writes.
  const std::string& outPath = *o.outPath;
  const QByteArray bytes = Render(m, o, *SheetFileFor(outPath), regional);
  if (bytes.isEmpty()) {
    ReportError(locale.texts, outPath, locale.texts(TextKey::CliSheetNotDrawn));
    return kExitBadFile;
  }
  const Outcome saved =
      SaveFileAtomically(PathFromUtf8(outPath),
                         std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!saved.ok()) {
    ReportOutcome(locale.texts, outPath, saved);
    return kExitBadFile;
  }
  return kExitOk;
}

}  // namespace zv::cli
