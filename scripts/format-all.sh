#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out every C++ source git tracks as .clang-format says, in place.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
clang_format=${CLANG_FORMAT:-}
if [ -z "$clang_format" ]; then
  clang_format=$(command -v clang-format-14 || command -v clang-format || true)
fi
if [ -z "$clang_format" ]; then
  echo "format-all: clang-format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
cd "$root"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$clang_format" -i --style="file:$root/.clang-format" --
