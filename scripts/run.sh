#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tolve into build/ on a Debian 12 machine (installing the packages it needs) and opens the
# calendar. Without a display it opens the calendar on a virtual one instead, saves a screenshot,
# says where, and closes it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target tolve
if [ -n "${DISPLAY:-}" ]; then
  exec build/app/tolve
fi
echo "No display: opening the calendar on a virtual display."
exec scripts/screenshot.sh --today build/tolve-screenshot.png
