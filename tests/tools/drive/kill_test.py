#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of play and starts it again on the same data folder.

Each run enters the game, reports its progress with `autoplay ... tell`, and is killed. Some are killed at a random
moment of wall time, so that some kills land while a save is being written; some are first sent to the background
with `pause`, which saves, at a random moment of play, and killed a moment later, as a phone ends a game; and the first
run of a player is killed a random moment after its purchase of a level-up, before or after the claim of its reward.
The next run must open the save without a word about it in the log, have every step that the killed run had bought,
and have lost no more than the last minute of play: the game saves every minute of game time and after every purchase.
What was lost is measured from the moment at which the killed run told that it had made the save that opened. The next
start must have exactly what the player owned at that save, as `tell` measured it live: the money of every city, gems,
brand coins, the coins in the storages with a thief's haul and a trade's coins, a trade's money and the level rewards
owed. After a pause it must have all that the game had at the pause.

Every player begins from a city made once for the test run with `autoplay`, in which the trade room is open and the
next step brings a level-up, and the --assets layer kill_test_assets brings the thief 50 seconds into each run, so that
the short runs take in trades, thefts and a level-up.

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
# A share of the later runs is paused at a random moment of game time after its start, half of them while the thief of
# the test's layer steals, and killed at most this many seconds of wall time after the pause.
PAUSE_SHARE = 0.5
PAUSE_MOMENTS = (5.0, 200.0)
THEFT_MOMENTS = (50.0, 65.0)
KILL_AFTER_PAUSE = 0.2
# The city that every player begins from: the trade room stands from the 19th step, and the 23rd brings a level-up.
PREPARED_STEPS = 22
LEVEL_UP_STEP = 23
# Game seconds of play after the level-up's purchase, for half of its runs, before the kill: the reward is claimed a few
# tenths of a second after the purchase, and the other half is killed before.
PLAY_AFTER_LEVEL_UP = (0.0, 1.5)
HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "kill_test_assets")
# The first city's level rewards, the one for level 2 first.
LEVEL_TABLES = os.path.join(HERE, "..", "..", "..", "assets", "cities", "neighbourhood_tables.yaml")
DRAFTS = ("save.new.dat", "preferences.json.new")
SAVE_TROUBLE = re.compile(r"(error|warning).*(save|store|preferences)|Sanitizer|runtime error:", re.IGNORECASE)
PROGRESS = ("steps", "upgrades", "money", "stepPaid")
OWNED = ("moneyByCity", "gems", "brandCoins", "coinsHeld", "roomMoney", "rewardsOwed")
# After a pause or a quit nothing at all may be lost.
WHOLE = PROGRESS + OWNED + ("xp", "level")


class Run:
    """One game on the data folder that plays its commands, with its answers and log read as they come."""

    def __init__(self, driver, folder, seed, commands, kind):
        self.process = subprocess.Popen(
            [driver, "--data-dir", folder, "--seed", str(seed), "--assets", ASSETS],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, bufsize=1)
        self.started = time.monotonic()
        self.kind = kind
        self.commands = []  # As sent.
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
        self.send(commands)

    def send(self, commands):
        self.commands += commands
        for command in commands:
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
                lambda: self.progress or len(self.answers) == len(self.commands) or self.ended, timeout)

    def wait_for_answers(self, timeout=1200):
        with self.changed:
            self.changed.wait_for(lambda: len(self.answers) == len(self.commands) or self.ended, timeout)
        failed = [(command, answer) for command, answer in zip(self.commands, self.answers) if not answer["ok"]]
        if failed:
            raise RuntimeError(f"{failed[0][0]} failed: {failed[0][1]}\n" + "\n".join(self.log[-10:]))

    def paused(self):
        """What the game had at its pause, which saved it; None unless the run was paused."""
        return self.answers[4] if self.kind == "pause" and len(self.answers) == 5 else None

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        for reader in self.readers:
            reader.join()
        self.process.stdin.close()


def progress_of(told):
    return tuple(told[key] for key in PROGRESS)


