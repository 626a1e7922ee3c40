"""The short sounds. All that has a pitch is in the music's key, C major, so that nothing clashes with it."""

import numpy as np

from synth import (Tape, bass, bell, burst, glide, hertz, keys, marimba, noise, pad, phase_of, shaped, struck, times,
                   whoosh)


def run(tape, instrument, notes, start, step, ring, level=1.0):
    for i, note in enumerate(notes.split()):
        tape.add(start + i * step, instrument(hertz(note), ring), level)
    return tape


def knock(pitch):
    return struck(pitch, 0.16, [(1, 1, 0.035), (2.4, 0.5, 0.02), (4.1, 0.2, 0.01)])


def button():
    tape = Tape(0.12).add(0, glide(hertz("C5"), hertz("G5"), 0.1, 0.022))
    return tape.add(0, burst(1500, 4000, 0.003), 0.15).master(0.36)


def dialog_pop():
    tape = Tape(0.3).add(0, glide(hertz("C4"), hertz("C5"), 0.16, 0.04))
    return tape.add(0.055, glide(hertz("G4"), hertz("E5"), 0.18, 0.045), 0.7).room(0.25, 0.12).master(0.34)


def money():
    tape = Tape(0.65)
    for i in range(4):
        tape.add(i * 0.03, burst(1800, 6000, 0.01), 0.3)
    return run(tape, bell, "G5 C6 E6 G6", 0.01, 0.045, 0.1).room(0.4, 0.15).master(0.42)


def purchase():
    tape = Tape(1.3).add(0, glide(hertz("C3"), hertz("C4"), 0.25, 0.08), 0.8)
    run(tape, marimba, "C5 E5 G5", 0, 0.075, 0.14)
    run(tape, keys, "C4 G4 E5", 0.225, 0, 0.55, 0.3)
    return run(tape, bell, "C6 G6", 0.225, 0.09, 0.24, 0.6).room(0.7, 0.22).master(0.55)


def transfer_item():
    """Low, because a combo plays it up to an octave higher."""
    tape = Tape(0.16).add(0, glide(hertz("C4"), hertz("G4"), 0.12, 0.03))
    return tape.add(0.012, marimba(hertz("G4"), 0.035), 0.5).master(0.38)


def purchase_progress():
    return Tape(0.2).add(0, bell(hertz("G5"), 0.04)).add(0, burst(2000, 5000, 0.005), 0.2).master(0.28)


def open_door():
    tape = Tape(0.5).add(0, knock(hertz("G4")), 0.6).add(0.05, knock(hertz("C5")), 0.5)
    return tape.add(0.06, whoosh(250, 600, 0.38), 0.45).room(0.25, 0.12).master(0.34)


def close_door():
    tape = Tape(0.5).add(0, whoosh(550, 250, 0.24), 0.4).add(0.2, knock(hertz("C3")))
    return tape.add(0.235, knock(hertz("G4")), 0.35).room(0.25, 0.12).master(0.38)


def open_automatic_door():
    tape = Tape(0.75).add(0, whoosh(400, 1300, 0.55))
    return run(tape, bell, "E5 A5", 0.02, 0.12, 0.12, 0.45).room(0.3, 0.12).master(0.28)


def close_automatic_door():
    tape = Tape(0.7).add(0, whoosh(1200, 350, 0.5))
    return tape.add(0.44, knock(hertz("A3")), 0.55).room(0.3, 0.12).master(0.26)


def syllable(pitch, seconds):
    """A cartoon "ha": breath, then a falling voice shaped by the resonances of an open mouth."""
    t = times(seconds)
    pitches = pitch * (1.08 - 0.18 * t / seconds) * (1 + 0.02 * np.sin(2 * np.pi * 9 * t))
    mouth = ((720, 130, 1), (1150, 160, 0.6), (2600, 250, 0.15))
    voice = sum(np.sin(n * phase_of(pitches)) / n**0.6 *
                sum(strength / (1 + ((n * pitches - centre) / width) ** 2) for centre, width, strength in mouth)
                for n in range(1, 22))
    breath = noise(seconds, 700, 2200) * np.exp(-t / 0.035)
    return shaped(shaped(voice, 0.045, seconds * 0.6) + 0.3 * breath, 0.012)


