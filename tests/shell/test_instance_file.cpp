#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>
#include <set>
#include <vector>

#include <unistd.h>

#include "shell/instance_file.h"
#include "temp_env.h"

namespace zv {
namespace {

// A real second process holding an instance file.
class Probe {
public:
  explicit Probe(bool crash = false) {
    process_.start(QStringLiteral(ZV_INSTANCE_PROBE),
                   crash ? QStringList{QStringLiteral("--crash")} : QStringList{});
    EXPECT_TRUE(process_.waitForStarted(5000));
    EXPECT_TRUE(process_.waitForReadyRead(5000));
    const QStringList parts = QString::fromUtf8(process_.readLine()).trimmed().split(' ');
    if (parts.size() == 3) {
      number = parts[0].toInt();
      first = parts[1] == QStringLiteral("1");
      path = parts[2];
    }
  }
  ~Probe() { End(); }
  void End() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("\n");
    process_.closeWriteChannel();
    EXPECT_TRUE(process_.waitForFinished(5000));
  }
  int number = -1;
  bool first = false;
  QString path;

private:
  QProcess process_;
};

QString Gear(const test::TempEnvironment& env, int n) {
  return env.Path("TEMP") + QStringLiteral("/GEAR%1.TMP").arg(n, 3, 10, QLatin1Char('0'));
}

TEST(InstanceFiles, InstancesTakeTheFirstFreeNumberAndHoldIt) {
  test::TempEnvironment env;
  Probe a;
  EXPECT_EQ(a.number, 0);
  EXPECT_TRUE(a.first);
  EXPECT_EQ(a.path, Gear(env, 0));
  QFile content(a.path);
  ASSERT_TRUE(content.open(QIODevice::ReadOnly));
  EXPECT_EQ(content.readAll(), QByteArray("\r\n"));  // one empty line

  Probe b;
  EXPECT_EQ(b.number, 1);
  EXPECT_FALSE(b.first);
  EXPECT_EQ(TitleTextsFor(Texts(Lang::Japanese), b.number).productName, "ぞるばんた君[2] - ");
  EXPECT_TRUE(AnyInstanceRunning(env.Path("TEMP")));

  a.End();
  EXPECT_FALSE(QFile::exists(Gear(env, 0)));
  Probe c;  // the freed number is taken again
  EXPECT_EQ(c.number, 0);
  EXPECT_FALSE(c.first);
}

TEST(InstanceFiles, StaleFilesGoOnlyWhenNoInstanceHoldsOne) {
  test::TempEnvironment env;
  {
    Probe crashed(true);
    EXPECT_EQ(crashed.number, 0);
  }
  EXPECT_TRUE(QFile::exists(Gear(env, 0))) << "a crashed instance leaves its file";
  QFile stale(Gear(env, 7));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  EXPECT_FALSE(AnyInstanceRunning(env.Path("TEMP")));

  {
    Probe running;
    EXPECT_TRUE(running.first);
    EXPECT_EQ(running.number, 0);  // the old GEAR000.TMP was removed and created anew
    EXPECT_FALSE(QFile::exists(Gear(env, 7)));

    QFile again(Gear(env, 7));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.close();
    Probe second;
    EXPECT_FALSE(second.first);
    EXPECT_EQ(second.number, 1);
    EXPECT_TRUE(QFile::exists(Gear(env, 7))) << "kept while another instance runs";
  }
}

TEST(InstanceFiles, NoInstanceWhenEveryNameIsTaken) {
  test::TempEnvironment env;
  Probe running;
  ASSERT_EQ(running.number, 0);
  for (int n = 1; n <= 999; ++n) {
    QFile f(Gear(env, n));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // An instance runs, so nothing is cleared, and no name is free.
  Probe late;
  EXPECT_EQ(late.number, -1);
}

TEST(InstanceFiles, TitlesFollowTheLanguageOfTheTexts) {
  // The English title has no room for the window's number; the Japanese one counts from 1.
  EXPECT_EQ(TitleTextsFor(Texts(Lang::English), 3).productName, "Mr.Zorvanta");
  EXPECT_EQ(TitleTextsFor(Texts(Lang::English), 3).changedSuffix, " - Changed");
  EXPECT_EQ(TitleTextsFor(Texts(Lang::Japanese), 0).productName, "ぞるばんた君[1] - ");
  EXPECT_EQ(TitleTextsFor(Texts(Lang::Japanese), 41).productName, "ぞるばんた君[42] - ");
  EXPECT_EQ(TitleTextsFor(Texts(Lang::Japanese), 0).changedSuffix, " - 変更");
}

TEST(TempFolder, FirstUsableOfTempTmpdirAndTmp) {
  test::TempEnvironment env;
  const QByteArray tmpdir = qgetenv("TMPDIR");
  const QString here = env.Root() + "/here";
  const QString missing = env.Root() + "/missing";
  QDir().mkpath(here);
  QFile plain(env.Root() + "/plain");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    QString temp, tmpdir, expected;
  };
  const std::vector<Case> cases{
      {here + "/", missing, here},          // a trailing separator goes
      {"/", missing, "/"},                  // the root stays the root
      {missing, here, here},                // a folder that does not exist is passed over
      {env.Root() + "/plain", here, here},  // so is a file
      {QString(), here, here},              //
      {missing, missing, "/tmp"},           // the last resort
      {QString(), QString(), "/tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(("TEMP=" + c.temp + " TMPDIR=" + c.tmpdir).toStdString());
    c.temp.isEmpty() ? qunsetenv("TEMP") : qputenv("TEMP", c.temp.toLocal8Bit());
    c.tmpdir.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", c.tmpdir.toLocal8Bit());
    EXPECT_EQ(TempFolder(), c.expected);
  }
  tmpdir.isEmpty() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", tmpdir);
}

// Many windows started at the same moment, with files of crashed instances lying about:
// every instance gets a number of its own and exactly one of them is the first.
TEST(InstanceFiles, SimultaneousStartsTakeDistinctNumbers) {
  test::TempEnvironment env;
  constexpr int kRounds = 40;
  constexpr int kInstances = 6;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    for (int n : {0, 1, 4}) {
      QFile stale(Gear(env, n));
      ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    std::vector<std::unique_ptr<QProcess>> probes;
    for (int i = 0; i < kInstances; ++i) {
      probes.push_back(std::make_unique<QProcess>());
      probes.back()->start(QStringLiteral(ZV_INSTANCE_PROBE), QStringList{});
    }
    std::set<int> numbers;
    int firsts = 0;
    for (auto& p : probes) {
      ASSERT_TRUE(p->waitForReadyRead(10000));
      const QStringList parts = QString::fromUtf8(p->readLine()).trimmed().split(' ');
      ASSERT_EQ(parts.size(), 3);
      numbers.insert(parts[0].toInt());
      if (parts[1] == QStringLiteral("1")) ++firsts;
      EXPECT_TRUE(QFile::exists(parts[2])) << "a live instance's file was deleted";
    }
    EXPECT_EQ(numbers.size(), std::size_t(kInstances)) << "two instances share a number";
    EXPECT_EQ(firsts, 1);
    for (auto& p : probes) {
      p->write("\n");
      p->closeWriteChannel();
      EXPECT_TRUE(p->waitForFinished(10000));
    }
    EXPECT_FALSE(AnyInstanceRunning(env.Path("TEMP")));
  }
}

// In a shared temporary folder another user's file is neither a running instance of ours nor
// ours to delete. Needs root to make a file of another user.
TEST(InstanceFiles, AnotherUsersFileDoesNotCount) {
  if (::geteuid() != 0) GTEST_SKIP() << "making another user's file needs root";
  test::TempEnvironment env;
  const QString foreign = Gear(env, 0);
  {
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
  EXPECT_FALSE(AnyInstanceRunning(env.Path("TEMP")));
  Probe mine;
  EXPECT_TRUE(mine.first);
  EXPECT_EQ(mine.number, 1);  // the name is taken all the same
  EXPECT_TRUE(QFile::exists(foreign));
}

}  // namespace
}  // namespace zv
