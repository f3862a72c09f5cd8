"""The four suit signs: coins, cups, knotted clubs and swords."""

import math

from . import palette as p
from . import svg
from .ribbon import Ribbon, cubic, piece, straight


def _lerp(a, b, t):
    return a + (b - a) * t


# ---------------------------------------------------------------- Denari

def coin(defs, cx, cy, r, ornate=False):
    """A golden coin: beaded rim, a red field and an eight-petalled rosette."""
    line = max(0.45, r * 0.045)
    parts = [
        svg.circle(cx, cy, r, fill=p.coin_fill(defs), stroke=p.GOLD_LINE, stroke_width=line),
        svg.circle(cx, cy, r * 0.8, fill="none", stroke=p.GOLD_LINE, stroke_width=line * 0.8),
    ]
    beads = 24 if ornate else 16
    for i in range(beads):
        a = 2 * math.pi * i / beads
        parts.append(svg.circle(cx + math.cos(a) * r * 0.9, cy + math.sin(a) * r * 0.9, r * 0.052,
                                fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE, stroke_width=line * 0.5))
    parts.append(svg.circle(cx, cy, r * 0.68, fill=p.RED, stroke=p.GOLD_LINE,
                            stroke_width=line * 0.8))
    if ornate:
        parts.append(svg.circle(cx, cy, r * 0.62, fill="none", stroke=p.GOLD_LIGHT,
                                stroke_width=r * 0.02, stroke_dasharray=f"{svg.num(r * 0.05)}"))
    # Green leaves between the petals, then the petals, then the golden heart.
    for i in range(8):
        a = 360 * i / 8 + 22.5
        leaf = petal(cx, cy, r * 0.2, r * 0.58, r * 0.08, a)
        parts.append(svg.path(leaf, fill=p.GREEN, stroke=p.GREEN_DARK, stroke_width=line * 0.5))
    for i in range(8):
        a = 360 * i / 8
        shape = petal(cx, cy, r * 0.1, r * 0.6, r * 0.15, a)
        parts.append(svg.path(shape, fill=p.gold_fill(defs), stroke=p.GOLD_LINE,
                              stroke_width=line * 0.6))
    parts.append(svg.circle(cx, cy, r * 0.17, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE,
                            stroke_width=line * 0.6))
    parts.append(svg.circle(cx, cy, r * 0.07, fill=p.RED_DARK))
    return svg.group(parts)


def petal(cx, cy, inner, outer, half_width, angle):
    """A pointed petal from radius inner to radius outer, turned by angle degrees."""
    mid = (inner + outer) * 0.45
    pts = [(inner, 0), (mid, -half_width), (outer, 0), (mid, half_width)]
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = svg.rotated(pts, angle)
    n = svg.num
    return (f"M{n(cx + x0)} {n(cy + y0)} Q{n(cx + x1)} {n(cy + y1)} {n(cx + x2)} {n(cy + y2)} "
            f"Q{n(cx + x3)} {n(cy + y3)} {n(cx + x0)} {n(cy + y0)} Z")


# ---------------------------------------------------------------- Coppe

def cup(defs, cx, cy, height, ornate=False):
    """A golden goblet standing on its foot, centred on (cx, cy), height tall."""
    s = height
    body = [
        # Bowl: a tulip shape with a red band and, on the ace, jewels.
        svg.path("M-.38 -.44 C-.38 -.1 -.2 .04 -.06 .05 L.06 .05 C.2 .04 .38 -.1 .38 -.44 Z",
                 fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.022),
        svg.path("M-.375 -.33 Q0 -.25 .375 -.33 L.34 -.2 Q0 -.12 -.34 -.2 Z",
                 fill=p.RED, stroke=p.GOLD_LINE, stroke_width=0.015),
        svg.path("M-.26 -.07 Q0 .0 .26 -.07", fill="none", stroke=p.GOLD_LINE,
                 stroke_width=0.015),
        # Lip and the dark inside of the cup.
        svg.ellipse(0, -0.44, 0.38, 0.075, fill=p.GOLD_DARK, stroke=p.GOLD_LINE,
                    stroke_width=0.022),
        svg.ellipse(0, -0.435, 0.31, 0.045, fill="#6e4306"),
        # Stem with its knop, and the foot.
        svg.path("M-.05 .04 L-.04 .3 L.04 .3 L.05 .04 Z", fill=p.gold_fill(defs),
                 stroke=p.GOLD_LINE, stroke_width=0.02),
        svg.ellipse(0, 0.16, 0.115, 0.06, fill=p.gold_fill(defs), stroke=p.GOLD_LINE,
                    stroke_width=0.02),
        svg.path("M-.045 .28 C-.1 .38 -.24 .42 -.27 .46 L.27 .46 C.24 .42 .1 .38 .045 .28 Z",
                 fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.02),
        svg.ellipse(0, 0.465, 0.27, 0.045, fill=p.GOLD_DARK, stroke=p.GOLD_LINE,
                    stroke_width=0.02),
        # A glint on the bowl.
        svg.path("M-.27 -.4 C-.28 -.2 -.2 -.08 -.12 -.03", fill="none", stroke="#fffbe6",
                 stroke_width=0.035, stroke_linecap="round", opacity=0.8),
    ]
    if ornate:
        body += _cup_ornaments(defs)
    return svg.group(body, transform=f"translate({svg.num(cx)} {svg.num(cy)}) scale({svg.num(s)})")


