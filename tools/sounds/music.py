"""The three loops. A tune is written as note:beats, with "-" for a rest and "|" between bars of four beats."""

from synth import (Tape, about, bass, bell, flute, hertz, horn, keys, kick, marimba, pad, pluck, rim, shaker, snare)

# The bass note, then the notes above it, placed so that each moves little from chord to chord.
CHORDS = {
    "C": "C3 G3 C4 E4", "Dm7": "D3 A3 C4 F4", "Em7": "E2 G3 B3 D4", "Fmaj7": "F2 A3 C4 E4", "G": "G2 G3 B3 D4",
    "G7": "G2 G3 B3 F4", "Am7": "A2 G3 C4 E4", "Am": "A2 A3 C4 E4", "Dm": "D3 A3 D4 F4", "F": "F2 A3 C4 F4",
    "E": "E2 G#3 B3 E4",
}
ROOT, FIFTH, OCTAVE = 1, 1.4983, 2


class Song:
    """A looping tape that is written on by bars and beats."""

    def __init__(self, bars, tempo, swing=0.0):
        self.beat = 60 / tempo
        self.swing = swing
        self.tape = Tape(bars * 4 * self.beat, loop=True, stereo=True)

    def hit(self, bar, beat, wave, level, pan=0.0):
        late = self.swing if beat % 1 == 0.5 else 0
        self.tape.add((bar * 4 + beat + late) * self.beat, wave, about(level, 0.1), pan)

    def tune(self, first_bar, text, instrument, level, pan=0.0, times_pitch=1):
        for bar, written in enumerate(text.split("|"), first_bar):
            beat = 0
            for note, beats in (word.split(":") for word in written.split()):
                if note != "-":
                    self.hit(bar, beat, instrument(hertz(note) * times_pitch, float(beats) * self.beat * 0.9), level, pan)
                beat += float(beats)
            if beat != 4:
                raise ValueError(f"the bar '{written.strip()}' has {beat} beats")

    @staticmethod
    def bars(first_bar, chords):
        for bar, name in enumerate(chords.split(), first_bar):
            root, *notes = map(hertz, CHORDS[name].split())
            yield bar, root, notes

    def bass_line(self, first_bar, chords, pattern, level):
        """The pattern is (beat, beats held, interval above the root)."""
        for bar, root, _ in self.bars(first_bar, chords):
            for beat, beats, interval in pattern:
                self.hit(bar, beat, bass(root * interval, beats * self.beat), level)

    def comp(self, first_bar, chords, pattern, instrument, level):
        """Whole chords; the pattern is (beat, beats held)."""
        for bar, _, notes in self.bars(first_bar, chords):
            for beat, beats in pattern:
                for place, pitch in enumerate(notes):
                    self.hit(bar, beat, instrument(pitch, beats * self.beat), level, place * 0.4 - 0.5)

    def arpeggio(self, first_bar, chords, order, instrument, level):
        """The chord's notes an octave up, one at a time, filling the bar in that order."""
        step = 4 / len(order)
        for bar, _, notes in self.bars(first_bar, chords):
            for i, place in enumerate(order):
                wave = instrument(notes[int(place)] * 2, step * self.beat)
                self.hit(bar, i * step, wave, level * (0.7 if i % 2 else 1), 0.45 if i % 2 else -0.25)

    def drum(self, bars, pattern, drum, level, pan=0.0):
        """The pattern fills a bar: X is a stroke, x a light one."""
        for bar in bars:
            for i, mark in enumerate(pattern):
                if mark != ".":
                    self.hit(bar, i * 4 / len(pattern), drum(), level * (1 if mark == "X" else 0.55), pan)


