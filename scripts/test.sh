#!/usr/bin/env bash
# Installs what is needed, builds Tolve with warnings as errors and runs every test; then
# builds every test again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them there too.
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
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The end-to-end tests preload libfaketime into the program, which the sanitizers'
# runtime does not allow; they run in the first build only.
ctest --test-dir "$sanitized" --output-on-failure -j"$jobs" -LE 'e2e|packaging'

# The .deb installed, run by an unprivileged user and removed again, from the first build.
TOLVE_BUILD_DIR="$build" scripts/deb-check.sh
