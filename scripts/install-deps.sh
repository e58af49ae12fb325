#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test Zorvanta.
# Safe to run again: it only installs what is missing, never asks questions.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev
  clang libclang-rt-dev
  locales
  qt6-translations-l10n
  xvfb xauth fonts-ipafont-gothic fonts-dejavu-core fonts-liberation2
  poppler-utils
  xdg-utils shared-mime-info desktop-file-utils libfile-mimeinfo-perl
  man-db groff-base appstream file dpkg-dev x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests prove that results do not depend on the C library's locale, so they
# need a locale with a decimal comma (German) and the Japanese one.
for loc in de_DE ja_JP; do
  if ! locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$"; then
    echo "Generating locale ${loc}.UTF-8"
    $sudo localedef -i "$loc" -f UTF-8 "${loc}.UTF-8"
  fi
done
