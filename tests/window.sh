#!/usr/bin/env bash
# Starts the game on the current display, lets it boot, and closes it with SIGTERM.
set -euo pipefail

saves=$(mktemp -d)
"$1" --save-dir "$saves" 2>"$saves/log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$saves"' EXIT

fail() {
    cat "$saves/log" >&2
    echo "$*" >&2
    exit 1
}

timeout 30 xdotool search --sync --onlyvisible --name '^Moxaland$' >/dev/null || fail "No window opened."
sleep 6

kill -TERM "$game" || fail "The game did not stay up."
timeout 10 tail --pid="$game" -f /dev/null || fail "The game ignored SIGTERM."
wait "$game" || fail "The game exited with status $?."
if grep -q '^error: ' "$saves/log"; then fail "The game logged an error."; fi
echo "The game opened its window and closed in order."
