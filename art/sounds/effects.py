"""The five effects, in mono and at any level: mastering.py evens them out.

The tuneful ones share the music's key of G, since they are heard over it.
"""

import numpy as np

from dsp import fade, layer, peak, phase, reverberate, samples, timeline
from instruments import bass, bell, burst, horn, marimba, thump
from notation import pitch_hz, read_phrase

ROOM_DECAY_S = 0.5
ROOM_WET_DB = -15


def _phrase(instrument, phrase, eighth_s, level):
    return [(note.start_eighths * eighth_s,
             level * instrument(note.hz, note.length_eighths * eighth_s))
            for note in read_phrase(phrase)]


def _in_room(rng, signal, seconds):
    """Adds reverberation, and fades out what is left of it after `seconds`."""
    padded = layer(seconds + ROOM_DECAY_S, [(0, signal)])
    wet = reverberate(padded, rng, ROOM_DECAY_S, ROOM_WET_DB)
    return fade(wet[:samples(seconds)], 0.0005, 0.15)


def _squash(signal, drive):
    """Rounds off the spikes of an impact, which lets it be as loud as a tone of the same peak."""
    return np.tanh(drive * signal / peak(signal))


def _droplet(hz):
    """A bubble's note rises as it bursts."""
    t = timeline(0.07)
    return fade(np.sin(phase(hz * (1 + t / 0.05))) * np.exp(-t / 0.018), 0.002, 0.02)


def _squelch(rng, seconds, start_hz, end_hz):
    """Wet noise: a cluster of fluttering tones that slide down together."""
    t = timeline(seconds)
    centre_hz = end_hz + (start_hz - end_hz) * np.exp(-4 * t / seconds)
    ratios = 2 ** rng.normal(0, 0.35, 40)
    cluster = sum(np.sin(phase(centre_hz * ratio) + rng.uniform(0, 2 * np.pi)) for ratio in ratios)
    flutter = 1 + 0.5 * np.sin(2 * np.pi * 38 * t)
    return fade(cluster / cluster.std() * flutter * np.exp(-3 * t / seconds), 0.004, seconds / 3)


def splat(rng):
    """An egg hits the ground: a crack, a thud, a wet slap and a few drops."""
    drops = [(0.11, 620, 0.6), (0.17, 900, 0.45), (0.24, 740, 0.3), (0.30, 1100, 0.12)]
    parts = [
        (0, 0.6 * burst(rng, 1800, 6500, decay_s=0.007)),
        (0, 1.4 * thump(380, 120, decay_s=0.05)),
        (0.006, 0.7 * _squelch(rng, 0.3, start_hz=2300, end_hz=480)),
        (0.01, 0.15 * burst(rng, 2000, 6000, decay_s=0.05)),
        *((start_s, level * _droplet(hz)) for start_s, hz, level in drops),
    ]
    return _squash(layer(0.38, parts), drive=1.8)


def sour_crunch(rng):
    """A broken egg lands in the basket: shell crumbles, and two clashing notes sag."""
    cracks = [(0, 1), (0.019, 0.7), (0.043, 0.95), (0.061, 0.55), (0.088, 0.7), (0.121, 0.45),
              (0.16, 0.3), (0.205, 0.15)]
    clash = [("C#4", 0.5), ("G4", 0.4), ("G#4", 0.25)]
    parts = [
        *((start_s, level * burst(rng, 1100, 5500, decay_s=0.007)) for start_s, level in cracks),
        *((0.06, level * horn(pitch_hz(pitch), 0.4, droop_semitones=5)) for pitch, level in clash),
    ]
    return _squash(layer(0.46, parts), drive=1.8)


def sparkle(rng):
    """The golden egg: bells race upwards, and glitter falls after them."""
    run = [(0.045 * step, 0.8 * bell(pitch_hz(pitch), 0.5))
           for step, pitch in enumerate("G5 B5 D6 G6 B6 D7".split())]
    glitter = [(0.29 + 0.06 * step, 0.5 * 0.75 ** step * bell(pitch_hz(pitch), 0.3))
               for step, pitch in enumerate("G7 D7 B7 G7 A7 D8".split())]
    return _in_room(rng, layer(0.9, run + glitter), seconds=1)


def fanfare(rng):
    """Level complete: horns climb to a held chord, and bells crown it."""
    eighth_s = 0.11
    parts = [
        *_phrase(horn, "D4 G4 B4 D5:2 C5 E5 F#5 G5:9", eighth_s, level=1),
        *_phrase(horn, "B3 D4 G4 B4:2 G4 C5 C5 B4:9", eighth_s, level=0.5),
        *_phrase(horn, "-:8 D5:9", eighth_s, level=0.4),
        *_phrase(bass, "G2:5 C3:2 D3 G2:8", eighth_s, level=0.7),
        *((0.88 + 0.07 * step, 0.3 * bell(pitch_hz(pitch), 0.6))
          for step, pitch in enumerate("G6 B6 D7 G7".split())),
    ]
    return _in_room(rng, layer(1.9, parts), seconds=2.05)


def lament(rng):
    """Game over: a horn steps down the minor scale and runs out of breath."""
    eighth_s = 0.14
    parts = [
        *_phrase(horn, "D5:2 C5:2 A#4:2 A4:2", eighth_s, level=1),
        (8 * eighth_s, horn(pitch_hz("G4"), 0.95, droop_semitones=2.5)),
        *_phrase(marimba, "A#4:2 G4:2 D4:2 F#4:2 A#3:3", eighth_s, level=0.45),
        *_phrase(bass, "G3:2 D#3:2 D3:4 G2:4", eighth_s, level=0.6),
    ]
    return _in_room(rng, layer(2.1, parts), seconds=2.2)
