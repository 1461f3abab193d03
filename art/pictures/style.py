"""The palette, the outline and the shading that all pictures share. Light falls from top left."""

from typing import NamedTuple

from svg import at, clipped, fill, gradient, group, line, oval, polar, polygon, radial, star


class Tone(NamedTuple):
    """One material, in the light and in the shade."""
    light: str
    base: str
    shade: str


INK = "#4a2418"
WHITE = "#ffffff"
OUTLINE = 1.5
DETAIL = 0.8  # Lines inside a shape: feathers, grain, weave.

SNOW = Tone("#ffffff", "#fffaf2", "#e3d3cd")
CREAM = Tone("#fffdf2", "#fff1cf", "#f0d49c")
GOLD = Tone("#fff38a", "#ffcf26", "#f29a12")
STRAW = Tone("#ffeaa0", "#f0bf55", "#bf8430")
ORANGE = Tone("#ffc15c", "#ff9a26", "#de6b14")
GINGER = Tone("#f5954a", "#d9682b", "#a8441f")
RED = Tone("#ff7a63", "#e8402f", "#b3262a")
BARN = Tone("#e2614b", "#c9443a", "#9c2f32")
PINK = Tone("#ffe0ec", "#ffb3d0", "#ee86b4")
PLUM = Tone("#c9a2f5", "#9c6cdb", "#7048b0")
LILAC = Tone("#e8dcfa", "#c3aee8", "#957fc6")
BLUE = Tone("#7fd6ff", "#35a4ec", "#2173c4")
TEAL = Tone("#6fe0cb", "#26b3a4", "#17807f")
GREEN = Tone("#b5ec5c", "#6cc636", "#3d9631")
LEAF = Tone("#93d463", "#5cb24f", "#3c8c4c")
WOOD = Tone("#eeb873", "#cf8d48", "#9c5f2e")
WALNUT = Tone("#a06a40", "#7a4829", "#57301c")
STONE = Tone("#e3e6ec", "#b4bac8", "#868ca0")
COAL = Tone("#6b7190", "#454860", "#2e2e44")
TAN = Tone("#eebb8c", "#d99762", "#b57044")
MOULD = Tone("#a9b8a4", "#829684", "#5c6e6a")

CLOUD = ("M-46,0 C-56,0 -55,-13 -42,-12 C-43,-24 -28,-28 -21,-21 C-19,-42 12,-44 16,-24 "
         "C25,-31 38,-24 36,-13 C52,-17 58,0 45,0 Z")


def mix(first, second, amount):
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def lit(tone):
    return gradient((0, tone.light), (.65, tone.base))


def shaded(shape, tone, *markings, depth=2):
    """A shape with a crescent of shade at its lower right, and markings kept inside it."""
    return group(fill(shape, tone.shade),
                 clipped(shape, at(-depth * .45, -depth, fill(shape, lit(tone))), markings))


def solid(shape, tone, *markings, depth=2, outline=OUTLINE):
    """A shaded shape with the ink outline: what nearly everything is made of."""
    return group(shaded(shape, tone, *markings, depth=depth), line(shape, INK, outline))


def inked(shape, paint, outline=OUTLINE):
    return group(fill(shape, paint), line(shape, INK, outline))


def cord(shape, paint, width, outline=OUTLINE):
    """A thick stroke with an ink edge on both sides."""
    return group(line(shape, INK, width + 2 * outline), line(shape, paint, width))


def glow(x, y, radius, colour, opacity=1):
    fading = radial((0, colour, opacity), (.45, colour, opacity * .5), (1, colour, 0))
    return fill(oval(x, y, radius), fading)


def rays(count, length, colour, opacity):
    step = 360 / count
    return fill(" ".join(polygon([(0, 0), polar(length, i * step - step / 4),
                                  polar(length, i * step + step / 4)]) for i in range(count)),
                colour, opacity)


def sparkle(x, y, radius, colour=WHITE):
    shape = f"M0,{-radius} Q0,0 {radius},0 Q0,0 0,{radius} Q0,0 {-radius},0 Q0,0 0,{-radius} Z"
    return at(x, y, fill(shape, colour), line(shape, colour, radius * .14))


def gold_star(radius):
    """A plump star around the origin; the strokes round its tips."""
    shape = star(radius * .85, radius * .46)
    return group(cord(shape, GOLD.shade, radius * .3), fill(shape, lit(GOLD)),
                 line(shape, lit(GOLD), radius * .12),
                 at(-radius * .22, -radius * .2, fill(oval(0, 0, radius * .17, radius * .1), WHITE),
                    turn=-35))


def nail(x, y):
    return group(inked(oval(x, y, 1.7), STONE.base, DETAIL), fill(oval(x - .4, y - .5, .6), WHITE))
