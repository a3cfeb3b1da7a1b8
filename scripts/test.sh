#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs the whole test
# suite. With --sanitize it builds with Clang and runs under AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer (the build that scripts/fuzz.sh runs its targets from). With --both
# it does the plain run, then the sanitized one, as CI does: the sanitized build compiles while
# the plain suite's long roads play, which keep only a few cores busy.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

plain_build() {
    scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
}
plain_suite() {
    ctest --test-dir build --output-on-failure -j"$jobs"
}
sanitized_suite() {
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    # The kill -9 test starts the (here much slower) executable once per kill; the plain run
    # covers the kill moments, this one only needs its runs to be clean.
    export HOPLIN_BANKING_KILLS=${HOPLIN_BANKING_KILLS:-2}
    # The chain road's legs, which play the missions one after another, take many minutes each
    # here and would set the length of the whole run; the plain run plays them, and the shorter
    # roads they are built from (the first-missions, world and first-room roads) run here.
    ctest --test-dir build-checked --output-on-failure -j"$jobs" -LE smoke -E '^ChainRoad'
}

case "${1:-}" in
--sanitize)
    scripts/checked_build.sh
    sanitized_suite
    ;;
--both)
    plain_build
    plain_log=build/plain-suite.log
    plain_suite >"$plain_log" 2>&1 &
    plain=$!
    if ! scripts/checked_build.sh; then
        kill "$plain" 2>/dev/null || true
        wait "$plain" 2>/dev/null || true
        echo "the sanitized build failed" >&2
        exit 1
    fi
    plain_status=0
    wait "$plain" || plain_status=$?
    cat "$plain_log"
    [ "$plain_status" -eq 0 ] || exit "$plain_status"
    sanitized_suite
    ;;
"")
    plain_build
    plain_suite
    ;;
*)
    echo "usage: scripts/test.sh [--sanitize | --both]" >&2
    exit 2
    ;;
esac
