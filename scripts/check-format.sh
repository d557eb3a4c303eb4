#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that C++ sources are laid out as .clang-format says: the files named, or without
# names every C++ source git tracks. Names each file that is not, and ends with status 1;
# scripts/format-all.sh (or clang-format -i FILE) lays them out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The layout is clang-format 14's: another version lays some lines out differently and would
# refuse a tree that 14 passes (Debian 13 has only 19). Without 14 nothing is checked and the
# status is 77, which ctest counts as skipped; CLANG_FORMAT names one to use whatever its version.
clang_format=${CLANG_FORMAT:-}
if [ -z "$clang_format" ]; then
  for candidate in clang-format-14 clang-format; do
    command -v "$candidate" >/dev/null || continue
    if "$candidate" --version | grep -q 'version 14\.'; then
      clang_format=$candidate
      break
    fi
  done
  if [ -z "$clang_format" ]; then
    if command -v clang-format >/dev/null; then
      echo "check-format: layout not checked: it is clang-format 14's, and this machine has" \
        "only $(clang-format --version | sed 's/.*version \([0-9.]*\).*/\1/')" \
        "(CLANG_FORMAT=clang-format checks with that one all the same)" >&2
      exit 77
    fi
    echo "check-format: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
fi
if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format is not installed" >&2
  exit 1
fi

if [ $# -gt 0 ]; then
  files=("$@")
  for f in "${files[@]}"; do
    if [ ! -f "$f" ] || [ ! -r "$f" ]; then
      echo "check-format: $f is no readable file" >&2
      exit 1
    fi
  done
else
  cd "$root"
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
  if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: git lists no C++ sources under $root" >&2
    exit 1
  fi
fi

if output=$("$clang_format" --dry-run --Werror --style="file:$root/.clang-format" -- "${files[@]}" 2>&1); then
  exit 0
fi
violations=$(grep -- '-Wclang-format-violations' <<<"$output" | cut -d: -f1 | uniq || true)
if [ -n "$violations" ]; then
  echo "check-format: not laid out as .clang-format says (scripts/format-all.sh lays them out):" >&2
  sed 's/^/  /' <<<"$violations" >&2
else
  # Not a layout fault (a file that cannot be read, a broken .clang-format): say what it was.
  echo "$output" >&2
fi
exit 1
