"""Boards and signs: the score bar, the side panel, the two lessons and the ends of a level."""

from random import Random

import eggs
import hens
import plants
from baskets import basket
from lettering import caption, headline
from style import (BARN, BLUE, CLOUD, COAL, CREAM, DETAIL, GOLD, GREEN, INK, LEAF, OUTLINE, PINK,
                   RED, SNOW, STONE, WALNUT, WHITE, WOOD, cord, glow, gold_star, inked, lit, mix,
                   nail, rays, shaded, solid, sparkle)
from svg import at, box, clipped, fill, gradient, group, line, oval

GOOD = mix(GREEN.light, WHITE, .5)
BAD = mix(RED.light, WHITE, .62)
NEUTRAL = mix(BLUE.light, WHITE, .58)


def _grain(width, height, tone):
    chance = Random(width)
    strokes = " ".join(f"M{chance.uniform(-20, width):.1f},{y} q12,-1.2 24,0 t22,0"
                       for y in range(3, height, 2))
    return line(strokes, tone.shade, DETAIL, .5)


def _board(x, y, width, height, frame, face=CREAM):
    """A face set into a wooden frame."""
    inner = box(frame, frame, width - 2 * frame, height - 2 * frame, 15 - frame)
    return at(x, y, solid(box(0, 0, width, height, 15), WOOD, _grain(width, height, WOOD)),
              fill(inner, lit(face)), clipped(inner, at(.6, 1.4, line(inner, face.shade, 4))),
              line(inner, INK, OUTLINE))


def score_bar():
    """The game draws the progress line in the groove, from x 14.5 to 154.5 at y 25."""
    groove = box(11.5, 18.5, 146, 13, 5)
    dark = WALNUT._replace(light=WALNUT.shade, base="#663a22", shade=INK)
    return group(_board(1, 3, 167, 45, 4.5, dark), at(0, 1, fill(groove, WALNUT.light)),
                 fill(groove, "#2a140e"))


def _loft_window(y):
    """Shows only while the button in front of it is hidden."""
    pane = oval(40, y - 1, 15)
    return group(cord(pane, CREAM.base, 6), inked(pane, WALNUT.shade, 1),
                 clipped(pane, at(39, y + 20, hens.chick(), scale=1.25)))


def side_panel():
    """A tall nesting box. It keeps to the right, away from the eggs that fall along its edge."""
    planks = line("M26,0 V240 M41,0 V240 M56,0 V240", BARN.shade, 1.2)
    roof = "M9,33 L41,10 L73,33"
    return group(solid("M12,32 L41,11 L75,32 V226 H12 Z", BARN, planks,
                       at(0, 5, line(roof, INK, 8, .25))),
                 cord(roof, WOOD.base, 6.5), at(0, -1.5, line(roof, WOOD.light, 2)),
                 solid(box(8, 216, 70, 12, 4), WOOD, at(0, 216, _grain(70, 12, WOOD))),
                 nail(17, 222), nail(58, 222), _loft_window(65))


# Lessons.

def _arrow(x, y, turn, tone):
    shape = "M-9,-3.5 H1 V-8.5 L11,0 L1,8.5 V3.5 H-9 Z"
    return at(x, y, solid(shape, tone, depth=1.5), turn=turn)


def _hand():
    """Its fingertip is at the origin."""
    shape = ("M-3.5,3 a3.5,3.5 0 0 1 7,0 V11 q4,-2.5 6,1.5 q4,-2 5.5,2 q5,-1 5,4 C20,26 18,30 "
             "15,33 H1 C-3,29 -8,24 -10.5,19.5 q1,-5 7,1 Z")
    return group(line(oval(0, 1, 7), WHITE, 2), line(oval(0, 1, 11.5), WHITE, 1.3, .7),
                 solid(shape, SNOW, line("M3.5,11 v6 M9.5,12.5 v5 M15,14.5 v4", INK, DETAIL)),
                 solid(box(-1, 31, 18, 6, 2), BLUE, depth=1))