def _cup_ornaments(defs):
    """Lid, handles and jewels that make the ace of cups a grand vessel."""
    jewels = []
    for x, colour in ((-0.2, p.GREEN), (0.0, p.BLUE), (0.2, p.GREEN)):
        jewels.append(svg.ellipse(x, -0.265, 0.035, 0.028, fill=colour, stroke=p.GOLD_LIGHT,
                                  stroke_width=0.01))
    handle = ("M.37 -.39 C.46 -.41 .5 -.3 .45 -.22 C.42 -.15 .36 -.15 .33 -.1 "
              "C.38 -.14 .41 -.18 .42 -.23 C.44 -.3 .42 -.35 .37 -.34 Z")
    lid = [
        svg.path("M-.34 -.47 C-.3 -.62 .3 -.62 .34 -.47 Z", fill=p.gold_fill(defs),
                 stroke=p.GOLD_LINE, stroke_width=0.02),
        svg.path("M-.2 -.55 Q0 -.5 .2 -.55", fill="none", stroke=p.RED, stroke_width=0.03),
        svg.path("M-.03 -.6 L-.05 -.66 L.05 -.66 L.03 -.6 Z", fill=p.GOLD_DARK,
                 stroke=p.GOLD_LINE, stroke_width=0.015),
        svg.circle(0, -0.7, 0.05, fill=p.gold_fill(defs), stroke=p.GOLD_LINE,
                   stroke_width=0.015),
        svg.circle(0, -0.7, 0.02, fill=p.RED),
    ]
    return ([svg.path(handle, fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.015),
             svg.path(handle, fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.015,
                      transform="scale(-1 1)")]
            + lid + jewels)


# ---------------------------------------------------------------- Bastoni

class Baton(Ribbon):
    """A smooth, straight, turned baton: thick at p0, tapering to p1, a capped ferrule at each end.

    Whole or in pieces it is drawn with the same outline and the same stripes, so the pieces laid
    on top where batons cross join the whole without a seam.
    """

    CAP = 0.06  # share of the length taken by each end's ferrule and cap

    def __init__(self, p0, p1, thick, thin, weave_index=0):
        self.thick = thick

        def half_width(t):
            # A gentle swell near the grip, then an even taper.
            return _lerp(thick, thin, t) / 2 * (1 + 0.08 * math.sin(math.pi * min(1.0, t * 2.5)))

        super().__init__(straight(p0, p1), half_width, weave_index)

    def _line(self):
        return self.thick * 0.13

    def _stripes(self, t0, t1):
        lo, hi = max(t0, self.CAP), min(t1, 1 - self.CAP)
        if hi <= lo:
            return []
        return [
            svg.polyline([self.offset(t, -self.half_width(t) * 0.42) for t in self._ts(lo, hi)],
                         stroke=p.BARK_LIGHT, stroke_width=self.thick * 0.2),
            svg.polyline([self.offset(t, self.half_width(t) * 0.5) for t in self._ts(lo, hi)],
                         stroke=p.BARK_SHADE, stroke_width=self.thick * 0.18),
        ]

    def _cap(self, t):
        """A golden ferrule and a red rounded cap at the end t (0 or 1), pointing outwards."""
        x, y = self.point(t)
        dx, dy = self.direction(t)
        angle = math.degrees(math.atan2(dy, dx)) + (180 if t == 0 else 0)
        hw = self.half_width(t)
        length = self.speed() * self.CAP
        n = svg.num
        return svg.group([
            svg.rect(-length, -hw * 1.08, length * 0.75, hw * 2.16, fill=p.GOLD,
                     stroke=p.GOLD_LINE, stroke_width=self._line()),
            svg.line(-length * 0.62, -hw * 1.08, -length * 0.62, hw * 1.08,
                     stroke=p.GOLD_LINE, stroke_width=self._line() * 0.7),
            svg.path(f"M{n(-length * 0.25)} {n(-hw * 0.95)} C{n(length * 0.35)} {n(-hw * 0.95)} "
                     f"{n(length * 0.35)} {n(hw * 0.95)} {n(-length * 0.25)} {n(hw * 0.95)} Z",
                     fill=p.RED, stroke=p.RED_DARK, stroke_width=self._line()),
        ], transform=f"translate({n(x)} {n(y)}) rotate({n(angle)})")

    def whole(self):
        return svg.group([svg.polygon(self.outline(), fill=p.BARK, stroke=p.BARK_LINE,
                                      stroke_width=self._line(), stroke_linejoin="round")]
                         + self._stripes(0, 1))

    def caps(self):
        """Drawn after the weave, so that no baton lying across another hides its caps."""
        return [self._cap(0), self._cap(1)]

    def piece(self, t0, t1):
        return svg.group([piece(self, t0, t1, p.BARK, p.BARK_LINE, self._line())]
                         + self._stripes(t0, t1))


