#!/usr/bin/env bash
# Starts Zorvanta on the bundled sample machine. Without a display it says how to run it.
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/release/zorvanta
machine=data/LIST/ZO4.RAT
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Zorvanta is built, but there is no display to show its window on."
  echo "Run it on a desktop session with:   $program $machine"
  echo "or without a screen, in a virtual one:   xvfb-run -a $program $machine"
  echo "The command-line tool needs no display:   build/release/zorvanta-cli table $machine"
  exit 0
fi
exec "$program" "$machine"
