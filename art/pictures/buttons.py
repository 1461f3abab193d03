"""Buttons: a glossy face in a wooden frame, with an icon, a word or a level's number."""

import hens
from lettering import caption, headline, outline_of, raised
from style import (BLUE, CREAM, DETAIL, GOLD, GREEN, INK, PLUM, RED, STONE, TEAL, WHITE,
                   WOOD, cord, gold_star, inked, solid)
from svg import at, box, fill, gradient, group, line

ROUND_SIZE = 70
# The first level of each scene, and the colour of its buttons.
CHAPTERS = ((1, GREEN), (10, TEAL), (20, PLUM))


def _blank(width, height, radius, tone, frame=5):
    """The frame stands on its own darker edge, which makes the button look pressable."""
    edge = 4
    width, height = width - 2, height - 2 - edge
    face = box(1 + frame, 1 + frame, width - 2 * frame, height - 2 * frame, radius - frame)
    gloss = box(3.5 + frame, 3 + frame, width - 2 * frame - 5, height - 2 * frame - 5,
                radius - frame - 2.5)
    outer = box(1, 1, width, height, radius)
    grain = line(box(1 + frame / 2, 1 + frame / 2, width - frame, height - frame,
                     radius - frame / 2), WOOD.shade, DETAIL, .6, stroke_dasharray="14 9 4 11")
    return group(at(0, edge, inked(outer, WOOD.shade)), solid(outer, WOOD, grain, depth=1),
                 solid(face, tone, fill(gloss, gradient((0, WHITE, .55), (.4, WHITE, 0))), depth=4))


def round_button(tone, icon, size=ROUND_SIZE):
    blank = _blank(ROUND_SIZE, ROUND_SIZE, 32, tone, frame=4.5)
    return at(0, 0, blank, at(35, 32, icon), scale=size / ROUND_SIZE)


# Icons, drawn around the origin.

def _emblem(shape, tone=CREAM):
    return raised(shape, tone, 1.6)


def question():
    return _emblem(outline_of("?", 0, 15, 44))


def star():
    return at(0, 1.5, gold_star(18.5))


def trophy():
    cup = ("M-10,-14 H10 C10,-4 8,1 2.5,3.5 V8 Q8,9 8.5,14 H-8.5 Q-8,9 -2.5,8 V3.5 "
           "C-8,1 -10,-4 -10,-14 Z")
    handles = "M-9,-10 C-19,-12 -17,0 -6,0 M9,-10 C19,-12 17,0 6,0"
    return group(cord(handles, GOLD.base, 2.4), _emblem(cup, GOLD),
                 line("M-5.5,-10.5 Q-5.5,-5 -3.5,-2.5", WHITE, 1.8))


def leave():
    return group(cord("M0,-13 H-13 V14 H0", CREAM.base, 4.2),
                 _emblem("M-4,-3.5 H6 V-10 L17,0 L6,10 V3.5 H-4 Z"))


def home():
    return _emblem("M0,-16 L17,-1 Q17,1.5 12,1 V14 H4.5 V6 a4.5,4.5 0 0 0 -9,0 V14 H-12 V1 "
                   "Q-17,1.5 -17,-1 Z")


def _speaker():
    return _emblem("M-16,-6 H-9.5 L-1,-13.5 Q1,-14 1,-12 V12 Q1,14 -1,13.5 L-9.5,6 H-16 "
                   "Q-17.5,0 -16,-6 Z")


def _notes():
    return _emblem("M-7,-11 L13,-15.5 V7 a6,5.2 0 1 1 -4,-4.9 V-7.5 L-3,-4.8 V10.5 "
                   "a6,5.2 0 1 1 -4,-4.9 Z")


def _struck_out(icon):
    return group(icon, cord("M-16,-16 L16,17", RED.base, 4.2))


def sound_switch(on, size):
    waves = cord("M6.5,-5 Q9.5,0 6.5,5 M12.5,-10 Q19,0 12.5,10", CREAM.base, 2.6)
    if on:
        return round_button(BLUE, group(_speaker(), waves), size)
    return round_button(STONE, _struck_out(at(5, 0, _speaker())), size)


def music_switch(on, size):
    if on:
        return round_button(BLUE, _notes(), size)
    return round_button(STONE, _struck_out(_notes()), size)


def play():
    arrow = "M30,26 Q30,20 35.5,23 L54,34.5 Q57.5,37.5 54,40.5 L35.5,52 Q30,55 30,49 Z"
    return group(_blank(180, 80, 34, GREEN, frame=6.5), raised(arrow, GOLD, 2.2, 2.4),
                 headline("Play", 108, 49, 41))


def level(number):
    tone = [tone for first, tone in CHAPTERS if first <= number][-1]
    shell = ("M35,6 C47,6 57,22 57,37 C57,50 47,57 35,57 C23,57 13,50 13,37 C13,22 23,6 35,6 Z")
    return group(_blank(70, 70, 17, tone, frame=4), solid(shell, CREAM, depth=3),
                 at(9.4, 12.5, hens.nest(number), scale=.8),
                 caption(str(number), 35, 44, 33 if number < 10 else 28, INK))
