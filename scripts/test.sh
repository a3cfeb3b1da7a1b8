#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs the whole test
# suite. With --sanitize it builds with Clang and runs under AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer (the build that scripts/fuzz.sh runs its targets from).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
if [ "${1:-}" = "--sanitize" ]; then
    scripts/checked_build.sh
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The kill -9 test starts the (here much slower) executable once per kill; the plain run
    # covers the kill moments, this one only needs its runs to be clean.
    export HOPLIN_BANKING_KILLS=${HOPLIN_BANKING_KILLS:-2}
    # The chain road's legs, which play the missions one after another, take many minutes each
    # here and would set the length of the whole run; the plain run plays them, and the shorter
    # roads they are built from (the first-missions, world and first-room roads) run here.
    ctest --test-dir build-checked --output-on-failure -j"$jobs" -LE smoke -E '^ChainRoad'
else
    scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build --output-on-failure -j"$jobs"
fi
