#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 or 13 packages that building, running and testing Tolve need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev libfontconfig-dev
  # lrelease, which compiles the translations, and lupdate, which gathers their texts.
  qt6-l10n-tools
  libgtest-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool faketime x11-utils python3 python3-xlib imagemagick
  clang libclang-rt-dev
  desktop-file-utils appstream dpkg-dev file
  qt6-gtk-platformtheme
  openbox
  # Other window managers the note dialog is driven under; xfwm4 reads its settings from xfconfd.
  xfwm4 xfconf fluxbox
  # A Wayland compositor with its X server, and Qt's Wayland platform, for the Wayland scenario.
  weston xwayland qt6-wayland
  # GNOME's compositor, run headless for the scenario on it.
  mutter
  dbus dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi libglib2.0-bin
  python3-icalendar lintian man-db
  # The one iCalendar library, for the export and the import.
  libical-dev
  # Other calendar programs whose files the import reads: khal, and Radicale, the CalDAV server,
  # fetched from with curl.
  khal radicale curl
  # GNOME Calendar's and Evolution's store, run headless to take the export in.
  evolution-data-server gir1.2-edataserver-1.2 gir1.2-ecal-2.0
  clang-format
  # The store tests watch and fault the saves' system calls.
  strace
  # A real sync engine between two copies of the program folder, on loopback only.
  syncthing
  # Wine's own fonts (its Wingdings), put into the Windows tests' Wine prefix.
  fonts-wine
)
# Other calendars, run only by the start-up benchmark as comparisons.
if [ "${TOLVE_BENCH_PEERS:-0}" = 1 ]; then
  packages+=(gsimplecal yad)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  # A fonts folder changed after fontconfig's own trigger ran (update-fonts-dir rewrites the
  # fonts.dir of X11/Type1) keeps a stale cache, which the first program run as root rewrites,
  # mid-test; the machine's caches are brought up to date here instead.
  if command -v fc-cache >/dev/null; then
    "${sudo_cmd[@]}" fc-cache
  fi
fi
