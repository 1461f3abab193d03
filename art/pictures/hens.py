"""The hens (64 x 64, the top 10 units clear): one drawing, and a record for each character."""

from random import Random
from typing import Callable, NamedTuple

from style import (BLUE, COAL, CREAM, DETAIL, GINGER, GOLD, INK, LILAC, ORANGE, PINK, PLUM, RED,
                   SNOW, STONE, STRAW, TEAL, WALNUT, WHITE, WOOD, Tone, cord, inked, lit, mix,
                   solid)
from svg import at, clipped, fill, group, line, oval, petal

BODY = ("M29.5,27 C29.5,20 34,16.5 40.5,16.5 C47.5,16.5 52,21 52,27.5 C52,32 56,36 56,43 "
        "C56,52 46,56 33,56 C19,56 9.5,51 9.5,41 C9.5,37 10.5,34 12.5,31.5 "
        "C16,34.5 21,36 25,34.5 C28,33.2 29.5,31 29.5,27 Z")
HACKLE = ("M29,10 H60 V37 Q56,43 52.5,39.5 Q50,45 46,41 Q42.5,45.5 39.5,40.3 Q35,43.5 33.8,38 "
          "Q29,40 28.8,35.5 Q26,35.5 26,32 Z")
WING = ("M35,42 C33,37 26,37.5 22,38.5 Q18,39.3 14.5,38 Q14,42 18.5,43.3 Q17,44 15.8,44 "
        "Q17,48 22,47.6 Q21,48.6 20.3,49 C27,53 37.5,49.5 35,42 Z")
EYES = ((39.3, 25.3, 4.1), (47.6, 25, 3.6))  # x, y and half width; the far eye is narrower.
THIN = 1.1  # The outline of small parts, which the full weight would swallow.


# Faces.

def _open_eyes(look=(.9, .2), pupil=2.2):
    def eye(x, y, radius):
        px, py = x + look[0], y + look[1]
        return group(inked(oval(x, y, radius, radius * 1.16), WHITE, 1),
                     fill(oval(px, py, pupil, pupil * 1.15), "#2a140e"),
                     fill(oval(px - pupil * .3, py - pupil * .45, pupil * .38), WHITE))
    return group(eye(*place) for place in reversed(EYES))


def _lids(colour, heights, slant):
    def lid(x, y, radius, height, turn):
        cover = at(x, y + height, inked("M-7,0 H7 V-9 H-7 Z", colour, 1.3), turn=turn)
        shape = oval(x, y, radius, radius * 1.16)
        return group(clipped(shape, cover), line(shape, INK, 1))
    return group(lid(*EYES[1], heights[1], -slant), lid(*EYES[0], heights[0], slant))


def _beak(gape=0):
    return group(fill(f"M42,31 L50,31.5 L48,{33 + gape} L43,33 Z", RED.shade),
                 at(42, 31.3, inked("M0,0 Q4,1.4 8.6,.8 Q5,4.2 1,2.8 Z", ORANGE.base, THIN),
                    turn=gape * 7),
                 inked("M41.5,31 C42,27.5 48,26.5 54,31.6 Q47,33.2 41.5,31 Z", lit(GOLD), THIN))


def bright_face():
    return group(_open_eyes(), line("M35.6,23 l-2,-1 M36.8,21.4 l-1.5,-1.6", INK, .9), _beak())


def laughing_face():
    return group(_open_eyes((.6, 0), 2.5), _beak(3))


def cross_face():
    return group(_open_eyes((.6, 1.2), 1.8), _lids(COAL.light, (-1.2, -1.2), 20), _beak())


def bookish_face():
    lenses = oval(38.8, 25.3, 5) + oval(48.6, 25, 4.4)
    return group(_open_eyes((.2, 1.2), 1.8), cord("M33.8,24.5 L30,23" + lenses, TEAL.base, 1, .5),
                 _beak())


def startled_face():
    return group(_open_eyes((.3, .2), 1.3), _beak(4.5))


def dozing_face():
    closed = "M35.5,25 Q38.8,28.8 42,25.3 M45,25 Q47.6,28 50.2,24.6"
    return group(line(closed, INK, 1.3), line("M36.3,26.2 l-1.4,1.2 M38.3,27.2 l-.5,1.6", INK, .9),
                 _beak())


def tearful_face():
    tear = inked("M0,0 C3.5,4.5 2.6,7 0,7 C-2.6,7 -3.5,4.5 0,0 Z", lit(BLUE), .7)
    return group(_open_eyes((.4, 1.1), 2.6), _lids(SNOW.shade, (-2, -1.8), -22), _beak(1.5),
                 at(36.3, 28.6, tear))


# What each hen wears on her head. Combs grow behind the head; the rest sits in front of it.