def music():
    """An easy stroll, to be heard for hours: verse, varied verse, bridge, a rest for the ear, and the verse again."""
    verse_chords = "C Am7 Dm7 G Em7 Am7 G7 C"
    opening = """E5:1 G5:.5 E5:.5 -:.5 D5:.5 C5:1 | A4:.5 C5:.5 -:.5 E5:1.5 -:1 |
                 F5:1 A5:.5 F5:.5 -:.5 E5:.5 D5:1 | B4:.5 D5:.5 -:.5 G5:1.5 -:1 |"""
    verse = opening + """G5:1 B5:.5 G5:.5 -:.5 E5:.5 D5:1 | C5:.5 E5:.5 -:.5 A5:1.5 G5:1 |
                         F5:.5 E5:.5 D5:1 B4:.5 D5:.5 G4:1 | C5:2 -:2"""
    varied = opening + """B4:.5 D5:.5 E5:.5 G5:1 E5:.5 G5:1 | A5:1 G5:.5 E5:1 C5:.5 A4:1 |
                          G4:.5 B4:.5 D5:.5 F5:1 E5:.5 D5:1 | E5:.5 C5:1.5 -:2"""
    answers = "-:4 | -:3 G5:.5 A5:.5 | -:4 | -:3 D6:.5 B5:.5 | -:4 | -:4 | -:4 | -:2 G5:.5 A5:.5 C6:1"
    bridge_chords = "Fmaj7 G Em7 Am7 Dm7 Em7 Fmaj7 G7"
    bridge = """A4:1 C5:1 E5:2 | D5:1.5 B4:.5 G4:2 | G4:1 B4:1 D5:1.5 E5:.5 | C5:3 -:1 |
                D5:1 F5:1 A5:2 | G5:1.5 E5:.5 B4:2 | C5:1 E5:1 A5:1 G5:1 | D5:3 -:1"""
    rest_chords = "Am7 Fmaj7 C G Am7 Fmaj7 Dm7 G7"
    rest = "-:4 | -:2 A5:1 G5:1 | E5:4 | -:4 | -:4 | -:2 C6:1 A5:1 | F5:4 | -:4"

    song = Song(bars=40, tempo=106, swing=0.09)
    stroll = ((0, 1.2, ROOT), (1.5, 0.4, ROOT), (2, 0.9, FIFTH), (3, 0.7, ROOT))
    for bar in (0, 8, 32):
        song.bass_line(bar, verse_chords, stroll, 0.4)
        song.comp(bar, verse_chords, ((0, 0.9), (1.5, 0.35), (3, 0.4)), keys, 0.12)
    song.tune(0, verse, marimba, 0.5, 0.1)
    song.tune(8, varied, marimba, 0.5, 0.1)
    song.tune(8, answers, bell, 0.1, -0.5)

    song.tune(16, bridge, flute, 0.24, -0.1)
    song.bass_line(16, bridge_chords, ((0, 1.4, ROOT), (1.5, 0.9, FIFTH), (3, 0.9, ROOT)), 0.38)
    song.comp(16, bridge_chords, ((0, 1.3), (1.5, 2)), keys, 0.1)

    song.tune(24, rest, keys, 0.18, 0.3)
    song.bass_line(24, rest_chords, ((0, 3.5, ROOT),), 0.38)
    song.comp(24, rest_chords, ((0, 4),), pad, 0.08)
    song.arpeggio(24, rest_chords, "01210212", marimba, 0.24)

    song.tune(32, verse, pluck, 0.34, -0.2)
    song.tune(32, verse, flute, 0.12, 0.2, times_pitch=0.5)
    song.tune(32, answers, marimba, 0.24, 0.5)

    with_drums = [*range(24), *range(32, 40)]
    song.drum(with_drums, "X...x...", kick, 0.42)
    song.drum(with_drums[4:], "..X...X.", rim, 0.12, -0.3)
    song.drum([*range(8, 24), *range(28, 40)], "xXxXxXxX", shaker, 0.16, 0.4)
    song.drum((7, 15, 31, 39), ".....x.x", rim, 0.14, 0.3)
    return song.tape.room(1.3, 0.24).master(0.3)


