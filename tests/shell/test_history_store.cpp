/*
 * Checks how the file history is loaded from and saved to the settings store. LoadHistory reads no
 * more numbered values than the model's HisNum, and SaveHistory rewrites the key so it holds only
 * the list's entries while keeping its default value. The fixture gives each test a temporary
 * environment, a store on its folder, and a model for machine "ZO4" that shows six entries.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <string>

#include "shell/history_store.h"
#include "shell/registry.h"
#include "temp_env.h"

namespace zv {
namespace {

// The key the first test expects history under while the model's ExtNumber stays as constructed;
// the second test sets ExtNumber to 2 and works on Ext\\2 instead.
const std::string kSub = std::string(kProgramKey) + "\\Ext\\Sub";

class HistoryStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    m.MachineName = "ZO4";
    m.HisNum = 6;
    QDir().mkpath(env.Root() + "/DAT");
  }
  // Creates or empties DAT/plan<i>.zo4 and returns its path, using EXPECT rather than ASSERT
  // because gtest's ASSERT macros only work in functions returning void.
  std::string Plan(int i) {
    const QString path = env.Root() + QString("/DAT/plan%1.zo4").arg(i);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return path.toStdString();
  }
  test::TempEnvironment env;
  SettingsStore store{env.StoreFolder()};
  Model m;
};

// A store with far more entries than the history shows: only the history's length is read,
// and the next save leaves only what the list holds.
TEST_F(HistoryStoreTest, EntriesBeyondTheHistoryLengthAreNeitherReadNorKept) {
  std::vector<RegValue> values{{"", "ZO4"}, {"0", "1000"}};
  for (int i = 1; i <= 1000; ++i) values.push_back({std::to_string(i), Plan(i)});
  ASSERT_TRUE(store.RegWriteTexts(RegRoot::CurrentUser, kSub, values));

  FileHistory history = LoadHistory(store, m);
  ASSERT_EQ(history.Count(), 6);
  EXPECT_EQ(history.Entries()[0], Plan(1));
  EXPECT_EQ(history.Entries()[5], Plan(6));

  // With HisNum 6, value 0 becomes 6 and values 7 to 1000 are gone. The pair lands under the
  // program key as Last Top 1500 and Last Left 3000.
  SaveHistory(store, m, history, std::make_pair(1500, 3000));
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kSub, "0"), "6");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kSub, "6"), Plan(6));
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kSub, "7"), "");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kSub, "1000"), "");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kSub, ""), "ZO4");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Top"), "1500");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Left"), "3000");
  EXPECT_LT(QFile(env.Path("XDG_CONFIG_HOME") + "/Tarnwick/Zorvanta.ini").size(), 2000);
}

// Under a numbered key the default value names the registered extension: it is not history.
TEST_F(HistoryStoreTest, ARegisteredExtensionsKeyKeepsItsOwnValues) {
  // Ext\\2 starts with count 3 and entries a, b and c. Saving one entry leaves count 1 and removes
  // entry 2, and std::nullopt writes no window position.
  m.ExtNumber = 2;
  const std::string key = std::string(kProgramKey) + "\\Ext\\2";
  ASSERT_TRUE(store.RegWriteTexts(RegRoot::CurrentUser, key,
                                  {{"", "zo4"}, {"0", "3"}, {"1", "a"}, {"2", "b"}, {"3", "c"}}));
  FileHistory history;
  history.Append(Plan(1));
  SaveHistory(store, m, history, std::nullopt);
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, key, ""), "zo4");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, key, "0"), "1");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, key, "1"), Plan(1));
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, key, "2"), "");
  EXPECT_EQ(store.RegReadText(RegRoot::CurrentUser, kProgramKey, "Last Top"), "");
}

}  // namespace
}  // namespace zv
