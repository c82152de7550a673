#!/usr/bin/env python3
"""Measures the campaign with the playtest bot, in one table.

    bench/campaign.py                       # everything, 4 games at once
    bench/campaign.py --only campaign --seeds 3

- campaign: from an empty save, per seed, the runs the bot needs to win level 14 (it gives up after --runs), the runs
  it lost on the way, the most tries any one level took and which level that was, how many of its runs it followed with
  a purchase at home ("bought after"), and how many pieces of equipment it merged into others. Between runs the bot
  spends its earnings as a fair player would; it never pays or watches videos.
- first tries: levels 0, 1 and 2 at the first try, and level 10 with no upgrades (see balance.py).
- aim: the same levels played by the bot that drops the claw anywhere over the tank ("aimless").
- heroes: each hero on levels 0-2 with no upgrades, to show that every one can win.
"""

import argparse
import concurrent.futures
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

import balance

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HEROES = ["knight", "witch", "guardian", "rogue", "tinker"]


class Game:
    """One playtest process, spoken to a line at a time."""

    def __init__(self, playtest, folder, seed, data):
        command = [playtest, "--save-dir", folder, "--seed", str(seed)]
        if data:
            command += ["--data", data]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.ask("quit")
        self.process.wait(timeout=60)


def spent(before, after):
    return any(after.get(key, 0) < amount - 1e-6 for key, amount in before.items())


def pieces(prefs):
    """How many pieces of equipment of each name and rarity the save holds, worn or not."""
    counts = {}

    def walk(node):
        if isinstance(node, dict):
            data = node.get("Data")
            if node.get("Id") and isinstance(data, str) and data.startswith("{"):
                key = (node["Id"], json.loads(data).get("Rarity"))
                counts[key] = counts.get(key, 0) + 1
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    try:
        walk(json.loads(prefs.get("EQUIPMENTS", "{}")))
    except ValueError:
        pass
    return counts


def merged_away(before, after):
    """Pieces only leave a save when merged into another."""
    return sum(max(count - after.get(key, 0), 0) for key, count in before.items())


def campaign(playtest, data, seed, target, most_runs):
    """Plays from an empty save until the target level is won or the runs run out."""
    with tempfile.TemporaryDirectory(prefix="campaign-") as folder:
        game = Game(playtest, folder, seed, data)
        runs, losses, tries, bought, merges = 0, 0, {}, 0, 0
        won_target = False
        ended = None
        owned = {}
        while runs < most_runs and not won_target:
            answer = game.ask("bot 30")
            if not answer.get("ok"):
                break
            state = game.ask("state")
            if ended is not None and state.get("state") == "Gameplay":
                # The first look at the next run: what it bought at home since the last one ended.
                bought += spent(ended, state["currencies"])
                ended = None
            if answer.get("stopped") == "stalled":
                break
            if answer.get("stopped") != "run_ended":
                continue
            runs += 1
            level = state.get("level")
            tries[level] = tries.get(level, 0) + 1
            if state.get("state") == "Win":
                won_target = level == target
            else:
                losses += 1
            ended = dict(state["currencies"])
            now = pieces(game.ask("prefs").get("prefs", {}))
            merges += merged_away(owned, now)
            owned = now
        game.close()
    return {"seed": seed, "won": won_target, "runs": runs, "losses": losses,
            "most_tries": max(tries.values()) if tries else 0,
            "hardest": max(tries, key=tries.get) if tries else None, "bought_after": bought, "merges": merges}


def save_with_hero(folder, level, hero):
    balance.prepare_save(folder, level)
    if hero == "knight":
        return
    path = os.path.join(folder, "prefs.sqlite")
    db = sqlite3.connect(path)
    if level == 0:
        db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")
        db.execute("INSERT OR REPLACE INTO prefs VALUES ('IS_MOXA_FIRST_LAUNCH', 0)")
    db.execute("INSERT OR REPLACE INTO prefs VALUES (?, ?)", ("HERO_" + hero, 1))
    db.execute("INSERT OR REPLACE INTO prefs VALUES ('CURRENT_HERO_SELECTED', ?)", (HEROES.index(hero),))
    db.commit()
    db.close()


