"""A small synthesiser: instruments that return one note each, and a tape to lay them on."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

_random = np.random.default_rng()


def reseed(name):
    """Gives each sound noise of its own, so that changing one leaves the others as they are."""
    global _random
    _random = np.random.default_rng(list(name.encode()))


def about(value, share):
    """The value, a little off, as a hand would play it."""
    return value * (1 + _random.uniform(-share, share))


def hertz(note):
    """The pitch of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def shaped(wave, attack=0.003, release=0.03):
    """Fades both ends, so that no note clicks."""
    t = np.arange(len(wave)) / RATE
    ramps = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return wave * np.sin(ramps * np.pi / 2) ** 2


def phase_of(pitches):
    return 2 * np.pi * np.cumsum(pitches) / RATE


def band(wave, low, high):
    """Keeps what lies between two frequencies, with gentle slopes."""
    f = np.fft.rfftfreq(len(wave), 1 / RATE) + 1e-9
    return np.fft.irfft(np.fft.rfft(wave) / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)), len(wave))


def noise(seconds, low, high):
    wave = band(_random.standard_normal(len(times(seconds))), low, high)
    return wave / np.abs(wave).max()


def struck(pitch, seconds, partials):
    """Something that rings: each partial is (multiple of the pitch, strength, seconds to die down)."""
    t = times(seconds)
    return shaped(sum(strength * np.sin(2 * np.pi * pitch * multiple * t) * np.exp(-t / decay)
                      for multiple, strength, decay in partials if pitch * multiple < 9000), 0.002, seconds / 4)


# ---- Tuned instruments. Each takes a pitch and how long the note is held.

def marimba(pitch, seconds):
    ring = min(0.22, seconds)
    return struck(pitch, ring * 4, [(1, 1, ring), (4, 0.22, ring / 5), (9.9, 0.04, 0.012)])


def bell(pitch, seconds):
    return struck(pitch, seconds * 4, [(1, 1, seconds), (2, 0.25, seconds / 2), (3, 0.08, seconds / 3), (5.4, 0.04, 0.03)])


def pluck(pitch, seconds):
    return struck(pitch, seconds + 0.1, [(n, 0.8 / n**1.2, 0.3 / n**0.8) for n in range(1, 11)])


def keys(pitch, seconds):
    t = times(seconds + 0.12)
    phase = 2 * np.pi * pitch * t
    return shaped(np.sin(phase + (0.25 + 1.1 * np.exp(-t / 0.15)) * np.sin(phase)) * np.exp(-t / 0.9), 0.004, 0.12)


def bass(pitch, seconds):
    """Rich enough in overtones to be heard from a phone."""
    return struck(pitch, seconds, [(1, 1, 0.7), (2, 0.55, 0.35), (3, 0.28, 0.2), (4, 0.12, 0.12), (5, 0.05, 0.08)])


def flute(pitch, seconds):
    t = times(seconds + 0.05)
    phase = phase_of(pitch * (1 + 0.005 * np.minimum(t / 0.5, 1) * np.sin(2 * np.pi * 5.2 * t)))
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase)
    return shaped((tone + 0.03 * noise(seconds + 0.05, pitch, pitch * 3)) * np.exp(-t / 2.5), 0.045, 0.1)


def horn(pitch, seconds):
    t = times(seconds + 0.02)
    brightness = 0.42 + 0.25 * np.exp(-t / 0.12)
    phase = phase_of(pitch * (1 + 0.003 * np.sin(2 * np.pi * 5.6 * t)))
    return shaped(sum(brightness ** (n - 1) * np.sin(n * phase) for n in range(1, 9)) * 0.7, 0.018, 0.06)


def pad(pitch, seconds):
    t = times(seconds + 0.4)
    voices = (np.sin(2 * np.pi * pitch * n * detune * t) / n**2 for n in (1, 2, 3) for detune in (0.9985, 1.0015))
    return shaped(sum(voices) / 2, 0.35, 0.5)


# ---- Drums and noises

def glide(start, end, seconds, decay):
    """A tone that slides quickly to another pitch as it dies: a thud going down, a bubble going up."""
    t = times(seconds)
    pitches = end + (start - end) * np.exp(-t / (seconds / 6))
    return shaped(np.sin(phase_of(pitches)) * np.exp(-t / decay), 0.002, seconds / 3)


def burst(low, high, decay, attack=0.002):
    return shaped(noise(decay * 6, low, high) * np.exp(-times(decay * 6) / decay), attack, decay)


def whoosh(start, end, seconds):
    """Air that moves from one band of frequencies to another."""
    share = times(seconds) / seconds
    air = noise(seconds, start, start * 2) * (1 - share) + noise(seconds, end, end * 2) * share
    return air * np.sin(np.pi * share) ** 2


def kick():
    return glide(150, 55, 0.22, 0.07)


def snare():
    wave = burst(900, 5500, 0.045)
    return wave + 0.4 * glide(260, 196, len(wave) / RATE, 0.04)


def rim():
    return struck(784, 0.06, [(1, 1, 0.012), (2.3, 0.5, 0.008)])


def shaker():
    return burst(4500, 8500, 0.02, attack=0.009)


class Tape:
    """A recording that notes are added to. On a loop, what runs past the end comes round to the start."""

    def __init__(self, seconds, loop=False, stereo=False):
        self.loop = loop
        self.tracks = np.zeros((2 if stereo else 1, len(times(seconds))))

    def add(self, at, wave, level=1.0, pan=0.0):
        length = self.tracks.shape[1]
        places = round(at * RATE) + np.arange(len(wave))
        if not self.loop:
            places = places[places < length]
        angle = (pan + 1) * np.pi / 4
        for track, share in zip(self.tracks, (np.cos(angle), np.sin(angle))):
            track[places % length] += wave[: len(places)] * level * share
        return self

    def room(self, seconds, level):
        """Adds the echo of a small warm room."""
        length = self.tracks.shape[1]
        size = length if self.loop else length + len(times(seconds))
        dry = np.fft.rfft(self.tracks.mean(axis=0), size)
        for track in self.tracks:
            echo = shaped(noise(seconds, 300, 3800) * np.exp(-6 * times(seconds) / seconds), attack=0.03)
            track += level * np.fft.irfft(dry * np.fft.rfft(echo / np.linalg.norm(echo), size), size)[:length]
        return self

    def master(self, peak):
        """16-bit samples whose loudest is `peak` of full scale."""
        tracks = self.tracks if self.loop else np.array([shaped(track, 0.001, 0.04) for track in self.tracks])
        return np.round(tracks.T * (peak * 32767 / np.abs(tracks).max())).astype("<i2")
