"""Eggs (26 x 34) and the splat (44 x 24).

The three kinds must differ without colour: plain eggs are smooth, the golden egg bears a star,
and broken eggs are dark with a jagged outline.
"""

from style import (CREAM, DETAIL, GOLD, GREEN, INK, MOULD, ORANGE, OUTLINE, SNOW, TAN, WHITE,
                   inked, solid, sparkle)
from svg import at, fill, group, line, oval, radial, star

SIZE = (26, 34)
SHELL = ("M13,.8 C19.6,.8 25.2,11.5 25.2,20.4 C25.2,28.2 20,33.2 13,33.2 "
         "C6,33.2 .8,28.2 .8,20.4 C.8,11.5 6.4,.8 13,.8 Z")
HOLLOW = "#241a1c"


def _gleam(opacity):
    return at(8.2, 9.5, fill(oval(0, 0, 1.9, 4), WHITE, opacity), turn=27)


def white():
    return solid(SHELL, SNOW, _gleam(1), depth=3.6)


def brown():
    freckles = [(17, 12), (19.5, 17), (15.5, 19), (8, 23), (12.5, 26), (19, 23.5)]
    return solid(SHELL, TAN, (fill(oval(x, y, .6), TAN.shade, .7) for x, y in freckles),
                 _gleam(.7), depth=3.6)


def golden():
    metal = radial((0, "#fffbc8"), (.35, "#ffe02e"), (.75, "#ffb80a"), (1, "#e87c00"),
                   centre=(.38, .3), radius=.75)
    emblem = star(8, 3.9)
    return group(fill(SHELL, metal), line("M22.3,22 Q21.5,29 14.5,30.6", GOLD.light, 1.2),
                 at(13, 19.8, line(emblem, "#a85400", 2.8), fill(emblem, WHITE),
                    line(emblem, WHITE, .5)),
                 _gleam(.9), line(SHELL, INK, OUTLINE),
                 sparkle(20.6, 5.4, 5, ORANGE.shade), sparkle(20.6, 5.4, 4))


def _ooze(shape):
    return solid(shape, GREEN, depth=.8, outline=DETAIL)


def split():
    """Cracked right round, its cap knocked askew."""
    cup = ("M1,18 L6,20.5 L9,15.5 L14,20 L17.5,15.5 L21,19.5 L24.8,16 "
           "C26.6,27 20.5,33.2 13,33.2 C5.5,33.2 0,27.5 1,18 Z")
    cap = ("M1.4,16 C1.6,8 5.5,.8 11,.8 C15,.8 19.5,4 22.4,9 L19.5,14 L15.5,10.5 L13,16.3 "
           "L8,12.8 L5.5,18 Z")
    return group(fill("M2,14 L19,9 L21,22 H3 Z", HOLLOW),
                 solid(cup, MOULD, line("M9,16 L9.5,23 L6.5,26 L9,30.5", HOLLOW, 1.2)),
                 _ooze("M14,20 L17.5,15.5 L21,19.5 L23.5,17.5 C24,22 21,21 21,24 C22.5,29 15.5,29 "
                       "17.2,24 C17.4,21.5 15,22.5 14,20 Z"),
                 solid(cap, MOULD, line("M15.5,10.5 L12.5,7.5 L14,4", HOLLOW, 1.2), _gleam(.45),
                       depth=1))


def holed():
    """A piece of its shoulder is gone, and cracks run from the hole."""
    shell = ("M12.5,.8 L14.5,5.5 L10.5,9 L15,11.5 L14,16.5 L19,15 L21.5,18 L24.6,14.5 "
             "C27,26 21,33.2 13,33.2 C6,33.2 .8,28.2 .8,20.4 C.8,11.5 6,1.2 12.5,.8 Z")
    far_side = "M13,6 L17,8.5 L20,6.5 L20.5,12 L24.4,14.5 L21,24 L6,20 V9 Z"
    cracks = "M14,16.5 L9,20 L10.5,24.5 L6.5,29.5 M9,20 L5,17.5 L1,19.5 M10.5,24.5 L14,28"
    return group(inked(far_side, HOLLOW),
                 solid(shell, MOULD, line(cracks, HOLLOW, 1.3), at(-1.4, 1, _gleam(.45))),
                 _ooze("M14,16.5 L19,15 L21.5,18 L23.4,16 C24,20.5 20.8,19.5 20.8,23 "
                       "C22.3,28 15.3,28 17,23 C17.2,19.5 14.5,20 14,16.5 Z"))


def splat():
    puddle = ("M1.5,16 C0,12 6,11 10,11 C13,7 19,8.5 23,9 C30,6.5 36,9 36,12 C42,11 45.5,16 40,18 "
              "C41,23 32,21 28,21.5 C23,24.5 17,23 14,21 C7,23.5 6,19.5 7,18.5 Q2.5,19 1.5,16 Z")
    yolk = "M9,15 C9,8 22,7.5 23,13.5 C29,15 28,19.5 21,19 C16,20.5 9,19.5 9,15 Z"
    half_shell = ("M-7,-4 L-4,-1.8 L-1.8,-5 L1.2,-2 L4,-5 L7,-3 C7.5,4 4,7.5 0,7.5 "
                  "C-4,7.5 -7.5,4 -7,-4 Z")
    return group(solid(puddle, SNOW, depth=1.5, outline=1.2),
                 at(33, 9, inked(oval(0, -3.6, 6.8, 2.8), CREAM.shade, 1.2),
                    solid(half_shell, CREAM, outline=1.2), turn=-24),
                 solid(yolk, GOLD, fill(oval(14, 12.4, 2.2, 1.1), WHITE), depth=1.5, outline=1),
                 inked("M2.5,7 L5,3 L6.5,5 L9,4.5 L7,8.5 Z", CREAM.base, 1),
                 inked("M16,6 C12,3 14,.5 15.6,1.2 Q17,2 16,6 Z", GOLD.base, DETAIL))


def centred(x, y, egg, **placing):
    """One of the eggs above, placed by its middle."""
    return at(x, y, at(-SIZE[0] / 2, -SIZE[1] / 2, egg), **placing)
