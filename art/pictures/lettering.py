"""Words as outlines of the display typeface, so that no renderer has to find or hint a font."""

from functools import cache

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from style import CREAM, INK, OUTLINE, shaded
from svg import at, fill, group, line

FONT_FILE = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"
TRACKING = .02  # Of the size. The face is set tight, and small words would clog.


@cache
def _font():
    return TTFont(FONT_FILE)


def _glyph(character):
    return _font().getGlyphSet()[_font().getBestCmap()[ord(character)]]


def advance(character, size):
    return size * (_glyph(character).width / _font()["head"].unitsPerEm + TRACKING)


def outline_of(words, x, y, size):
    """Path data of the words, centred on x and standing on y."""
    scale = size / _font()["head"].unitsPerEm
    pen = SVGPathPen(_font().getGlyphSet(), ntos=lambda number: f"{number:.2f}")
    left = x - (sum(advance(character, size) for character in words) - TRACKING * size) / 2
    for character in words:
        _glyph(character).draw(TransformPen(pen, (scale, 0, 0, -scale, left, y)))
        left += advance(character, size)
    return pen.getCommands()


def caption(words, x, y, size, colour=INK):
    return fill(outline_of(words, x, y, size), colour)


def raised(shape, tone, depth, edge=OUTLINE):
    """A shape that stands out of the picture, outlined on the outside so that it stays plump."""
    border = line(shape, INK, 2 * edge)
    return group((at(0, depth * step / 3, border) for step in range(4)),
                 shaded(shape, tone, depth=depth))


def headline(words, x, y, size, tone=CREAM):
    return raised(outline_of(words, x, y, size), tone, size / 18, max(OUTLINE, size / 16))
