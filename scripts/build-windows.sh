#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tolve for 64-bit Windows on Debian 12: Qt and libical for Windows from Debian's own
# qt6-base and libical3 sources (once, cached outside the checkout), then tolve.exe and its
# tests into build-windows/, the portable copy in build-windows/dist/ and the NSIS installer
# beside it.
#
#   scripts/build-windows.sh            everything, then a start of dist/tolve.exe under Wine
#   scripts/build-windows.sh --no-run   everything, but nothing is run under Wine
#   scripts/build-windows.sh --qt-only  only the cached Qt; prints its prefix
#   scripts/build-windows.sh ... -- -DOPTION=...   options for the configure of build-windows/
#
# TOLVE_WINDOWS_CACHE names the cache (default: $XDG_CACHE_HOME/tolve-windows),
# TOLVE_WINDOWS_BUILD_DIR the build folder (default: build-windows/ of the checkout),
# TOLVE_WINDOWS_JOBS the parallel jobs of the one-time Qt and libical builds (default 12, at
# most the cores).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${TOLVE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolve-windows}
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
build=${TOLVE_WINDOWS_BUILD_DIR:-$repo/build-windows}
triple=x86_64-w64-mingw32

mode=all
while [ $# -gt 0 ]; do
  case $1 in
    --no-run) mode=no-run ;;
    --qt-only) mode=qt-only ;;
    --) shift; break ;;
    *) echo "usage: $0 [--no-run | --qt-only] [-- cmake-option...]" >&2; exit 2 ;;
  esac
  shift
done
# Anything after -- goes to the configure of build-windows/, such as
# -DCMAKE_CROSSCOMPILING_EMULATOR=... for ctest.
extra_cmake_args=("$@")

say() { printf 'build-windows: %s\n' "$*" >&2; }
# The first failing step of a long log, and where the whole log is (the next run removes it).
failed() {
  grep -m 1 -A 20 -e '^FAILED:' -e 'CMake Error' "$1" >&2 || tail -n 40 "$1" >&2
  say "failed: see $1"
  exit 1
}

install_packages() {
  # The host's Qt builds the icon renderer and lends its moc, rcc, uic and lrelease to the
  # cross build; the host's libical-dev names the libical built for Windows and, with tzdata,
  # writes its time zones.
  local packages=(
    build-essential cmake ninja-build dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools libgl-dev libical-dev pkg-config tzdata
    g++-mingw-w64-x86-64-posix googletest nsis wine wine64 xvfb xauth xdotool imagemagick
  )
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Qt is built once per machine, and on a fresh CI machine of 2 cores its build is most of the
# Windows stage, so everything Tolve does not use is off. What stays on is what Tolve, its tests
# and Qt's own needed parts use: the Windows, Vista, Fusion styles, accessibility, rich text for
# the tooltips (HTML, CSS), drag and drop, the clipboard, the session manager, the file system
# watcher (the mark file's folder, where other machines' versions arrive), QProcess for the
# tests, PNG, HarfBuzz (a note in Arabic or Devanagari needs shaping) and FreeType (the offscreen
# platform of the window tests draws with it). A Qt class Tolve starts to use may need its
# feature turned back on here: the cross build fails at once without it, the Linux one does not.
# - OpenGL stays on because 6.4's Windows platform plugin does not compile without it (dynamic
#   OpenGL: no GL library is needed at run time); tablet support is off because Debian's source
#   lacks the wintab.h it includes.
# - Direct2D stays on: 6.4 builds its DirectWrite font engine (colour emoji, text at a display
#   scale above 100%) only with it. Direct2D 1.1 only adds the qdirect2d platform plugin, which
#   Tolve does not ship, so it is off.
# - Regular expressions, main windows, menu bars, button groups and the file system model stay on
#   because 6.4's own sources need them whatever the features say; the Vista style needs line
#   edits, spin and combo boxes, tab bars, tree and table views, radio buttons, the input dialog.
# - Optimised for size (-Os instead of -O2, and of -O3 for Core and Gui): a release build all the
#   same, at about a tenth less compile time.
qt_flags=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DFEATURE_optimize_size=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=ON -DINPUT_opengl=desktop -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_direct2d1_1=OFF
  # Core
  -DFEATURE_mimetype=OFF -DFEATURE_xmlstream=OFF -DFEATURE_sharedmemory=OFF
  -DFEATURE_systemsemaphore=OFF -DFEATURE_transposeproxymodel=OFF
  -DFEATURE_concatenatetablesproxymodel=OFF -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF
  -DFEATURE_gestures=OFF
  # Gui
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_systemtrayicon=OFF -DFEATURE_picture=OFF
  # Widgets
  -DFEATURE_style_stylesheet=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_toolbox=OFF -DFEATURE_filedialog=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_columnview=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_graphicsview=OFF -DFEATURE_textbrowser=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_syntaxhighlighter=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_completer=OFF
  -DFEATURE_splitter=OFF -DFEATURE_statusbar=OFF -DFEATURE_progressbar=OFF -DFEATURE_scroller=OFF
  -DFEATURE_formlayout=OFF -DFEATURE_undoview=OFF
)

