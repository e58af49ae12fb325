#pragma once
// The dialogs' design fonts in the language of the texts: a Japanese text is drawn in the
// Japanese Gothic font that LanguageFontFamily names, an English one keeps the design's family.
// Size and weight stay as designed.

#include <QFont>
#include <QString>

#include "model/texts.h"
#include "widgets/qt_text.h"

namespace zv {

// fixedWidth: where the design draws its Japanese captions in the fixed-width Gothic font.
inline QFont LanguageFont(QFont design, const Texts& texts, bool fixedWidth = false) {
  const QString family = LanguageFontFamily(texts, fixedWidth);
  if (!family.isEmpty()) design.setFamily(family);
  return design;
}

// The same for a style sheet whose font the design gives there.
inline QString LanguageStyle(QString design, const Texts& texts, bool fixedWidth = false) {
  const QString family = LanguageFontFamily(texts, fixedWidth);
  if (!family.isEmpty()) design += QStringLiteral(" font-family: \"%1\";").arg(family);
  return design;
}

}  // namespace zv
