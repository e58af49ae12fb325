// zorvanta: the gearing calculator's window program.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "formats/regional_settings.h"
#include "mainwindow/startup.h"
#include "shell/font_setup.h"
#include "shell/registry.h"

#if !defined(_WIN32)
#include <csignal>
#endif

namespace {

// Start-up's questions as real dialogs.
class DialogPrompts : public zv::StartupPrompts {
public:
  void Warn(const QString& title, const QString& text) override {
    QMessageBox::warning(nullptr, title, text);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
#if !defined(_WIN32)
  // A save beyond the file-size limit fails with an error the window reports, not a kill.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  zv::PreferOutlineGlyphs();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zorvanta"));
  QApplication::setOrganizationName(QStringLiteral("Tarnwick"));

  // The one model and the one settings store of this window program.
  zv::Model model;
  zv::SettingsStore store(zv::DefaultStoreFolder());
  DialogPrompts prompts;
  const QStringList args = QApplication::arguments();
  zv::StartupOptions options{QApplication::applicationDirPath(),
                             args.size() > 1 ? args.at(1) : QString(), zv::ReadRegionalSettings()};
  zv::Startup startup(model, store, prompts, options);
  if (!startup.Prepare()) return 1;  // the user was told why
  startup.Start();
  const int rc = QApplication::exec();
  if (startup.Instance() != nullptr) startup.Instance()->Remove();
  return rc;
}
