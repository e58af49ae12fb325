#include "shell/regional_settings.h"

#include <QLocale>
#include <QString>

namespace zv {
namespace {

char SingleChar(const QString& s, char fallback) {
  if (s.size() == 1 && s.at(0).unicode() < 0x80) return static_cast<char>(s.at(0).unicode());
  return fallback;
}

}  // namespace

RegionalSettings ReadRegionalSettings() {
  const QLocale locale = QLocale::system();
  RegionalSettings r;
  r.decimalSep = SingleChar(locale.decimalPoint(), '.');
  // A non-breaking or narrow space as group separator has no single-byte form: a blank.
  r.thousandSep = SingleChar(locale.groupSeparator(), ' ');
  const bool japan = locale.territory() == QLocale::Japan;
  r.country = japan ? kCountryJapan : 0;
  r.legacyEncoding = japan ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252;
  return r;
}

}  // namespace zv
