#!/usr/bin/env python3
"""Plays the game for a long time, kills it at random moments and feeds it bad saves, and reports what broke.

    bench/soak.py soak --seeds 1-100 --minutes 60 --jobs 3     # bot and monkey in turns, on each seed
    bench/soak.py kills --trials 200 --jobs 3                  # kill, restart, and compare what the player owns
    bench/soak.py garbage --jobs 3                             # every saved key in turn set to a bad value
    bench/soak.py files                                        # a cut store, a locked folder, a clock a year off

Every game starts from a save folder of its own. A failure is a crash (an exit status other than 0 or a sanitizer
report), a stall (the `stopped` field of `bot` or `monkey`), or any `error:` line in the log; each is printed with its
seed, so that `build/playtest --save-dir DIR --seed N` with the same commands plays it again. The exit status is 1 when
anything failed.
"""

import argparse
import concurrent.futures
import datetime
import json
import os
import random
import resource
import shutil
import signal
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLOCK = "2030-03-01T12:00:00Z"
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior")


def limit_files(size):
    """A disk that is full past `size` bytes for each file: a write beyond it fails, and kills nothing."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))


class Game:
    """One playtest process, driven a command at a time."""

    def __init__(self, playtest, folder, seed, clock=CLOCK, extra=(), prefix=(), file_limit=None):
        self.log = tempfile.TemporaryFile(mode="w+")
        command = list(prefix) + [playtest, "--save-dir", folder, "--seed", str(seed)] + list(extra)
        if clock:
            command += ["--clock", clock]
        self.command, self.sent = command, []
        self.process = subprocess.Popen(
            command,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=self.log,
            text=True,
            bufsize=1,
            preexec_fn=(lambda: limit_files(file_limit)) if file_limit else None,
        )

    def send(self, command):
        """The answer, or None when the game died before giving one."""
        self.sent.append(command)
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            return None
        line = self.process.stdout.readline()
        return json.loads(line) if line else None

    def where(self):
        """The screen, and the commands that led there, for a report."""
        state = self.send("state") or {}
        ui = self.send("ui") or {}
        buttons = [b["path"] for b in ui.get("buttons", []) if b.get("reachable")]
        return (
            f"in {state.get('state')} (scene {state.get('scene')}, level {state.get('level')}, room "
            f"{state.get('room')}, mode {state.get('mode')}); reachable {buttons[:8]}; after "
            f"{' '.join(self.command[1:])} <<< {' | '.join(self.sent[:-2])}"
        )

    def finish(self, command="quit"):
        """Ends the game with `quit` or `kill`, and gives its exit status and log."""
        if self.process.poll() is None:
            self.send(command)
            self.process.stdin.close()
        status = self.process.wait()
        self.log.seek(0)
        log = self.log.read()
        self.log.close()
        return status, log


def troubles(status, log, expect_exit=0):
    """What the exit status and the log say went wrong."""
    found = []
    if status != expect_exit:
        found.append(f"exit status {status}")
    lines = log.splitlines()
    for mark in SANITIZER_MARKS:
        for index, line in enumerate(lines):
            if mark in line:
                found.append("sanitizer: " + " | ".join(lines[index : index + 12]))
                break
    found += ["logged " + line for line in lines if line.startswith("error:")]
    return found


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        seeds.extend(range(int(first), int(last or first) + 1))
    return seeds


def run_all(work, items, jobs):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for result in pool.map(work, items):
            yield result


# --- soak -------------------------------------------------------------------------------------------------------------


def soak_seed(args, seed):
    failures, simulated, chunks = [], 0.0, 0
    with tempfile.TemporaryDirectory(prefix="soak-") as folder:
        game = Game(args.playtest, folder, seed)
        while simulated < args.minutes * 60:
            verb = "bot" if chunks % 2 == 0 else "monkey"
            seconds = min(args.chunk, args.minutes * 60 - simulated)
            answer = game.send(f"{verb} {seconds:g}")
            chunks += 1
            if answer is None:
                break
            if not answer.get("ok"):
                failures.append(f"{verb} answered {answer}")
                break
            simulated += answer.get("seconds", seconds)
            if answer.get("stopped") == "stalled":
                failures.append(f"{verb} stalled after {simulated:.0f} s {game.where()}")
        status, log = game.finish()
    failures += troubles(status, log)
    return {"seed": seed, "simulated": simulated, "chunks": chunks, "failures": failures}


def soak(args):
    seeds = parse_seeds(args.seeds)
    deadline = time.monotonic() + args.wall * 60 if args.wall else None
    total, played, failed = 0.0, 0, 0

    def work(seed):
        if deadline and time.monotonic() > deadline:
            return None
        return soak_seed(args, seed)

    for result in run_all(work, seeds, args.jobs):
        if result is None:
            continue
        played += 1
        total += result["simulated"]
        for failure in result["failures"]:
            failed += 1
            print(f"seed {result['seed']}: {failure}", flush=True)
        if args.verbose:
            print(f"seed {result['seed']}: {result['simulated'] / 3600:.2f} h, {len(result['failures'])} failures", flush=True)
    print(f"soak: {played} seeds, {total / 3600:.2f} simulated hours, {failed} failures", flush=True)
    return failed


# --- kills ------------------------------------------------------------------------------------------------------------

# Keys that a start rewrites by itself: the time of the last start, and the offer to resume a run, which a start takes
# off the save as it makes it (a run is not something the player owns; a replayed room may earn again). The badges
# (NOTIFICATION_...) are worked out afresh on each start.
VOLATILE = {"LAST_CONNECTION", "SAVE_RESUME"}


def same(a, b):
    if isinstance(a, float) or isinstance(b, float):
        return isinstance(a, (int, float)) and isinstance(b, (int, float)) and abs(a - b) <= 1e-6 * max(1, abs(a))
    return a == b


def disk_prefs(folder):
    path = os.path.join(folder, "prefs.sqlite")
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        return dict(db.execute("SELECT key, value FROM prefs"))
    finally:
        db.close()


def differences(before, after, ignore=()):
    """What changed, but for a key that was absent and now holds a 0: a start writes some defaults."""
    keys = {key for key in set(before) | set(after) if not key.startswith("NOTIFICATION_")} - set(ignore) - VOLATILE
    changed = [key for key in keys if not same(before.get(key), after.get(key))]
    changed = [key for key in changed if not (key not in before and after[key] in (0, ""))]
    return sorted(f"{key}: {before.get(key)!r} -> {after.get(key)!r}" for key in changed)


def later(seconds):
    """The wall clock that many seconds (and one more minute) after the first start."""
    start = datetime.datetime.fromisoformat(CLOCK.replace("Z", "+00:00"))
    return (start + datetime.timedelta(seconds=seconds + 60)).strftime("%Y-%m-%dT%H:%M:%SZ")


def playable(game):
    """True when the screen offers the player something to do: a claw to steer or a button to tap."""
    for _ in range(10):
        state = game.send("state") or {}
        if state.get("steering"):
            return True
        ui = game.send("ui") or {}
        if any(button.get("reachable") and button.get("interactable") for button in ui.get("buttons", [])):
            return state.get("state") != "Boot"
        game.send("wait 0.5")
    return False


# What a shopper taps first: the tabs of home, and what buys, opens, upgrades or merges there.
SHOPPING = ("Tabs/", "Buy", "Single", "Chest", "Video", "Free", "Gift", "Upgrade", "Merge", "Equip", "Claim", "Unlock")


def tap_buttons(game, rng, taps, shopping=False):
    """Taps reachable buttons at random, as a player who buys, opens and merges; gives the path of the last tap."""
    tapped = None
    for _ in range(taps):
        buttons = [
            b["path"]
            for b in (game.send("ui") or {}).get("buttons", [])
            if b["reachable"] and b["interactable"] and "Debug" not in b["path"]  # as the monkey, who leaves them be
        ]
        wanted = [path for path in buttons if any(word in path for word in SHOPPING)]
        if shopping and wanted and rng.random() < 0.8:
            buttons = wanted
        if not buttons:
            break
        tapped = rng.choice(buttons)
        game.send(f"tap {tapped}")
        game.send(f"wait {rng.choice((0, 0.02, 0.1, 0.5, 1.5))}")
    return tapped


def moment(state, tapped):
    """Where the kill fell: in a fight, or right after a tap on a button of the home screens."""
    if state.get("state") not in ("Home", "Boot") and state.get("mode"):
        return f"fight ({state.get('mode')})"
    return f"after {'/'.join(tapped.rsplit('/', 2)[-2:])}" if tapped else str(state.get("state"))


def kill_trial(args, trial):
    rng = random.Random(trial)
    failures, moments = [], []
    with tempfile.TemporaryDirectory(prefix="kill-") as folder:
        # A few lives in the same folder, each ended by a kill at a random moment. The first life always pauses before
        # its kill, out of the boot screen, since until the game is first paused each start is a first launch that
        # begins the first level afresh; after it, even trials pause before each kill and odd ones never do.
        simulated = 0.0
        for life in range(args.lives):
            game = Game(args.playtest, folder, trial * 100 + life, clock=later(simulated))
            if not playable(game):
                failures.append(f"life {life}: no playable screen" + (" after the restart" if life else ""))
            before = (game.send("prefs") or {}).get("prefs", {})
            if life and (mismatch := differences(last, before)):
                failures.append(f"life {life}: the restart changed {'; '.join(mismatch[:6])}")
            tapped = None
            for _ in range(rng.randint(1, 5)):
                verb = rng.choice(("bot", "taps", "taps") if args.shopping else ("bot", "bot", "monkey", "taps"))
                if verb == "taps":
                    tapped = tap_buttons(game, rng, rng.randint(1, 8) * (3 if args.shopping else 1), args.shopping)
                    continue
                tapped = None
                answer = game.send(f"{verb} {rng.uniform(0.05, 1) * (240 if verb == 'bot' else 60):.3f}") or {}
                simulated += answer.get("seconds", 0)
                if answer.get("stopped") == "stalled":
                    failures.append(f"life {life}: {verb} stalled {game.where()}")
            if life == 0 or trial % 2 == 0:
                game.send("pause")
            moments.append(moment(game.send("state") or {}, tapped))
            last = (game.send("prefs") or {}).get("prefs", {})
            status, log = game.finish("kill")
            failures += [f"life {life}: {trouble}" for trouble in troubles(status, log)]
            if mismatch := differences(last, disk_prefs(folder)):
                failures.append(f"life {life}: the disk lacks {'; '.join(mismatch[:6])}")
        game = Game(args.playtest, folder, trial * 100 + args.lives, clock=later(simulated))
        if not playable(game):
            failures.append("no playable screen after the last restart")
        if mismatch := differences(last, (game.send("prefs") or {}).get("prefs", {})):
            failures.append(f"the last restart changed {'; '.join(mismatch[:6])}")
        status, log = game.finish()
        failures += troubles(status, log)
    return {"trial": trial, "kills": args.lives, "failures": failures, "moments": moments}


def kills(args):
    total, failed, moments = 0, 0, {}
    for result in run_all(lambda trial: kill_trial(args, trial), range(1, args.trials + 1), args.jobs):
        total += result["kills"]
        for where in result["moments"]:
            moments[where] = moments.get(where, 0) + 1
        for failure in result["failures"]:
            failed += 1
            print(f"trial {result['trial']}: {failure}", flush=True)
    print("kills by moment:", ", ".join(f"{where} {count}" for where, count in sorted(moments.items())))
    print(f"kills: {args.trials} trials, {total} kills, {failed} failures", flush=True)
    return failed


# --- garbage ----------------------------------------------------------------------------------------------------------


def bad_values(value):
    wrong_type = "not a number" if isinstance(value, (int, float)) else 7
    return {"garbage": "}{\x01garbage[", "wrong type": wrong_type, "negative": -123456, "huge": 2**62}


def write_save(source, folder, key, value, absent=False):
    shutil.copy(source, os.path.join(folder, "prefs.sqlite"))
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite"))
    if absent:
        db.execute("DELETE FROM prefs WHERE key = ?", (key,))
    else:
        db.execute("REPLACE INTO prefs(key, value) VALUES(?, ?)", (key, value))
    db.commit()
    db.close()


def play_save(args, folder, seed):
    game = Game(args.playtest, folder, seed)
    answer = game.send(f"bot {args.bot}") or {}
    prefs = (game.send("prefs") or {}).get("prefs")
    status, log = game.finish()
    return answer, prefs, status, log


def garbage_case(args, source, key, kind, value):
    failures = []
    with tempfile.TemporaryDirectory(prefix="bad-") as bad, tempfile.TemporaryDirectory(prefix="absent-") as absent:
        write_save(source, bad, key, value)
        write_save(source, absent, key, None, absent=True)
        answer, prefs, status, log = play_save(args, bad, 7)
        _, reference, _, _ = play_save(args, absent, 7)
        failures += troubles(status, log)
        if answer.get("stopped") == "stalled":
            failures.append("the bot stalled")
        if prefs is None:
            failures.append("no answer to prefs")
        elif reference is not None and (mismatch := differences(reference, prefs, ignore={key})):
            failures.append("other keys changed: " + "; ".join(mismatch[:6]))
        # A saved list names its bad text rather than its key.
        marks = (key, "garbage[") if kind == "garbage" else (key,)
        said = [line for line in log.splitlines() if line.startswith(("warning:", "error:"))]
        logged = any(mark in line for line in said for mark in marks)
    return {"key": key, "kind": kind, "failures": failures, "logged": logged}


def garbage(args):
    with tempfile.TemporaryDirectory(prefix="base-") as base:
        # A save with something in every corner: a few runs, then the monkey in the home screens.
        game = Game(args.playtest, base, 1)
        for command in ("bot 900", "bot 900", "monkey 120", "bot 300", "pause"):
            game.send(command)
        game.finish("quit")
        source = os.path.join(base, "prefs.sqlite")
        saved = disk_prefs(base)
        cases = [(key, kind, value) for key in sorted(saved) for kind, value in bad_values(saved[key]).items()]
        if args.keys:
            cases = [case for case in cases if case[0] in args.keys.split(",")]
        failed, unlogged = 0, []
        for result in run_all(lambda case: garbage_case(args, source, *case), cases, args.jobs):
            for failure in result["failures"]:
                failed += 1
                print(f"{result['key']} = {result['kind']}: {failure}", flush=True)
            if not result["logged"]:
                unlogged.append(f"{result['key']} ({result['kind']})")
    if unlogged:
        print(f"taken without a warning ({len(unlogged)}): {', '.join(unlogged)}")
    print(f"garbage: {len(saved)} keys, {len(cases)} bad values, {failed} failures", flush=True)
    return failed


# --- files ------------------------------------------------------------------------------------------------------------


def files(args):
    failures = []

    def check(name, folder, clock=CLOCK, expect=None, reference=None, **options):
        game = Game(args.playtest, folder, 3, clock=clock, **options)
        prefs = (game.send("prefs") or {}).get("prefs", {})
        answer = game.send(f"bot {args.bot}") or {}
        ok = playable(game)
        status, log = game.finish()
        found = troubles(status, log)
        if answer.get("stopped") == "stalled":
            found.append("the bot stalled")
        if not ok:
            found.append("no playable screen")
        lost = reference is not None and differences(reference, prefs)
        if (expect and reference is None or lost) and not any(expect in line for line in log.splitlines()):
            found.append(f"no log line that says '{expect}'" + (f", yet it lost {lost[:3]}" if lost else ""))
        failures.extend(f"{name}: {trouble}" for trouble in found)
        said = [line for line in log.splitlines() if line.startswith(("warning:", "error:"))]
        print(f"{name}: {'ok' if not found else 'FAILED'}{' -- ' + said[0] if said else ''}", flush=True)

    def as_nobody(folder):
        return ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"] if os.getuid() == 0 else []

    with tempfile.TemporaryDirectory(prefix="files-") as base:
        game = Game(args.playtest, base, 1)
        game.send("bot 600")
        game.send("pause")
        game.finish("quit")
        saved = disk_prefs(base)
        source = os.path.join(base, "prefs.sqlite")
        size = os.path.getsize(source)
        for cut in sorted({0, 100, 4096, size // 2, size - 4096, size - 1}):
            with tempfile.TemporaryDirectory(prefix="cut-") as folder:
                with open(source, "rb") as whole, open(os.path.join(folder, "prefs.sqlite"), "wb") as part:
                    part.write(whole.read(cut))
                check(f"store cut to {cut} of {size} bytes", folder, expect="prefs.sqlite", reference=saved)
        for name, copy in (("a folder that cannot be written", True), ("an empty folder that cannot be written", False)):
            with tempfile.TemporaryDirectory(prefix="locked-") as folder:
                if copy:
                    shutil.copy(source, folder)
                    os.chmod(os.path.join(folder, "prefs.sqlite"), 0o444)
                os.chmod(folder, 0o555)
                os.chmod(os.path.dirname(folder), os.stat(os.path.dirname(folder)).st_mode | 0o001)
                check(name, folder, expect="cannot", prefix=as_nobody(folder), reference=saved if copy else None)
                os.chmod(folder, 0o700)
        for name, limit in (("a full disk", 1), ("a disk that fills up while playing", size + 4096)):
            with tempfile.TemporaryDirectory(prefix="full-") as folder:
                shutil.copy(source, folder)
                check(name, folder, expect="cannot", file_limit=limit, reference=saved)
        for name, clock in (("a year back", "2029-03-01T12:00:00Z"), ("a year ahead", "2031-03-01T12:00:00Z")):
            with tempfile.TemporaryDirectory(prefix="clock-") as folder:
                shutil.copy(source, folder)
                check(f"the clock {name}", folder, clock=clock)
    for failure in failures:
        print(failure)
    print(f"files: {len(failures)} failures", flush=True)
    return len(failures)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build", "playtest"))
    parser.add_argument("--jobs", type=int, default=3, help="games played at once")
    modes = parser.add_subparsers(dest="mode", required=True)
    one = modes.add_parser("soak", help="bot and monkey in turns")
    one.add_argument("--seeds", default="1-10", help="e.g. 1-100 or 3,7")
    one.add_argument("--minutes", type=float, default=60, help="simulated minutes on each seed")
    one.add_argument("--chunk", type=float, default=600, help="simulated seconds of bot, then of monkey, in turns")
    one.add_argument("--verbose", action="store_true", help="a line for each seed")
    one.add_argument("--wall", type=float, help="starts no seed after this many real minutes")
    two = modes.add_parser("kills", help="kills at random moments, and what the restart finds")
    two.add_argument("--trials", type=int, default=50)
    two.add_argument("--lives", type=int, default=5, help="kills in the same save folder")
    two.add_argument("--shopping", action="store_true", help="kill mostly at home, among purchases, chests and merges")
    three = modes.add_parser("garbage", help="every saved key in turn set to a bad value")
    three.add_argument("--bot", type=float, default=90, help="simulated seconds of play on each bad save")
    three.add_argument("--keys", help="only these keys, separated by commas")
    four = modes.add_parser("files", help="a cut store, a folder that cannot be written, a clock a year off")
    four.add_argument("--bot", type=float, default=120)
    args = parser.parse_args()
    failed = {"soak": soak, "kills": kills, "garbage": garbage, "files": files}[args.mode](args)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
