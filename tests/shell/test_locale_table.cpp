// The separators the core's own locale table gives, held against the toolkit's locale data for
// every locale it knows: the window and the command-line tool must read "1,5" alike.
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <string>

#include "formats/regional_settings.h"

namespace zv {
namespace {

// A separator as a single byte: one with no single-byte form is "." for the decimal point and
// a blank for thousands.
char SingleByte(const QString& s, char fallback) {
  if (s.size() == 1 && s.at(0).unicode() < 0x80) return static_cast<char>(s.at(0).unicode());
  return fallback;
}

void ExpectLikeTheToolkit(const std::string& name, const QLocale& locale) {
  const RegionalSettings r = RegionalSettingsForLocale(name);
  EXPECT_EQ(r.decimalSep, SingleByte(locale.decimalPoint(), '.')) << name;
  EXPECT_EQ(r.thousandSep, SingleByte(locale.groupSeparator(), ' ')) << name;
  const bool japan = locale.territory() == QLocale::Japan;
  EXPECT_EQ(r.country, japan ? kCountryJapan : 0) << name;
  EXPECT_EQ(r.legacyEncoding, japan ? LegacyEncoding::ShiftJis : LegacyEncoding::Windows1252)
      << name;
}

TEST(LocaleTable, EveryLocaleOfTheToolkitHasItsSeparators) {
  const QList<QLocale> all =
      QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  ASSERT_GT(all.size(), 300);
  for (const QLocale& locale : all) {
    if (locale.language() == QLocale::C) continue;
    // As the environment names it ("de_CH.UTF-8"), and as the toolkit reads that name: a
    // language written in several scripts takes its usual one.
    ExpectLikeTheToolkit(locale.name().toStdString() + ".UTF-8", QLocale(locale.name()));
  }
}

TEST(LocaleTable, EveryLanguageAloneTakesItsMainTerritory) {
  for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
    const QLocale locale(static_cast<QLocale::Language>(l));
    if (locale.language() != static_cast<QLocale::Language>(l)) continue;  // no data for it
    const std::string name = QLocale::languageToCode(locale.language()).toStdString();
    if (name.empty()) continue;
    ExpectLikeTheToolkit(name, locale);
  }
}

// Names as environments really hold them, including territories no locale data is kept for.
TEST(LocaleTable, OddNamesReadLikeTheToolkit) {
  for (const char* name :
       {"de_DE.UTF-8@euro", "de_DE@euro", "fr_FR.ISO-8859-1", "de_CH", "de-AT", "ja_JP.eucJP", "ja",
        "sr_RS@latin", "pt_BR.utf8", "nb_NO.UTF-8", "de_US.UTF-8", "fr_JP", "es_US", "en_IN"}) {
    const std::string n = name;
    const QString toolkitName = QString::fromStdString(n.substr(0, n.find_first_of(".@")));
    ExpectLikeTheToolkit(n, QLocale(toolkitName));
  }
}

TEST(LocaleTable, PlainAndUnknownNamesTakeThePointAndComma) {
  for (const char* name : {"", "C", "POSIX", "C.UTF-8", "xx_YY", "_", "@", "..", "e"}) {
    const RegionalSettings r = RegionalSettingsForLocale(name);
    EXPECT_EQ(r.decimalSep, '.') << name;
    EXPECT_EQ(r.thousandSep, ',') << name;
    EXPECT_EQ(r.country, 0) << name;
  }
}

}  // namespace
}  // namespace zv
