"""A very small SVG writer: elements are plain strings, built by the functions below.

Only what Qt's SVG renderer draws faithfully is used (SVG Tiny: shapes, paths, gradients,
transforms), so every picture looks the same in the game as in a browser. Words are outlines
(lettering.py), never live text that would depend on the fonts of the machine.
"""

import math


def num(value):
    """Two decimals are finer than any screen shows a card; fewer characters keep files small."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attributes(attrs):
    parts = []
    for name, value in attrs.items():
        if value is None:
            continue
        name = name.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f' {name}="{value}"')
    return "".join(parts)


def element(tag, children=(), **attrs):
    if isinstance(children, str):
        children = [children]
    body = "".join(children)
    if not body:
        return f"<{tag}{_attributes(attrs)}/>"
    return f"<{tag}{_attributes(attrs)}>{body}</{tag}>"


def group(children, transform=None, **attrs):
    return element("g", children, transform=transform, **attrs)


def path(d, **attrs):
    return element("path", d=d, **attrs)


def circle(cx, cy, r, **attrs):
    return element("circle", cx=float(cx), cy=float(cy), r=float(r), **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return element("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **attrs)


def rect(x, y, width, height, rx=0, **attrs):
    return element("rect", x=float(x), y=float(y), width=float(width), height=float(height),
                   rx=float(rx) if rx else None, **attrs)


def line(x1, y1, x2, y2, **attrs):
    return element("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **attrs)


def points_path(points, closed=True):
    """A path through the given points: compact and accepted everywhere."""
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if closed else "")


def polygon(points, **attrs):
    return path(points_path(points), **attrs)


def polyline(points, **attrs):
    return path(points_path(points, closed=False), fill="none", **attrs)


def rotated(points, angle_degrees, cx=0.0, cy=0.0):
    a = math.radians(angle_degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def mirror_x(points, axis=0.0):
    return [(2 * axis - x, y) for x, y in points]


class Defs:
    """The gradients of one picture, each written once however often it is used."""

    def __init__(self):
        self._items = {}

    def linear(self, ident, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
        if ident not in self._items:
            self._items[ident] = element(
                "linearGradient", [_stop(o, c) for o, c in stops], id=ident,
                x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
                gradientUnits="userSpaceOnUse" if user_space else None)
        return f"url(#{ident})"

    def radial(self, ident, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user_space=False):
        if ident not in self._items:
            self._items[ident] = element(
                "radialGradient", [_stop(o, c) for o, c in stops], id=ident,
                cx=float(cx), cy=float(cy), r=float(r),
                fx=None if fx is None else float(fx), fy=None if fy is None else float(fy),
                gradientUnits="userSpaceOnUse" if user_space else None)
        return f"url(#{ident})"

    def render(self):
        return element("defs", list(self._items.values())) if self._items else ""


def _stop(offset, colour):
    if isinstance(colour, tuple):
        colour, opacity = colour
        return element("stop", offset=float(offset), stop_color=colour, stop_opacity=float(opacity))
    return element("stop", offset=float(offset), stop_color=colour)


def document(width, height, defs, body, title):
    """A standalone SVG file whose view box is the picture's own size in pixels."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{num(width)}" height="{num(height)}" viewBox="0 0 {num(width)} {num(height)}">\n'
        f"<title>{title}</title>\n"
        + defs.render() + "\n" + "\n".join(body) + "\n</svg>\n"
    )
