#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing the game needs on Debian 12, as root or
# through sudo. Idempotent, and silent when nothing is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev libxcb1-dev
  # the monitors of the X screen, read before Qt starts to choose the scale the board fits at
  libxcb-randr0-dev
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
  # KDE Plasma's Wayland session for the end-to-end tests: KWin nested on the test's X server,
  # with its XWayland, the Breeze frames Plasma draws around windows, and the session bus it runs on
  kwin-wayland kwin-style-breeze dbus
  # every core but one kept busy while the end-to-end tests run again and again
  # (tests/e2e/repeat_under_load.sh), as on a loaded machine
  stress-ng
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

# Another package manager (the desktop's updates, another install) may hold apt's locks: wait for
# it, INSTALL_DEPS_LOCK_WAIT seconds at most, rather than fail. apt waits for dpkg's lock itself
# (DPkg::Lock::Timeout); the package lists' lock, which it does not wait for, is tried again
# every few seconds.
lock_wait=${INSTALL_DEPS_LOCK_WAIT:-600}
apt_get() {
  local deadline=$((SECONDS + lock_wait)) errors status said=false
  errors=$(mktemp)
  while :; do
    # Its errors are shown as they come, and kept to be read.
    set +e
    { "${run_as_root[@]}" apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>&1 1>&3 3>&- | tee "$errors" >&2
      status=${PIPESTATUS[0]}; } 3>&1
    set -e
    if [ "$status" -ne 0 ] && grep -q 'Could not get lock' "$errors"; then
      if [ $SECONDS -lt $deadline ]; then
        $said || echo "install-deps: another package manager holds apt's lock; waiting for it, $lock_wait s at most" >&2
        said=true
        sleep 5
        continue
      fi
      echo "install-deps: the lock is still held after $lock_wait s; run this again once the other package manager is done" >&2
    fi
    rm -f "$errors"
    return "$status"
  done
}
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
