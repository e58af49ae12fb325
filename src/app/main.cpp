// zorvanta: the gearing calculator's window program.
#include <QApplication>
#include <QMessageBox>

#include "formats/file_bytes.h"
#include "formats/machine_file.h"
#include "mainwindow/main_window.h"
#include "shell/regional_settings.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zorvanta"));
  QApplication::setOrganizationName(QStringLiteral("Tarnwick"));

  zv::Model model;
  const zv::RegionalSettings regional = zv::ReadRegionalSettings();
  model.DecimalSep = regional.decimalSep;
  model.ThousandSep = regional.thousandSep;
  model.JapanLocale = regional.country == zv::kCountryJapan ? 1 : 0;
  model.ProductName = "Mr.Zorvanta";
  zv::ApplyDefaultSettings(model);

  zv::MainWindow window(model);
  window.show();

  const QStringList args = QApplication::arguments();
  if (args.size() > 1) {
    const auto report = zv::LoadMachineFile(model, zv::PathFromUtf8(args.at(1).toStdString()),
                                            regional.legacyEncoding);
    if (report.ok()) {
      window.ShowMachineTitle();
    } else {
      QMessageBox::warning(&window, QStringLiteral("Mr.Zorvanta"),
                           QStringLiteral("You selected unknown file type."));
    }
  }
  return QApplication::exec();
}
