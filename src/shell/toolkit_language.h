#pragma once
// The window toolkit's own texts (the buttons of message boxes, the file chooser, the
// progress dialog's Cancel) in the language of the program's texts.

#include <QTranslator>

#include <memory>

#include "model/texts.h"

namespace zv {

// Installs the toolkit's translation for the texts' language into the application and returns
// it (the caller keeps it as long as the windows live); nothing where the toolkit needs none
// or has none installed.
std::unique_ptr<QTranslator> InstallToolkitTranslation(const Texts& texts);

}  // namespace zv
