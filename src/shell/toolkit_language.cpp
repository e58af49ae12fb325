/*
 * Loads the toolkit's qtbase translation for the texts' LocaleName from the toolkit's translations
 * folder and installs it application-wide.
 */
#include "shell/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zv {

std::unique_ptr<QTranslator> InstallToolkitTranslation(const Texts& texts) {
  auto translator = std::make_unique<QTranslator>();
  const QString name =
      QStringLiteral("qtbase_") + QString::fromStdString(texts(TextKey::LocaleName));
  // A failed load returns nullptr and installs nothing.
  if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace zv