def _meadow(width, height, *cast):
    """A little window on the game."""
    window = box(0, 0, width, height, 9)
    hill = f"M0,{height - 30} Q{width * .2},{height - 48} {width * .5},{height - 28} " \
           f"T{width},{height - 36} V{height} H0 Z"
    return group(clipped(window, fill(window, gradient((0, BLUE.light), (.8, NEUTRAL))),
                         fill(hill, mix(LEAF.light, NEUTRAL, .4)),
                         fill(box(0, height - 17, width, 17), GREEN.light), cast),
                 line(window, INK, OUTLINE))


def _steering():
    falling = line("M204,54 v-5 M209,52 v-6 M214,54 v-5", WHITE, 1.5)
    return _meadow(256, 88, at(186, -3, hens.nesting(hens.PEARL), scale=.72),
                   eggs.centred(209, 66, eggs.white(), scale=.62), falling,
                   caption("Tap or drag anywhere", 93, 19, 14),
                   caption("to slide the basket", 93, 34, 14),
                   at(62, 46, basket(80), scale=.8), _arrow(42, 63, 180, GOLD),
                   _arrow(146, 63, 0, GOLD), at(168, 54, _hand(), turn=-18, scale=.78))


def _cell(x, y, colour, *contents):
    return at(x, y, fill(box(-45, -24, 90, 48, 9), colour), contents)


def _life_lost(x, y):
    return _cell(x, y, BAD, at(-42, -23, hens.nesting(hens.RUBY, 2), scale=.62),
                 headline("-1", 20, 4, 23, RED), caption("life", 20, 19, 12))


def _egg_label(y, name, *kinds):
    places = (66,) if len(kinds) == 1 else (53, 79)
    return group((eggs.centred(x, y - 8, egg, scale=.92) for x, egg in zip(places, kinds)),
                 caption(name, 66, y + 22, 13))


def how_to_play():
    caught, dropped = 149, 243
    plain, golden, cracked = 203, 256, 309
    return group(
        _board(17, 16, 286, 332, 7), solid(box(82, 2, 156, 30, 10), BARN),
        headline("How to play", 160, 23, 21), at(32, 38, _steering()),
        at(caught - 20, 134, basket(80), scale=.5), caption("Caught", caught, 172, 14),
        at(dropped - 22, 133, eggs.splat()), caption("Dropped", dropped, 172, 14),
        _egg_label(plain, "Plain", eggs.white(), eggs.brown()),
        _cell(caught, plain, GOOD, headline("+1", 0, 3, 26, GREEN), caption("point", 0, 19, 12)),
        _life_lost(dropped, plain),
        _egg_label(golden, "Golden", eggs.golden()),
        _cell(caught, golden, GOOD, at(0, -7, gold_star(13)), sparkle(-23, -10, 5),
              sparkle(23, -4, 4), caption("lucky bonus", 0, 19, 12)),
        _life_lost(dropped, golden),
        _egg_label(cracked, "Cracked", eggs.split(), eggs.holed()),
        _life_lost(caught, cracked),
        _cell(dropped, cracked, NEUTRAL, cord("M-9,-7 L-3,0 L10,-14", GREEN.base, 4),
              caption("no harm", 0, 19, 12)))


def _turf():
    blades = (at(x, 0, plants.tuft(LEAF.base), scale=scale)
              for x, scale in ((-26, .8), (-17, .55), (18, .6), (26, .85)))
    return group(blades, solid(box(-32, -1, 64, 7, 3.5), GREEN, outline=1.1))


def new_eggs():
    def card(x, colour, words, *cast):
        return at(x, 0, fill(box(-41, 11, 82, 88, 7), colour), cast, caption(words, 0, 93, 14))

    return group(
        _board(1, 1, 188, 108, 5.5),
        card(52, GOOD, "Catch it!", glow(0, 31, 22, WHITE), eggs.centred(0, 31, eggs.golden()),
             sparkle(-23, 26, 5, GOLD.shade), sparkle(23, 37, 4, GOLD.shade),
             at(-24, 52, basket(80), scale=.6)),
        card(138, BAD, "Let it fall!", eggs.centred(-16, 31, eggs.split()),
             eggs.centred(16, 31, eggs.holed()), at(0, 73, _turf()),
             _arrow(0, 59, 90, RED)))


# The ends of a level. Both signs have one silhouette, so that "Game over" hides the other.

