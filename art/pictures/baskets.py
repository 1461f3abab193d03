"""The wicker basket, at any width. It fills its picture, because the picture is its body."""

from style import DETAIL, INK, OUTLINE, RED, SNOW, STRAW, WALNUT, WOOD, inked, solid
from svg import at, clipped, fill, gradient, group, line, oval

HEIGHT = 44
STAKE_GAP = 9
ROWS = 7
ROW_HEIGHT = 4.9
TAPER = .16  # How much narrower the foot is than the rim.


def _weave(width):
    """Rows of paired rods, each passing in front of every other stake."""
    stakes = round(width / STAKE_GAP)

    def point(stake, row):
        across = 2 * stake / stakes - 1
        return (width / 2 * (1 + across * (1 - TAPER * row / ROWS)),
                11 + row * ROW_HEIGHT + 2.5 * (1 - across * across))

    def rod(stake, row):
        (x0, y0), (x1, y1) = point(stake - 1, row), point(stake + 1, row)
        shape = f"M{x0},{y0} Q{(x0 + x1) / 2},{(y0 + y1) / 2 + 1.4} {x1},{y1}"
        return group(at(0, offset, line(shape, WALNUT.base, 3), line(shape, WOOD.base, 1.9),
                        line(shape, STRAW.light, 1.1, .85, stroke_dasharray="0 4.5 7 20"))
                     for offset in (1.15, -1.15))

    def upright(stake, row):
        (x0, y0), (x1, y1) = point(stake, row - .36), point(stake, row + .36)
        shape = f"M{x0},{y0} L{x1},{y1}"
        return group(line(shape, WALNUT.shade, 3.4), line(shape, WOOD.light, 2))

    crossings = [(stake, row) for row in range(ROWS) for stake in range(stakes + 1)]
    return group((rod(*place) for place in crossings if sum(place) % 2),
                 (upright(*place) for place in crossings if not sum(place) % 2))


def _rim(width):
    """The near edge: a twisted rope of willow."""
    shape = (f"M.8,5.5 C6,9.5 {width - 6},9.5 {width - .8},5.5 Q{width},10 {width - 3},12 "
             f"C{width - 14},16 14,16 3,12 Q0,10 .8,5.5 Z")
    twists = " ".join(f"M{x},16 Q{x + 1},9 {x + 7},6" for x in range(-4, width, 5))
    return solid(shape, WOOD, at(1.6, 0, line(twists, STRAW.light, 1.2, .8)),
                 line(twists, WALNUT.base, DETAIL), depth=1.5)


def _napkin():
    """A gingham corner that hangs over the rim, and sets the basket off from brown things."""
    shape = "M-12,7.8 Q0,8.8 12,8.2 Q11,18 1,26.5 Q-10,19 -12,7.8 Z"
    checks = (line(stripe, RED.base, 3, .6) for offset in range(-24, 25, 6)
              for stripe in (f"M{offset},-30 v60", f"M-30,{offset} h60"))
    return group(at(1, 1.5, fill(shape, INK, .3)),
                 solid(shape, SNOW, at(1, 15, checks, turn=42), outline=1.2))


def basket(width):
    body = (f"M2.5,9 H{width - 2.5} C{width - 3},22 {width - 4},34 {width - 9},40 "
            f"C{width - 13},44.3 13,44.3 9,40 C4,34 3,22 2.5,9 Z")
    roundness = gradient((0, INK, .55), (.32, INK, 0), (.7, INK, 0), (1, INK, .35))
    far_rim = (f"M.8,6 C1,1 14,.8 {width / 2},.8 C{width - 14},.8 {width - 1},1 {width - .8},6 "
               f"L{width - 4},12 H4 Z")
    twists = " ".join(f"M{x},0 l4,6" for x in range(0, width, 4))
    return group(solid(far_rim, WOOD, line(twists, WALNUT.base, DETAIL)),
                 inked(oval(width / 2, 7.2, width / 2 - 5, 3.4), WALNUT.shade, DETAIL),
                 fill(body, WALNUT.shade), clipped(body, _weave(width)), fill(body, roundness),
                 line(body, INK, OUTLINE), _rim(width), at(width * .3, 0, _napkin()))
