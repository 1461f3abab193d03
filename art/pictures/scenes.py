"""The backgrounds (360 x 620).

Scenery has no full-strength ink and fades into the haze with distance, so that hens, eggs and
buttons always stand in front of it. Skies and ground stay light, for the dark red text.
"""

from random import Random

import buildings
import hens
import plants
from style import (BLUE, CLOUD, CREAM, GOLD, LEAF, LILAC, PINK, PLUM, RED, SNOW, TEAL, WHITE, Tone,
                   glow, mix, rays, sparkle)
from svg import at, box, clipped, curve, fill, gradient, group, line, oval, petal, polygon, tinted

WIDTH, HEIGHT = SIZE = (360, 620)
GROUND = 556


def _sky(*stops):
    return fill(box(0, 0, WIDTH, HEIGHT), gradient(*stops))


def _cloud(x, y, scale, opacity, colour=WHITE, flip=False):
    paint = gradient((0, colour, opacity), (1, colour, opacity * .35))
    billow = at(14, 0, fill(CLOUD, gradient((0, colour, opacity * .6), (1, colour, 0))), scale=.6,
                flip=True)
    return at(x, y, fill(CLOUD, paint), billow, scale=scale, flip=flip)


def _hill(heights, top, bottom, *markings):
    """Land under a ridge through heights spread evenly across the screen."""
    step = (WIDTH + 20) / (len(heights) - 1)
    ridge = curve([(-10 + i * step, y) for i, y in enumerate(heights)])
    shape = f"{ridge} V{max(heights) + 110} H-10 Z"
    return group(fill(shape, gradient((0, top), (.7, bottom))),
                 clipped(shape, markings, line(ridge, WHITE, 3.5, .22)))


def _furrows(x, y, colour, opacity):
    """Rows of crops that run together at (x, y)."""
    rows = " ".join(f"M{x + i * 5},{y} Q{x + i * 30},{y + 25} {x + i * 52},{y + 130} h24 "
                    f"Q{x + i * 30 + 13},{y + 25} {x + i * 5 + 2},{y} Z" for i in range(-12, 12))
    return fill(rows, colour, opacity)


def _birds(x, y, colour):
    wings = line("M-6,-1 Q-2.5,-4 0,0 Q2.5,-4 6,-1", colour, 1.2)
    return at(x, y, wings, at(16, -9, wings, scale=.8, turn=10), at(25, 5, wings, scale=.6))


def _lawn(tone, top=GROUND):
    """The ground that the basket stands on: clear in the middle, where the bonus is announced."""
    chance = Random(top)
    edge = (at(x + chance.uniform(-3, 3), top + 2, plants.tuft(tone.base),
               scale=chance.uniform(.6, 1.1)) for x in range(0, WIDTH + 1, 9))
    blades = (at(chance.uniform(0, WIDTH), chance.choice((top + 14, top + 19, HEIGHT - 9)),
                 plants.tuft(mix(tone.base, tone.shade, .3)), scale=chance.uniform(.4, .7))
              for _ in range(26))
    fringe = (at(x + chance.uniform(-4, 4), HEIGHT + 1, plants.tuft(tone.shade),
                 scale=chance.uniform(.6, 1) + ((x - 180) / 170) ** 4)
              for x in range(0, WIDTH + 1, 11))
    paint = gradient((0, tone.base), (.45, tone.light), (.7, tone.light), (1, tone.base))
    return group(edge, fill(box(0, top, WIDTH, HEIGHT - top), paint), blades, fringe)


def _corner_flowers(*colours):
    places = ((7, 612, 1.2), (21, 622, 1), (353, 610, 1.2), (338, 622, 1))
    return group(at(x, y, plants.flower(colours[i % len(colours)]), scale=scale, flip=x > 180)
                 for i, (x, y, scale) in enumerate(places))


def _row(drawing, *places):
    return group(at(x, y, drawing, scale=scale) for x, y, scale in places)


