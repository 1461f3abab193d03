"""The band. Each function returns one mono note that starts and ends at zero.

Tones are sums of sine waves, which keeps them exactly in tune and free of aliasing.
"""

import numpy as np

from dsp import fade, low_pass, noise, phase, timeline

HIGHEST_PARTIAL_HZ = 14000


def _ring(hz, seconds, partials):
    """A struck or plucked body, from (frequency ratio, level, decay time in seconds) rows."""
    t = timeline(seconds)
    return sum(level * np.exp(-t / decay_s) * np.sin(2 * np.pi * hz * ratio * t)
               for ratio, level, decay_s in partials if hz * ratio < HIGHEST_PARTIAL_HZ)


def _string(hz, seconds, decay_s, brightness_hz):
    """A plucked string: the higher a harmonic, the sooner it dies."""
    pluck_point = 0.22  # of the string's length; harmonics with a node there stay silent
    release_s = 0.07
    partials = [(n, np.sin(np.pi * n * pluck_point) / n * low_pass(n * hz, brightness_hz),
                 decay_s / n ** 0.7) for n in range(1, 21)]
    return fade(_ring(hz, seconds + release_s, partials), 0.003, release_s)


def _vibrato(t, rate_hz, depth_semitones):
    """A pitch wobble in semitones, which a player adds only once the note has settled."""
    settle_s = 0.35
    return depth_semitones * np.minimum(t / settle_s, 1) ** 2 * np.sin(2 * np.pi * rate_hz * t)


def ukulele(hz, seconds):
    return _string(hz, seconds, decay_s=0.4, brightness_hz=2600)


def bass(hz, seconds):
    # Bright enough that its overtones carry the line on a speaker too small for its fundamental.
    return _string(hz, seconds, decay_s=0.45, brightness_hz=650)


def marimba(hz, seconds):
    """Marimba bars are carved so that their overtones lie near 4 and 10 times the pitch."""
    ring_on_s = 0.3
    partials = [(1, 1, 0.24), (2, 0.06, 0.1), (4, 0.3, 0.05), (9.9, 0.06, 0.015)]
    return fade(_ring(hz, seconds + ring_on_s, partials), 0.002, ring_on_s)


def bell(hz, seconds):
    """A small metal bar; a slightly sharp twin beats against it and makes it shimmer."""
    partials = [(1, 1, 0.2), (1.005, 0.35, 0.25), (2.76, 0.3, 0.09), (5.4, 0.12, 0.04)]
    return fade(_ring(hz, seconds, partials), 0.001, seconds / 2)


def whistle(hz, seconds):
    """A soft wooden whistle, which scoops up into each note."""
    t = timeline(seconds)
    semitones = -0.5 * np.exp(-t / 0.025) + _vibrato(t, rate_hz=5.4, depth_semitones=0.16)
    angle = phase(hz * 2 ** (semitones / 12))
    tone = np.sin(angle) + 0.13 * np.sin(2 * angle) + 0.07 * np.sin(3 * angle)
    breath_pressure = 0.7 + 0.3 * np.exp(-t / 0.2)
    return fade(tone * breath_pressure, 0.025, 0.07)


def horn(hz, seconds, droop_semitones=0):
    """A toy horn that opens up as it is blown; its pitch can sag towards the end."""
    t = timeline(seconds)
    progress = t / seconds
    semitones = _vibrato(t, rate_hz=6, depth_semitones=0.2) - droop_semitones * progress ** 3
    angle = phase(hz * 2 ** (semitones / 12))
    brightness_hz = hz * (1.5 + 3 * (1 - np.exp(-t / 0.03)) * (1 - progress))
    tone = sum(np.sin(n * angle) / n * low_pass(n * hz, brightness_hz)
               for n in range(1, int(HIGHEST_PARTIAL_HZ / hz)))
    return fade(tone * np.exp(-t / 1.2), 0.006, seconds / 3)


def woodblock(hz):
    return fade(_ring(hz, 0.12, [(1, 1, 0.02), (2.57, 0.35, 0.009)]), 0.001, 0.04)


def thump(start_hz, end_hz, decay_s):
    """A soft, dull knock whose pitch drops."""
    t = timeline(6 * decay_s)
    hz = end_hz + (start_hz - end_hz) * np.exp(-2 * t / decay_s)
    return fade(np.sin(phase(hz)) * np.exp(-t / decay_s), 0.002, decay_s)


def burst(rng, low_hz, high_hz, decay_s, attack_s=0.0005):
    """A dying puff of noise: a shaker, a brush or a crack, depending on its band and length."""
    seconds = attack_s + 6 * decay_s
    envelope = np.exp(-timeline(seconds) / decay_s)
    return fade(noise(rng, seconds, low_hz, high_hz) * envelope, attack_s, decay_s)
