"""Signal building blocks. A signal is a float array, full scale 1, with time on its last axis."""

import numpy as np

SAMPLE_RATE_HZ = 44100


def samples(seconds):
    return round(seconds * SAMPLE_RATE_HZ)


def timeline(seconds):
    """The time in seconds of each sample of a signal that long."""
    return np.arange(samples(seconds)) / SAMPLE_RATE_HZ


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(signal):
    return np.abs(signal).max()


def phase(frequency_hz):
    """The running phase, in radians, of an oscillator whose frequency changes every sample."""
    return 2 * np.pi * np.cumsum(frequency_hz) / SAMPLE_RATE_HZ


def fade(signal, attack_s, release_s):
    """Brings both ends smoothly to zero, so that neither clicks."""
    def ramp(seconds):
        return np.sin(np.linspace(0, np.pi / 2, samples(seconds))) ** 2

    faded = signal.copy()
    faded[..., :samples(attack_s)] *= ramp(attack_s)
    faded[..., -samples(release_s):] *= ramp(release_s)[::-1]
    return faded


def layer(seconds, parts):
    """Sums (start in seconds, mono signal) pairs into one signal of the given length."""
    total = np.zeros(samples(seconds))
    for start_s, part in parts:
        start = samples(start_s)
        total[start:start + len(part)] += part
    return total


def filtered(signal, response):
    """Applies `response`, a gain as a function of hertz. The signal is taken to be a loop."""
    length = signal.shape[-1]
    frequencies_hz = np.fft.rfftfreq(length, 1 / SAMPLE_RATE_HZ)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies_hz), length)


def low_pass(hz, corner_hz):
    """The gain at `hz` of a filter that falls 12 dB an octave above its corner."""
    return 1 / np.sqrt(1 + (hz / corner_hz) ** 4)


def high_pass(hz, corner_hz):
    """The gain at `hz` of a filter that falls 12 dB an octave below its corner."""
    return (hz / corner_hz) ** 2 * low_pass(hz, corner_hz)


def noise(rng, seconds, low_hz, high_hz):
    """A band of noise with an RMS level of 1."""
    band = filtered(rng.standard_normal(samples(seconds)),
                    lambda hz: (high_pass(hz, low_hz) * low_pass(hz, high_hz)) ** 2)
    return band / band.std()


def reverberate(signal, rng, decay_s, wet_db):
    """Puts a mono signal in a soft room, where it takes `decay_s` to fall by 60 dB.

    The tail wraps round to the start. A loop needs that; anything else must end in silence.
    """
    first_reflection_s = 0.015
    room = noise(rng, decay_s, 200, 5000) * gain(-60 * timeline(decay_s) / decay_s)
    room[:samples(first_reflection_s)] = 0
    room *= gain(wet_db) / np.linalg.norm(room)
    return signal + filtered(signal, lambda hz: np.fft.rfft(room, len(signal)))
