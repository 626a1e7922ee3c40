#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of play and starts it again on the same data folder.

Each run enters the game, reports its progress with `autoplay ... tell`, and is killed at a random moment of wall
time, so that some kills land while a save is being written. The next run must open the save without a word about it
in the log, have every step that the killed run had bought, and have lost no more than the last minute of play: the
game saves every minute of game time and after every purchase. What was lost is measured from the moment at which the
killed run told that it had made the save that opened.

    kill_test.py DRIVER [--kills N] [--chain N] [--seed N] [--keep]
"""

import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

# A save more than this many seconds of game time old has lost more than the player may lose.
LONGEST_LOSS = 60.0
# Progress is told once a second of game time, so the moment a save was made is known to within that.
TELLING_STEP = 1.0
# A run is killed at most this long after its play began, in seconds of wall time; some kills land in the start-up.
PLAY_SPAN = 1.5
START_UP_SHARE = 0.2
DRAFTS = ("save.new.dat", "preferences.json.new")
SAVE_TROUBLE = re.compile(r"(error|warning).*(save|store|preferences)|Sanitizer|runtime error:", re.IGNORECASE)


class Run:
    """One game on the data folder that enters, tells its state and plays, with its answers and log read as they come."""

    def __init__(self, driver, folder, locale, seed):
        self.process = subprocess.Popen(
            [driver, "--data-dir", folder, "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.started = time.monotonic()
        self.answers = []   # Lines with "ok", one for each command.
        self.progress = []  # What the autoplayer tells, oldest first.
        self.saved = []     # What it told as each save reached the disk.
        self.log = []
        self.ended = False
        self.changed = threading.Condition()
        self.readers = [threading.Thread(target=self.read_answers), threading.Thread(target=self.read_log)]
        for reader in self.readers:
            reader.start()
        # All at once, so that a kill may land anywhere from the start-up on.
        for command in (f"enter {locale}", "state", "autoplay 100000 tell"):
            self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def read_answers(self):
        for line in self.process.stdout:
            message = json.loads(line)
            with self.changed:
                if "ok" in message:
                    self.answers.append(message)
                else:
                    (self.saved if message.get("saved") else self.progress).append(message)
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def read_log(self):
        for line in self.process.stderr:
            self.log.append(line.rstrip("\n"))

    def wait_for_play(self, timeout=600):
        """Until the autoplayer has told something, the game has ended, or all its commands are answered."""
        with self.changed:
            self.changed.wait_for(
                lambda: self.progress or len(self.answers) == 3 or self.ended, timeout)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        for reader in self.readers:
            reader.join()
        self.process.stdin.close()


def progress_of(told):
    return told["steps"], told["upgrades"], told["money"], told["stepPaid"]


def seconds_lost(run, after):
    """How much of a killed run's play, in seconds of game time, the save that opened lacks; None when it is not a save
    that the run made, nor newer than all it told."""
    last = max(told["time"] for told in run.progress + run.saved)
    made = next((told for told in reversed(run.saved) if progress_of(told) == progress_of(after)), None)
    if made:
        return last - made["time"]

    # The run was killed before it could tell of its save, or made none and this is the save it began with. Steps and
    # upgrades are only ever bought, and between purchases the money, with what is paid into the open step, grows,
    # so the save came before the first told moment that is ahead of it.
    def ahead(told):
        if (told["steps"], told["upgrades"]) != (after["steps"], after["upgrades"]):
            return told["steps"] > after["steps"] or told["upgrades"] > after["upgrades"]
        return told["money"] + told["stepPaid"] > after["money"] + after["stepPaid"]
    first_ahead = next((told for told in run.progress if ahead(told)), None)
    return 0.0 if first_ahead is None else last - first_ahead["time"] + TELLING_STEP


def check_start(run, before, bought):
    """The faults of a run that started on a killed game's save, and the play it lost; `before` is the last run that
    played, and `bought` the most steps that any run had."""
    entered, state = run.answers[0], run.answers[1]
    faults = [f"the log says: {line}" for line in run.log if SAVE_TROUBLE.search(line)]
    if entered.get("ok") is not True or "steps" not in state:
        return faults + [f"the game did not start again: {entered}"], 0.0
    if state["errors"]:
        faults.append(f"{state['errors']} errors were logged")
    if state["steps"] < bought:
        faults.append(f"{bought} steps were bought before the kill, and the save has {state['steps']}")
    lost = seconds_lost(before, state)
    if lost > LONGEST_LOSS + TELLING_STEP:
        opened = dict(zip(("steps", "upgrades", "money", "stepPaid"), progress_of(state)))
        faults.append(f"{lost:.1f} s of play were lost: the save has {opened}, the last run told {before.progress[-1]}"
                      f" and saved {before.saved[-3:]}")
    return faults, lost


def kill_moment(rng, start_up):
    """How long after its start-up, or with the second answer after its start, to kill a run."""
    if rng.random() < START_UP_SHARE:
        return rng.uniform(0, start_up), False
    return rng.uniform(0, PLAY_SPAN), True


def play_chain(arguments, rng, locale, kills, figures):
    """A new player on a folder of their own, killed `kills` times."""
    folder = tempfile.mkdtemp(prefix="pelmora-kill-")
    before, bought, start_up = None, 0, 1.0
    try:
        for kill in range(kills + 1):
            run = Run(arguments.driver, folder, locale, rng.randrange(1 << 30))
            moment, after_play = kill_moment(rng, start_up)
            if kill == kills:
                moment, after_play = 0.0, True
            if after_play:
                run.wait_for_play()
            begun = time.monotonic() if after_play else run.started
            time.sleep(max(0.0, begun + moment - time.monotonic()))
            if after_play and run.progress:
                start_up = max(0.2, begun - run.started)
            ended_by_itself = run.process.poll() is not None
            run.kill()
            if ended_by_itself:
                raise RuntimeError(f"a run ended by itself ({locale}):\n" + "\n".join(run.log[-10:]))

            if before and len(run.answers) >= 2:
                faults, lost = check_start(run, before, bought)
                figures["worstLossSeconds"] = max(figures["worstLossSeconds"], round(lost, 2))
                for fault in faults:
                    figures["faults"] += 1
                    print(f"start after kill {figures['kills']} ({locale}): {fault}", flush=True)
            elif before:
                figures["unchecked"] += 1  # Killed before it could tell its state; the next run checks the save.
            if kill == kills:
                break

            figures["kills"] += 1
            figures["midWrite"] += any(os.path.exists(os.path.join(folder, draft)) for draft in DRAFTS)
            figures["inStartUp"] += not run.progress
            if run.progress:
                before = run
                bought = max(bought, max(told["steps"] for told in run.progress))
            if arguments.keep:
                shutil.copytree(folder, f"{folder}-after-kill-{figures['kills']}")
    finally:
        if not arguments.keep:
            shutil.rmtree(folder, ignore_errors=True)


def play(arguments):
    rng = random.Random(arguments.seed)
    figures = {"kills": 0, "midWrite": 0, "inStartUp": 0, "unchecked": 0, "worstLossSeconds": 0.0, "faults": 0}
    chain = 0
    while figures["kills"] < arguments.kills:
        kills = min(arguments.chain, arguments.kills - figures["kills"])
        play_chain(arguments, rng, ("en", "fa")[chain % 2], kills, figures)
        chain += 1
    print(json.dumps(figures), flush=True)
    return figures["faults"] == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=4)
    parser.add_argument("--chain", type=int, default=5, help="kills on one data folder before a new player begins")
    parser.add_argument("--seed", type=int, default=None, help="of the kill moments; random by default")
    parser.add_argument("--keep", action="store_true", help="keeps the folders, and a copy after each kill")
    arguments = parser.parse_args()
    if arguments.seed is None:
        arguments.seed = random.randrange(1 << 30)
    print(f"kill moments from seed {arguments.seed}", flush=True)
    try:
        sys.exit(0 if play(arguments) else 1)
    except RuntimeError as error:
        sys.exit(f"kill_test: {error}")


if __name__ == "__main__":
    main()