def tall_comb():
    return solid("M34,20 C29,17 31.5,12.5 35.5,15 C34.5,9.8 41,9.6 41.3,13.8 C43,9.6 48.5,11 "
                 "46.5,15.4 C50.5,13.6 52,18 47.5,20 Z", RED, depth=1, outline=THIN)


def swept_comb():
    return solid("M33,22 C27,21.5 26.5,16 31.5,16.6 C28.5,11.5 34.5,10.3 37,14 C37,9.5 43.5,10 "
                 "43.3,14.2 C47,11.5 50,16 46.5,20 Z", RED, depth=1, outline=THIN)


def spiky_comb():
    return solid("M33,21 L30,15 L35.3,15.8 L35.3,11 L40,14.6 L42.8,10.9 L45,15 L49.5,13.6 L48,20 Z",
                 RED, depth=1, outline=THIN)


def bun_comb():
    return group(solid(oval(x, y, radius), RED, depth=1, outline=THIN)
                 for x, y, radius in ((35.3, 16.8, 3), (45.3, 16.2, 2.8), (40.3, 14.4, 3.6)))


def peeping_comb():
    return group(solid(oval(x, y, 2.6), RED, depth=1, outline=THIN)
                 for x, y in ((51.6, 18.4), (44, 13.6), (48.6, 14.8)))


def topknot():
    plumes = ("M38,19 C32,14 27,17 24.5,22.5 C29,20.5 33,22 38,19 Z",
              "M42,19 C46,12.5 53,14 56,19.5 C51,18 47,21 42,19 Z",
              "M40,19.5 C38,11 31,10.5 26.5,14 C31,15 33,20 40,19.5 Z",
              "M40,19.5 C41,11.5 48,9.8 53,12 C48,13.5 48,19.5 40,19.5 Z",
              "M40.5,20 C35,18 35,13 37,10.8 C38,12.6 39,12.8 39.6,13.2 Q41,11.3 43.5,10.8 "
              "C42.5,14 46,17 40.5,20 Z")
    return group(solid(plume, RED._replace(light=ORANGE.light), depth=1, outline=THIN)
                 for plume in plumes)


def kerchief():
    cloth = "M28.5,30 C26,18 34,13.5 41,13.8 C47,14 51.5,17.5 52,22.5 C43,18 33,20.5 31.5,31 Z"
    dots = ((31, 22), (34.5, 17.5), (39.5, 17.8), (43, 15.2), (47, 18), (29.5, 26.5))
    ends = (at(29.5, 29, solid(petal(9, 5), BLUE, depth=1, outline=THIN), turn=turn)
            for turn in (-115, -62))
    return group(ends, solid(cloth, BLUE, (fill(oval(x, y, 1), WHITE) for x, y in dots), depth=1,
                             outline=THIN), inked(oval(29.5, 29.5, 2), BLUE.base, THIN))


# Plumage patterns.

def _over_body(mark):
    return group(at(x + 3 * (row % 2), 34 + row * 4, mark)
                 for row in range(5) for x in range(9, 58, 6))


def downy(colour):
    return line("M41,46 q2,2.4 4,0 M47,44.8 q2,2.4 4,-.4", colour, DETAIL)


def laced(colour):
    return _over_body(line("M-2,0 q2,2.8 4,0", colour, 1))


def spotted(colour):
    return _over_body(fill(oval(0, 0, .9, 1.1), colour))


class Hen(NamedTuple):
    body: Tone
    neck: Tone
    wing: Tone
    tail: Tone
    plumage: str
    face: Callable
    comb: Callable = group
    headwear: Callable = group
    tail_feathers: tuple = ((-52, 17, 9), (2, 19, 9), (-25, 23, 10))  # Turn, length, width.
    faces_left: bool = False


FAN_TAIL = ((-56, 17, 7), (22, 17, 7), (-38, 21, 7), (3, 22, 7), (-18, 25, 8))
STUB_TAIL = ((-60, 16, 10), (0, 15, 10), (-30, 18, 11))

PEARL = Hen(SNOW, SNOW, SNOW, SNOW, downy(SNOW.shade), bright_face, tall_comb)
MORAG = Hen(COAL, COAL, TEAL, TEAL, spotted(STONE.light), cross_face, spiky_comb,
            tail_feathers=FAN_TAIL, faces_left=True)
RUBY = Hen(GINGER, ORANGE, ORANGE, WALNUT, downy(GINGER.shade), laughing_face, swept_comb)
AGNES = Hen(STONE, SNOW, STONE, COAL, laced(COAL.light), bookish_face, bun_comb, faces_left=True)
DIZZY = Hen(GOLD, GOLD, CREAM, ORANGE, laced(ORANGE.shade), startled_face, headwear=topknot,
            tail_feathers=FAN_TAIL)
VIOLET = Hen(LILAC, LILAC, PLUM, PLUM, downy(LILAC.shade), dozing_face, peeping_comb, kerchief,
             tail_feathers=STUB_TAIL, faces_left=True)
