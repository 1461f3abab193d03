"""Trees and flowers for the scenes. Each stands on the origin."""

from random import Random

from style import GOLD, GREEN, LEAF, ORANGE, WALNUT, WHITE, lit, mix, shaded
from svg import at, box, clipped, fill, group, line, oval, petal, polar


def foliage(rx, ry, tone, seed, fruit=None):
    """A mass of leaves around the origin, built of scalloped clumps from the back to the front."""
    chance = Random(seed)

    def clump(x, y, radius, paint):
        lobes = (oval(x + dx, y + dy * .8, radius * chance.uniform(.32, .45))
                 for dx, dy in (polar(radius * .7, angle) for angle in range(0, 360, 36)))
        return fill(oval(x, y, radius * .75, radius * .6) + " ".join(lobes), paint)

    def scatter(count, reach):
        points = (polar(reach * chance.uniform(.55, 1), 360 * i / count + chance.uniform(-15, 15))
                  for i in range(count))
        return [(x * rx, y * ry) for x, y in points]

    size = min(rx, ry)
    leaf = petal(size * .13, size * .08)
    return group(
        (clump(x, y, size * .55, tone.shade) for x, y in [(0, 0), *scatter(9, .72)]),
        (clump(x - rx * .06, y - ry * .14, size * .46, tone.base)
         for x, y in [(0, 0), *scatter(8, .66)]),
        (clump(x - rx * .2, y - ry * .36, size * .27, mix(tone.base, tone.light, .7))
         for x, y in scatter(5, .5)),
        (at(x, y, fill(leaf, tone.light), turn=chance.uniform(100, 260))
         for x, y in scatter(14, .8)),
        (at(x, y, fruit) for x, y in scatter(9, .85)) if fruit else "")


def tree(tone, seed, fruit=None):
    """About 130 units tall."""
    trunk = ("M-11,0 Q-4,-6 -5,-34 L-22,-62 L-17,-65 L-1,-46 L12,-70 L17,-66 L6,-36 Q5,-8 12,0 "
             "Q0,3 -11,0 Z")
    return group(fill(oval(3, 0, 34, 5), LEAF.shade, .3),
                 shaded(trunk, WALNUT, line("M1,-6 q-2,-12 0,-22", WALNUT.shade, 1), depth=4),
                 at(0, -88, foliage(46, 40, tone, seed, fruit)))


def poplar(tone):
    crown = "M0,-62 C9,-50 12,-28 9,-14 C7,-4 -7,-4 -9,-14 C-12,-28 -9,-50 0,-62 Z"
    return group(fill(box(-1.3, -10, 2.6, 10), WALNUT.base), fill(crown, tone.shade),
                 clipped(crown, at(-4.5, -2, fill(crown, lit(tone)))))


def bush(tone, seed, fruit=None):
    return at(0, -10, foliage(30, 17, tone, seed, fruit))


def tuft(colour):
    return fill("M-4,0 Q-4,-4 -7,-7 Q-2,-6 -1.3,-2 Q-1.5,-7 .5,-11 Q2.5,-6 1.8,-2 Q3,-6 7,-7.5 "
                "Q4,-4 4,0 Z", colour)


def blossom(colour, radius=4):
    return group((fill(oval(*polar(radius * .6, angle), radius * .45), colour)
                  for angle in range(0, 360, 72)), fill(oval(0, 0, radius * .33), GOLD.base))


def flower(colour):
    return group(line("M0,0 Q-1,-7 1,-14", LEAF.shade, 1.2),
                 at(0, -2, fill(petal(8, 4), LEAF.base), turn=50), at(1, -15, blossom(colour, 5)))


def sunflower(height):
    def ring(start, colour):
        return (at(0, 0, fill(petal(17, 7), colour), turn=turn) for turn in range(start, 360, 30))

    leaves = (at(0, -height * share, shaded(petal(22, 13), LEAF, line("M0,0 V-16", LEAF.shade, .8)),
                 turn=turn) for share, turn in ((.25, -62), (.42, 58), (.62, -55)))
    seeds = (fill(oval(*polar(1.25 * i ** .5, i * 137.5), .6), WALNUT.shade) for i in range(28))
    return group(line(f"M0,0 Q-3,{-height / 2} 1,{-height}", LEAF.shade, 3), leaves,
                 at(1, -height, ring(15, ORANGE.base), ring(0, GOLD.base),
                    shaded(oval(0, 0, 8), WALNUT, seeds)))


def reeds():
    stems = ((-12, 40), (2, 52), (15, 36))
    return group((at(0, 0, fill(petal(length, 4), GREEN.shade), turn=turn)
                  for turn, length in ((-28, 32), (-5, 36), (9, 40), (30, 30))),
                 (at(0, 0, line(f"M0,0 V{-length - 4}", LEAF.shade, 1.2),
                     shaded(box(-2, -length, 4, 12, 2), WALNUT), turn=turn)
                  for turn, length in stems))


def apple(tone):
    return shaded(oval(0, 0, 3.4), tone, fill(oval(-1.1, -1.2, .9), WHITE, .7), depth=1)