def barnyard():
    """A clear morning: the red barn among green fields."""
    haze = "#c6edf2"
    oak = plants.tree(LEAF, 4)
    return group(
        _sky((0, "#8ad4fa"), (.35, "#a5e0fa"), (.66, "#d0f2f4")), glow(350, 130, 170, WHITE, .4),
        _cloud(24, 178, 1.1, .65), _cloud(335, 150, .8, .6, flip=True), _cloud(228, 172, .45, .35),
        tinted(haze, .3, at(40, 122, buildings.kite(), turn=18, scale=.85)),
        _cloud(285, 385, 1.3, .55), _cloud(95, 372, .9, .5, flip=True), _birds(196, 345, "#76b4d6"),
        _hill((408, 388, 404, 416, 392, 380, 398), "#9fd4dc", "#bce6e0"),
        _hill((432, 436, 428, 414, 424), "#9ad8b0", "#b4e4b8"),
        tinted(haze, .55, _row(plants.poplar(LEAF), (226, 424, .4), (238, 421, .5), (250, 420, .4)),
               _row(oak, (170, 434, .2), (188, 432, .15))),
        _hill((478, 470, 456, 440, 446), "#a6dc80", "#8fd07c",
              _furrows(290, 425, "#6fbd6c", .35)),
        _hill((462, 462, 482, 502, 508), "#b0e074", "#84c962",
              fill("M70,474 C80,496 180,492 150,525 L120,570 H215 C260,500 120,494 96,474 Z",
                   "#cfe9a0", .8)),
        tinted(haze, .42, at(12, 474, oak, scale=.62), fill(oval(88, 477, 62, 5), LEAF.shade, .4),
               at(82, 476, buildings.barn(), scale=.82),
               _row(plants.bush(LEAF, 2), (142, 483, .45), (30, 483, .5))),
        _hill((530, 524, 528, 520, 514), "#86cc5e", "#66b655"),
        tinted(haze, .14, at(344, 550, plants.tree(LEAF, 9, plants.apple(RED)), scale=.88)),
        tinted("#9ad684", .38, at(-8, 556, buildings.rail_fence(380, SNOW))),
        _row(plants.bush(LEAF, 5), (8, 556, 1), (358, 558, .9)),
        _row(plants.sunflower(70), (12, 562, .95), (33, 562, .62)),
        _lawn(Tone("#cdf08c", "#a8de66", "#6cb84c")), _corner_flowers(WHITE, RED.light))


def _mountain(x, y, scale):
    peak = "M-95,110 L-38,32 L-26,38 L-5,4 Q0,-3 6,4 L40,50 L52,44 L105,110 Z"
    snow = "M-40,-5 H40 V40 L26,36 L18,46 L8,32 L-3,44 L-10,30 L-24,38 H-40 Z"
    shadow = "M1,-2 L6,30 L-2,52 L16,80 L10,110 H110 V0 Z"
    return at(x, y, fill(peak, gradient((0, "#8fc0dc"), (1, "#b2e4e2"))),
              clipped(peak, fill(snow, "#e2f6f8"), fill(shadow, "#6a9cc8", .2)), scale=scale)


def _lake(top):
    chance = Random(top)
    ripples = " ".join(f"M{chance.uniform(0, WIDTH):.1f},{y} h{(y - top) * .35 + 6:.1f}"
                       for y in range(top + 6, GROUND, 3))
    return group(fill(box(0, top, WIDTH, 120), gradient((0, "#a6e6e8"), (.8, "#52b9d8"))),
                 line(ripples, WHITE, 1.3, .4))


def _blossom_bough():
    return group(line("M-10,14 Q20,12 46,-12 M14,10 Q30,18 42,16", "#8a5a48", 3.5),
                 (at(x, y, plants.foliage(radius, radius * .8, PINK, seed))
                  for x, y, radius, seed in ((-4, -12, 30, 1), (32, -18, 18, 2), (-2, 32, 19, 3))),
                 _row(plants.blossom(PINK.light), (44, 15, 1.3), (33, 20, 1), (49, -8, 1.1)))


