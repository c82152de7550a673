#!/usr/bin/env bash
# The game drawn on a virtual 540x960 display with software GL: frame times, draw calls and the first frame of a bot's
# run (build/window_bench), then the processor time that the real game takes over 10 s idle at home.
#     bench/window.sh [llvmpipe|softpipe]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

if [[ "${1:-}" != --inside ]]; then
    cmake --build build --target window_bench moxaland >/dev/null
    # 1200 pixels high, so that the window opens at its full 960.
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1200x24' "$0" --inside "${1:-llvmpipe}"
fi

# Four rasterising threads, as a modest machine has.
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER="$2" LP_NUM_THREADS=4
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
echo "GL: $GALLIUM_DRIVER; load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
build/window_bench "$saves" 2>"$saves/bench.log" || { tail -20 "$saves/bench.log"; exit 1; }

build/moxaland --save-dir "$saves" 2>"$saves/game.log" &
game=$!
sleep 8
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
kill -TERM "$game"
wait "$game"
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    'BEGIN {printf "idle at home: %.2f s of processor time in 10 s, %.0f%% of a core (aim: far below one core)\n", t / hz, 10 * t / hz}'
echo "load $(cut -d' ' -f1 /proc/loadavg)"
