#!/usr/bin/env python3
"""Plays one script twice with the same seed, each time as a new player, and once with another seed: the same seed must
give the same save, whole, and the other seed another.

    same_seed_test.py DRIVER SCRIPT
"""

import difflib
import json
import pathlib
import subprocess
import sys
import tempfile


def saved(driver, script, seed):
    """The answer of the script's last command, `save`, as text."""
    flags = []
    for line in script.read_text().splitlines():
        if line.startswith("# flags:"):
            flags = line.removeprefix("# flags:").replace("{here}", str(script.parent)).split()
    with tempfile.TemporaryDirectory(prefix="pelmora-seed-") as folder:
        played = subprocess.run([driver, "--data-dir", folder, "--seed", str(seed), *flags, str(script)],
                                stdout=subprocess.PIPE, text=True, check=False)
    answers = played.stdout.splitlines()
    if played.returncode != 0 or not answers or "store" not in json.loads(answers[-1]):
        sys.exit(f"the script failed with seed {seed}: {answers[-1] if answers else 'no answer'}")
    return json.dumps(json.loads(answers[-1]), indent=1, ensure_ascii=False)


def main():
    driver, script = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    first, second, other = saved(driver, script, 7), saved(driver, script, 7), saved(driver, script, 8)
    if first != second:
        print("\n".join(difflib.unified_diff(first.splitlines(), second.splitlines(), "first", "second", lineterm="")))
        sys.exit("the same seed gave two saves")
    if first == other:
        sys.exit("another seed gave the same save")
    print("the same seed gave the same save, and another seed another")


if __name__ == "__main__":
    main()
