"""Long suit signs (clubs and sword blades) as ribbons: a centre line with a width.

Italian decks interlace their clubs and swords. A ribbon can be drawn whole or as a short piece,
so where two ribbons cross the one that passes over is simply drawn again on top.
"""

import math

from . import svg


def straight(p0, p1):
    return lambda t: (p0[0] + (p1[0] - p0[0]) * t, p0[1] + (p1[1] - p0[1]) * t)


def cubic(p0, p1, p2, p3):
    def at(t):
        u = 1 - t
        a, b, c, d = u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t
        return (a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0],
                a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1])
    return at


class Ribbon:
    SAMPLES = 60

    def __init__(self, centre, half_width, weave_index=0):
        self.centre = centre
        self.half_width = half_width
        self.weave_index = weave_index

    def point(self, t):
        return self.centre(t)

    def direction(self, t):
        e = 1e-3
        a = self.centre(max(0.0, t - e))
        b = self.centre(min(1.0, t + e))
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        return dx / length, dy / length

    def normal(self, t):
        dx, dy = self.direction(t)
        return -dy, dx

    def offset(self, t, amount):
        x, y = self.point(t)
        nx, ny = self.normal(t)
        return x + nx * amount, y + ny * amount

    def speed(self):
        """Length of the centre line per unit of t (close enough for short pieces)."""
        pts = [self.point(i / self.SAMPLES) for i in range(self.SAMPLES + 1)]
        return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))

    def _ts(self, t0, t1):
        steps = max(2, int(self.SAMPLES * (t1 - t0)) + 1)
        return [t0 + (t1 - t0) * i / steps for i in range(steps + 1)]

    def edge(self, side, t0=0.0, t1=1.0, inset=0.0):
        """Points along one edge; side +1 or -1. Inset moves the line towards the centre."""
        return [self.offset(t, side * max(0.0, self.half_width(t) - inset))
                for t in self._ts(t0, t1)]

    def outline(self, t0=0.0, t1=1.0):
        return self.edge(1, t0, t1) + list(reversed(self.edge(-1, t0, t1)))

    def centre_line(self, t0, t1):
        return [self.point(t) for t in self._ts(t0, t1)]


def _segment_crossing(a, b, c, d):
    """Parameters (u, v) where segments ab and cd cross, or None."""
    rx, ry = b[0] - a[0], b[1] - a[1]
    sx, sy = d[0] - c[0], d[1] - c[1]
    denominator = rx * sy - ry * sx
    if abs(denominator) < 1e-9:
        return None
    qx, qy = c[0] - a[0], c[1] - a[1]
    u = (qx * sy - qy * sx) / denominator
    v = (qx * ry - qy * rx) / denominator
    if 0 <= u <= 1 and 0 <= v <= 1:
        return u, v
    return None


def crossings(first, second):
    """The (t on first, t on second) of every crossing of the two centre lines."""
    n = Ribbon.SAMPLES
    pa = [first.point(i / n) for i in range(n + 1)]
    pb = [second.point(i / n) for i in range(n + 1)]
    found = []
    for i in range(n):
        for j in range(n):
            hit = _segment_crossing(pa[i], pa[i + 1], pb[j], pb[j + 1])
            if hit:
                found.append(((i + hit[0]) / n, (j + hit[1]) / n))
    return found


def weave(ribbons, draw_whole, draw_piece, margin=1.2):
    """Draws every ribbon whole, then, at each crossing, the piece of the one that lies on top.

    Crossings alternate over and under along each pair, and the weave index of the ribbons
    decides who starts on top, so lattices come out woven as on printed Italian cards.
    """
    layers = [draw_whole(r) for r in ribbons]
    for i, first in enumerate(ribbons):
        for j in range(i + 1, len(ribbons)):
            second = ribbons[j]
            for k, (ta, tb) in enumerate(sorted(crossings(first, second))):
                on_top, t, other, to = ((first, ta, second, tb)
                                        if (first.weave_index + second.weave_index + k) % 2 == 0
                                        else (second, tb, first, ta))
                da, db = on_top.direction(t), other.direction(to)
                sine = max(abs(da[0] * db[1] - da[1] * db[0]), 0.25)
                cosine = abs(da[0] * db[0] + da[1] * db[1])
                # Along the top ribbon, the other one's footprint is widened by the slant of
                # both: cover it all, or the other's edges show as ticks at the piece's ends.
                reach = ((other.half_width(to) + margin) / sine
                         + on_top.half_width(t) * cosine / sine)
                dt = reach / on_top.speed()
                layers.append(draw_piece(on_top, max(0.0, t - dt), min(1.0, t + dt)))
    return layers


def piece(ribbon, t0, t1, fill, edge_colour, edge_width):
    """A piece of a ribbon lying on top: filled, with its two long edges only."""
    return svg.group([
        svg.polygon(ribbon.outline(t0, t1), fill=fill),
        svg.polyline(ribbon.edge(1, t0, t1), stroke=edge_colour, stroke_width=edge_width),
        svg.polyline(ribbon.edge(-1, t0, t1), stroke=edge_colour, stroke_width=edge_width),
    ])
