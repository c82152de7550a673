#!/usr/bin/env bash
# A clean release build of everything (game, tools and tests) in a fresh folder, with ccache off: how long it takes.
#     bench/build_time.sh [JOBS]      # 8 by default; the aim is 5 minutes on 8 cores
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

jobs=${1:-8}
folder=$(mktemp -d)
trap 'rm -rf "$folder" "$folder.log"' EXIT
export CCACHE_DISABLE=1
echo "load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores; $jobs jobs"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release --log-level=WARNING >/dev/null
start=$(date +%s.%N)
cmake --build "$folder" --parallel "$jobs" >"$folder.log" || { tail -30 "$folder.log"; exit 1; }
end=$(date +%s.%N)
awk -v s="$(echo "$end - $start" | bc)" 'BEGIN {printf "clean build: %d min %.0f s\n", s / 60, s % 60}'
echo "load $(cut -d' ' -f1 /proc/loadavg)"
