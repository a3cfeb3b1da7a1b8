#!/usr/bin/env bash
# Plays the same scripted taps with two builds of the game, headless, and compares their
# screenshots byte for byte: the age gate answered, the how-to-play pages, the HUD after them, and
# two taps on the HUD. Where both builds have their integration tests next to the game
# (BUILD/tests/integration_tests), it also compares the pictures the roads keep on their way: every
# stop of the HUD road at two phone sizes (the upgrade panel among them), the shop, the loot-box
# opening, the age gate and the survey. For changes that must not alter a pixel (engine work on
# speed).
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

# A new game asks for the age first (it shows at about frame 356): month, May; year, twenty years
# back; personal data allowed; continue. Everything after it waits `later` frames more than before
# the gate existed.
gate="370 155 235 390 155 331 410 385 235 430 385 587 450 155 375 470 270 560"
later=300
shift_taps() {  # frame x y ...: the frames moved by `later`
    while [ $# -ge 3 ]; do
        printf '%d %d %d ' "$(($1 + later))" "$2" "$3"
        shift 3
    done
}

failed=0
scenario how_to_play_1 $((500 + later)) $gate || failed=1
scenario how_to_play_2 $((560 + later)) $gate $(shift_taps 520 415 796) || failed=1
scenario how_to_play_3 $((620 + later)) $gate $(shift_taps 520 415 796 570 415 796) || failed=1
scenario hud_after_help $((700 + later)) $gate $(shift_taps 520 415 796 570 415 796 620 270 796) || failed=1
scenario upgrades_panel $((780 + later)) $gate $(shift_taps 520 415 796 570 415 796 620 270 796 700 490 180) ||
    failed=1
scenario missions_folded $((780 + later)) $gate $(shift_taps 520 415 796 570 415 796 620 270 796 700 280 166) ||
    failed=1
# The roads' pictures. The options panel shows the player's id and the clock, which differ from
# run to run, so its pictures are not compared.
roads='Phones/HudRoad.*:PhoneSizes/ShopRoad.ALootBox*:AgeGateRoad.AFresh*:SurveyRoad.While*'
road_tests() { echo "$(dirname "$1")/tests/integration_tests"; }
if [ -x "$(road_tests "$before")" ] && [ -x "$(road_tests "$after")" ]; then
    for build in before after; do
        binary=$before
        [ $build = after ] && binary=$after
        mkdir -p "$out/roads.$build"
        HOPLIN_SCREENSHOT_DIR="$out/roads.$build" HOPLIN_CONTENT_DIR=$content "$(road_tests "$binary")" \
            --gtest_filter="$roads" > "$out/roads.$build.log" 2>&1 || {
            echo "FAILED     the roads of the $build build ($out/roads.$build.log)"
            failed=1
        }
    done
    for picture in "$out"/roads.before/*.png; do
        name=$(basename "$picture")
        if cmp -s "$picture" "$out/roads.after/$name"; then
            echo "same       road: ${name%.png}"
        else
            echo "DIFFERENT  road: ${name%.png} ($picture, $out/roads.after/$name)"
            failed=1
        fi
    done
else
    echo "(no integration tests next to both games: the roads' pictures are not compared)"
fi
echo "screenshots in $out"
exit $failed
