"""The wordmark, the promotional ribbon and the studio's mark."""

import eggs
import hens
from lettering import advance, caption, headline
from style import (BARN, CREAM, GOLD, INK, ORANGE, OUTLINE, RED, SNOW, TEAL, WALNUT, WHITE, WOOD,
                   cord, inked, solid)
from svg import at, box, clipped, fill, group, line, oval, polar

TITLE = "Henhouse"
TITLE_SIZE = 55
TITLE_SPACING = 1.2


def _gable():
    """The front of a henhouse, with a hen looking out of its loft."""
    wall = "M57,46 L175,9 L293,46 V80 H57 Z"
    planks = line(" ".join(f"M{x},0 V90" for x in range(70, 294, 14)), BARN.shade, 1.1)
    roof = "M42,49 L175,6.5 L308,49"
    scallops = (solid(oval(175 + side * reach, 11.5 + reach * .32, 5), CREAM, outline=1.1)
                for side in (-1, 1) for reach in range(123, 14, -9))
    loft = oval(175, 35, 19)
    # The hen is cut off by the sill alone, so that her head stands in front of the frame.
    in_view = loft + " " + box(160, 0, 45, 40)
    return group(solid(wall, BARN, planks, at(0, 9, line(roof, INK, 9, .25))), scallops,
                 cord(roof, WOOD.base, 7), at(0, -1.7, line(roof, WOOD.light, 2.4)),
                 cord(loft, CREAM.base, 6.5), inked(loft, WALNUT.shade, 1),
                 clipped(in_view, at(125, 2, hens.bird(hens.PEARL), scale=1.22)))


def _egg_letter():
    """The o of the title: its yolk is the letter's counter."""
    shell = group(at(0, 2.6, line(eggs.SHELL, INK, 5.5)), line(eggs.SHELL, INK, 5.5), eggs.white(),
                  solid(oval(13, 20, 5.4), ORANGE, fill(oval(11.2, 18, 1.3), WHITE), depth=1.2))
    return eggs.centred(0, -15.5, shell, scale=1.08)


def _title_letters():
    """Each letter bobs a little."""
    widths = [advance(letter, TITLE_SIZE) + TITLE_SPACING for letter in TITLE]
    left = 175 - sum(widths) / 2
    for index, (letter, width) in enumerate(zip(TITLE, widths)):
        sway = 1 if index % 2 else -1
        drawing = _egg_letter() if letter == "o" else headline(letter, 0, 0, TITLE_SIZE, GOLD)
        yield at(left + width / 2, 89 + sway * .6, drawing, turn=sway * 2)
        left += width


def logo():
    return group(_gable(), _title_letters())


def banner():
    """Centred on x 180: the banner slot starts at the screen's left edge."""
    tail = group(solid("M100,8 H131 L123,18 L131,28 H100 Z", TEAL._replace(light=TEAL.base)),
                 inked("M100,28 L112,23.5 H100 Z", TEAL.shade, 1))
    stitches = line("M-108,4.6 H108 M-108,21.4 H108", WHITE, .7, .6, stroke_dasharray="3 3")
    return at(180, 0, tail, at(0, 0, tail, flip=True),
              solid(box(-112, 1.5, 224, 23, 3), TEAL._replace(light=TEAL.base, base=TEAL.shade),
                    stitches, depth=0),
              caption("30 levels of fresh eggs!", 0, 17.6, 14.5, WHITE),
              (eggs.centred(side * 100, 13, eggs.golden(), scale=.42, turn=side * 12)
               for side in (-1, 1)))


def studio_mark():
    """A yolk that rises from its shell like the sun."""
    beams = " ".join("M{:.1f},{:.1f} L{:.1f},{:.1f}".format(*polar(44, angle), *polar(reach, angle))
                     for angle, reach in zip(range(-75, 76, 25), (54, 58, 54, 58, 54, 58, 54)))
    shell = ("M-43,4 L-31,17 L-20,7 L-8,20 L4,8 L17,20 L29,7 L36,14 L43,4 C45,38 24,56 0,56 "
             "C-24,56 -45,38 -43,4 Z")
    face = group(line("M-17,-10 q5,-7 10,0 M7,-10 q5,-7 10,0 M-6,-3 q6,7 12,0", INK, 2.6),
                 (fill(oval(x, -2, 5, 3), RED.light, .7) for x in (-20, 20)))
    return group(fill(box(0, 0, 200, 200), WHITE),
                 at(100, 74, line(beams, ORANGE.base, 5.5),
                    solid(oval(0, 0, 34), GOLD, face, depth=4, outline=2 * OUTLINE),
                    solid(shell, SNOW, depth=7, outline=2 * OUTLINE)),
                 caption("early yolk", 100, 163, 34), caption("G A M E S", 100, 189, 14, RED.base))
