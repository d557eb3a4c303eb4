#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a finished build and tests it on this machine: install with its
# dependencies, a run by an unprivileged user, removal. Needs root: it changes the machine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TOLVE_BUILD_DIR:-build}
ctest --test-dir "$build" -C Deb -L deb --output-on-failure
