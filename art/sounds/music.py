"""Performs the score as a seamless stereo loop."""

from typing import NamedTuple

import numpy as np

import instruments
import score
from dsp import filtered, gain, high_pass, reverberate, samples
from notation import EIGHTHS_PER_BAR, pitch_hz, read_phrase

BEAT_S = 60 / score.TEMPO_BPM
HALF_BAR_EIGHTHS = EIGHTHS_PER_BAR // 2
MELODY_INSTRUMENTS = {"marimba": instruments.marimba, "whistle": instruments.whistle}
SECOND_VOICE_DB = -8
TOUCH_SPREAD_DB = 0.7  # no player strikes two notes alike
STRUM_STEP_S = 0.009
ROOM_DECAY_S = 1.1
ROOM_WET_DB = -14
RUMBLE_HZ = 45


class Seat(NamedTuple):
    level_db: float
    pan: float  # from -1, left, to 1, right


SEATS = {
    "marimba": Seat(-1, -0.15),
    "whistle": Seat(-4, 0.15),
    "ukulele": Seat(-8.5, 0.4),
    "bass": Seat(-1, 0),
    "woodblock": Seat(-6, -0.5),
    "drum": Seat(-9, 0),
    "brush": Seat(-19, -0.2),
    "shaker": Seat(-23, -0.4),
}


def _seconds(eighths):
    """The swung time of a position in the score."""
    beats, is_offbeat = divmod(eighths, 2)
    return (beats + is_offbeat * score.SWING) * BEAT_S


def _length_eighths(section):
    return len(section.chords.split()) * EIGHTHS_PER_BAR


class Loop:
    """A stereo recording on which whatever rings past the end carries on at the start."""

    def __init__(self, rng, eighths):
        self.rng = rng
        self.signal = np.zeros((2, samples(_seconds(eighths))))

    def play(self, player, eighths, note, accent_db=0, delay_s=0):
        seat = SEATS[player]
        level = gain(seat.level_db + accent_db + self.rng.normal(0, TOUCH_SPREAD_DB))
        angle = (seat.pan + 1) * np.pi / 4
        start = samples(_seconds(eighths) + delay_s)
        span = (start + np.arange(len(note))) % self.signal.shape[-1]
        self.signal[:, span] += level * np.outer([np.cos(angle), np.sin(angle)], note)


def _play_voice(loop, start, player, phrase, level_db):
    for note in read_phrase(phrase):
        at = start + note.start_eighths
        seconds = _seconds(at + note.length_eighths) - _seconds(at)
        accent_db = -2 if at % 2 else 0
        loop.play(player, at, MELODY_INSTRUMENTS[player](note.hz, seconds), level_db + accent_db)


def _strum(loop, at, pitches, beats, accent_db):
    for string, pitch in enumerate(pitches):
        note = instruments.ukulele(pitch_hz(pitch), beats * BEAT_S)
        loop.play("ukulele", at, note, accent_db, delay_s=string * STRUM_STEP_S)


def _play_chords(loop, start, chords):
    """Oom-pah: the bass takes beats one and three, and the ukulele answers on two and four."""
    for bar, names in enumerate(chords.split()):
        first, *change = (score.CHORDS[name] for name in names.split("/"))
        second = change[0] if change else first
        bass_pitches = first.root, second.root if change else first.fifth
        at = start + bar * EIGHTHS_PER_BAR
        for half, pitch in enumerate(bass_pitches):
            note = instruments.bass(pitch_hz(pitch), 1.4 * BEAT_S)
            loop.play("bass", at + half * HALF_BAR_EIGHTHS, note)
        _strum(loop, at + 2, first.strum.split(), beats=0.9, accent_db=0)
        _strum(loop, at + 6, second.strum.split(), beats=0.5, accent_db=0)
        upstroke = second.strum.split()[:0:-1]  # the top three strings, highest first
        _strum(loop, at + 7, upstroke, beats=0.4, accent_db=-5)


def _play_percussion(loop, start, section):
    for note in read_phrase(section.woodblock):
        loop.play("woodblock", start + note.start_eighths, instruments.woodblock(note.hz))
    for at in range(start, start + _length_eighths(section)):
        shake = instruments.burst(loop.rng, 4500, 9000, decay_s=0.022, attack_s=0.012)
        loop.play("shaker", at, shake, accent_db=0 if at % 2 else -4)
        if at % HALF_BAR_EIGHTHS == 0:
            loop.play("drum", at, instruments.thump(130, 60, decay_s=0.04))
        elif at % 2 == 0 and section.brushes:
            swish = instruments.burst(loop.rng, 1200, 5000, decay_s=0.04, attack_s=0.004)
            loop.play("brush", at, swish)


def perform(rng):
    loop = Loop(rng, sum(map(_length_eighths, score.SECTIONS)))
    start = 0
    for section in score.SECTIONS:
        _play_voice(loop, start, *section.lead, level_db=0)
        _play_voice(loop, start, *section.second, level_db=SECOND_VOICE_DB)
        _play_chords(loop, start, section.chords)
        _play_percussion(loop, start, section)
        start += _length_eighths(section)
    # Each side gets a room of its own, which is what makes the reverberation wide.
    sides = [reverberate(side, rng, ROOM_DECAY_S, ROOM_WET_DB) for side in loop.signal]
    return filtered(np.array(sides), lambda hz: high_pass(hz, RUMBLE_HZ))
