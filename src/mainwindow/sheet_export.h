#pragma once
// The plan on paper and as a picture: Edit > Copy > Clipboard and BMP File at the chosen
// size, and File > Print (and the printer picture) through the print dialog. The sheet is
// gathered by the core (calc/sheet_content) and painted by widgets/sheet_painter.

#include <QObject>

#include <functional>

#include "calc/sheet_content.h"
#include "model/model.h"

class QPrinter;
class QWidget;

namespace zv {

class GearPairTable;

class SheetExport : public QObject {
  Q_OBJECT

public:
  SheetExport(const Model& model, const GearPairTable& pairs, QWidget& window);

  // The sheet of the plan on screen (the gear pairs when the table is open).
  Sheet Gather(SheetKind kind, int sizeIndex) const;
  // Edit > Copy > Clipboard: the picture of size index 2..5 on the clipboard.
  void CopyToClipboard(int sizeIndex);
  // Edit > Copy > BMP File: "<data file name up to its first dot>.BMP" in the data folder.
  // False (and the reason reported) when it cannot be written; an old file stays.
  bool SaveBmp(int sizeIndex);
  // The BMP file's path for the data file shown; empty while none is.
  std::string BmpPath() const;
  // File > Print: the print dialog, then the page.
  void Print();

  // Where failures are reported (a message box by default).
  void SetMessageSink(std::function<void(const QString&)> sink) { message_ = std::move(sink); }
  // Runs the print dialog for a printer; false when it is cancelled (tests answer it).
  void SetPrintDialog(std::function<bool(QPrinter&)> dialog) { dialog_ = std::move(dialog); }

private:
  void Report(const QString& text);

  const Model& m_;
  const GearPairTable& pairs_;
  QWidget& window_;
  std::function<void(const QString&)> message_;
  std::function<bool(QPrinter&)> dialog_;
};

}  // namespace zv
