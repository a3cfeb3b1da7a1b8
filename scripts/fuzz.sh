#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ in the checked build (Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer; scripts/checked_build.sh) and runs each for SECONDS, starting
# from its seed corpus in fuzz/corpus/NAME.
# New inputs go to build-checked/corpus/NAME, never into the repository; a crash leaves its
# input in build-checked/crashes and fails the run.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default: 10 seconds each, every target;
# a target is named like its file, e.g. save_loader)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true

build=build-checked
scripts/checked_build.sh

if [ $# -gt 0 ]; then
    targets=()
    for target in "$@"; do
        targets+=("${target%_fuzz}_fuzz")
    done
else
    targets=()
    for source in fuzz/*_fuzz.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/crashes"
# The targets run side by side, each on its own core, so the whole run takes SECONDS rather
# than SECONDS per target; their reports are printed in target order once all have ended.
run_target() {
    local target=$1 name=${1%_fuzz}
    local corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$build/crashes/$name-" "$corpus" "fuzz/corpus/$name" >"$build/$target.log" 2>&1
}
pids=()
for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=($!)
done
failed=0
for index in "${!targets[@]}"; do
    target=${targets[$index]}
    name=${target%_fuzz}
    log="$build/$target.log"
    if wait "${pids[$index]}"; then
        echo "fuzz $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1)"
    else
        echo "fuzz $name: FAILED (see $log)"
        tail -40 "$log"
        failed=$((failed + 1))
    fi
done
echo "fuzz targets: ${#targets[@]} run, $failed stopped on a crash or a build failure"
exit "$failed"