def level_gems():
    """The gems of each level's reward in the first city, level 2's first: none for a reward of money."""
    with open(LEVEL_TABLES) as tables:
        rewards = re.findall(r"rewardData: \{rewardType: (\w+), Amount: (\d+)\}", tables.read())
    return [int(amount) if kind == "Gem" else 0 for kind, amount in rewards]


def differences(had, state, keys):
    lacks = {key: [had[key], state.get(key)] for key in keys if had[key] != state.get(key)}
    # The region-bound edition's server keeps the gems, and pays a level's gems as the claim reaches it: a reward
    # owed at the save may be found paid at the next start, the oldest first, if its gems came with it.
    if state.get("regionBound") and state.get("city") == 0 and "rewardsOwed" in lacks:
        paid = had["rewardsOwed"] - state["rewardsOwed"]
        oldest = state["level"] - had["rewardsOwed"] + 1
        gems = sum(level_gems()[level - 2] for level in range(oldest, oldest + paid))
        if paid > 0 and gems > 0 and state["gems"] - had["gems"] == gems:
            del lacks["rewardsOwed"], lacks["gems"]
    return lacks


def opened_save(run, state):
    """What the killed run told of the save that the next start opened, as {"time", "owned", "theft", "paused"}, and
    what of it the start lacks; None when the run told no save with the start's progress (it was killed before it
    could tell, or the start opened a save that was older than the run)."""
    paused = run.paused()
    if paused:
        theft = paused["thiefPresent"] and paused["coinsStolen"] > 0
        opened = {"time": paused["time"], "owned": paused, "theft": theft, "paused": True}
        return opened, differences(paused, state, WHOLE)
    told = [each for each in run.saved if progress_of(each) == progress_of(state)]
    # Two saves may have the same progress, as a trade goes on; any of them may have opened.
    matching = [each for each in told if not differences(each["owned"], state, OWNED)]
    if told:
        made = (matching or told)[-1]
        opened = {"time": made["time"], "owned": made["owned"], "theft": made["haul"] > 0, "paused": False}
        return opened, differences(made["owned"], state, OWNED)
    # A run that told no save was killed before it made one, and the next start opens what its own start found.
    began = run.answers[1]
    if not run.saved and progress_of(began) == progress_of(state):
        theft = began["thiefPresent"] and began["coinsStolen"] > 0
        opened = {"time": began["time"], "owned": began, "theft": theft, "paused": False}
        return opened, differences(began, state, OWNED)
    return None, {}


def seconds_lost(run, after, opened):
    """How much of a killed run's play, in seconds of game time, the save that opened lacks: from the moment that the
    run told of it, `opened`, or else from the first told moment that is ahead of it."""
    last = max(told["time"] for told in run.progress + run.saved)
    if opened:
        return max(0.0, last - opened["time"])

    # The run was killed before it could tell of its save, or made none and this is the save it began with. Steps and
    # upgrades are only ever bought, and between purchases the money, with what is paid into the open step, grows,
    # so the save came before the first told moment that is ahead of it.
    def ahead(told):
        if (told["steps"], told["upgrades"]) != (after["steps"], after["upgrades"]):
            return told["steps"] > after["steps"] or told["upgrades"] > after["upgrades"]
        return told["money"] + told["stepPaid"] > after["money"] + after["stepPaid"]
    first_ahead = next((told for told in run.progress if ahead(told)), None)
    return 0.0 if first_ahead is None else last - first_ahead["time"] + TELLING_STEP