# libical as Tolve uses it: its C library, linked into tolve.exe (no DLL to ship), and time
# zones, which the program reads from zoneinfo\ beside it, as Windows has no /usr/share/zoneinfo.
# Those of libical's source are years old and have one rule a zone, the current one of their
# day; instead the build machine's libical writes each zone of the build machine's time zone
# database, as it does on Linux at run time, so that both systems read the same. Without ICU (RSCALE, calendars other than the Gregorian), Berkeley
# DB, glib and what rests on it, the C++ bindings, the documentation and the tests, it builds
# in well under a minute.
ical_flags=(
  -DCMAKE_BUILD_TYPE=Release -DSTATIC_ONLY=ON -DUSE_BUILTIN_TZDATA=ON
  -DWITH_CXX_BINDINGS=OFF -DICAL_GLIB=OFF -DGOBJECT_INTROSPECTION=OFF -DICAL_GLIB_VAPI=OFF
  -DICAL_BUILD_DOCS=OFF -DLIBICAL_BUILD_TESTING=OFF
  -DCMAKE_DISABLE_FIND_PACKAGE_ICU=ON -DCMAKE_DISABLE_FIND_PACKAGE_BerkeleyDB=ON
)

host_qt_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev; }
# The same libical as the Linux build's, and the time zones of the same database.
host_ical_version() { dpkg-query -W -f='${source:Version}' libical-dev; }
host_tzdata_version() { dpkg-query -W -f='${Version}' tzdata; }

# The name of a cached build: what it is built from and how, so a change of any of them
# builds anew beside the old one instead of reusing it.
cache_name() {
  local what=$1 version=$2
  shift 2
  local key
  key=$({
    printf '%s\n' "$what" "$version" "$@"
    cat "$toolchain"
    "$triple-g++-posix" --version | head -n 1
  } | sha256sum | cut -c1-12)
  echo "$what-${version%%[+-]*}-mingw-$key"
}

