/*
 * Builds the uninstaller's confirm and tell callbacks on modal message boxes. Both go through
 * ShowBox, which sets the title, font and Cancel text and reports whether OK closed the box.
 */
#include "uninstall/uninstall_boxes.h"

#include <QAbstractButton>
#include <QFont>
#include <QMessageBox>

#include "widgets/qt_text.h"

namespace zv {
namespace {

// A box of the texts' font; its line breaks (CR LF in the texts) as the toolkit writes them.
bool ShowBox(const Texts& texts, QMessageBox::Icon icon, const std::string& text,
             QMessageBox::StandardButtons buttons) {
  // CR LF pairs become plain line feeds for the box.
  QMessageBox box(icon, Q(texts(TextKey::UninstallTitle)),
                  Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), buttons);
  box.setObjectName(QStringLiteral("UninstallBox"));
  const QString family = LanguageFontFamily(texts);
  if (!family.isEmpty()) {
    QFont font = box.font();
    font.setFamily(family);
    box.setFont(font);
  }
  // Only Cancel is relabelled from texts; OK keeps the toolkit's own label.
  if (buttons.testFlag(QMessageBox::Cancel))
    box.button(QMessageBox::Cancel)->setText(Q(texts(TextKey::CancelButton)));
  box.setDefaultButton(QMessageBox::Ok);
  // Any result other than OK gives false.
  return box.exec() == QMessageBox::Ok;
}

}  // namespace

UninstallUi MessageBoxes(const Texts& texts) {
  // Each lambda captures texts by value, so the callbacks do not depend on the caller's object.
  return {[texts](const std::string& question) {
            return ShowBox(texts, QMessageBox::Question, question,
                           QMessageBox::Ok | QMessageBox::Cancel);
          },
          [texts](const std::string& text) {
            ShowBox(texts, QMessageBox::Information, text, QMessageBox::Ok);
          }};
}

}  // namespace zv
