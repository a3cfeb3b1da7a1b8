#!/usr/bin/env bash
# Fails when content/ differs from what the generators in tools/ write: runs
# tools/make_world_content.py on a scratch copy of content/ and compares. The files that
# content/GENERATED.txt lists (all but the partly generated tables) are removed from the copy
# first, so a file that no generator writes any longer shows up too.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch="$(mktemp -d "${TMPDIR:-/tmp}/hoplin-content-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cp -a content "$scratch/content"
grep -v '^#' content/GENERATED.txt | grep -v '(partly' | awk 'NF { print $1 }' | while read -r path; do
    rm -f "$scratch/content/$path"
done
python3 tools/make_world_content.py --content "$scratch/content" >/dev/null
if ! diff -r content "$scratch/content" >"$scratch/difference.txt"; then
    head -n 60 "$scratch/difference.txt"
    echo "content: content/ differs from what the generators write (above: content/ first, then what" >&2
    echo "they write). Change the generator in tools/, not the file; then run" >&2
    echo "    python3 tools/make_world_content.py" >&2
    echo "and commit both." >&2
    exit 1
fi
echo "content: ok (the generated files match their generators)"
