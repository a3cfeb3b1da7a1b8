#!/usr/bin/env bash
# Draws the main road of a new player at 540x960 and 540x1200 into PNGs: the loading screen from
# the game itself, then every stop of the HUD road test (how-to-play, first room, the zapper's
# fitting, zapping, a full bucket, the claim, the gate, banking, the upgrade panel, the quit
# prompt, sleep, a knock-out). Usage: scripts/screenshots.sh [FOLDER] (default build/screenshots).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="$(realpath -m "${1:-build/screenshots}")"
mkdir -p "$folder"
cmake --build build -j5 --target hoplin integration_tests
for size in 540x960 540x1200; do
    data="$(mktemp -d)"
    build/hoplin --headless --frames 150 --seed 1 --size "$size" --data-dir "$data" \
        --screenshot "$folder/${size}_00_loading.png" > /dev/null
    rm -rf "$data"
done
HOPLIN_SCREENSHOT_DIR="$folder" HOPLIN_CONTENT_DIR="$PWD/content" \
    build/tests/integration_tests --gtest_filter='Phones/HudRoad.*' || true
ls "$folder"
