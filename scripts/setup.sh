#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and configures and builds the project.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    nlohmann-json3-dev libssl-dev libcli11-dev libbox2d-dev libcurl4-openssl-dev
    libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev clang libclang-rt-14-dev
    fonts-dejavu-core fonts-noto-cjk)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

build_dir=$1
shift
cmake -S . -B "$build_dir" -DHOPLIN_WERROR=ON "$@"
# Every program links the three layers whole, and a link takes far more memory than a compile
# (most of all with the sanitizers' debug information): the layers build on every core, then the
# programs a few at a time, as many as the free memory allows at about 6 GB each.
jobs=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
link_jobs=$(( available_kb / (6 * 1024 * 1024) ))
link_jobs=$(( link_jobs < 1 ? 1 : (link_jobs > jobs ? jobs : link_jobs) ))
cmake --build "$build_dir" -j"$jobs" --target engine platform game
cmake --build "$build_dir" -j"${HOPLIN_LINK_JOBS:-$link_jobs}"
