// zv_Uninstall: removes what Zorvanta wrote to the settings store and to the desktop.
//   zv_Uninstall        asks first, then says it is done (message boxes)
//   zv_Uninstall --yes  asks nothing and prints what it removed
// Both speak the desktop's language.
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "uninstall/uninstall_boxes.h"
#include "uninstall/uninstall_steps.h"

int main(int argc, char* argv[]) {
  const zv::Texts texts = zv::UninstallerTexts();
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--yes") == 0) {
      quiet = true;
    } else {
      std::fprintf(stderr, "%s\n%s\n",
                   texts(zv::TextKey::UninstallUnknownArgument, {argv[i]}).c_str(),
                   texts(zv::TextKey::UninstallUsage).c_str());
      return 2;
    }
  }
  zv::SettingsStore store(zv::DefaultStoreFolder());
  if (quiet) {
    QCoreApplication app(argc, argv);
    std::fputs(zv::RunWithoutQuestions(store, zv::CurrentDesktopFolders(), texts).c_str(), stdout);
    return 0;
  }
  QApplication app(argc, argv);
  zv::RunUninstaller(store, zv::CurrentDesktopFolders(), texts, zv::MessageBoxes(texts));
  return 0;
}
