#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing the game needs on Debian 12, as root or
# through sudo. Idempotent, and silent when nothing is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxcb1-dev
  # run: the window system plugins and the fonts the windows ask for
  qt6-qpa-plugins fontconfig fonts-comic-neue fonts-dejavu-core fonts-liberation
  # test and measure
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
  # the storage tests: setpriv (another user) and unshare (a file system of their own)
  util-linux
  # xrdb, to set the desktop's density (Xft.dpi) on the test server; window managers that frame
  # the windows, one that tells the frame before a window shows and one that does not
  x11-xserver-utils openbox twm
  # the window tests hand the keyboard to another application through Qt's window system
  # interface
  qt6-base-private-dev
  # setxkbmap, for the end-to-end tests of the keys on other layouts (xset is in x11-xserver-utils)
  x11-xkb-utils
  # a Wayland session for the end-to-end tests: weston on the test's X server, with its XWayland,
  # and Qt's Wayland plugin for the game run natively there
  weston xwayland qt6-wayland
  # package and check the package: the .deb, its desktop entry, metainfo and manual page
  dpkg-dev file desktop-file-utils appstream lintian man-db
)

# `install-deps.sh fuzz` installs instead what the fuzz target needs (fuzz/fuzz.sh): clang and
# its libFuzzer runtime.
case "${1:-}" in
  "") ;;
  fuzz) packages=(cmake ninja-build clang-14 libclang-rt-14-dev) ;;
  *)
    echo "usage: install-deps.sh [fuzz]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing and neither root nor sudo is at hand: ${missing[*]}" >&2
    exit 1
  fi
  run_as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -qq
"${run_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
