// zv_Uninstall: removes what Zorvanta wrote to the settings store and to the desktop.
//   zv_Uninstall        asks first, then says it is done (message boxes)
//   zv_Uninstall --yes  asks nothing and prints what it removed
#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstring>

#include "uninstall/uninstall_steps.h"
#include "widgets/qt_text.h"

int main(int argc, char* argv[]) {
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--yes") == 0) {
      quiet = true;
    } else {
      std::fprintf(stderr, "zv_Uninstall: unknown argument %s\nusage: zv_Uninstall [--yes]\n",
                   argv[i]);
      return 2;
    }
  }
  zv::SettingsStore store(zv::DefaultStoreFolder());
  if (quiet) {
    QCoreApplication app(argc, argv);
    const std::vector<std::string> removed =
        zv::RemoveRegistrations(store, zv::CurrentDesktopFolders());
    if (removed.empty()) std::printf("Nothing of Zorvanta was registered.\n");
    for (const std::string& what : removed) std::printf("removed %s\n", what.c_str());
    return 0;
  }
  QApplication app(argc, argv);
  using zv::Q;
  const QString title = QString::fromUtf8(zv::kUninstallTitle);
  zv::RunUninstaller(
      store, zv::CurrentDesktopFolders(),
      {[&](const std::string& question) {
         return QMessageBox::question(nullptr, title, Q(question),
                                      QMessageBox::Ok | QMessageBox::Cancel,
                                      QMessageBox::Ok) == QMessageBox::Ok;
       },
       [&](const std::string& text) { QMessageBox::information(nullptr, title, Q(text)); }});
  return 0;
}
