#!/usr/bin/env bash
# Configures and builds the checked build: Clang with AddressSanitizer, UndefinedBehavior-
# Sanitizer and libFuzzer's coverage instrumentation, assertions on, at -O1. One build serves
# both the sanitized test suite (scripts/test.sh --sanitize) and the fuzz targets
# (scripts/fuzz.sh), so CI compiles the game twice (GCC and Clang) instead of three times.
# Usage: scripts/checked_build.sh   (prints nothing of its own; the folder is build-checked)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build-checked -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
    -DHOPLIN_FUZZ=ON -DHOPLIN_BUILD_TESTS=ON -DHOPLIN_BUILD_BENCH=OFF
