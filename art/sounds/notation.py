"""Reads the notation in which the tunes are written.

A pitch is a name and an octave: "F#5". A phrase is a row of pitches, each an eighth note long
unless it gives its own number of eighths ("G5:4"); "-" is a rest and "|" a bar line.
"""

from typing import NamedTuple

EIGHTHS_PER_BAR = 8
NOTE_NAMES = "C C# D D# E F F# G G# A A# B".split()
A4_HZ = 440


class Note(NamedTuple):
    start_eighths: int
    length_eighths: int
    hz: float


def pitch_hz(pitch):
    name, octave = pitch[:-1], int(pitch[-1])
    semitones_from_a = NOTE_NAMES.index(name) - NOTE_NAMES.index("A")
    return A4_HZ * 2 ** (octave - 4 + semitones_from_a / 12)


def read_phrase(phrase):
    """Yields the phrase's notes, and refuses a bar line that is out of place."""
    position = 0
    for word in phrase.split():
        if word == "|":
            if position % EIGHTHS_PER_BAR:
                raise ValueError(f"bar line after {position} eighths in {phrase!r}")
            continue
        pitch, _, written_length = word.partition(":")
        length = int(written_length or 1)
        if pitch != "-":
            yield Note(position, length, pitch_hz(pitch))
        position += length
