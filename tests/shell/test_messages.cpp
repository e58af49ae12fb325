#include <gtest/gtest.h>

#include <QFile>

#include "shell/messages.h"
#include "temp_env.h"

namespace zv {
namespace {

TEST(Messages, BuiltInTablesByLanguage) {
  Model m;
  m.Language = "JP";
  LoadMessages(m);
  EXPECT_EQ(m.Msg[kMsgLoadListTitle], "機種ファイル選択");
  EXPECT_EQ(m.Msg[kMsgCalculating], "計算中です　　　　　　　　お待ち下さい");
  m.Language = "ENGLISH";
  LoadMessages(m);
  EXPECT_EQ(m.Msg[kMsgCalculating], "Calcurating...               Please wait.");
  EXPECT_EQ(m.Msg[kMsgChangedLoad2], "Processing file's data is changed ! ");
  EXPECT_EQ(m.Msg[kMsgSelectReference], "Please select Reference File");
  for (int i = 0; i < kMessageCount; ++i) EXPECT_FALSE(m.Msg[i].empty()) << i;
}

class CaptionFiles : public ::testing::Test {
protected:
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
  EXPECT_EQ(m.Msg[0], "Meldung 0");
  EXPECT_EQ(m.Msg[27], "Meldung 27");
  EXPECT_EQ(m.Language, "DEUTSCH");
}

TEST_F(CaptionFiles, LegacyEncodedFileIsDecoded) {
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
  m.JapanLocale = 1;
  LoadMessages(m);
  EXPECT_EQ(m.Msg[0], "First");
  EXPECT_EQ(m.Msg[1], "データファイル選択");
}

TEST_F(CaptionFiles, MissingFileFallsBackToTheLocalesLanguage) {
  Model m;
  m.AppPath = env.Root().toStdString();
  m.Language = "NONE";
  m.JapanLocale = 1;
  m.ProductName = "keep";
  LoadMessages(m);
  EXPECT_EQ(m.Language, "JP");
  EXPECT_EQ(m.Msg[0], "機種ファイル選択");
  EXPECT_EQ(m.ProductName, "keep");
  m.Language = "NONE";
  m.JapanLocale = 0;
  LoadMessages(m);
  EXPECT_EQ(m.Language, "ENGLISH");
  EXPECT_EQ(m.Msg[0], "Load List File Select");
}

}  // namespace
}  // namespace zv
