"""Buildings, fences and other props for the scenes. Each stands on the origin."""

from style import (BARN, BLUE, CREAM, DETAIL, GOLD, INK, LILAC, PINK, SNOW, STONE, STRAW, TEAL,
                   WALNUT, WOOD, cord, glow, inked, shaded, solid)
from svg import at, box, fill, group, line, oval

FAR_OUTLINE = 1


def _wall(shape, tone, *markings):
    return solid(shape, tone, *markings, depth=1, outline=FAR_OUTLINE)


def _boards(left, right, gap, tone):
    return line(" ".join(f"M{x},0 v-130" for x in range(left, right, gap)), tone.shade, DETAIL, .7)


def _shingles(left, right, top, bottom, tone):
    scallops = " ".join(f"M{x + 4 * (row % 2)},{y} q4,5 8,0"
                        for row, y in enumerate(range(top, bottom, 6))
                        for x in range(left, right, 8))
    return line(scallops, tone.shade, DETAIL)


def _window(x, y, size, glass):
    half = size / 2
    return at(x, y, inked(box(-half, -half, size, size, 1), glass, FAR_OUTLINE),
              line(f"M0,{-half} v{size} M{-half},0 h{size}", INK, DETAIL))


def barn():
    roof = "M-42,-42 L-29,-70 L0,-85 L29,-70 L42,-42"
    hoops = line("M-66,-18 q14,4 28,0 M-66,-38 q14,4 28,0 M-66,-58 q14,4 28,0", STONE.shade, 1)
    return group(_wall(box(-64, -76, 25, 76), STONE, hoops),
                 _wall("M-66,-75 C-66,-96 -37,-96 -37,-75 Z", BLUE),
                 _wall("M30,0 V-44 H66 V0 Z", BARN._replace(light=BARN.shade, base=BARN.shade)),
                 _wall("M0,-86 H40 L62,-70 L72,-40 H38 Z", BLUE, _shingles(0, 72, -82, -40, BLUE)),
                 _window(53, -22, 10, CREAM.base),
                 _wall("M-38,0 V-46 L-27,-69 L0,-83 L27,-69 L38,-46 V0 Z", BARN,
                       _boards(-32, 38, 8, BARN), at(0, 4, line(roof, INK, 5, .25))),
                 cord(roof, SNOW.base, 3.5, FAR_OUTLINE), fill(box(-19, -36, 38, 35), BARN.shade),
                 line("M-19,-1 V-36 H19 V-1 Z M0,-36 V-1 L-19,-36 M-19,-1 L0,-36 L19,-1 "
                      "M0,-1 L19,-36", SNOW.base, 2),
                 fill(box(-7, -64, 14, 15), WALNUT.shade), fill("M-7,-49 q6,-11 14,0", STRAW.base),
                 line(box(-7, -64, 14, 15), SNOW.base, 2))


def windmill():
    lattice = " ".join(f"M0,{y} h12" for y in range(-54, -14, 7)) + " M6,-14 V-60"
    sail = group(inked(box(0, -60, 12, 46), PINK.base, FAR_OUTLINE), line(lattice, WOOD.shade, .7),
                 cord("M0,0 V-62", WOOD.base, 1.6, .7))
    bricks = line("M-16,-30 h8 M6,-40 h7 M10,-14 h8 M-12,-58 h6 M-20,-9 h7", BLUE.shade, 1.6)
    return group(_wall("M-25,0 L-15,-76 H15 L25,0 Q0,4 -25,0 Z", BLUE, bricks,
                       fill("M9,-76 H20 L30,4 H14 Z", BLUE.shade, .4)),
                 _wall("M-19,-74 C-18,-102 18,-102 19,-74 Q0,-70 -19,-74 Z", BARN),
                 _wall("M-7,1.5 V-14 a7,7 0 0 1 14,0 V1.5 Z", BARN), _window(0, -42, 9, SNOW.base),
                 at(0, -80, (at(0, 0, sail, turn=turn) for turn in range(32, 360, 90)),
                    inked(oval(0, 0, 3.5), WALNUT.base, FAR_OUTLINE)))


