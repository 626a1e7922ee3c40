"""Runs the real game in a real window on a virtual display, works it with xdotool and reads the display's pixels."""

import os
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = sys.argv.pop(1)
ASSETS = Path(__file__).resolve().parents[1] / "assets"
CREAM, ORANGE = (255, 247, 232), (255, 138, 61)


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        foreign = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")
        self.env = {name: value for name, value in os.environ.items() if name not in foreign}
        self.env.update(ALSOFT_DRIVERS="null", XDG_RUNTIME_DIR=str(self.folder))
        # The display's drivers leak, and are unloaded before their names could be matched with a suppression.
        self.env["LSAN_OPTIONS"] = "detect_leaks=0"

    def spawn(self, command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.env, text=True, **options))
        self.addCleanup(process.kill)
        return process

    def start_display(self, *flags):
        command = ["Xvfb", "-displayfd", "1", "-screen", "0", "1000x1100x24", "-noreset", "-fbdir", self.folder, *flags]
        display = self.spawn(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (display.terminate(), display.wait()))
        self.env["DISPLAY"] = ":" + display.stdout.readline().strip()

    def start_game(self, scene, **options):
        return self.spawn([GAME, "--data-dir", self.folder / "data", "--assets", ASSETS, "--scene", scene], **options)

    def open_window(self, scene):
        self.start_display()
        game = self.start_game(scene)
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Pelmora").split()[0]
        self.xdotool("windowfocus", self.window)
        return game

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.env, text=True, timeout=60)

    def click(self, x, y):
        self.xdotool("mousemove", "--window", self.window, x, y, "click", 1)

    def row(self, y):
        place = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", self.window).split())
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        row_bytes, colours = header[12], header[19]
        start = header[0] + 12 * colours + (int(place["Y"]) + y) * row_bytes + 4 * int(place["X"])
        return [tuple(reversed(dump[at : at + 3])) for at in range(start, start + 4 * int(place["WIDTH"]), 4)]

    def shows(self, colour, x, y):
        return all(abs(seen - wanted) <= 24 for seen, wanted in zip(self.row(y)[x], colour))

    def wait_until(self, what, holds):
        deadline = time.monotonic() + 30
        while not holds():
            self.assertLess(time.monotonic(), deadline, f"waited in vain until {what}")
            time.sleep(0.05)

    def test_a_click_presses_a_button_and_the_window_resizes_and_quits(self):
        game = self.open_window("look")
        self.wait_until("the shop button shows", lambda: self.shows(ORANGE, 474, 196))
        self.click(497, 113)
        self.wait_until("the dialog's shade covers it", lambda: max(self.row(196)[474]) < 140)
        self.wait_until("the dialog has opened", lambda: self.row(480)[42] == CREAM)

        self.xdotool("windowsize", self.window, 720, 960)
        self.wait_until("the dialog is in the new middle", lambda: self.row(480)[588:589] == [CREAM])
        game.terminate()
        self.assertEqual(game.wait(30), 0)

    def test_a_hidden_window_pauses_the_game_until_it_is_back(self):
        game = self.open_window("look")

        def is_resting():
            def ticks():
                return sum(map(int, Path(f"/proc/{game.pid}/stat").read_text().split()[13:15]))

            before = ticks()
            time.sleep(0.5)
            return ticks() - before <= 3

        self.wait_until("the game shows", lambda: self.shows(ORANGE, 474, 196))
        self.xdotool("windowunmap", "--sync", self.window)
        self.wait_until("the game rests", is_resting)
        self.xdotool("windowmap", "--sync", self.window)
        self.wait_until("the game shows again", lambda: self.shows(ORANGE, 474, 196))

    def test_typed_text_and_keys_reach_an_input(self):
        def ink():
            return [x for x, dot in enumerate(self.row(482)[10:300]) if max(dot) < 110]

        self.open_window("form")
        self.wait_until("the empty input shows", lambda: not ink())
        self.click(270, 480)
        self.wait_until("the caret shows", ink)
        self.xdotool("type", "mmmmmmmm")
        self.wait_until("the text shows", lambda: len(ink()) > 30)
        self.xdotool("key", *["BackSpace"] * 8)
        self.wait_until("the text is gone", lambda: len(ink()) < 5)

    def expect_one_line(self, words):
        game = self.start_game("look", stderr=subprocess.PIPE)
        lines = game.communicate(timeout=60)[1].splitlines()
        self.assertEqual(game.returncode, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(words, lines[0])

    def test_no_display_is_one_line(self):
        self.expect_one_line("no display")

    def test_no_gles_3_is_one_line(self):
        self.start_display()
        self.env["MESA_GLES_VERSION_OVERRIDE"] = "2.0"
        self.expect_one_line("OpenGL ES 3")


if __name__ == "__main__":
    unittest.main()
