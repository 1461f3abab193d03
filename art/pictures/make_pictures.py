"""Renders every picture of the game into assets/, in three resolutions.

Names on the command line (such as "logo" or "level_resim/L7") limit it to those pictures.
"""

import io
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import NamedTuple

from PIL import Image

import baskets
import brand
import buttons
import eggs
import hens
import panels
import scenes
import svg
from style import ORANGE, PLUM, RED, TEAL

ASSETS = Path(__file__).resolve().parents[2] / "assets"
SUFFIXES = {1: "", 2: "@2x", 4: "@4x"}
LEVELS = 30


class Picture(NamedTuple):
    name: str
    size: tuple
    drawing: str
    opaque: bool = False


def catalogue():
    yield Picture("arka_plan", scenes.SIZE, scenes.barnyard(), opaque=True)
    yield Picture("arka_plan2", scenes.SIZE, scenes.mill_lake(), opaque=True)
    yield Picture("arka_plan3", scenes.SIZE, scenes.lavender_dusk(), opaque=True)
    yield Picture("menu_arka_plan", scenes.SIZE, scenes.menu(), opaque=True)

    yield Picture("qv_logo", (200, 200), brand.studio_mark(), opaque=True)
    yield Picture("logo", (350, 100), brand.logo())
    yield Picture("banner", (350, 30), brand.banner())

    yield Picture("button_play", (180, 80), buttons.play())
    for name, size, tone, icon in (("button_yardim", 70, ORANGE, buttons.question()),
                                   ("button_yildiz", 70, PLUM, buttons.star()),
                                   ("button_kupa", 70, TEAL, buttons.trophy()),
                                   ("button_cikis", 70, RED, buttons.leave()),
                                   ("ana_menu", 60, ORANGE, buttons.home())):
        yield Picture(name, (size, size), buttons.round_button(tone, icon, size))
    for state, on in (("var", True), ("yok", False)):
        yield Picture(f"ses_{state}", (60, 60), buttons.sound_switch(on, 60))
        yield Picture(f"muzik_{state}", (60, 60), buttons.music_switch(on, 60))
    for number in range(1, LEVELS + 1):
        yield Picture(f"level_resim/L{number}", (70, 70), buttons.level(number))

    yield Picture("yardim", (320, 360), panels.how_to_play())
    yield Picture("bilgi2", (190, 110), panels.new_eggs())
    yield Picture("sag_menu", (70, 250), panels.side_panel())
    yield Picture("level_resim/bar", (169, 50), panels.score_bar())
    yield Picture("level_resim/level_complate1", (230, 200), panels.level_complete(0))
    yield Picture("level_resim/level_complate2", (230, 200), panels.level_complete(1))
    yield Picture("oyun_bitti", (230, 200), panels.game_over())

    for index, hen in enumerate(hens.FLOCK):
        yield Picture(f"tavuk_{index + 1}", (64, 64), hens.nesting(hen, seed=index))
    for index, egg in enumerate((eggs.white, eggs.brown, eggs.golden, eggs.split, eggs.holed)):
        yield Picture(f"yumurta{index + 1}", eggs.SIZE, egg())
    yield Picture("kirildi", (44, 24), eggs.splat())
    yield Picture("sepet1", (80, baskets.HEIGHT), baskets.basket(80))
    yield Picture("sepet3", (116, baskets.HEIGHT), baskets.basket(116))


def render(picture):
    """Draws once, larger than any file, and averages down: thin lines come out smoother."""
    oversampling = 2 * max(SUFFIXES)
    width, height = (side * oversampling for side in picture.size)
    png = subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height)],
                         input=svg.document(*picture.size, picture.drawing).encode(),
                         stdout=subprocess.PIPE, check=True).stdout
    master = Image.open(io.BytesIO(png)).convert("RGB" if picture.opaque else "RGBA")
    for scale, suffix in SUFFIXES.items():
        path = ASSETS / f"{picture.name}{suffix}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        master.reduce(oversampling // scale).save(path)
        subprocess.run(["optipng", "-quiet", "-nx", "-o2", path], check=True)


def main(names):
    pictures = {picture.name: picture for picture in catalogue()}
    unknown = [name for name in names if name not in pictures]
    if unknown:
        sys.exit(f"No such picture: {', '.join(unknown)}")
    with ThreadPoolExecutor() as pool:
        list(pool.map(render, (pictures[name] for name in names or pictures)))


if __name__ == "__main__":
    main(sys.argv[1:])
