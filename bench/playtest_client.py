"""A playtest process to talk to, one command a line, for the benchmarks of this folder."""

import json
import os
import subprocess
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLAYTEST = os.path.join(ROOT, "build", "playtest")


class Playtest:
    def __init__(self, save_dir, seed=1, playtest=PLAYTEST):
        self.process = subprocess.Popen(
            [playtest, "--save-dir", save_dir, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        """Answers with the reply and the wall seconds that it took."""
        start = time.perf_counter()
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        seconds = time.perf_counter() - start
        if not line:
            raise RuntimeError(f"playtest ended on '{command}'")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise RuntimeError(f"'{command}': {answer.get('error')}")
        return answer, seconds

    def resident_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmRSS")

    def peak_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise RuntimeError("no VmHWM")

    def quit(self):
        self.ask("quit")
        self.process.wait(timeout=60)


def load():
    return os.getloadavg()[0]