def mill_lake():
    """Spring by the water: a windmill, mountains and an orchard in blossom."""
    haze = "#c4f0e8"
    cherry = plants.tree(PINK, 6)
    lily = group(fill("M0,0 L9,-2.5 A11,4 0 1 0 11,.5 Z", LEAF.base),
                 at(-2, -2, plants.blossom(PINK.base, 3.5)))
    return group(
        _sky((0, "#84dcdc"), (.35, "#a8ecdf"), (.68, "#d2f6e4")), glow(40, 260, 190, WHITE, .3),
        _cloud(330, 176, 1, .6), _cloud(130, 166, .55, .4, flip=True), _cloud(150, 372, 1.1, .5),
        _mountain(335, 362, .9), _mountain(120, 376, .75), _mountain(222, 330, 1.1),
        _birds(240, 150, "#62b8bc"),
        _hill((424, 420, 436, 440, 426, 432), "#8ed2b4", "#9cdab4"),
        tinted(haze, .5, _row(plants.poplar(TEAL), (308, 446, .45), (296, 444, .55),
                              (284, 446, .4), (170, 450, .35)),
               _row(cherry, (250, 452, .22), (224, 454, .25), (198, 453, .2))),
        _lake(456),
        fill("M170,486 C135,478 120,452 70,450 S10,452 -10,456 V498 C60,506 130,498 170,486 Z",
             gradient((0, "#aae088"), (1, "#74c274"))),
        line("M168,488 C130,499 60,507 -10,499", haze, 2.5, .8),
        tinted(haze, .38, at(76, 472, buildings.windmill(), scale=.88),
               _row(cherry, (18, 478, .5)),
               _row(plants.bush(LEAF, 3), (106, 480, .42), (48, 484, .5))),
        _row(lily, (222, 508, .9), (246, 519, .7), (122, 524, .9)),
        _hill((526, 538, 542, 540, 528, 512), "#84cc78", "#62b868"),
        tinted(haze, .12, at(346, 550, cherry, scale=.88), at(-2, 140, _blossom_bough())),
        _row(plants.reeds(), (30, 560, .9), (9, 562, 1.2)),
        _lawn(Tone("#cff3b0", "#a2e08c", "#5cb46c")), _corner_flowers(PINK.shade, WHITE))


def _lavender_field(x, y):
    """Long mounds of lavender that run together at (x, y), with sprigs that grow nearer."""
    chance = Random(x)
    rows = range(-22, 18)
    reach = GROUND + 8 - y

    def across(row, depth):
        return x + row * (10 + 62 * depth)

    def strip(left, right, paint):
        return fill(polygon([(across(left, 0), y), (across(right, 0), y),
                             (across(right, 1), y + reach), (across(left, 1), y + reach)]), paint)

    def sprig(row, depth):
        side = chance.uniform(-.36, .36)
        colour = mix("#dcc4fa", "#8f6cd0", min(1, abs(side + .1) * 1.7 + chance.random() * .25))
        return at(across(row + side, depth), y + 2 + reach * depth, fill(petal(10, 3.2), colour),
                  scale=.25 + depth, turn=side * 70)

    depths = [(step / 170) ** 1.5 for step in range(171)]
    return group((strip(row - .38, row + .38, gradient((0, "#b79ce6"), (1, "#9070cc")))
                  for row in rows),
                 (sprig(row, depth) for depth in depths for row in rows
                  if -30 < across(row, depth) < WIDTH + 30))