# ---------------------------------------------------------------- Spade

class Sword(Ribbon):
    """A sword: a blue steel blade from the hilt at p0 to the point at p3, golden hilt.

    The centre line is a cubic curve, so a blade can be straight or bent like a sabre.
    """

    def __init__(self, p0, p1, p2, p3, width, weave_index=0, hilt=1.0):
        self.width = width
        self.hilt = hilt

        def half_width(t):
            taper = 1.0 if t < 0.78 else math.sqrt(max(0.0, (1 - t) / 0.22))
            return width / 2 * (1.05 - 0.15 * t) * taper

        super().__init__(cubic(p0, p1, p2, p3), half_width, weave_index)

    def _details(self, t0, t1):
        lo, hi = max(t0, 0.03), min(t1, 0.9)
        if hi <= lo:
            return []
        return [
            svg.polyline([self.offset(t, self.half_width(t) * 0.55) for t in self._ts(lo, hi)],
                         stroke=p.STEEL_LIGHT, stroke_width=self.width * 0.22,
                         stroke_linecap="round"),
            svg.polyline(self.centre_line(lo, min(hi, 0.7)), stroke=p.STEEL_DARK,
                         stroke_width=self.width * 0.14, stroke_linecap="round"),
        ]

    def whole(self):
        return svg.group([svg.polygon(self.outline(), fill=p.STEEL, stroke=p.STEEL_LINE,
                                      stroke_width=self.width * 0.1, stroke_linejoin="round")]
                         + self._details(0, 1))

    def piece(self, t0, t1):
        return svg.group([piece(self, t0, t1, p.STEEL, p.STEEL_LINE, self.width * 0.16)]
                         + self._details(t0, t1))

    def hilt_drawing(self, defs):
        """Cross-guard with curled ends, a red grip and a round pommel, behind the blade.

        Drawn in units of the hilt's width, then turned to follow the blade's root.
        """
        x, y = self.point(0)
        dx, dy = self.direction(0)
        angle = math.degrees(math.atan2(dy, dx)) - 90
        gold = p.gold_fill(defs)
        parts = [
            svg.rect(-0.32, -2.1, 0.64, 2.1, rx=0.2, fill=p.RED_DARK, stroke=p.GOLD_LINE,
                     stroke_width=0.08),
            svg.path("M-.32 -.74 L.32 -1.16 M-.32 -1.47 L.32 -1.89", stroke=p.GOLD,
                     stroke_width=0.1, fill="none"),
            svg.circle(0, -2.45, 0.42, fill=gold, stroke=p.GOLD_LINE, stroke_width=0.08),
            svg.path(GUARD, fill=gold, stroke=p.GOLD_LINE, stroke_width=0.08,
                     stroke_linejoin="round"),
            svg.circle(0, 0, 0.2, fill=p.RED, stroke=p.GOLD_LINE, stroke_width=0.05),
        ]
        return svg.group(parts, transform=f"translate({svg.num(x)} {svg.num(y)}) "
                                          f"rotate({svg.num(angle)}) "
                                          f"scale({svg.num(self.width * self.hilt)})")


# The cross-guard across the blade's root, its quillons curling towards the point.
GUARD = ("M-.4 -.22 L-1.3 -.22 C-1.75 -.22 -1.85 .35 -1.5 .5 C-1.55 .2 -1.45 .18 -1.25 .2 "
         "L-.4 .25 L.4 .25 L1.25 .2 C1.45 .18 1.55 .2 1.5 .5 C1.85 .35 1.75 -.22 1.3 -.22 "
         "L.4 -.22 Z")