ARCH = "M9,120 V66 C9,20 56,2 115,2 C174,2 221,20 221,66 V120 Z"
ARCH_WINDOW = "M16,120 V66 C16,26 59,9 115,9 C171,9 214,26 214,66 V120 Z"


def _end_sign(view, tone, words):
    plank = box(2, 108, 226, 89, 16)
    face = box(8, 114, 214, 76, 11)
    boards = line("M8,139 h214 M8,165 h214", tone.shade, 1, .55)
    return group(solid(ARCH, WOOD, _grain(230, 120, WOOD)), clipped(ARCH_WINDOW, view),
                 line(ARCH_WINDOW, INK, OUTLINE),
                 solid(plank, WOOD, at(0, 108, _grain(230, 90, WOOD))),
                 solid(face, tone, boards, depth=3),
                 (nail(x, y) for x in (17, 213) for y in (123, 180)), words)


def level_complete(frame):
    """Frame 0 or 1. Only the trimmings move, so the words stay easy to read."""
    sway = 1 if frame else -1
    chance = Random(7)
    confetti = (at(x + chance.uniform(-5, 5), y + chance.uniform(-8, 8),
                   fill(box(-3, -1.5, 6, 3, 1), chance.choice((RED, GOLD, SNOW, PINK)).base),
                   turn=chance.uniform(0, 180) + 15 * sway)
                for x in range(26, 215, 22) for y in range(22, 110, 26))
    stars = (at(x, y, gold_star(radius), turn=turn + 3 * sway)
             for x, y, radius, turn in ((68, 51, 18, -16), (162, 51, 18, 16), (115, 42, 27, 0)))
    clutch = (eggs.centred(115 + side * reach, y, egg(), turn=side * reach / 4, scale=.95)
              for reach, y, egg in ((72, 105, eggs.brown), (49, 101, eggs.white),
                                    (25, 98, eggs.brown))
              for side in (-1, 1))
    view = group(fill(ARCH, gradient((0, BLUE.base), (1, BLUE.light))),
                 at(115, 105, rays(14, 140, WHITE, .25), turn=sway), glow(115, 80, 80, WHITE, .7),
                 confetti, stars, clutch, eggs.centred(115, 93, eggs.golden()))
    words = group(headline("Level", 115, 146, 34), headline("complete!", 115, 177, 36, GOLD),
                  at(49, 146 + sway, hens.chick(frame == 0), scale=1.05),
                  at(181, 146 - sway, hens.chick(frame == 1), scale=1.05, flip=True))
    return _end_sign(view, GREEN._replace(light=GREEN.base, base=LEAF.base), words)


def _feather():
    vane = ("M0,-4 C-9,-9 -9,-17 -7,-22 L-3.5,-19 L-6,-25 Q-3,-34 5,-38 C9,-31 9.5,-24 8.5,-18 "
            "L4.5,-15.5 L7.6,-14 Q6,-7 0,-4 Z")
    return group(solid(vane, SNOW), line("M.5,3 Q-1,-14 3,-29", INK, 1.2))


def game_over():
    chance = Random(3)
    rain = " ".join(f"M{x + chance.uniform(-4, 4):.1f},{y + chance.uniform(-8, 8):.1f} l-2.5,7"
                    for x in range(28, 210, 17) for y in range(26, 110, 24))
    clouds = (at(x, y, shaded(CLOUD, STONE, depth=5), scale=scale)
              for x, y, scale in ((46, 48, .75), (186, 50, .8), (146, 28, .6)))
    mourner = hens.PEARL._replace(face=hens.tearful_face, comb=hens.swept_comb)
    view = group(fill(ARCH, gradient((0, COAL.light), (1, NEUTRAL))), line(rain, WHITE, 1.2, .55),
                 clouds, fill(oval(115, 114, 125, 22), LEAF.base),
                 (at(x, 104, plants.tuft(LEAF.shade), scale=1.2) for x in (27, 43, 207)),
                 at(50, 3, hens.nesting(mourner), scale=1.6),
                 at(153, 80, eggs.splat(), scale=1.1))
    return _end_sign(view, BARN, group(headline("Game", 115, 149, 40),
                                       headline("over", 115, 180, 40),
                                       at(48, 170, _feather(), turn=-22),
                                       at(180, 170, _feather(), turn=22, flip=True)))
