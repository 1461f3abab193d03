"""Composes and synthesises the game's music and effects into assets/. Needs numpy and lame."""

import sys
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True  # set before the imports below, to keep caches out of the tree

import effects
import mastering
import music

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MUSIC_FILE = "fon_muzigi.mp3"
EFFECTS = {
    "kirildi.wav": effects.splat,
    "kirik_yumurta.wav": effects.sour_crunch,
    "bonus.wav": effects.sparkle,
    "level_complate.wav": effects.fanfare,
    "game_over.wav": effects.lament,
}
SEED = 7


def main():
    ASSETS.mkdir(exist_ok=True)
    # Every sound has its own generator, so that editing one leaves the others' files unchanged.
    mastering.write_music(ASSETS / MUSIC_FILE, music.perform(np.random.default_rng(SEED)))
    for name, synthesise in EFFECTS.items():
        mastering.write_effect(ASSETS / name, synthesise(np.random.default_rng(SEED)))


if __name__ == "__main__":
    main()
