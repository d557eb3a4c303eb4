#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's two commands on Debian 13 from a Debian 12 machine, as root: a fresh
# Debian 13 root made with debootstrap in build-debian13/root from the Debian mirror this
# machine's apt uses, the checkout bind-mounted into it at the same path, and there
# scripts/install-deps.sh, the build with warnings as errors and every test of it.
#
#   scripts/test-debian13.sh          install-deps.sh, the plain build and all its tests
#   scripts/test-debian13.sh --all    the whole of scripts/test.sh (sanitizers, .deb, Windows)
#
# The root is made anew each run: a root that earlier runs installed into would hide a
# package install-deps.sh does not name. Everything mounted into it is unmounted however the
# run ends.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$repo/build-debian13
root=$work/root
suite=trixie
mode=plain
case ${1:-} in
  "") ;;
  --all) mode=all ;;
  *) echo "usage: $0 [--all]" >&2; exit 2 ;;
esac
say() { printf 'test-debian13: %s\n' "$*" >&2; }

if [ "$(id -u)" -ne 0 ]; then
  say "needs root (debootstrap, mounts, chroot)"
  exit 1
fi

# Mount points under the root, deepest first.
mounts_under_root() {
  awk -v r="$root" '$5 == r || index($5, r "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}
# Processes whose root is the root: what a run left behind (a daemon, a killed run's tests)
# would keep its mounts busy.
processes_in_root() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && echo "${p#/proc/}"
  done
  return 0
}
unmount_all() {
  local m pids i
  pids=$(processes_in_root)
  if [ -n "$pids" ]; then
    kill -TERM $pids 2>/dev/null || true
    for i in 1 2 3 4 5 6 7 8 9 10; do
      pids=$(processes_in_root)
      [ -z "$pids" ] && break
      sleep 0.5
    done
    [ -z "$pids" ] || { kill -KILL $pids 2>/dev/null || true; sleep 1; }
  fi
  for m in $(mounts_under_root); do
    umount "$m" 2>/dev/null || umount -l "$m" || true
  done
}
trap unmount_all EXIT

# A run that was killed may have left its mounts; the checkout is bind-mounted into the root,
# so the root is removed only once nothing is mounted there any more.
unmount_all
if [ -n "$(mounts_under_root)" ]; then
  say "still mounted under $root, not removing it:"
  mounts_under_root >&2
  exit 1
fi
rm -rf --one-file-system "$root"
# The build folders are made anew too: a build configured in an earlier root keeps what CMake
# found there.
# The Windows stage's Qt cache stays, named by what it is built from.
rm -rf --one-file-system "$work/build" "$work/build-sanitize" "$work/build-windows"
mkdir -p "$work"

command -v debootstrap >/dev/null || {
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
}

# The mirrors this machine's apt uses: the URIs of its Debian and Debian security sources.
sources_uris() {
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk -v want="$1" 'BEGIN { RS = ""; FS = "\n" }
      {
        uri = ""; suites = ""; types = ""
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^URIs:/) uri = $i
          if ($i ~ /^Suites:/) suites = $i
          if ($i ~ /^Types:/) types = $i
        }
        sub(/^URIs:[ \t]*/, "", uri); sub(/[ \t].*/, "", uri)
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && uri != "" &&
            ((want == "security") == (suites ~ /-security/)) && suites ~ /(bookworm|trixie)/)
          print uri
      }'
  grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
    awk -v want="$1" '$0 !~ /\[/ && ($3 ~ /bookworm|trixie/) && ((want == "security") == ($3 ~ /-security/)) { print $2 }' ||
    true
}
mirror=$(sources_uris main | awk "NR == 1")
security=$(sources_uris security | awk "NR == 1")
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}
say "Debian 13 from $mirror (security: $security)"

start=$SECONDS
debootstrap --variant=minbase --include=ca-certificates,git "$suite" "$root" "$mirror" \
  >"$work/debootstrap.log" 2>&1 || { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
rm -f "$root/etc/apt/sources.list"
cat >"$root/etc/apt/sources.list.d/debian.sources" <<EOF
Types: deb
URIs: $mirror
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $suite-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
# How this machine's apt reaches that mirror (a proxy, a mirror's frozen dates): the settings
# the machine's admin wrote, not those a Debian 12 package installed (Debian 13's own come with it).
for f in /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] || continue
  dpkg -S "$f" >/dev/null 2>&1 || cp -n "$f" "$root/etc/apt/apt.conf.d/"
done
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
say "root made in $((SECONDS - start)) s"

# The root a mount point of its own: unshare --mount (the Wayland scenario's namespace) changes
# the propagation of / and fails where / is a plain folder.
mount --bind "$root" "$root"
mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# The checkout at its own path, and for a git worktree the repository its .git file names.
mkdir -p "$root$repo"
mount --bind "$repo" "$root$repo"
common=$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
if [ -n "$common" ] && [ -d "$common" ] && [ "${common#"$repo"/}" = "$common" ]; then
  mkdir -p "$root$common"
  mount --bind "$common" "$root$common"
fi

# The build folders of Debian 13 are its own, beside Debian 12's.
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI="${CI:-}" TOLVE_BUILD_DIR="$work/build" \
    TOLVE_SANITIZE_BUILD_DIR="$work/build-sanitize" TOLVE_WINDOWS_CACHE="$work/windows-cache" \
    TOLVE_WINDOWS_BUILD_DIR="$work/build-windows" \
    bash -c "cd '$repo' && $1"
}
start=$SECONDS
in_root 'scripts/install-deps.sh'
say "install-deps.sh took $((SECONDS - start)) s"
start=$SECONDS
if [ "$mode" = all ]; then
  in_root 'scripts/test.sh'
else
  in_root 'jobs=$(nproc) &&
    cmake -S . -B "$TOLVE_BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVE_WERROR=ON &&
    cmake --build "$TOLVE_BUILD_DIR" -j"$jobs" &&
    ctest --test-dir "$TOLVE_BUILD_DIR" --output-on-failure -j"$jobs"'
fi
say "the build and its tests took $((SECONDS - start)) s"