FLOCK = (PEARL, MORAG, RUBY, AGNES, DIZZY, VIOLET)


def bird(hen):
    """The hen without her nest, facing right."""
    tail = (at(17, 40, solid(petal(length, width), hen.tail,
                             line(f"M0,0 V{-length * .75}", hen.tail.shade, DETAIL),
                             depth=1, outline=1.3), turn=turn)
            for turn, length, width in hen.tail_feathers)
    hackle = group(line(HACKLE, hen.body.shade, 1.6), fill(HACKLE, lit(hen.neck)))
    wattle = "M43.5,33 C40.5,38 43.5,41 45.8,38.6 C48.5,40.8 51,37.5 47.5,33 Z"
    quills = line("M18.5,43.3 Q23,44.3 27,43 M22,47.6 Q26,48 29.5,46.3", INK, DETAIL)
    return group(tail, hen.comb(), solid(BODY, hen.body, hen.plumage, hackle, depth=4),
                 solid(WING, hen.wing, quills, outline=1.2),
                 fill(oval(36.6, 32, 2.8, 1.8), PINK.shade, .65),
                 solid(wattle, RED, depth=1, outline=THIN), hen.headwear(), hen.face())


def _straw(length, bend, colour, edge, weight):
    """One blade, lying across the origin and pointed at both ends."""
    half = length / 2
    shape = f"M{-half},0 Q0,{bend + 2:.2f} {half},0 Q0,{bend - 2:.2f} {-half},0 Z"
    return group(line(shape, edge, weight), fill(shape, colour))


def nest(seed):
    """A bowl of straw from (1, 46) to (63, 63)."""
    chance = Random(seed)
    bowl = "M5,47.5 C14,52 50,52 59,47.5 C61,57 51,62.6 32,62.6 C13,62.6 3,57 5,47.5 Z"

    def blade(x, y, colour, edge, weight):
        slope = (32 - x) * .75 + chance.uniform(-17, 17)
        return at(x, y - ((x - 32) / 13) ** 2,
                  _straw(chance.randint(11, 15), chance.uniform(.5, 2.5), colour, edge, weight),
                  turn=slope)

    def tufts(edge, weight):
        return (at(32 + side * reach, y, _straw(13, 1.5, STRAW.base, edge, weight),
                   turn=side * turn) for side in (-1, 1)
                for reach, y, turn in ((24, 48, -52), (24.4, 49.5, -24), (23.6, 52.5, -12),
                                       (21.5, 56, -14)))

    rows = ((61, mix(STRAW.base, STRAW.shade, .5)), (58.5, STRAW.base), (56, STRAW.base),
            (53.5, mix(STRAW.base, STRAW.light, .5)))
    weave = (blade(x + chance.uniform(-2, 2), y, colour, WOOD.shade, .8)
             for y, colour in rows for x in chance.sample(range(5, 62, 6), 10))
    brim = (blade(x, 51, STRAW.light, WALNUT.base, 1.1) for x in (11, 53, 18, 46, 25, 39, 32))
    # The tufts are inked before the bowl and painted after it, so that all share one outline.
    return group(tufts(INK, 2), line(bowl, INK, 2.4), fill(bowl, STRAW.shade),
                 tufts(WOOD.shade, .5), clipped(bowl, weave), brim)


def nesting(hen, seed=0):
    drawing = group(inked(oval(32, 48.5, 26, 4), WOOD.shade), bird(hen), nest(seed))
    return at(64, 0, drawing, flip=True) if hen.faces_left else drawing


def chick(cheering=False):
    """About 24 units tall, standing on the origin and facing right."""
    body = "M-7,-15 C-7,-25 8,-25 8,-15 C12,-8 8,-2 0,-2 C-7,-2 -11,-6 -11.5,-12 Q-8,-11 -7,-15 Z"
    wing = at(-2, -10, solid(petal(8, 5.5), GOLD, depth=1, outline=DETAIL),
              turn=-48 if cheering else -112)
    return group(cord("M-2,-3 V-.5 h2 M3,-3 V-.5 h2", ORANGE.base, 1, .6),
                 (at(0, -21, inked(petal(5, 2.6), GOLD.light, DETAIL), turn=turn)
                  for turn in (-32, 14)),
                 solid(body, GOLD, outline=THIN), wing,
                 fill(oval(0, -13.6, 1.8, 1.1), RED.light, .7),
                 (group(fill(oval(x, -16.8, 1.1, 1.5), INK), fill(oval(x - .3, -17.4, .45), WHITE))
                  for x in (1.2, 5.8)),
                 inked("M3,-14.4 Q5,-16 9.6,-13.8 Q5,-11.4 3,-14.4 Z", ORANGE.base, DETAIL))