def check_start(run, before, bought, figures):
    """The faults of a run that started on a killed game's save, with the figures of what that save held; `before` is
    the last run that played, and `bought` the most steps that any run had."""
    entered, state = run.answers[0], run.answers[1]
    faults = [f"the log says: {line}" for line in run.log if SAVE_TROUBLE.search(line)]
    if entered.get("ok") is not True or "steps" not in state:
        return faults + [f"the game did not start again: {entered}"]
    if state["errors"]:
        faults.append(f"{state['errors']} errors were logged")
    if state["steps"] < bought:
        faults.append(f"{bought} steps were bought before the kill, and the save has {state['steps']}")

    opened, lacks = opened_save(before, state)
    if lacks:
        when = "at the pause" if opened["paused"] else f"in the save that opened, made at {opened['time']:.1f} s"
        faults.append(f"the start differs from what the player had {when}: {json.dumps(lacks)} (had, found)")
    if opened is None:
        figures["ownedUnchecked"] += 1
    else:
        figures["afterPause"] += opened["paused"]
        figures["midTrade"] += opened["owned"]["roomMoney"] > 0
        figures["midTheft"] += opened["theft"]
        figures["rewardOwed"] += opened["owned"]["rewardsOwed"] > 0

    lost = seconds_lost(before, state, opened)
    figures["worstLossSeconds"] = max(figures["worstLossSeconds"], round(lost, 2))
    if lost > LONGEST_LOSS + TELLING_STEP:
        found = dict(zip(PROGRESS, progress_of(state)))
        faults.append(f"{lost:.1f} s of play were lost: the save has {found}, the last run told {before.progress[-1]}"
                      f" and saved {before.saved[-3:]}")
    return faults


def plan(rng, locale, steps, last):
    """The commands of a run and how it is to be killed: at a moment of wall time ("play"), after the answers
    ("pause", "level"), or as soon as it plays (`last`, whose start is only checked)."""
    start = [f"enter {locale}", "state"]
    if last:
        return start + ["autoplay 100000 tell"], "last"
    if steps < LEVEL_UP_STEP:
        level_up = start + [f"autoplay 3000 steps {LEVEL_UP_STEP} tell"]
        if rng.random() < 0.5:
            return level_up, "level"
        return level_up + [f"autoplay {rng.uniform(*PLAY_AFTER_LEVEL_UP):.2f} tell"], "level"
    if rng.random() < PAUSE_SHARE:
        return start, "pause"
    return start + ["autoplay 100000 tell"], "play"


def pause(rng, run):
    """Has the run play on to a random moment after its start, and pause there."""
    run.wait_for_answers()
    moment = rng.uniform(*(THEFT_MOMENTS if rng.random() < 0.5 else PAUSE_MOMENTS))
    run.send([f"autoplay {max(0.0, moment - run.answers[1]['time']):.1f} tell", "pause", "state"])


def kill_moment(rng, start_up):
    """How long after its start-up, or with the second answer after its start, to kill a run."""
    if rng.random() < START_UP_SHARE:
        return rng.uniform(0, start_up), False
    return rng.uniform(0, PLAY_SPAN), True


def play_run(arguments, rng, folder, commands, kind, start_up):
    """Plays a run to its kill; answers it, and the start-up's length in wall time as it measured it."""
    run = Run(arguments.driver, folder, rng.randrange(1 << 30), commands, kind)
    if kind == "pause":
        pause(rng, run)
    if kind in ("pause", "level"):
        run.wait_for_answers()
        time.sleep(rng.uniform(0, KILL_AFTER_PAUSE))
    else:
        moment, after_play = (0.0, True) if kind == "last" else kill_moment(rng, start_up)
        if after_play:
            run.wait_for_play()
        begun = time.monotonic() if after_play else run.started
        time.sleep(max(0.0, begun + moment - time.monotonic()))
        if after_play and run.progress:
            start_up = max(0.2, begun - run.started)
    ended_by_itself = run.process.poll() is not None
    run.kill()
    if ended_by_itself:
        raise RuntimeError("a run ended by itself:\n" + "\n".join(run.log[-10:]))
    return run, start_up


def prepare(driver, locale, seed):
    """A folder with a player of that edition in the first city, `PREPARED_STEPS` built, who has quit; and what the
    game had at the quit."""
    folder = tempfile.mkdtemp(prefix=f"pelmora-kill-{locale}-")
    commands = [f"enter {locale}", f"autoplay 3000 steps {PREPARED_STEPS}", "state", "quit"]
    result = subprocess.run([driver, "--data-dir", folder, "--seed", str(seed), "--assets", ASSETS],
                            input="\n".join(commands) + "\n", capture_output=True, text=True)
    answers = [json.loads(line) for line in result.stdout.splitlines()]
    if result.returncode != 0 or len(answers) != len(commands) or not all(answer["ok"] for answer in answers):
        raise RuntimeError(f"the city for the {locale} edition could not be made:\n{result.stdout}{result.stderr}")
    if answers[2]["steps"] != PREPARED_STEPS:
        raise RuntimeError(f"the {locale} city has {answers[2]['steps']} steps, not {PREPARED_STEPS}")
    return folder, answers[2]


