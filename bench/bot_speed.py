#!/usr/bin/env python3
"""Measures how much faster than real time the undrawn game plays: simulated seconds over wall seconds.

    bench/bot_speed.py [--levels 3] [--seed 1]

From a first launch, the bot plays whole levels, one after another; between them the game is restarted on the same
save, so that it opens at home, and every tab of the home screen is visited and left to run for a while. The aim is
100 times real time or more in both.
"""

import argparse
import os
import sys
import tempfile

from playtest_client import Playtest, load

HOME_TABS = "Canvas/Screens/Home/Bar/Tabs/"
SECONDS_ON_A_TAB = 20


def home_screens(game):
    simulated = wall = 0.0
    _, seconds = game.ask("wait 5")
    simulated, wall = simulated + 5, wall + seconds
    buttons, _ = game.ask("ui")
    tabs = [b["path"] for b in buttons["buttons"] if b["path"].startswith(HOME_TABS) and b["reachable"]]
    for tab in tabs + tabs[:1]:
        _, seconds = game.ask(f"tap {tab}")
        wall += seconds
        simulated += 2 / 60
        _, seconds = game.ask(f"wait {SECONDS_ON_A_TAB}")
        simulated, wall = simulated + SECONDS_ON_A_TAB, wall + seconds
    return simulated, wall, len(tabs)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--levels", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    worst = float("inf")
    with tempfile.TemporaryDirectory(prefix="bot-speed-") as folder:
        for level in range(arguments.levels):
            game = Playtest(folder, arguments.seed)
            if level > 0:
                simulated, wall, tabs = home_screens(game)
                ratio = simulated / wall
                worst = min(worst, ratio)
                print(f"home, {tabs} tabs: {simulated:.0f} s simulated in {wall:.2f} s, x{ratio:.0f}"
                      f" (load {load():.1f})")
            answer, wall = game.ask("bot 3600")
            state, _ = game.ask("state")
            ratio = answer["seconds"] / wall
            worst = min(worst, ratio)
            print(f"level {state['level']} to {state['state']}: {answer['seconds']:.0f} s simulated in {wall:.2f} s,"
                  f" x{ratio:.0f} (load {load():.1f})")
            game.quit()
    print(f"slowest: x{worst:.0f} real time (aim: x100 or more)")
    return 0 if worst >= 100 else 1


if __name__ == "__main__":
    sys.exit(main())
