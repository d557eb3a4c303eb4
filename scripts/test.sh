#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds Tolve with warnings as errors and runs every test; then
# builds every test again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them there too; then builds Tolve for Windows and runs its tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

build=${TOLVE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVE_WERROR=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"

sanitized=${TOLVE_SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVE_WERROR=ON \
  -DTOLVE_SANITIZE=ON -DTOLVE_BUILD_BENCH=OFF
cmake --build "$sanitized" -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The end-to-end tests preload libfaketime into the program; the sanitizer's runtime must
# come before it.
export TOLVE_E2E_PRELOAD=$(c++ -print-file-name=libasan.so)
ctest --test-dir "$sanitized" --output-on-failure -j"$jobs" -LE packaging
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS TOLVE_E2E_PRELOAD

# The .deb installed, run by an unprivileged user and removed again, from the first build.
TOLVE_BUILD_DIR="$build" scripts/deb-check.sh

# Windows: the cross build (Qt for Windows is built once and cached), then its tests under Wine
# in a private prefix of build-windows/: the core, mark file and window tests, the portable copy
# with real X input on Xvfb, and the installer.
# A test under Wine mostly waits for Wine's server and its start: twice as many at a time as
# there are cores take half the time (two cores: 107 s instead of 195 s).
windows_start=$SECONDS
scripts/build-windows.sh --no-run
ctest --test-dir "${TOLVE_WINDOWS_BUILD_DIR:-build-windows}" --output-on-failure -j"$((2 * jobs))"
echo "test.sh: the Windows stage took $((SECONDS - windows_start)) s"
