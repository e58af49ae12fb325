#pragma once
// The program's texts are UTF-8 std::string in the core and QString in the windows.

#include <QString>

#include <string>

#include "model/texts.h"

namespace zv {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The one place that picks a font by language: Japanese texts need a Japanese Gothic font
// (IPAPGothic, proportional; the fixed-width IPAGothic where columns must line up); English
// texts keep the widget's own font (an empty family).
inline QString LanguageFontFamily(const Texts& texts, bool fixedWidth = false) {
  if (!texts.Japanese()) return {};
  return fixedWidth ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic");
}

}  // namespace zv
