/*
 * Plays a WAV file by launching the first of paplay or aplay found on PATH as a detached process,
 * all three standard streams tied to the null device.
 */
#include "shell/sound_player.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace zv {

QString PlayWave(const QString& wavFile) {
  if (!QFileInfo(wavFile).isFile()) return {};
  for (const char* name : {"paplay", "aplay"}) {
    const QString player = QStandardPaths::findExecutable(QLatin1String(name));
    if (player.isEmpty()) continue;
    QProcess process;
    process.setProgram(player);
    process.setArguments({wavFile});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // A player that fails to start falls through to the next one.
    if (process.startDetached()) return player;
  }
  return {};
}

}  // namespace zv
