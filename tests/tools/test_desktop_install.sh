#!/usr/bin/env bash
# What a package installs for the desktop, as the build made it: a valid desktop entry, a valid
# AppStream description and the icon in its sizes.
# usage: test_desktop_install.sh BUILD_FOLDER
set -euo pipefail
build=$1
status=0
desktop-file-validate "$build/zorvanta.desktop" || status=1
grep -qx 'Exec=zorvanta %f' "$build/zorvanta.desktop" || { echo "Exec does not start zorvanta"; status=1; }
grep -qx 'Icon=zorvanta' "$build/zorvanta.desktop" || { echo "no Icon=zorvanta"; status=1; }
appstreamcli validate --no-net "$build/org.example.zorvanta.metainfo.xml" || status=1
for size in 48 256; do
  if ! file "$build/icons/$size/zorvanta.png" | grep -q "PNG image data, $size x $size,"; then
    echo "icons/$size/zorvanta.png is not a $size px PNG"
    status=1
  fi
done
exit $status
