#pragma once
// The uninstaller's two message boxes: the question (OK and Cancel, question icon) and the
// closing message (information icon), both titled UninstallTitle, in the texts' language and
// font.

#include "model/texts.h"
#include "uninstall/uninstall_steps.h"

namespace zv {

UninstallUi MessageBoxes(const Texts& texts);

}  // namespace zv