def warning_alarm():
    """A rounded two-tone siren over a pulse. It gives way to tiptoes every other phrase, so that it never nags."""
    chords = "Am Am F E Am Am Dm E"
    siren = "E5:1 C5:1 E5:1 C5:1 | E5:1 C5:1 E5:1 C5:1 | F5:1 C5:1 F5:1 C5:1 | E5:1 B4:1 E5:1 B4:1"
    tiptoes = """A4:.5 -:.5 C5:.5 -:.5 E5:.5 D#5:.5 E5:.5 -:.5 | -:1 C5:.5 -:.5 A4:.5 -:1.5 |
                 D5:.5 -:.5 F5:.5 -:.5 A5:.5 G#5:.5 A5:.5 -:.5 | G#5:.5 -:.5 E5:.5 -:.5 B4:.5 -:1.5"""

    song = Song(bars=16, tempo=126)
    for bar in (0, 8):
        song.bass_line(bar, chords, [(i / 2, 0.4, OCTAVE if i == 6 else ROOT) for i in range(8)], 0.36)
        song.comp(bar, chords, ((0, 4),), pad, 0.07)
        song.tune(bar, siren, flute, 0.27)
    song.tune(4, tiptoes, pluck, 0.42, -0.25)
    song.tune(12, tiptoes, marimba, 0.46, 0.25)
    song.comp(8, chords, ((1.5, 0.3), (3, 0.3)), pluck, 0.12)
    song.drum(range(16), "X..x....X..x....", kick, 0.42)
    song.drum(range(16), "X.x.X.x.", rim, 0.1, 0.35)
    song.drum(range(8, 16), ".X.X.X.X", shaker, 0.16, -0.4)
    return song.tape.room(0.9, 0.2).master(0.34)


def chase():
    """A comic gallop in A minor: a scurrying theme, a broad middle, and the theme again on the horn."""
    theme_chords = "Am Am F E Am C Dm E"
    theme = """A4:.5 B4:.5 C5:.5 E5:1 C5:.5 E5:1 | A5:.5 G5:.5 E5:.5 C5:1 B4:.5 A4:1 |
               A4:.5 C5:.5 F5:.5 A5:1 F5:.5 C5:1 | B4:.5 C5:.5 B4:.5 G#4:1 -:1.5 |
               A4:.5 B4:.5 C5:.5 E5:1 C5:.5 E5:1 | G5:.5 A5:.5 G5:.5 E5:1 D5:.5 C5:1 |
               D5:.5 F5:.5 A5:.5 F5:.5 D5:.5 F5:.5 E5:.5 D5:.5 | E5:.5 -:.5 E5:.5 D5:.5 B4:.5 G#4:.5 -:1"""
    middle_chords = "F G C Am Dm F E E"
    middle = """C5:1.5 A4:.5 F5:2 | D5:1.5 B4:.5 G5:2 | E5:1 G5:1 E5:1 D5:1 | C5:3 -:1 |
                D5:1.5 E5:.5 F5:2 | A5:1.5 G5:.5 F5:2 | E5:1 B4:1 G#4:1 B4:1 | E5:2 -:2"""

    song = Song(bars=24, tempo=156)
    gallop = [(beat, 0.7, FIFTH if beat % 2 else ROOT) for beat in range(4)]
    for bar, chords in ((0, theme_chords), (8, middle_chords), (16, theme_chords)):
        song.bass_line(bar, chords, gallop, 0.42)
        song.comp(bar, chords, [(beat + 0.5, 0.2) for beat in range(4)], pluck, 0.13)
    song.tune(0, theme, marimba, 0.5, 0.15)
    song.tune(8, middle, horn, 0.24, -0.15)
    song.arpeggio(8, middle_chords, "01210121", marimba, 0.15)
    song.tune(16, theme, horn, 0.22, -0.25, times_pitch=0.5)
    song.tune(16, theme, marimba, 0.42, 0.25)
    song.drum(range(24), "X...X..x", kick, 0.45)
    song.drum(range(24), "..X...X.", snare, 0.17, -0.15)
    song.drum(range(24), "X.xxX.xxX.xxX.xx", shaker, 0.16, 0.4)
    song.drum((7, 15, 23), "..........xx.xXX", snare, 0.17, 0.2)
    return song.tape.room(0.8, 0.17).master(0.38)


ALL = (music, warning_alarm, chase)
