#!/usr/bin/env python3
"""Measures how often the playtest bot wins each level at the first try, from a save with no upgrades.

    bench/balance.py                      # levels 0, 1, 2 and 10 on 20 seeds each
    bench/balance.py --levels 1-5 --seeds 40 --jobs 6 --json out.json

Each run gets a save folder of its own that is already past the first launch and stands at the level under test, as
the newest one unlocked, with nothing else: no equipment, talents, heroes or perks beyond those of a new player. Level 0
starts from an empty folder, as a first launch does. A run counts as won when the bot reaches the win screen without a
revive; reaching the revive offer or the defeat screen is a loss.
"""

import argparse
import concurrent.futures
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_levels(text):
    levels = []
    for part in text.split(","):
        if "-" in part:
            first, last = part.split("-")
            levels.extend(range(int(first), int(last) + 1))
        else:
            levels.append(int(part))
    return levels


def prepare_save(folder, level):
    if level == 0:
        return
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")
    for key, value in (("IS_MOXA_FIRST_LAUNCH", 0), ("CURRENT_LEVEL", level), ("LEVEL_UNLOCKED", level)):
        db.execute("INSERT INTO prefs VALUES (?, ?)", (key, value))
    db.commit()
    db.close()


def play(playtest, data, level, seed, budget):
    with tempfile.TemporaryDirectory(prefix="balance-") as folder:
        prepare_save(folder, level)
        command = [playtest, "--save-dir", folder, "--seed", str(seed)]
        if data:
            command += ["--data", data]
        script = f"bot {budget}\nstate\nquit\n"
        done = subprocess.run(command, input=script, capture_output=True, text=True, timeout=600)
        answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    if len(answers) < 2 or not answers[0].get("ok"):
        return {"level": level, "seed": seed, "result": "error", "detail": done.stderr[-400:]}
    bot, state = answers[0], answers[1]
    won = bot.get("stopped") == "run_ended" and state.get("state") == "Win" and state.get("level") == level
    result = "win" if won else ("stalled" if bot.get("stopped") == "stalled" else "loss")
    return {
        "level": level,
        "seed": seed,
        "result": result,
        "seconds": bot.get("seconds", 0),
        "room": state.get("room"),
        "health": (state.get("hero") or {}).get("health"),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--levels", default="0,1,2,10", help="levels to measure, e.g. 0-15 or 1,2,10")
    parser.add_argument("--seeds", type=int, default=20, help="seeds per level, from 1")
    parser.add_argument("--jobs", type=int, default=4, help="games played at once")
    parser.add_argument("--budget", type=float, default=1800, help="seconds of play the bot gets for one level")
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build", "playtest"))
    parser.add_argument("--data", help="a data folder to play instead of the built-in one")
    parser.add_argument("--json", help="also write every run's result to this file")
    args = parser.parse_args()

    levels = parse_levels(args.levels)
    games = [(level, seed) for level in levels for seed in range(1, args.seeds + 1)]
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(lambda game: play(args.playtest, args.data, game[0], game[1], args.budget), games))

    print(f"{'level':>5} {'runs':>4} {'won':>4} {'rate':>6} {'stalls':>6} {'errors':>6} {'minutes (won)':>13} {'room (lost)':>11}")
    for level in levels:
        mine = [run for run in runs if run["level"] == level]
        won = [run for run in mine if run["result"] == "win"]
        lost = [run for run in mine if run["result"] in ("loss", "stalled")]
        minutes = sum(run["seconds"] for run in won) / len(won) / 60 if won else 0
        room = sum(run["room"] or 0 for run in lost) / len(lost) if lost else 0
        print(f"{level:>5} {len(mine):>4} {len(won):>4} {len(won) / len(mine):>6.0%} "
              f"{sum(run['result'] == 'stalled' for run in mine):>6} {sum(run['result'] == 'error' for run in mine):>6} "
              f"{minutes:>13.1f} {room:>11.1f}")
    if args.json:
        with open(args.json, "w") as out:
            json.dump(runs, out, indent=1)
    return 1 if any(run["result"] == "error" for run in runs) else 0


if __name__ == "__main__":
    sys.exit(main())
