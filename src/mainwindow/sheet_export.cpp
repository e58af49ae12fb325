/*
 * Turns the model and the gear pairs currently shown into a Sheet through Gather. The sheet is
 * then rendered as a clipboard image, as a BMP file saved under the name of the current data file,
 * or as a printed page. Each action does nothing in Basing mode. Failures are reported through
 * Report, which uses the message_ hook when it is set and a warning box otherwise. Print likewise
 * uses the dialog_ hook in place of the print dialog when that is set.
 */
#include "mainwindow/sheet_export.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "formats/file_bytes.h"
#include "formats/open_dispatch.h"
#include "formats/path_text.h"
#include "formats/safe_save.h"
#include "mainwindow/gear_pair_table.h"
#include "widgets/qt_text.h"
#include "widgets/sheet_painter.h"

namespace zv {

SheetExport::SheetExport(const Model& model, const GearPairTable& pairs, QWidget& window)
    : QObject(&window), m_(model), pairs_(pairs), window_(window) {}

Sheet SheetExport::Gather(SheetKind kind, int sizeIndex) const {
  SheetInputs in;
  in.kind = kind;
  in.sizeIndex = sizeIndex;
  in.gearPairs = pairs_.Shown();
  return GatherSheet(m_, in);
}

void SheetExport::Report(const QString& text) {
  if (message_) {
    message_(text);
    return;
  }
  QMessageBox::warning(&window_, window_.windowTitle(), text);
}

void SheetExport::CopyToClipboard(int sizeIndex) {
  if (m_.Mode == Mode::Basing) return;
  // An index with no picture size copies nothing and reports nothing.
  const auto size = PictureSizeForIndex(sizeIndex);
  if (!size) return;
  const QImage image = RenderSheetImage(Gather(SheetKind::Picture, sizeIndex),
                                        QSize(size->width, size->height), SheetFontsFor(m_));
  QApplication::clipboard()->setImage(image);
}

// The name is cut at its first dot and "BMP" is added. "PLAN.DAT" gives "PLAN.BMP", "A.B.C" gives
// "A.BMP", and "PLAN" gives "PLAN.BMP". The result is joined to m_.DataPath, not to the data
// file's own folder. With no current data file the result is empty.
std::string SheetExport::BmpPath() const {
  if (m_.CurrentDataFile.empty()) return {};
  const auto u8 = PathFromUtf8(m_.CurrentDataFile).filename().u8string();
  const std::string name(u8.begin(), u8.end());
  const auto dot = name.find('.');
  const std::string base = dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
  return JoinPath(m_.DataPath, base + "BMP");
}

bool SheetExport::SaveBmp(int sizeIndex) {
  // Returns false with no report for Basing mode, no data file, or an unknown size. Only encoding
  // and save failures are reported.
  if (m_.Mode == Mode::Basing || m_.CurrentDataFile.empty()) return false;
  const auto size = PictureSizeForIndex(sizeIndex);
  if (!size) return false;
  const QImage image = RenderSheetImage(Gather(SheetKind::Picture, sizeIndex),
                                        QSize(size->width, size->height), SheetFontsFor(m_));
  const QByteArray bytes = SheetPicture(image, "BMP");
  const std::string path = BmpPath();
  // Written beside the old file and renamed over it: a failure leaves the old picture.
  std::string why;
  if (bytes.isEmpty()) {
    why = m_.Texts(TextKey::PictureNotEncoded);
  } else if (const Outcome saved = SaveFileAtomically(
                 PathFromUtf8(path),
                 std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
             !saved.ok()) {
    why = OutcomeText(m_.Texts, saved);
  }
  if (!why.empty()) {
    Report(QString::fromStdString(m_.Texts(TextKey::PictureNotSaved, {ShownDetail(path), why})));
    return false;
  }
  return true;
}

void SheetExport::Print() {
  if (m_.Mode == Mode::Basing) return;
  QPrinter printer(QPrinter::HighResolution);
  // With a dialog_ hook the hook decides. Otherwise the Qt print dialog runs, and a cancel prints
  // nothing.
  const bool accepted = dialog_ ? dialog_(printer) : [&] {
    QPrintDialog dialog(&printer, &window_);
    // Copies count; no page range and no selection: the plan is one page.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
  }();
  if (!accepted) return;
  // The printed page always uses size index 4. A paint failure or a printer in the error state is
  // reported.
  if (!PaintSheetPage(printer, Gather(SheetKind::PrintedPage, 4), SheetFontsFor(m_)) ||
      printer.printerState() == QPrinter::Error) {
    // When printing to a file, the report names the file; otherwise it names the printer.
    const QString printerName =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    Report(Q(m_.Texts(TextKey::NotPrinted, {printerName.toStdString()})));
  }
}

}  // namespace zv
