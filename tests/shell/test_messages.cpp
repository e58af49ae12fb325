/*
 * Checks the text catalogue and how LoadMessages fills a model's texts. Every TextKey needs a
 * unique name, both languages, and the same %N places in each; TextLanguage picks the language
 * from the setting, then from the desktop. "JP" and "ENGLISH" take built-in tables. Any other
 * Language names a caption file <Language>.CAP in AppPath: a product name, a changed suffix, then
 * one message per line, with the locale's built-in texts where the file stops or is missing.
 */
#include <gtest/gtest.h>

#include <QFile>

#include <set>

#include "shell/messages.h"
#include "temp_env.h"

namespace zv {
namespace {

// A byte test on UTF-8, not a decoder: "の" (E3 81 AE) is caught by its lead byte, while ASCII and
// Latin letters such as "é" (C3 A9) never are.
bool HasJapanese(const std::string& s) {
  // Hiragana, katakana, CJK ideographs and the ideographic space all start with E3..E9.
  for (unsigned char c : s)
    if (c >= 0xE3 && c <= 0xE9) return true;
  return false;
}

TEST(Catalogue, EveryKeyHasBothLanguages) {
  std::set<std::string> names;
  // Walks TextKey as dense values 0..kTextCount-1; insert().second is false for a repeated name.
  for (int i = 0; i < kTextCount; ++i) {
    const CatalogueEntry& e = CatalogueOf(static_cast<TextKey>(i));
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_STRNE(e.english, "") << e.name;
    EXPECT_STRNE(e.japanese, "") << e.name;
    EXPECT_FALSE(HasJapanese(e.english)) << e.name << ": " << e.english;
  }
}

TEST(Catalogue, EveryJapaneseTextIsJapaneseButTheSharedTerms) {
  // The few texts that are the same in both languages, on purpose: the request's terms, a
  // framing of two places, the locale's own name. Any other Japanese text without Japanese is
  // an English text left untranslated.
  const std::set<std::string> shared = {"KindAuto", "KindManual", "FullAutoButton", "CliNoteLine",
                                        "LocaleName"};
  for (int i = 0; i < kTextCount; ++i) {
    const CatalogueEntry& e = CatalogueOf(static_cast<TextKey>(i));
    EXPECT_TRUE(HasJapanese(e.japanese) || shared.count(e.name) > 0)
        << e.name << ": \"" << e.japanese << "\"";
  }
}

TEST(Catalogue, PlacesOfBothLanguagesMatch) {
  // A text with %N in one language has it in the other, so no argument is lost.
  for (int i = 0; i < kTextCount; ++i) {
    const CatalogueEntry& e = CatalogueOf(static_cast<TextKey>(i));
    for (char n = '1'; n <= '9'; ++n) {
      const std::string place = std::string("%") + n;
      // The English title has no room for the window's number.
      if (std::string(e.name) == "ProductName") continue;
      // Only the presence of each place is compared, not how often it occurs.
      EXPECT_EQ(std::string(e.english).find(place) == std::string::npos,
                std::string(e.japanese).find(place) == std::string::npos)
          << e.name << " " << place;
    }
  }
}

// Only "JP" and "ENGLISH" fix the language; any other setting, a caption language or an empty one,
// follows the desktop flag.
TEST(Catalogue, TheLanguageIsChosenBySettingThenDesktop) {
  struct Case {
    const char* setting;
    bool japaneseDesktop;
    Lang lang;
  } cases[] = {
      {"JP", false, Lang::Japanese},     {"JP", true, Lang::Japanese},
      {"ENGLISH", true, Lang::English},  {"ENGLISH", false, Lang::English},
      {"DEUTSCH", true, Lang::Japanese}, {"DEUTSCH", false, Lang::English},
      {"", false, Lang::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextLanguage(c.setting, c.japaneseDesktop), c.lang)
        << c.setting << " " << c.japaneseDesktop;
}

// A % not followed by a digit stays, and a place with no argument stays as written. An argument is
// not scanned again: "%1%1" with "%2" first gives "%2%2", not "zz".
TEST(Catalogue, FillTextPutsArgumentsInTheirPlaces) {
  struct Case {
    const char* text;
    std::initializer_list<std::string_view> args;
    const char* filled;
  } cases[] = {
      {"%1 of %2", {"a", "b"}, "a of b"},
      {"%2 の %1", {"a", "b"}, "b の a"},
      {"100% sure, %1", {"x"}, "100% sure, x"},
      {"%3 missing", {"a"}, "%3 missing"},
      {"%1%1", {"%2", "z"}, "%2%2"},
      {"ends with %", {"a"}, "ends with %"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillText(c.text, c.args), c.filled) << c.text;
}

TEST(Messages, BuiltInTablesByLanguage) {
  Model m;
  m.Language = "JP";
  LoadMessages(m);
  EXPECT_EQ(m.Texts(TextKey::LoadListTitle), "機種ファイル選択");
  EXPECT_EQ(m.Texts(TextKey::Calculating), "計算中です　　　　　　　　お待ち下さい");
  EXPECT_TRUE(m.Texts.Japanese());
  m.Language = "ENGLISH";
  LoadMessages(m);
  EXPECT_EQ(m.Texts(TextKey::Calculating), "Calcurating...               Please wait.");
  EXPECT_EQ(m.Texts(TextKey::ChangedLoad2), "Processing file's data is changed ! ");
  EXPECT_EQ(m.Texts(TextKey::SelectReference), "Please select Reference File");
  EXPECT_FALSE(m.Texts.Japanese());
  // MsgKey maps a caption file's message index to its TextKey: message 27 is SelectReference.
  EXPECT_EQ(MsgKey(27), TextKey::SelectReference);
}

class CaptionFiles : public ::testing::Test {
protected:
  // Writes the bytes as given, with no encoding conversion, into the folder the tests use as
  // AppPath.
  void WriteCaptions(const QString& name, const QByteArray& text) {
    QFile f(env.Root() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  test::TempEnvironment env;
};

TEST_F(CaptionFiles, FullFileGivesTitleSuffixAndEveryMessage) {
  QByteArray text = "Herr Zorvanta\r\n - geändert\r\n";
  for (int i = 0; i < kMessageCount; ++i) text += "Meldung " + QByteArray::number(i) + "\r\n";
  text += "line 31 is ignored\r\n";
  WriteCaptions("DEUTSCH.CAP", text);
  Model m;
  m.AppPath = env.Root().toStdString() + "/";
  m.Language = "DEUTSCH";
  LoadMessages(m);
  EXPECT_EQ(m.ProductName, "Herr Zorvanta");
  EXPECT_EQ(m.ChangedSuffix, " - geändert");
  EXPECT_EQ(m.Texts(MsgKey(0)), "Meldung 0");
  EXPECT_EQ(m.Texts(MsgKey(27)), "Meldung 27");
  EXPECT_EQ(m.Language, "DEUTSCH");
  // Texts beyond the caption file's stay those of the desktop's language.
  EXPECT_EQ(m.Texts(TextKey::ProcessData), "Process Data");
}

TEST_F(CaptionFiles, LegacyEncodedFileIsDecoded) {
  // \xE9 alone is not valid UTF-8, so the line is read in the legacy single-byte encoding, where
  // it is é.
  WriteCaptions("FRANCAIS.CAP", "Monsieur Zorvanta\r\n - modifi\xE9\r\n");
  Model m;
  m.AppPath = env.Root().toStdString();
  m.Language = "FRANCAIS";
  LoadMessages(m);
  EXPECT_EQ(m.ChangedSuffix, " - modifié");
}

TEST_F(CaptionFiles, ShortFileKeepsTheBuiltInTextsOfTheLocale) {
  WriteCaptions("SHORT.CAP", "Zv\r\n - x\r\nFirst\r\n");
  Model m;
  m.AppPath = env.Root().toStdString();
  m.Language = "SHORT";
  // With JapanLocale 1, every message after the file's single one falls back to the Japanese
  // built-in table.
  m.JapanLocale = 1;
  LoadMessages(m);
  EXPECT_EQ(m.Texts(MsgKey(0)), "First");
  EXPECT_EQ(m.Texts(MsgKey(1)), "データファイル選択");
  EXPECT_EQ(m.Texts(TextKey::ProcessData), "処理中のデータ");
}

TEST_F(CaptionFiles, MissingFileFallsBackToTheLocalesLanguage) {
  Model m;
  m.AppPath = env.Root().toStdString();
  m.Language = "NONE";
  m.JapanLocale = 1;
  // ProductName is only set from a caption file, so a missing file leaves "keep". Language becomes
  // "JP" or "ENGLISH" according to JapanLocale.
  m.ProductName = "keep";
  LoadMessages(m);
  EXPECT_EQ(m.Language, "JP");
  EXPECT_EQ(m.Texts(MsgKey(0)), "機種ファイル選択");
  EXPECT_EQ(m.ProductName, "keep");
  m.Language = "NONE";
  m.JapanLocale = 0;
  LoadMessages(m);
  EXPECT_EQ(m.Language, "ENGLISH");
  EXPECT_EQ(m.Texts(MsgKey(0)), "Load List File Select");
}

TEST_F(CaptionFiles, ALanguageIsANameInTheProgramFolderNeverAPath) {
  // A caption file elsewhere is not read, even where one exists.
  const QString outside = env.Root() + "/outside";
  ASSERT_TRUE(QDir().mkpath(outside));
  QFile f(outside + "/X.CAP");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Evil\r\n - evil\r\nEvil title\r\n");
  f.close();
  ASSERT_TRUE(QDir().mkpath(env.Root() + "/app"));
  // A relative path climbing out and an absolute path are both refused, so each reads as a missing
  // file and the English fallback follows.
  for (const std::string& language : {std::string("../outside/X"), outside.toStdString() + "/X"}) {
    Model m;
    m.AppPath = env.Root().toStdString() + "/app";
    m.Language = language;
    m.ProductName = "Mr.Zorvanta";
    LoadMessages(m);
    EXPECT_EQ(m.Language, "ENGLISH") << language;
    EXPECT_EQ(m.ProductName, "Mr.Zorvanta") << language;
    EXPECT_EQ(m.Texts(MsgKey(0)), "Load List File Select") << language;
  }
}

}  // namespace
}  // namespace zv
