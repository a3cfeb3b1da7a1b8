#!/usr/bin/env bash
# Command lines the game must refuse before it starts: each exits non-zero with a message that
# names the problem, and leaves nothing behind.
# Usage: tests/command_line_refusals.sh PATH_TO_HOPLIN
set -uo pipefail
hoplin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/a-file"
ln -s "$scratch/loop" "$scratch/loop"
mkdir -p "$scratch/locked" && chmod 0500 "$scratch/locked"

failures=0
# expected message | arguments
while IFS='|' read -r expected arguments; do
    [ -z "$expected" ] && continue
    # shellcheck disable=SC2086 # the arguments are split on purpose
    output=$(timeout 20 "$hoplin" --headless $arguments 2>&1 </dev/null)
    code=$?
    if [ "$code" -eq 0 ] || [ "$code" -eq 124 ] || ! grep -q -- "$expected" <<<"$output"; then
        echo "FAILED: hoplin $arguments exited $code, expected a refusal naming '$expected':"
        echo "$output" | head -5
        failures=$((failures + 1))
    fi
done <<CASES
--frames|--frames 0
--frames|--frames -5
--frames|--frames 99999999999999999999
--frames|--frames many
--data-dir|--frames 1 --data-dir $scratch/a-file
--data-dir|--frames 1 --data-dir $scratch/a-file/below
--data-dir|--frames 1 --data-dir $scratch/loop
--data-dir|--frames 1 --data-dir $scratch/loop/below
--scene|--frames 1 --data-dir $scratch/data --scene ../remote/remote_config
--scene|--frames 1 --data-dir $scratch/data --scene NoSuchScene
CASES
# HOPLIN_DATA_DIR is checked as --data-dir is, with the same refusal (code 105).
for folder in "$scratch/a-file" "$scratch/loop" "$scratch/loop/below"; do
    output=$(HOPLIN_DATA_DIR="$folder" timeout 20 "$hoplin" --headless --frames 1 2>&1 </dev/null)
    code=$?
    if [ "$code" -ne 105 ] || ! grep -q -- "HOPLIN_DATA_DIR\|--data-dir" <<<"$output"; then
        echo "FAILED: HOPLIN_DATA_DIR=$folder exited $code, expected the --data-dir refusal (105):"
        echo "$output" | head -5
        failures=$((failures + 1))
    fi
done
# Root writes anywhere, so a read-only folder only counts for other users.
if [ "$(id -u)" -ne 0 ]; then
    output=$(timeout 20 "$hoplin" --headless --frames 1 --data-dir "$scratch/locked" 2>&1 </dev/null) &&
        { echo "FAILED: a folder that cannot be written was accepted"; failures=$((failures + 1)); }
fi
if [ -e "$scratch/data/GameData.dat" ]; then
    echo "FAILED: a refused run left a save behind"
    failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "every refusal held"
exit "$failures"