def lavender_dusk():
    """Evening: the farmhouse above its lavender, under the first stars."""
    haze = "#e2c2ec"
    chance = Random(11)
    dusk_leaf = Tone("#78bca0", "#52998c", "#3f7480")
    stars = (sparkle(chance.uniform(5, 355), chance.uniform(45, 200), chance.uniform(1, 2.6),
                     "#f4ecff") for _ in range(30))
    fireflies = (group(glow(x, y, 7, GOLD.light, .8), fill(oval(x, y, 1.1), WHITE))
                 for x, y in ((14, 500), (30, 478), (24, 528), (334, 492), (348, 520), (326, 534)))
    moon = "M4,-17 A17.5,17.5 0 1 0 17,6 A14,14 0 0 1 4,-17 Z"
    return group(
        _sky((0, "#b4b6f6"), (.3, "#d2bef6"), (.52, "#f4c4e8"), (.68, "#ffd2dc")), stars,
        glow(50, 156, 52, WHITE, .45), at(50, 156, fill(moon, "#fdf6ff")),
        glow(110, 425, 150, "#fff0e4", .7),
        _cloud(325, 180, 1, .55, PINK.light), _cloud(40, 368, 1.2, .6, PINK.light),
        _cloud(250, 352, .8, .55, PINK.light, flip=True), _birds(125, 372, "#b48cc8"),
        _hill((398, 412, 424, 406, 386, 396), "#c6a8e4", "#dcbce8"),
        _hill((440, 428, 438, 432, 420), "#a9a2dc", "#b8b0e0"),
        tinted(haze, .5, _row(plants.poplar(dusk_leaf), (58, 434, .45), (70, 433, .58),
                              (82, 433, .42), (140, 440, .3))),
        _hill((462, 460, 452, 446, 450), "#93bcb4", "#84b0a8"),
        tinted(haze, .3, _row(plants.poplar(dusk_leaf), (268, 457, .8), (283, 458, .55)),
               at(166, 458, plants.tree(dusk_leaf, 2), scale=.45),
               at(215, 458, buildings.cottage(), scale=.8)),
        tinted(haze, .2, _lavender_field(215, 464)),
        tinted(haze, .12, at(2, 558, plants.tree(dusk_leaf, 5), scale=.95),
               at(20, 560, plants.bush(dusk_leaf, 3, plants.blossom(PINK.base, 3)), scale=.8),
               at(356, 556, plants.bush(dusk_leaf, 8, plants.blossom(PINK.base, 3)), scale=1.2)),
        fireflies, _lawn(Tone("#c6ecb4", "#92d09c", "#54a084")),
        _corner_flowers(PLUM.light, LILAC.light))


def menu():
    """The henhouse at sunrise. The middle is left open for buttons."""
    haze = "#d4f2ee"
    oak = plants.tree(LEAF, 4)
    return group(
        _sky((0, "#4fb8f2"), (.4, "#96dcfa"), (.74, "#e0f8f0")),
        at(180, 105, rays(16, 620, WHITE, .1)), glow(180, 105, 190, CREAM.light, .75),
        _cloud(22, 200, 1.1, .95), _cloud(340, 232, 1, .95, flip=True), _cloud(330, 84, .6, .8),
        _cloud(20, 78, .55, .8, flip=True), _cloud(50, 400, 1.1, .8), _cloud(310, 392, .9, .8),
        _birds(20, 300, BLUE.base),
        _hill((452, 436, 456, 462, 440, 446), "#a6dcd2", "#c0eadc"),
        _hill((478, 484, 490, 476, 466), "#b0e296", "#a0da8c", _furrows(270, 455, LEAF.base, .18)),
        tinted(haze, .4, _row(oak, (344, 478, .6), (8, 486, .7))),
        _hill((512, 514, 522, 520, 510), "#b4e474", "#8cd060"),
        tinted("#b4e474", .22, at(-4, 552, buildings.picket_fence(460, SNOW), scale=.8)),
        _lawn(Tone("#bce872", "#9cd85a", "#58a844"), 548),
        fill(oval(80, 600, 44, 5), LEAF.shade, .3), at(76, 598, buildings.coop(), scale=.76),
        _row(plants.sunflower(70), (346, 574, 1.15), (322, 576, .8), (9, 590, .95)),
        fill(oval(274, 596, 30, 5), LEAF.shade, .3),
        at(308, 534, hens.nesting(hens.RUBY, 2), flip=True),
        _row(hens.chick(), (124, 606, .85)), at(230, 606, hens.chick(True), scale=.8),
        _corner_flowers(WHITE, RED.light))