def first_try(playtest, data, level, seed, command="bot", hero="knight"):
    with tempfile.TemporaryDirectory(prefix="first-try-") as folder:
        save_with_hero(folder, level, hero)
        game = Game(playtest, folder, seed, data)
        answer = game.ask(f"{command} 1800")
        state = game.ask("state")
        game.close()
    return answer.get("stopped") == "run_ended" and state.get("state") == "Win" and state.get("level") == level


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", choices=["campaign", "first", "aim", "heroes"], help="measure one part only")
    parser.add_argument("--seeds", type=int, default=10, help="campaigns played, from seed 1")
    parser.add_argument("--first-seeds", type=int, default=100, help="seeds for each first try")
    parser.add_argument("--target", type=int, default=14, help="the level that ends a campaign")
    parser.add_argument("--runs", type=int, default=60, help="the most runs a campaign may take")
    parser.add_argument("--jobs", type=int, default=4, help="games played at once")
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build", "playtest"))
    parser.add_argument("--data", help="a data folder to play instead of the built-in one")
    args = parser.parse_args()
    pool = concurrent.futures.ThreadPoolExecutor(args.jobs)
    wanted = lambda part: args.only in (None, part)

    if wanted("campaign"):
        games = list(pool.map(lambda seed: campaign(args.playtest, args.data, seed, args.target, args.runs),
                              range(1, args.seeds + 1)))
        print(f"campaign to level {args.target}, at most {args.runs} runs")
        print(f"{'seed':>4} {'won':>4} {'runs':>4} {'losses':>6} {'most tries':>10} {'at level':>8} {'bought after':>12} {'merged':>6}")
        for g in games:
            print(f"{g['seed']:>4} {'yes' if g['won'] else 'no':>4} {g['runs']:>4} {g['losses']:>6} {g['most_tries']:>10} {g['hardest']:>8} "
                  f"{g['bought_after']:>5}/{max(g['runs'] - 1, 0):<6} {g['merges']:>6}")
        fine = sum(g["won"] and g["losses"] >= 5 and g["most_tries"] <= 10 for g in games)
        print(f"won within {args.runs} runs, 5+ losses, no level over 10 tries: {fine}/{len(games)}\n")

    levels = [(0, 0.95), (1, 0.70), (2, 0.70), (10, None)]
    if wanted("first") or wanted("aim"):
        commands = (["bot"] if wanted("first") else []) + (["aimless"] if wanted("aim") else [])
        print(f"first tries, {args.first_seeds} seeds (level 10: at most 10%)")
        print(f"{'level':>5} {'wanted':>6} " + " ".join(f"{c:>8}" for c in commands))
        for level, goal in levels:
            rates = []
            for command in commands:
                wins = list(pool.map(lambda seed: first_try(args.playtest, args.data, level, seed, command),
                                     range(1, args.first_seeds + 1)))
                rates.append(sum(wins) / len(wins))
            print(f"{level:>5} {('>=' + format(goal, '.0%')) if goal else '<=10%':>6} "
                  + " ".join(f"{rate:>8.0%}" for rate in rates))
        print()

    if wanted("heroes"):
        seeds = range(1, 21)
        print(f"each hero with no upgrades, {len(seeds)} seeds: wins on levels 0, 1, 2")
        for hero in HEROES:
            rates = []
            for level in (0, 1, 2):
                wins = list(pool.map(lambda seed: first_try(args.playtest, args.data, level, seed, "bot", hero), seeds))
                rates.append(f"{sum(wins):>3}/{len(wins)}")
            print(f"{hero:>9} " + " ".join(rates))
    return 0


if __name__ == "__main__":
    sys.exit(main())
