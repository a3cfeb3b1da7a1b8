#!/usr/bin/env bash
# Plays the same scripted taps with two builds of the game, headless, and compares their
# screenshots byte for byte: the how-to-play pages, the HUD after them, the upgrade panel and the
# missions list folded. For changes that must not alter a pixel (engine work on speed).
#   scripts/compare_screenshots.sh BEFORE/hoplin AFTER/hoplin [OUT_DIR]
# Exit status 0 when every pair is identical; the PNGs stay in OUT_DIR (default: a temp folder).
set -euo pipefail
before=$1
after=$2
out=${3:-$(mktemp -d -t hoplin-shots.XXXXXX)}
content=${HOPLIN_CONTENT_DIR:-$(cd "$(dirname "$0")/.." && pwd)/content}
mkdir -p "$out"

tap() {  # frame x y: a finger down and up again three frames later
    printf '{"frame": %d, "phase": "down", "x": %d, "y": %d}\n' "$1" "$2" "$3"
    printf '{"frame": %d, "phase": "up", "x": %d, "y": %d}\n' "$(($1 + 3))" "$2" "$3"
}

# name, frames, taps
scenario() {
    local name=$1 frames=$2
    shift 2
    local input="$out/$name.jsonl"
    : > "$input"
    while [ $# -ge 3 ]; do
        tap "$1" "$2" "$3" >> "$input"
        shift 3
    done
    local status=0
    for build in before after; do
        local binary=$before
        [ $build = after ] && binary=$after
        local data
        data=$(mktemp -d -t hoplin-shot-data.XXXXXX)
        HOPLIN_CONTENT_DIR=$content "$binary" --headless --seed 1 --frames "$frames" --data-dir "$data" \
            --input "$input" --screenshot "$out/$name.$build.png" > "$out/$name.$build.status" 2>/dev/null
        rm -rf "$data"
    done
    if cmp -s "$out/$name.before.png" "$out/$name.after.png"; then
        echo "same       $name"
    else
        echo "DIFFERENT  $name ($out/$name.before.png, $out/$name.after.png)"
        status=1
    fi
    return $status
}

failed=0
scenario how_to_play_1 500 || failed=1
scenario how_to_play_2 560 520 415 796 || failed=1
scenario how_to_play_3 620 520 415 796 570 415 796 || failed=1
scenario hud_after_help 700 520 415 796 570 415 796 620 270 796 || failed=1
scenario upgrades_panel 780 520 415 796 570 415 796 620 270 796 700 490 180 || failed=1
scenario missions_folded 780 520 415 796 570 415 796 620 270 796 700 280 166 || failed=1
echo "screenshots in $out"
exit $failed
