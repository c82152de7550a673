#!/usr/bin/env bash
# A frame of game logic in WebAssembly against the same frame natively: the fight benchmark's scenario (60 items kept
# moving in a new player's first fight, undrawn), built from bench/fight/fight_frame.cpp natively into build/ and for
# the web into build-web/, the latter run in headless Chromium. Each gives the best of 5 rounds of 600 frames.
#     bench/web_logic.sh        (after tools/web/build.sh; npm ci in tests/web)
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

cmake --build build --target fight_frame >/dev/null
cmake --build build-web --target fight_frame >/dev/null
echo "load $(cut -d' ' -f1 /proc/loadavg) on $(nproc) cores"
native=$(build/fight_frame 2>/dev/null)
web=$(node bench/web_logic.mjs)
echo "native: $native"
echo "web:    $web"
python3 - "$native" "$web" <<'PY'
import json, sys
native, web = (json.loads(text) for text in sys.argv[1:])
print(f"a fight's frame: {web['game_us']:.0f} us in WebAssembly, {native['game_us']:.0f} us natively: "
      f"{web['game_us'] / native['game_us']:.2f} times (aim: at most 2)")
print(f"Box2D's step of the same bodies: {web['box2d_us']:.0f} us in WebAssembly, {native['box2d_us']:.0f} us natively: "
      f"{web['box2d_us'] / native['box2d_us']:.2f} times")
PY
echo "load $(cut -d' ' -f1 /proc/loadavg)"
