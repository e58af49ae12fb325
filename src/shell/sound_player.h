#pragma once
// Short sounds of the windows, played in the background by the desktop's command-line player.

#include <QString>

namespace zv {

// Starts a player for the WAV file and returns at once: paplay (PulseAudio and PipeWire), else
// aplay (ALSA), whichever PATH has first. The player runs on its own, its output discarded.
// Returns the player started, or an empty text when there is no such file, no player, or it
// could not be started: a sound that cannot be played is silence, never an error.
QString PlayWave(const QString& wavFile);

}  // namespace zv
