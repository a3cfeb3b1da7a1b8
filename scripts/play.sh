#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Extra arguments go to the game.
# Without a display it runs headless for 600 frames and prints its status line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOPLIN_BUILD_TESTS=OFF -DHOPLIN_BUILD_BENCH=OFF
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
    echo "No display found: running headless."
    exec build/hoplin --headless --frames 600 "$@"
fi
exec build/hoplin "$@"
