// zorvanta-cli render: the plan's sheet as a picture (PNG, BMP, SVG) or as the printed page
// (PDF), drawn off screen.
#include <QGuiApplication>

#include <algorithm>
#include <iostream>
#include <optional>

#include "calc/plan_edit.h"
#include "calc/sheet_content.h"
#include "cli/cli_options.h"
#include "cli/commands.h"
#include "cli/machine_loading.h"
#include "formats/combination_file.h"
#include "formats/file_bytes.h"
#include "formats/safe_save.h"
#include "model/text_case.h"
#include "shell/font_setup.h"
#include "widgets/sheet_painter.h"

namespace zv::cli {
namespace {

enum class Output { Png, Bmp, Svg, Pdf };

struct RenderOptions {
  std::string machinePath;
  std::optional<std::string> planPath;
  std::string outPath;
  Output output = Output::Png;
  PictureSize size;
  std::optional<float> tyre;
  std::optional<int> shiftNe;
  std::optional<int> checkNe;
  bool gearPairs = false;
  SpeedUnit unit = SpeedUnit::Kmh;
};

std::optional<Output> OutputFor(const std::string& path) {
  const auto u8 = PathFromUtf8(path).extension().u8string();
  const std::string ext = LowerAscii(std::string(u8.begin(), u8.end()));
  if (ext == ".png") return Output::Png;
  if (ext == ".bmp") return Output::Bmp;
  if (ext == ".svg") return Output::Svg;
  if (ext == ".pdf") return Output::Pdf;
  return std::nullopt;
}

std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string>& args,
                                                char decimalSep) {
  RenderOptions o;
  o.size = *PictureSizeForIndex(4);
  std::vector<std::string> positional;
  auto fail = [](const std::string& why) -> std::optional<RenderOptions> {
    std::cerr << "zorvanta-cli: " << why << "\n" << UsageText();
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "-o" || a == "--output") {
      o.outPath = value();
      if (o.outPath.empty()) return fail(a + " takes the file to write");
    } else if (a == "--size") {
      const auto size = PictureSizeForText(value());
      if (!size) return fail("--size takes 640x480, 800x600, 1024x768 or 1280x960");
      o.size = *size;
    } else if (a == "--tyre") {
      const auto t = ParseTyreLength(value(), decimalSep);
      if (!t) return fail("--tyre takes a length in metres from 1.0 to 3.0");
      o.tyre = *t;
    } else if (a == "--shift-ne" || a == "--check-ne") {
      const auto n = EngineSpeedOption(value());
      if (!n) return fail(a + " takes a whole engine speed from 5000 to 24000 rpm");
      (a == "--shift-ne" ? o.shiftNe : o.checkNe) = *n;
    } else if (a == "--gear-pairs") {
      o.gearPairs = true;
    } else if (a == "--unit") {
      const auto unit = UnitOption(value());
      if (!unit) return fail(kUnitOptionError);
      o.unit = *unit;
    } else if (a.rfind("--", 0) == 0) {
      return fail("unknown option " + a);
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty() || positional.size() > 2)
    return fail("render takes MACHINE.RAT [PLANFILE] -o FILE");
  if (o.outPath.empty()) return fail("render needs -o FILE (.png, .bmp, .svg or .pdf)");
  const auto output = OutputFor(o.outPath);
  if (!output) return fail("render writes .png, .bmp, .svg or .pdf files, not " + o.outPath);
  o.output = *output;
  o.machinePath = positional[0];
  if (positional.size() == 2) o.planPath = positional[1];
  return o;
}

QByteArray Render(const Model& m, const RenderOptions& o, const std::string& machinePath,
                  const RegionalSettings& regional) {
  SheetInputs in;
  in.kind = o.output == Output::Pdf ? SheetKind::PrintedPage : SheetKind::Picture;
  in.sizeIndex = o.size.index;
  if (o.gearPairs) {
    const auto folder = PathFromUtf8(machinePath).parent_path();
    in.gearPairs = ReadCombinationFile(m, folder / PathFromUtf8(m.MachineName + ".CMB"),
                                       regional.legacyEncoding);
  }
  const Sheet sheet = GatherSheet(m, in);
  const SheetFonts fonts = SheetFontsFor(m);
  const QSize size(o.size.width, o.size.height);
  switch (o.output) {
    case Output::Pdf:
      return SheetPdf(sheet, fonts);
    case Output::Svg:
      return SheetSvg(sheet, size, fonts);
    case Output::Bmp:
      return SheetPicture(RenderSheetImage(sheet, size, fonts), "BMP");
    case Output::Png:
      break;
  }
  return SheetPicture(RenderSheetImage(sheet, size, fonts), "PNG");
}

}  // namespace

int RunRender(const std::vector<std::string>& args) {
  const RegionalSettings regional = ReadRegionalSettings();
  const auto options = ParseRenderOptions(args, regional.decimalSep);
  if (!options) return kExitUsage;
  Model m;
  if (!LoadMachineForCli(m, options->machinePath, regional)) return kExitBadFile;
  m.Unit = options->unit;
  SpeedTableTexts texts;
  if (options->planPath) {
    if (!LoadPlanForCli(m, *options->planPath, regional, texts)) return kExitBadFile;
  }
  if (options->tyre) m.TyreL = *options->tyre;
  if (options->shiftNe) m.ShiftNe = *options->shiftNe;
  if (options->checkNe) m.CheckNe = static_cast<float>(*options->checkNe);
  if (!options->planPath) m.RefShiftNe = m.ShiftNe;
  RecalcSpeedTable(m);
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

  const QByteArray bytes = Render(m, *options, options->machinePath, regional);
  if (bytes.isEmpty()) {
    std::cerr << "zorvanta-cli: " << options->outPath << ": error: the sheet could not be drawn\n";
    return kExitBadFile;
  }
  const std::string error =
      SaveFileAtomically(PathFromUtf8(options->outPath),
                         std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!error.empty()) {
    std::cerr << "zorvanta-cli: " << options->outPath << ": error: " << error << "\n";
    return kExitBadFile;
  }
  return kExitOk;
}

}  // namespace zv::cli