def play_chain(arguments, rng, locale, prepared, kills, figures, report):
    """A new player on a copy of the prepared city, killed `kills` times."""
    folder = tempfile.mkdtemp(prefix=f"pelmora-kill-{locale}-")
    shutil.copytree(prepared[0], folder, dirs_exist_ok=True)
    quit_state = prepared[1]
    before, bought, start_up, steps, killed = None, 0, 1.0, PREPARED_STEPS, 0
    try:
        for kill in range(kills + 1):
            commands, kind = plan(rng, locale, steps, kill == kills)
            run, start_up = play_run(arguments, rng, folder, commands, kind, start_up)

            if len(run.answers) >= 2 and "steps" in run.answers[1]:
                if before:
                    for fault in check_start(run, before, bought, figures):
                        report(f"start after kill {killed} ({locale}, {before.kind}): {fault}")
                elif quit_state:
                    # The prepared player quit, which saves: the first start finds all of it.
                    lacks = differences(quit_state, run.answers[1], WHOLE)
                    if lacks:
                        report(f"first start ({locale}): it differs from what the player had at the quit: "
                               f"{json.dumps(lacks)} (had, found)")
                quit_state = None
            elif before:
                figures["unchecked"] += 1  # Killed before it could tell its state; the next run checks the save.
            if kill == kills:
                break

            killed += 1
            figures["kills"] += 1
            figures["midWrite"] += any(os.path.exists(os.path.join(folder, draft)) for draft in DRAFTS)
            figures["inStartUp"] += not run.progress
            if run.progress:
                before = run
                told = run.progress + run.saved
                bought = max(bought, max(each["steps"] for each in told))
                steps = max(steps, bought)
            if arguments.keep:
                shutil.copytree(folder, f"{folder}-after-kill-{killed}")
    finally:
        if not arguments.keep:
            shutil.rmtree(folder, ignore_errors=True)


def play(arguments):
    rng = random.Random(arguments.seed)
    figures = {"kills": 0, "afterPause": 0, "midTrade": 0, "midTheft": 0, "rewardOwed": 0, "midWrite": 0,
               "inStartUp": 0, "unchecked": 0, "ownedUnchecked": 0, "worstLossSeconds": 0.0, "faults": 0}
    lock = threading.Lock()

    def report(fault):
        with lock:
            figures["faults"] += 1
            print(fault, flush=True)

    # The players of the two editions play side by side, each on its own folders and draws.
    locales = ("en", "fa")
    seeds = {locale: rng.randrange(1 << 30) for locale in locales}
    shares = {locale: 0 for locale in locales}
    for kill in range(arguments.kills):
        shares[locales[(kill // arguments.chain) % 2]] += 1
    chains = {locale: [] for locale in locales}
    for locale in locales:
        left = shares[locale]
        while left > 0:
            chains[locale].append(min(arguments.chain, left))
            left -= chains[locale][-1]

    errors = []
    prepared = {}

    def edition(locale):
        own = random.Random(seeds[locale])
        own_figures = dict.fromkeys(figures, 0)
        try:
            if not chains[locale]:
                return
            prepared[locale] = prepare(arguments.driver, locale, own.randrange(1 << 30))
            for kills in chains[locale]:
                play_chain(arguments, own, locale, prepared[locale], kills, own_figures, report)
        except RuntimeError as error:
            errors.append(f"{locale}: {error}")
        finally:
            with lock:
                for key, value in own_figures.items():
                    if key == "worstLossSeconds":
                        figures[key] = max(figures[key], value)
                    elif key != "faults":
                        figures[key] += value
            if locale in prepared and not arguments.keep:
                shutil.rmtree(prepared[locale][0], ignore_errors=True)

    players = [threading.Thread(target=edition, args=(locale,)) for locale in locales]
    for player in players:
        player.start()
    for player in players:
        player.join()
    if errors:
        raise RuntimeError("\n".join(errors))
    print(json.dumps(figures), flush=True)
    return figures["faults"] == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=10)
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