def evil_laugh():
    tape = Tape(1.7)
    for at, note, seconds in ((0, "A3", 0.26), (0.3, "E4", 0.15), (0.47, "D4", 0.15), (0.64, "C4", 0.15),
                              (0.81, "B3", 0.15), (0.98, "A3", 0.45)):
        tape.add(at, syllable(hertz(note), seconds))
    return tape.add(0.98, bass(hertz("A2"), 0.6), 0.15).room(0.6, 0.22).master(0.5)


def fight():
    """A scuffle in a cloud of dust, and then stars."""
    tape = Tape(1.5)
    for at, note in ((0.05, "A3"), (0.2, "D4"), (0.31, "G3"), (0.48, "E4"), (0.66, "C4")):
        tape.add(at - 0.05, whoosh(700, 1600, 0.08), 0.25)
        tape.add(at, glide(hertz(note) * 2, hertz(note) / 2, 0.16, 0.05)).add(at, burst(400, 2500, 0.02), 0.6)
    return run(tape, bell, "G6 E6 C6 E6 G6", 0.78, 0.07, 0.09, 0.25).room(0.4, 0.15).master(0.55)


def particle_property_start():
    tape = Tape(0.7).add(0, whoosh(700, 2400, 0.4), 0.6)
    return run(tape, bell, "C5 E5 G5 A5 C6 D6", 0, 0.04, 0.08, 0.6).room(0.4, 0.2).master(0.34)


def particle_property_get():
    """Quiet, because a dozen arrive in a row."""
    return Tape(0.22).add(0, bell(hertz("C6"), 0.025), 0.6).add(0.025, bell(hertz("G6"), 0.04)).master(0.18)


def walk():
    """Eight soft steps, no two quite alike."""
    pace = 0.28
    tape = Tape(8 * pace, loop=True)
    for i, level in enumerate((1, 0.8, 0.92, 0.76, 0.97, 0.84, 0.88, 0.78)):
        pitch = hertz("G3" if i % 2 else "E3")
        tape.add(0.03 + i * pace, glide(pitch * 1.5, pitch, 0.09, 0.02), level)
        tape.add(0.04 + i * pace, burst(500, 1900, 0.016, attack=0.006), 0.5 * level)
    return tape.master(0.15)


def machine_whirr():
    """A flywheel going round: air, and the tick of its pawl. Faint, because a roomful of them plays at once."""
    turn = 0.4
    tape = Tape(6 * turn, loop=True)
    for i in range(6):
        tape.add(i * turn, whoosh(220, 520, 1.5 * turn), 1 if i % 2 else 0.8)
        tape.add(i * turn + 0.1, burst(900, 2400, 0.004), 0.2)
    return tape.master(0.1)


def coin_mined():
    return run(Tape(0.4), bell, "E6 A6", 0, 0.06, 0.05).room(0.25, 0.12).master(0.18)


def product_made():
    tape = Tape(0.25).add(0, glide(hertz("G3"), hertz("E4"), 0.08, 0.025))
    return tape.add(0.07, glide(hertz("C4"), hertz("A4"), 0.1, 0.03), 0.7).master(0.16)


def logo():
    """The first notes of the game's tune, coming to rest."""
    tape = Tape(2.6, stereo=True).add(0, whoosh(400, 1800, 0.5), 0.2)
    for at, note, pan in ((0.1, "E5", -0.4), (0.38, "G5", -0.15), (0.52, "E5", 0.1), (0.66, "G5", 0.35)):
        tape.add(at, marimba(hertz(note), 0.2), 0.9, pan)
    for i, note in enumerate("C4 G4 D5 E5".split()):
        tape.add(0.94 + i * 0.015, keys(hertz(note), 1.2), 0.25, i * 0.3 - 0.45).add(0.8, pad(hertz(note), 1.1), 0.1)
    tape.add(0.94, bass(hertz("C3"), 1.2), 0.4).add(0.94, bell(hertz("C6"), 0.4), 0.7)
    return tape.add(1.1, bell(hertz("G6"), 0.25), 0.2, 0.5).room(1.1, 0.28).master(0.55)


ALL = (button, dialog_pop, money, purchase, transfer_item, purchase_progress, open_door, close_door,
       open_automatic_door, close_automatic_door, evil_laugh, fight, particle_property_start, particle_property_get,
       walk, machine_whirr, coin_mined, product_made, logo)
