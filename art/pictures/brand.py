"""The wordmark, the promotional ribbon and the studio's mark."""

import eggs
import hens
from lettering import advance, caption, headline
from style import (BARN, BLUE, CREAM, GOLD, INK, ORANGE, OUTLINE, RED, SNOW, TEAL, WALNUT, WHITE,
                   WOOD, cord, inked, nail, solid)
from svg import at, box, clipped, curve, fill, group, line, oval, polar

TITLE = "Henhouse"
TITLE_SIZE = 51
TITLE_SPACING = 1.2
# The list of levels scrolls over the picture up to this height, and so slips under the beam.
BEAM_FOOT = 60


def _gable():
    """The front of a henhouse, which stands on a beam."""
    wall = f"M46,19 L175,5 L304,19 V{BEAM_FOOT - 4} H46 Z"
    planks = line(" ".join(f"M{x},0 V{BEAM_FOOT}" for x in range(56, 304, 14)), BARN.shade, 1.1)
    roof = "M38,19.5 L175,4.6 L312,19.5"
    return group(solid(wall, BARN, planks, at(0, 5, line(roof, INK, 7, .25))),
                 cord(roof, WOOD.base, 5.5), at(0, -1.3, line(roof, WOOD.light, 2)),
                 solid(box(35, BEAM_FOOT - 8.5, 280, 8, 3), WOOD, depth=1.6),
                 (nail(x, BEAM_FOOT - 4.5) for x in (41, 309)))


def _bunting():
    """A string of flags from the middle of the beam to its right end."""
    def on_string(share):
        return 18 + 114 * share, BEAM_FOOT - 2 + 44 * share * (1 - share)

    tones = (GOLD, TEAL, CREAM, RED, BLUE, GOLD)
    shares = [(index + .6) / (len(tones) + .2) for index in range(len(tones))]
    flags = (at(*on_string(share), solid("M-7.5,0 H7.5 L0,16 Z", tone, depth=1.4, outline=1.2),
                turn=21 * (1 - 2 * share)) for share, tone in zip(shares, tones))
    return group(flags, line(curve([on_string(step / 6) for step in range(7)]), INK, 1.5))


def _porthole():
    """A hen who looks out of a round window below the beam."""
    window = oval(175, 78.5, 16.5)
    # The hen is cut off by the sill alone, so that her head stands in front of the frame.
    in_view = window + " " + box(160, 50, 45, 33)
    return group(cord(window, CREAM.base, 6), inked(window, WALNUT.shade, 1),
                 clipped(in_view, at(131, 52, hens.bird(hens.PEARL), scale=1.07)))


def _egg_letter():
    """The o of the title: its yolk is the letter's counter."""
    shell = group(at(0, 2.6, line(eggs.SHELL, INK, 5.5)), line(eggs.SHELL, INK, 5.5), eggs.white(),
                  solid(oval(13, 20, 5.4), ORANGE, fill(oval(11.2, 18, 1.3), WHITE), depth=1.2))
    return eggs.centred(0, -14.4, shell)


def _title_letters():
    """Each letter bobs a little."""
    widths = [advance(letter, TITLE_SIZE) + TITLE_SPACING for letter in TITLE]
    left = 175 - sum(widths) / 2
    for index, (letter, width) in enumerate(zip(TITLE, widths)):
        sway = 1 if index % 2 else -1
        drawing = _egg_letter() if letter == "o" else headline(letter, 0, 0, TITLE_SIZE, GOLD)
        yield at(left + width / 2, 47.5 + sway * .6, drawing, turn=sway * 2)
        left += width


def logo():
    return group(at(175, 0, _bunting(), at(0, 0, _bunting(), flip=True)), _gable(), _porthole(),
                 _title_letters())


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
