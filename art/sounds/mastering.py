"""Sets the levels and writes the files.

The game plays every file at full volume, so the levels set here are the mix.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from dsp import SAMPLE_RATE_HZ, filtered, gain, high_pass, peak, samples

MUSIC_PEAK = 0.22
MP3_OVERSHOOT = 0.02  # decoding can raise a peak a little
EFFECT_PEAK_LIMIT = (1 - MUSIC_PEAK - MP3_OVERSHOOT) / 2  # the music and two effects never clip
EFFECT_LOUDNESS_DB = -17
LOUDNESS_WINDOW_S = 0.2  # about as long as the ear takes to judge a sound
PCM_FULL_SCALE = 32767

MP3_KILOBITS_PER_S = 112
MP3_FRAME_SAMPLES = 1152
TAG_TRIM_OFFSET = 21  # in bytes from the start of the tag that lame puts in the first frame
TAG_CRC_OFFSET = 34
CRC16_POLYNOMIAL = 0xA001


def _ear(hz):
    """Roughly the ear's weighting: deaf to rumble, and 4 dB keener in the treble."""
    return high_pass(hz, 60) * gain(4 * high_pass(hz, 1500))


def _loudness_db(signal):
    """The ear-weighted level of a mono signal's loudest moment."""
    window = samples(LOUDNESS_WINDOW_S)
    energy = np.cumsum(filtered(np.pad(signal, window), _ear) ** 2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def _write_wav(path, signal):
    channels = np.atleast_2d(signal)
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(SAMPLE_RATE_HZ)
        file.writeframes(np.round(channels.T * PCM_FULL_SCALE).astype("<i2").tobytes())


def write_effect(path, signal):
    levelled = signal * gain(EFFECT_LOUDNESS_DB - _loudness_db(signal))
    if peak(levelled) > EFFECT_PEAK_LIMIT:
        raise ValueError(f"{path.name} peaks at {peak(levelled):.3f}, and could clip in the game")
    _write_wav(path, levelled)


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (CRC16_POLYNOMIAL if crc & 1 else 0)
    return crc


def _skip_ends(mp3, count):
    """Returns the MP3 with a header that tells decoders to drop `count` more samples at each end.

    The header holds the two amounts side by side, in 12 bits each.
    """
    data = bytearray(mp3)
    tag = data.index(b"LAME")
    trim = slice(tag + TAG_TRIM_OFFSET, tag + TAG_TRIM_OFFSET + 3)
    data[trim] = (int.from_bytes(data[trim], "big") + (count << 12) + count).to_bytes(3, "big")
    checksum = tag + TAG_CRC_OFFSET
    data[checksum:checksum + 2] = _crc16(data[:checksum]).to_bytes(2, "big")
    return data


def write_music(path, loop):
    # An encoder smears an abrupt start or end, which would tick at every repeat. So it is given
    # a little of the neighbouring repeats as well, and the decoder is told to drop them.
    overlap = MP3_FRAME_SAMPLES
    extended = np.pad(loop, [(0, 0), (overlap, overlap)], mode="wrap")
    with tempfile.TemporaryDirectory() as directory:
        master = Path(directory) / "master.wav"
        _write_wav(master, extended * MUSIC_PEAK / peak(loop))
        subprocess.run(["lame", "--quiet", "-q", "2", "-b", str(MP3_KILOBITS_PER_S),
                        "--resample", str(SAMPLE_RATE_HZ / 1000), master, path], check=True)
    path.write_bytes(_skip_ends(path.read_bytes(), overlap))
