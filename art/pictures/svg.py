"""Small builders of SVG text. Every drawing in this folder is a string made with them."""

import hashlib
import math
import re

# Gradients, clips and filters by id. The id is a hash of the content, so a drawing can be nested
# in any other without a clash, and a document carries only the definitions that it refers to.
_definitions = {}


def _format(value):
    return f"{value:.4f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def _join(children):
    return "".join(child if isinstance(child, str) else _join(child) for child in children)


def element(tag, *children, **attributes):
    """Children are strings or nested iterables of them; stroke_width means stroke-width."""
    written = "".join(f' {name.replace("_", "-")}="{_format(value)}"'
                      for name, value in attributes.items())
    return f"<{tag}{written}>{_join(children)}</{tag}>"


def _define(tag, *children, **attributes):
    name = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, drawing):
    used = sorted(set(re.findall(r"url\(#(\w+)\)", drawing)))
    return element("svg", element("defs", (_definitions[name] for name in used)), drawing,
                   xmlns="http://www.w3.org/2000/svg", viewBox=f"0 0 {width} {height}",
                   stroke_linecap="round", stroke_linejoin="round")


# Path data. Shapes are kept as path data so that any of them can be filled, clipped or outlined.

def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx},{y} a{rx},{ry} 0 1 1 {2 * rx},0 a{rx},{ry} 0 1 1 {-2 * rx},0 Z"


def box(x, y, width, height, radius=0):
    corner = f"a{radius},{radius} 0 0 1"
    across, down = width - 2 * radius, height - 2 * radius
    return (f"M{x + radius},{y} h{across} {corner} {radius},{radius} v{down} "
            f"{corner} {-radius},{radius} h{-across} {corner} {-radius},{-radius} v{-down} "
            f"{corner} {radius},{-radius} Z")


def polygon(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def curve(points):
    """A smooth open curve through the points (Catmull-Rom)."""
    padded = [points[0], *points, points[-1]]
    data = f"M{points[0][0]},{points[0][1]}"
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
        arrive = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
        data += " C" + " ".join(f"{x:.2f},{y:.2f}" for x, y in (leave, arrive, end))
    return data


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(outer, inner, tips=5):
    return polygon(polar(inner if i % 2 else outer, i * 180 / tips) for i in range(2 * tips))


def petal(length, width):
    """A feather, leaf or petal that grows upwards from the origin."""
    return (f"M0,0 C{-width * .7},{-length * .3} {-width * .75},{-length * .92} 0,{-length} "
            f"C{width * .75},{-length * .92} {width * .7},{-length * .3} 0,0 Z")


# Painting and placing.

def fill(shape, paint, opacity=1):
    return element("path", d=shape, fill=paint, fill_opacity=opacity)


def line(shape, paint, width, opacity=1, **attributes):
    return element("path", d=shape, fill="none", stroke=paint, stroke_width=width,
                   stroke_opacity=opacity, **attributes)


def group(*children, **attributes):
    return element("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False):
    across = -scale if flip else scale
    return group(*children,
                 transform=f"translate({x:.2f},{y:.2f}) rotate({turn:.1f}) scale({across},{scale})")


def clipped(shape, *children):
    return group(*children, clip_path=_define("clipPath", element("path", d=shape)))


def _stops(stops):
    return [element("stop", offset=offset, stop_color=colour, stop_opacity=(*opacity, 1)[0])
            for offset, colour, *opacity in stops]


def gradient(*stops):
    """Top to bottom of the painted shape. A stop is (offset, colour) or (offset, colour, alpha)."""
    return _define("linearGradient", _stops(stops), x2=0, y2=1)


def radial(*stops, centre=(.5, .5), radius=.5):
    return _define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius)


def tinted(colour, amount, *children):
    """The children with all their colours pulled towards one: the haze of distance."""
    channels = [element(f"feFunc{name}", type="linear", slope=1 - amount,
                        intercept=amount * value / 255)
                for name, value in zip("RGB", bytes.fromhex(colour[1:]))]
    return group(*children, filter=_define("filter", element("feComponentTransfer", channels),
                                           color_interpolation_filters="sRGB"))