def cottage():
    """With its lamps lit for the evening."""
    return group(line("M24,-74 c-7,-8 7,-12 2,-20 s6,-12 12,-16", SNOW.base, 5, .55),
                 _wall(box(18, -72, 11, 24), STONE), _wall(box(-42, -34, 84, 34), LILAC),
                 _wall("M-49,-31 L-35,-62 H35 L49,-31 Z", BARN, _shingles(-52, 50, -60, -31, BARN)),
                 _wall("M-15,0 V-38 L0,-54 L15,-38 V0 Z", LILAC),
                 cord("M-19,-35 L0,-56 L19,-35", BARN.shade, 3, FAR_OUTLINE),
                 _wall("M-7,0 V-16 a7,7 0 0 1 14,0 V0 Z", TEAL),
                 (group(glow(x, y, 15, GOLD.base, .7), _window(x, y, size, GOLD.light))
                  for x, y, size in ((-28, -17, 12), (28, -17, 12), (0, -37, 8))))


def coop():
    """The henhouse itself, on stilts, with its ramp coming down to the right."""
    roof = "M-46,-72 L0,-110 L46,-72"
    rungs = " ".join(f"M{-4 + step * 5.5},{-24 + step * 6.4} h17" for step in range(4))
    return group((_wall(box(x, -32, 7, 32), WALNUT) for x in (-32, 25)),
                 _wall("M-36,-30 V-78 L0,-107 L36,-78 V-30 Z", BARN, _boards(-27, 36, 9, BARN),
                       at(0, 6, line(roof, INK, 8, .25))),
                 _wall(box(-40, -33, 80, 6, 2), WOOD), cord(roof, WOOD.base, 7, FAR_OUTLINE),
                 at(0, -1.6, line(roof, WOOD.light, 2.4)),
                 cord("M-12,-34 V-54 a12,12 0 0 1 24,0 V-34", SNOW.base, 5, FAR_OUTLINE),
                 fill("M-12,-33 V-54 a12,12 0 0 1 24,0 V-33 Z", INK),
                 fill("M-12,-33 l2,-7 l3,3 l3,-6 l3,5 l4,-5 l2,5 l5,-3 l2,8 Z", STRAW.base),
                 cord(oval(0, -84, 6), SNOW.base, 2.4, FAR_OUTLINE), fill(oval(0, -84, 5), INK),
                 _wall("M-11,-31 H11 L40,2 H15 Z", WOOD, line(rungs, WOOD.shade, 1.8)))


def kite():
    """In flight: this one hangs from the origin, its tail trailing below."""
    sail = "M0,0 L11,11 L0,32 L-11,11 Z"
    bow = fill("M-3.5,-2 L3.5,2 V-2 L-3.5,2 Z", BARN.light)
    return group(line("M0,32 C-8,44 8,50 0,60 S-6,74 -2,80", BARN.shade, .6),
                 (at(x, y, bow) for x, y in ((-2, 42), (2, 55), (-4.5, 69))),
                 _wall(sail, BARN, fill("M0,0 V11 H11 Z M0,32 V11 H-11 Z", SNOW.base)))


def rail_fence(length, tone):
    return group((shaded(box(0, y, length, 4), tone, depth=1.3) for y in (-23, -12)),
                 (shaded(box(x, -30, 6, 31, 2.5), tone, depth=2.5) for x in range(6, length, 36)))


def picket_fence(length, tone):
    return group((fill(box(0, y, length, 4), tone.shade) for y in (-25, -11)),
                 (shaded(f"M{x},0 V-29 l4.5,-6 l4.5,6 V0 Z", tone, depth=2.5)
                  for x in range(0, length, 14)))
