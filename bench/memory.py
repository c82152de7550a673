#!/usr/bin/env python3
"""Measures playtest's memory and object count over many runs of the bot in one process.

    bench/memory.py [--runs 50] [--seed 1]

After each run (a level played to its win, revive or defeat screen) it notes the resident memory and the scene's
objects, in play and waiting in the pool. The aims: the peak stays under 150 MB, and from the 10th run to the last
neither grows (a drift of 5% in memory is allowed for the allocator; the objects in play are compared on the same end
screen of the same level, within 3%). The pool is shown beside them: it keeps as many of each kind of object as were
out at once, so it grows with each kind of item that a run brings for the first time.
"""

import argparse
import sys
import tempfile

from playtest_client import Playtest, load

LIMIT_MB = 150
FIRST_COMPARED = 10


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    rows = []
    with tempfile.TemporaryDirectory(prefix="memory-") as folder:
        game = Playtest(folder, arguments.seed)
        for run in range(1, arguments.runs + 1):
            answer, _ = game.ask("bot 3600")
            state, _ = game.ask("state")
            in_play = state["objects"] - state["pooled"]
            rows.append((run, state["state"], state["level"], in_play, state["pooled"], game.resident_kb() / 1024))
            print(f"run {run:2}: {answer['stopped']:9} {state['state']:6} level {state['level']:2}"
                  f" objects {in_play:5} pooled {state['pooled']:5} resident {rows[-1][5]:6.1f} MB", flush=True)
        peak = game.peak_kb() / 1024
        game.quit()

    compared = [row for row in rows if row[0] >= FIRST_COMPARED]
    first, last = compared[0], compared[-1]
    drift = (last[5] - first[5]) / first[5]
    objects_by_screen = {}
    for run, screen, level, objects, _, _ in compared:
        objects_by_screen.setdefault(f"{screen} {level}", []).append(objects)
    flat_objects = all(values[-1] <= 1.03 * values[0] for values in objects_by_screen.values())
    print(f"peak {peak:.1f} MB (aim: under {LIMIT_MB}); run {first[0]} to {last[0]}: memory {first[5]:.1f} to"
          f" {last[5]:.1f} MB ({100 * drift:+.1f}%), objects in play on each end screen of a level"
          f" { {key: f'{values[0]} to {values[-1]}' for key, values in objects_by_screen.items()} },"
          f" pooled {first[4]} to {last[4]} (load {load():.1f})")
    return 0 if peak < LIMIT_MB and drift <= 0.05 and flat_objects else 1


if __name__ == "__main__":
    sys.exit(main())
