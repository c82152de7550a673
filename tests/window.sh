#!/usr/bin/env bash
# Starts the game on the current display from an empty save folder, which goes straight into the first fight, plays
# it with real mouse events, and closes it with SIGTERM. The log, which tells of each turn with --dev, has to show
# that the drags played a hero's turn.
set -euo pipefail

saves=$(mktemp -d)
"$1" --save-dir "$saves" --dev 2>"$saves/log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$saves"' EXIT

fail() {
    cat "$saves/log" >&2
    echo "$*" >&2
    exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Moxaland$' | head -1) || fail "No window opened."
sleep 4
eval "$(xdotool getwindowgeometry --shell "$window")"

# drag FROM TO: holds the button in the upper half of the window, slides across it, and lets go.
drag() {
    local y=$((HEIGHT * 35 / 100))
    xdotool mousemove --window "$window" $((WIDTH * $1 / 100)) "$y" mousedown 1
    for step in 1 2 3 4 5 6; do
        xdotool mousemove --window "$window" $((WIDTH * ($1 + ($2 - $1) * step / 6) / 100)) "$y"
        sleep 0.1
    done
    xdotool mouseup 1
}

for aim in 60 30 55 70 45 65 35 60 50 40; do
    drag 50 "$aim"
    sleep 3
    (($(grep -c "^the hero's turn ends$" "$saves/log") >= 1)) && break
done

kill -TERM "$game" || fail "The game did not stay up."
timeout 10 tail --pid="$game" -f /dev/null || fail "The game ignored SIGTERM."
wait "$game" || fail "The game exited with status $?."
if grep -q '^error: ' "$saves/log"; then fail "The game logged an error."; fi
turns=$(grep -c "^the hero's turn ends$" "$saves/log" || true)
((turns >= 1)) || fail "The mouse played none of the hero's turns."
echo "The mouse played the hero's turn ($turns in all), and the game closed in order."
