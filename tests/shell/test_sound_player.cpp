// Playing a sound: the first player PATH has, started on its own with the file; silence
// without a player or without the file. The players here are small scripts that write down
// how they were called.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <ostream>
#include <vector>

#include "shell/sound_player.h"

namespace zv {
namespace {

struct PlayerCase {
  const char* name;
  std::vector<const char*> players;  // the scripts put in PATH
  bool fileExists;
  const char* started;  // the player that must start; "" for none
};

void PrintTo(const PlayerCase& c, std::ostream* os) { *os << c.name; }

// PATH pointed at one folder for the test, restored afterwards.
class PathScope {
public:
  explicit PathScope(const QString& folder) : old_(qgetenv("PATH")) {
    qputenv("PATH", QFile::encodeName(folder));
  }
  ~PathScope() { qputenv("PATH", old_); }
  PathScope(const PathScope&) = delete;
  PathScope& operator=(const PathScope&) = delete;

private:
  QByteArray old_;
};

// The log's text once a player has written it; empty if none did within the wait.
QString WaitForLog(const QString& path) {
  QDeadlineTimer deadline(20000);
  while (!deadline.hasExpired()) {
    QFile log(path);
    if (log.open(QIODevice::ReadOnly)) {
      const QString text = QString::fromUtf8(log.readAll());
      if (text.endsWith(QLatin1Char('\n'))) return text;
    }
    QThread::msleep(20);
  }
  return {};
}

class SoundPlayers : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(SoundPlayers, StartTheFirstPlayerOrStaySilent) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "the players here are shell scripts";
#else
  const PlayerCase& c = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString bin = dir.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  const QString log = dir.filePath(QStringLiteral("played.log"));
  for (const char* player : c.players) {
    QFile script(bin + QLatin1Char('/') + QLatin1String(player));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // PATH holds nothing but the players: the script uses no other program.
    script.write("#!/bin/sh\necho \"${0##*/} $*\" >> '" + QFile::encodeName(log) + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QString wav = dir.filePath(QStringLiteral("rollup.wav"));
  if (c.fileExists) {
    QFile sound(wav);
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write("RIFF");
  }

  PathScope path(bin);
  const QString started = PlayWave(wav);
  EXPECT_EQ(QFileInfo(started).fileName().toStdString(), c.started);
  if (started.isEmpty()) return;
  EXPECT_EQ(WaitForLog(log).toStdString(),
            QStringLiteral("%1 %2\n").arg(QLatin1String(c.started), wav).toStdString());
#endif
}

INSTANTIATE_TEST_SUITE_P(
    Sound, SoundPlayers,
    ::testing::Values(PlayerCase{"PulseAudioFirst", {"aplay", "paplay"}, true, "paplay"},
                      PlayerCase{"AlsaWithoutPulseAudio", {"aplay"}, true, "aplay"},
                      PlayerCase{"NoPlayer", {}, true, ""},
                      PlayerCase{"NoFile", {"paplay", "aplay"}, false, ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace zv