# Debian's source of a package, through a private sources list and private lists, so the
# machine's /etc/apt and /var/lib/apt stay untouched. apt checks the files against the
# signed Release file; dpkg-source unpacks them with Debian's patches.
fetch_source() {
  local package=$1 version=$2 into=$3
  local apt_dir=$cache/apt
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.list.d" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  local list=$apt_dir/sources.list.d/debian-src.sources
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
  elif grep -qs '^deb ' /etc/apt/sources.list; then
    rm -f "$list"
    list=$apt_dir/sources.list.d/debian-src.list
    sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"$list"
  else
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm bookworm-updates' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' >"$list"
  fi
  local apt_opts=(
    -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
    -o "APT::Sandbox::User=$(id -un)"
  )
  apt-get "${apt_opts[@]}" update -qq
  mkdir -p "$into"
  (cd "$into" && apt-get "${apt_opts[@]}" source --download-only -qq "$package=$version" &&
    dpkg-source -x --no-copy ./*.dsc src >/dev/null)
}

# Runs "$@" (which installs into $work/stage) and renames the result into place only when it is
# complete: an interrupted build leaves a temporary folder, removed by the next run, never a
# folder that looks finished. A lock lets a second run wait for the first instead of
# building the same twice.
build_once() {
  local prefix=$1
  shift
  [ -d "$prefix" ] && return
  mkdir -p "$cache"
  exec {lock}>"$cache/.lock"
  if ! flock -n "$lock"; then
    say "waiting for another build in $cache"
    flock "$lock"
  fi
  if [ ! -d "$prefix" ]; then
    rm -rf "$cache"/.tmp-*
    work=$(mktemp -d "$cache/.tmp-XXXXXX")
    "$@"
    mv -T "$work/stage$prefix" "$prefix"
    rm -rf "$work"
  fi
  flock -u "$lock"
  exec {lock}>&-
}

build_qt() {
  local version=$1
  fetch_source qt6-base "$version" "$work"
  local jobs=${TOLVE_WINDOWS_JOBS:-12}
  [ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
  say "building Qt $version for Windows with $jobs jobs (once; cached in $qt_prefix)"
  cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_flags[@]}" >"$work/configure.log" || failed "$work/configure.log"
  cmake --build "$work/build" -j "$jobs" >"$work/build.log" || failed "$work/build.log"
  DESTDIR=$work/stage cmake --install "$work/build" >/dev/null
}

build_ical() {
  local version=$1
  fetch_source libical3 "$version" "$work"
  local jobs=${TOLVE_WINDOWS_JOBS:-12}
  [ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
  say "building libical $version for Windows with $jobs jobs (once; cached in $ical_prefix)"
  local started=$SECONDS
  cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$ical_prefix" \
    "${ical_flags[@]}" >"$work/configure.log" || failed "$work/configure.log"
  cmake --build "$work/build" -j "$jobs" >"$work/build.log" || failed "$work/build.log"
  DESTDIR=$work/stage cmake --install "$work/build" >/dev/null
  # Every zone of the database, under each of its names (the old ones too, which libical
  # on Linux also finds); not the build machine's own (localtime).
  local tzdir=/usr/share/zoneinfo zones=$work/stage$ical_prefix/share/libical/zoneinfo
  rm -rf "$zones"
  mkdir -p "$zones"
  # shellcheck disable=SC2046 # pkg-config's flags are words
  cc -O2 -o "$work/ical_zoneinfo" "$repo/scripts/windows/ical_zoneinfo.c" $(pkg-config --cflags --libs libical)
  (cd "$tzdir" && find . \( -path ./posix -o -path ./right \) -prune -o \( -type f -o -type l \) -print) |
    sed -e 's|^\./||' | grep -v -x -e localtime -e posixrules | LC_ALL=C sort |
    while read -r name; do
      if [ "$(head -c 4 "$tzdir/$name")" = TZif ]; then printf '%s\n' "$name"; fi
    done >"$work/zone-names"
  sed -n -e 's|/[^/]*$||p' "$work/zone-names" | sort -u | (cd "$zones" && xargs -r mkdir -p)
  "$work/ical_zoneinfo" "$zones" <"$work/zone-names" >"$zones/zones.tab"
  say "libical built in $((SECONDS - started)) s"
}

install_packages
qt_version=$(host_qt_version)
# From 6.7 on the Vista style's plugin holds the Windows 11 style too, whose shadows are graphics
# effects, and those need the graphics view; before, nothing Tolve ships uses it.
if dpkg --compare-versions "$qt_version" ge 6.7; then
  for i in "${!qt_flags[@]}"; do
    if [ "${qt_flags[$i]}" = -DFEATURE_graphicsview=OFF ]; then unset "qt_flags[$i]"; fi
  done
  qt_flags=("${qt_flags[@]}")
fi
qt_prefix=$cache/$(cache_name qt "$qt_version" "${qt_flags[@]}")
build_once "$qt_prefix" build_qt "$qt_version"
if [ "$mode" = qt-only ]; then
  echo "$qt_prefix"
  exit 0
fi
ical_version=$(host_ical_version)
ical_prefix=$cache/$(cache_name libical "$ical_version" "${ical_flags[@]}" "tzdata $(host_tzdata_version)" \
  "$(sha256sum <"$repo/scripts/windows/ical_zoneinfo.c")")
build_once "$ical_prefix" build_ical "$ical_version"

jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
say "building Tolve for Windows into $build"
"$qt_prefix/bin/qt-cmake" -S "$repo" -B "$build" -G Ninja -Wno-dev \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DTOLVE_WERROR=ON -DTOLVE_BUILD_BENCH=OFF \
  -DLibIcal_DIR="$ical_prefix/lib/cmake/LibIcal" \
  "${extra_cmake_args[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

# The portable copy is the installed folder itself; the installer holds the same files.
rm -rf "$build/dist" "$build"/Tolve-*-setup.exe
env -u DESTDIR cmake --install "$build" --prefix "$build/dist" --strip >/dev/null
(cd "$build" && env -u DESTDIR cpack -G NSIS -B "$build/_cpack" >/dev/null)
mv "$build"/_cpack/Tolve-*-setup.exe "$build"/
rm -rf "$build/_cpack"
say "portable copy: $build/dist/tolve.exe"
say "installer: $(ls "$build"/Tolve-*-setup.exe)"
[ "$mode" = no-run ] && exit 0

# A first start of the portable copy, in a copy of its own so that its marks are left
# nowhere, under a Wine prefix of its own on a virtual display: its window must show. Wine's
# own DLLs only beside the copy's (no WINEPATH), so a missing DLL or plugin fails here.
check_dir=$(mktemp -d)
trap 'WINEPREFIX=$check_dir/wine wineserver -k 2>/dev/null || true; rm -rf "$check_dir"' EXIT
cp -r "$build/dist" "$check_dir/tolve"
export WINEPREFIX=$check_dir/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
say "starting dist/tolve.exe under Wine"
xvfb-run -a sh -c '
  wineboot -i >/dev/null 2>&1
  wine "$1/tolve/tolve.exe" >"$1/out.txt" 2>&1 &
  for i in $(seq 60); do
    if xdotool search --name "^  Tolve$" >/dev/null 2>&1; then
      wineserver -k
      exit 0
    fi
    sleep 1
  done
  wineserver -k
  exit 1' sh "$check_dir" || { cat "$check_dir/out.txt" >&2; say "tolve.exe showed no window under Wine"; exit 1; }
say "tolve.exe opened its window under Wine"
