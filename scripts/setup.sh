#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and configures and builds the project.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config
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
# Every program links the three layers whole, and a link takes far more memory than a compile
# (most of all with the sanitizers' debug information): compiles run on every core, links only
# as many at a time as the free memory allows at about 6 GB each. Ninja's job pools limit the
# links alone; a build folder made earlier with another generator is made anew.
if [ -f "$build_dir/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$build_dir/CMakeCache.txt"; then
    echo "Re-creating $build_dir for the Ninja generator"
    rm -rf "$build_dir"
fi
jobs=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo)
link_jobs=$(( available_kb / (6 * 1024 * 1024) ))
link_jobs=$(( link_jobs < 1 ? 1 : (link_jobs > jobs ? jobs : link_jobs) ))
link_jobs=${HOPLIN_LINK_JOBS:-$link_jobs}
compile_jobs=${HOPLIN_COMPILE_JOBS:-$jobs}
# Line tables (-g1) are all that backtraces and sanitizer reports need; full debug information
# made every object several times larger and each link of the whole game far slower.
cmake -S . -B "$build_dir" -G Ninja -DHOPLIN_WERROR=ON \
    -DCMAKE_JOB_POOLS="link=$link_jobs" -DCMAKE_JOB_POOL_LINK=link \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    "$@"
cmake --build "$build_dir" -j"$compile_jobs"
