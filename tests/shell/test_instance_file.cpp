#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

#include "shell/instance_file.h"
#include "shell/regional_settings.h"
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
  EXPECT_EQ(TitleTextsFor(kCountryJapan, b.number).productName, "ぞるばんた君[2] - ");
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

TEST(InstanceFiles, TitlesFollowTheCountry) {
  EXPECT_EQ(TitleTextsFor(0, 3).productName, "Mr.Zorvanta");
  EXPECT_EQ(TitleTextsFor(0, 3).changedSuffix, " - Changed");
  EXPECT_EQ(TitleTextsFor(kCountryJapan, 0).productName, "ぞるばんた君[1] - ");
  EXPECT_EQ(TitleTextsFor(kCountryJapan, 0).changedSuffix, " - 変更");
}

TEST(TempFolder, TempThenTmpdirThenTmp) {
  test::TempEnvironment env;
  qputenv("TEMP", "/var/tmp/zv/");
  EXPECT_EQ(TempFolder(), QStringLiteral("/var/tmp/zv"));
  qputenv("TEMP", "/");
  EXPECT_EQ(TempFolder(), QStringLiteral("/"));
  qunsetenv("TEMP");
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", "/scratch");
  EXPECT_EQ(TempFolder(), QStringLiteral("/scratch"));
  qunsetenv("TMPDIR");
  EXPECT_EQ(TempFolder(), QStringLiteral("/tmp"));
  if (!tmpdir.isEmpty()) qputenv("TMPDIR", tmpdir);
}

}  // namespace
}  // namespace zv
