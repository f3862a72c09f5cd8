"""Heads, hats, bodies and arms of the court figures, drawn in the upper half of the card.

Everything here is placed in card units; the lower half of a figure is the upper half turned
about the card's centre.
"""

import math

from . import palette as p
from . import svg

LINE = 0.55
HAND_RADIUS = 2.5


def _n(v):
    return svg.num(v)


# ---------------------------------------------------------------- heads

def hair_back(cx, cy, colour, long=True):
    """Hair behind the face: a crown of hair and wavy locks falling to the shoulders."""
    depth = 13.0 if long else 7.5
    waves = 4 if long else 2
    top = cy - 9.6
    d = [f"M{_n(cx)} {_n(top)}"]
    for side in (1, -1):
        x0, y0 = cx + side * 8.8, cy - 3.0
        if side == 1:
            d.append(f"C{_n(cx + 6)} {_n(top)} {_n(x0)} {_n(y0 - 4)} {_n(x0)} {_n(y0)}")
        step = (depth + 3.0) / waves
        ys = [y0 + step * (k + 1) for k in range(waves)]
        if side == -1:
            ys = list(reversed([y0 + step * k for k in range(waves)]))
        for y in ys:
            bulge = cx + side * 11.4
            d.append(f"Q{_n(bulge)} {_n(y - step / 2 * side)} {_n(cx + side * 8.8)} {_n(y)}")
        if side == 1:
            d.append(f"L{_n(cx + 4)} {_n(cy + depth)} L{_n(cx - 4)} {_n(cy + depth)} "
                     f"L{_n(cx - 8.8)} {_n(cy + depth)}")
    d.append(f"C{_n(cx - 8.8)} {_n(top + 1)} {_n(cx - 6)} {_n(top)} {_n(cx)} {_n(top)} Z")
    parts = [svg.path(" ".join(d), fill=colour, stroke=p.INK, stroke_width=LINE)]
    for side in (-1, 1):
        parts.append(svg.path(f"M{_n(cx + side * 9.2)} {_n(cy)} q{_n(side * 0.8)} "
                              f"{_n(depth * 0.4)} 0 {_n(depth * 0.8)}", fill="none",
                              stroke=p.INK, stroke_width=0.3, opacity=0.6))
    return parts


def face(cx, cy, beard=None, youthful=True):
    """An oval face with the calm look of the old printed figures."""
    parts = [svg.ellipse(cx, cy, 7, 8.6, fill=p.SKIN, stroke=p.INK, stroke_width=LINE)]
    for side in (-1, 1):
        ex = cx + side * 2.8
        parts += [
            svg.path(f"M{_n(ex - 1.5)} {_n(cy - 0.6)} Q{_n(ex)} {_n(cy - 1.7)} {_n(ex + 1.5)} "
                     f"{_n(cy - 0.6)} Q{_n(ex)} {_n(cy + 0.2)} {_n(ex - 1.5)} {_n(cy - 0.6)} Z",
                     fill="#ffffff", stroke=p.INK, stroke_width=0.3),
            svg.circle(ex, cy - 0.7, 0.6, fill="#3a2410"),
            svg.path(f"M{_n(ex - 1.8)} {_n(cy - 2.6)} Q{_n(ex)} {_n(cy - 3.6)} {_n(ex + 1.8)} "
                     f"{_n(cy - 2.6)}", fill="none", stroke="#4a2e14", stroke_width=0.55),
            svg.ellipse(cx + side * 4.2, cy + 2.8, 1.5, 1.0, fill="#f2a184", opacity=0.6),
        ]
    parts.append(svg.path(f"M{_n(cx + 0.2)} {_n(cy - 1)} L{_n(cx + 0.9)} {_n(cy + 2.6)} "
                          f"Q{_n(cx)} {_n(cy + 3.2)} {_n(cx - 0.8)} {_n(cy + 2.8)}",
                          fill="none", stroke="#9a6040", stroke_width=0.45))
    if beard:
        parts.append(svg.path(
            f"M{_n(cx - 6.9)} {_n(cy + 0.5)} C{_n(cx - 7.2)} {_n(cy + 9)} {_n(cx - 3.5)} "
            f"{_n(cy + 15)} {_n(cx)} {_n(cy + 15.5)} C{_n(cx + 3.5)} {_n(cy + 15)} "
            f"{_n(cx + 7.2)} {_n(cy + 9)} {_n(cx + 6.9)} {_n(cy + 0.5)} "
            f"C{_n(cx + 5)} {_n(cy + 5.5)} {_n(cx + 2)} {_n(cy + 3.8)} {_n(cx)} {_n(cy + 4.3)} "
            f"C{_n(cx - 2)} {_n(cy + 3.8)} {_n(cx - 5)} {_n(cy + 5.5)} {_n(cx - 6.9)} "
            f"{_n(cy + 0.5)} Z", fill=beard, stroke=p.INK, stroke_width=LINE))
        for k in (-3, 0, 3):
            parts.append(svg.path(f"M{_n(cx + k)} {_n(cy + 7)} q{_n(k * 0.2)} 4 0 7",
                                  fill="none", stroke=p.INK, stroke_width=0.25, opacity=0.6))
        parts.append(svg.path(f"M{_n(cx - 1.6)} {_n(cy + 5.9)} Q{_n(cx)} {_n(cy + 6.8)} "
                              f"{_n(cx + 1.6)} {_n(cy + 5.9)}", fill="#b8322a",
                              stroke="#6a1a12", stroke_width=0.3))
        parts.append(svg.path(f"M{_n(cx)} {_n(cy + 4.2)} C{_n(cx - 2)} {_n(cy + 3.6)} "
                              f"{_n(cx - 4.5)} {_n(cy + 4.4)} {_n(cx - 5.6)} {_n(cy + 6.2)} "
                              f"C{_n(cx - 3.6)} {_n(cy + 5.4)} {_n(cx - 1.5)} {_n(cy + 5.6)} "
                              f"{_n(cx)} {_n(cy + 5.2)} C{_n(cx + 1.5)} {_n(cy + 5.6)} "
                              f"{_n(cx + 3.6)} {_n(cy + 5.4)} {_n(cx + 5.6)} {_n(cy + 6.2)} "
                              f"C{_n(cx + 4.5)} {_n(cy + 4.4)} {_n(cx + 2)} {_n(cy + 3.6)} "
                              f"{_n(cx)} {_n(cy + 4.2)} Z", fill=beard, stroke=p.INK,
                              stroke_width=0.35))
    else:
        parts.append(svg.path(f"M{_n(cx - 1.7)} {_n(cy + 4.9)} Q{_n(cx)} {_n(cy + 6)} "
                              f"{_n(cx + 1.7)} {_n(cy + 4.9)} Q{_n(cx)} {_n(cy + 5.3)} "
                              f"{_n(cx - 1.7)} {_n(cy + 4.9)} Z", fill="#c0392b",
                              stroke="#7a1f14", stroke_width=0.3))
    return parts


def fringe(cx, cy, colour):
    """Hair over the forehead, under the hat."""
    return [svg.path(f"M{_n(cx - 7.2)} {_n(cy - 1)} C{_n(cx - 7.5)} {_n(cy - 9)} "
                     f"{_n(cx + 7.5)} {_n(cy - 9)} {_n(cx + 7.2)} {_n(cy - 1)} "
                     f"C{_n(cx + 5)} {_n(cy - 5)} {_n(cx + 2)} {_n(cy - 4)} "
                     f"{_n(cx)} {_n(cy - 5.5)} "
                     f"C{_n(cx - 2)} {_n(cy - 4)} {_n(cx - 5)} {_n(cy - 5)} {_n(cx - 7.2)} "
                     f"{_n(cy - 1)} Z", fill=colour, stroke=p.INK, stroke_width=LINE)]


# ---------------------------------------------------------------- hats

def crown(defs, cx, cy):
    """A royal crown of five points on a jewelled band, sitting on the brow."""
    base = cy - 6.5
    points = [(-8.5, 0), (-9.5, -9), (-5.5, -4.5), (-3.5, -11), (0, -5), (3.5, -11), (5.5, -4.5),
              (9.5, -9), (8.5, 0)]
    shape = [(cx + x, base + y) for x, y in points]
    parts = [svg.polygon(shape, fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=LINE,
                         stroke_linejoin="round"),
             svg.path(f"M{_n(cx - 8.6)} {_n(base - 3)} Q{_n(cx)} {_n(base - 4.5)} {_n(cx + 8.6)} "
                      f"{_n(base - 3)} L{_n(cx + 8.9)} {_n(base + 0.8)} Q{_n(cx)} {_n(base - 0.8)} "
                      f"{_n(cx - 8.9)} {_n(base + 0.8)} Z", fill=p.GOLD_DARK,
                      stroke=p.GOLD_LINE, stroke_width=0.4)]
    for x, colour in ((-5, p.RED), (0, p.BLUE), (5, p.RED)):
        parts.append(svg.ellipse(cx + x, base - 1.3, 1.1, 0.9, fill=colour, stroke="#ffffff",
                                 stroke_width=0.2))
    for x, y in ((-9.5, -9), (-3.5, -11), (3.5, -11), (9.5, -9)):
        parts.append(svg.circle(cx + x, base + y, 1.1, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE,
                                stroke_width=0.35))
    return parts


def feather(x, y, length, colour, lean):
    """An ostrich plume curling from (x, y); lean +1 to the right, -1 to the left."""
    tip_x, tip_y = x + lean * length * 0.75, y - length * 0.55
    return [svg.path(
        f"M{_n(x)} {_n(y)} C{_n(x + lean * 2)} {_n(y - length * 0.7)} {_n(tip_x + lean * 3)} "
        f"{_n(tip_y - 2)} {_n(tip_x + lean * 4)} {_n(tip_y + 3)} C{_n(tip_x)} {_n(tip_y)} "
        f"{_n(x + lean * 3)} {_n(y - length * 0.3)} {_n(x + lean * 1.5)} {_n(y)} Z",
        fill=colour, stroke=p.INK, stroke_width=0.45),
        svg.path(f"M{_n(x + lean * 0.8)} {_n(y - 0.5)} C{_n(x + lean * 2)} {_n(y - length * 0.55)}"
                 f" {_n(tip_x)} {_n(tip_y - 0.5)} {_n(tip_x + lean * 3.5)} {_n(tip_y + 2.5)}",
                 fill="none", stroke="#ffffff", stroke_width=0.4, opacity=0.7)]


def cap(cx, cy, colour, plume, band):
    """A page's soft cap, worn aslant, with a plume."""
    top = cy - 7
    return feather(cx + 5, top - 2.5, 13, plume, 1) + [
        svg.path(f"M{_n(cx - 9)} {_n(top + 1.5)} C{_n(cx - 10)} {_n(top - 9)} {_n(cx + 9)} "
                 f"{_n(top - 11)} {_n(cx + 10.5)} {_n(top - 1)} Z", fill=colour, stroke=p.INK,
                 stroke_width=LINE),
        svg.path(f"M{_n(cx - 9.5)} {_n(top + 2)} Q{_n(cx)} {_n(top - 1.5)} {_n(cx + 10.8)} "
                 f"{_n(top - 0.5)} L{_n(cx + 10.5)} {_n(top + 1.8)} Q{_n(cx)} {_n(top + 1)} "
                 f"{_n(cx - 9.2)} {_n(top + 4.2)} Z", fill=band, stroke=p.INK,
                 stroke_width=LINE * 0.8),
    ]


def brimmed_hat(cx, cy, colour, plume, band):
    """A knight's broad hat, its brim turned up, with a plume."""
    top = cy - 7.5
    return [
        svg.path(f"M{_n(cx - 7)} {_n(top)} C{_n(cx - 7)} {_n(top - 10)} {_n(cx + 7)} "
                 f"{_n(top - 10)} {_n(cx + 7)} {_n(top)} Z", fill=colour, stroke=p.INK,
                 stroke_width=LINE),
        svg.rect(cx - 7.2, top - 3, 14.4, 2.4, fill=band, stroke=p.INK, stroke_width=0.35),
    ] + feather(cx - 3, top - 3, 12, plume, -1) + [
        svg.path(f"M{_n(cx - 13)} {_n(top + 1.5)} C{_n(cx - 12)} {_n(top - 3)} {_n(cx - 6)} "
                 f"{_n(top - 1)} {_n(cx)} {_n(top - 0.5)} C{_n(cx + 6)} {_n(top - 1)} "
                 f"{_n(cx + 12)} {_n(top - 3)} {_n(cx + 13)} {_n(top + 1.5)} "
                 f"C{_n(cx + 8)} {_n(top + 0.5)} {_n(cx - 8)} {_n(top + 0.5)} {_n(cx - 13)} "
                 f"{_n(top + 1.5)} Z", fill=colour, stroke=p.INK, stroke_width=LINE),
    ]


# ---------------------------------------------------------------- bodies

def torso(cx, cy, width, main, front, trim, bottom=92.0):
    """Shoulders and chest from the neck down to the centre band."""
    neck_y = cy + 7.5
    shoulder_y = cy + 17
    half = width / 2
    parts = [
        svg.rect(cx - 3.2, cy + 5, 6.4, 6, fill=p.SKIN_SHADE, stroke=p.INK, stroke_width=LINE),
        svg.path(f"M{_n(cx - 5)} {_n(neck_y + 2)} C{_n(cx - half + 4)} {_n(neck_y + 3)} "
                 f"{_n(cx - half)} {_n(shoulder_y - 2)} {_n(cx - half)} {_n(shoulder_y + 5)} "
                 f"L{_n(cx - half + 2)} {_n(bottom)} L{_n(cx + half - 2)} {_n(bottom)} "
                 f"L{_n(cx + half)} {_n(shoulder_y + 5)} C{_n(cx + half)} {_n(shoulder_y - 2)} "
                 f"{_n(cx + half - 4)} {_n(neck_y + 3)} {_n(cx + 5)} {_n(neck_y + 2)} Z",
                 fill=main, stroke=p.INK, stroke_width=LINE),
        # The doublet's front panel with its buttons.
        svg.path(f"M{_n(cx - 4.5)} {_n(neck_y + 3)} L{_n(cx - 6.5)} {_n(bottom)} "
                 f"L{_n(cx + 6.5)} {_n(bottom)} L{_n(cx + 4.5)} {_n(neck_y + 3)} Z",
                 fill=front, stroke=p.INK, stroke_width=LINE * 0.8),
    ]
    for k in range(4):
        parts.append(svg.circle(cx, neck_y + 8 + k * 5.5, 0.9, fill=trim, stroke=p.INK,
                                stroke_width=0.3))
    for side in (-1, 1):
        parts.append(svg.path(f"M{_n(cx + side * 4.5)} {_n(neck_y + 3)} "
                              f"L{_n(cx + side * 6.5)} {_n(bottom)}", fill="none", stroke=trim,
                              stroke_width=0.9))
    belt_y = bottom - 9
    parts.append(svg.path(f"M{_n(cx - half + 1.6)} {_n(belt_y)} Q{_n(cx)} {_n(belt_y + 2.5)} "
                          f"{_n(cx + half - 1.6)} {_n(belt_y)} L{_n(cx + half - 1.5)} "
                          f"{_n(belt_y + 2.6)} Q{_n(cx)} {_n(belt_y + 5.1)} "
                          f"{_n(cx - half + 1.5)} {_n(belt_y + 2.6)} Z", fill=p.WOOD,
                          stroke=p.INK, stroke_width=0.4))
    parts.append(svg.rect(cx - 2, belt_y + 0.6, 4, 3.6, rx=0.6, fill=p.GOLD, stroke=p.GOLD_LINE,
                          stroke_width=0.4))
    return parts


def ruff(cx, cy, colour="#ffffff"):
    """A pleated collar around the neck."""
    y = cy + 9.5
    parts = []
    for k in range(9):
        a = math.radians(180 + 22.5 * k)
        parts.append(svg.circle(cx + math.cos(a) * 6.5, y - math.sin(a) * 2.4 + 1.2, 2.1,
                                fill=colour, stroke=p.INK, stroke_width=0.35))
    return parts


def ermine_cape(cx, cy, width):
    """The king's white fur collar over the shoulders, with its black tails."""
    y = cy + 9
    half = width / 2 + 1
    parts = [svg.path(
        f"M{_n(cx - 6)} {_n(y)} C{_n(cx - half + 3)} {_n(y + 1)} {_n(cx - half - 1)} {_n(y + 6)} "
        f"{_n(cx - half)} {_n(y + 13)} C{_n(cx - half / 2)} {_n(y + 16)} {_n(cx - 7)} "
        f"{_n(y + 15)} {_n(cx)} {_n(y + 12)} C{_n(cx + 7)} {_n(y + 15)} {_n(cx + half / 2)} "
        f"{_n(y + 16)} {_n(cx + half)} {_n(y + 13)} C{_n(cx + half + 1)} {_n(y + 6)} "
        f"{_n(cx + half - 3)} {_n(y + 1)} {_n(cx + 6)} {_n(y)} Z",
        fill="#fbfbf6", stroke=p.INK, stroke_width=LINE)]
    for x, dy in ((-15, 6), (-9, 9), (-3, 7), (3, 7), (9, 9), (15, 6), (-19, 10), (19, 10)):
        parts.append(svg.path(f"M{_n(cx + x)} {_n(y + dy - 1.2)} l-0.7 2.2 l0.7 -0.6 l0.7 0.6 Z",
                              fill="#111111"))
    return parts


def arm(shoulder, elbow, hand, sleeve, cuff):
    """A sleeved arm: a puffed shoulder, upper arm, forearm, a cuff at the wrist."""
    pts = [shoulder, elbow, hand]
    puff = [svg.circle(shoulder[0], shoulder[1], 4.6, fill=cuff, stroke=p.INK, stroke_width=LINE),
            svg.path(f"M{_n(shoulder[0] - 3)} {_n(shoulder[1] - 2.5)} q3 2.5 6 0 "
                     f"M{_n(shoulder[0] - 3.6)} {_n(shoulder[1] + 1)} q3.6 2.5 7.2 0",
                     fill="none", stroke=p.INK, stroke_width=0.3)]
    wrist = (hand[0] + (elbow[0] - hand[0]) * 0.22, hand[1] + (elbow[1] - hand[1]) * 0.22)
    cuff_at = (hand[0] + (elbow[0] - hand[0]) * 0.32, hand[1] + (elbow[1] - hand[1]) * 0.32)
    return [
        svg.polyline(pts, stroke=p.INK, stroke_width=7.6, stroke_linejoin="round",
                     stroke_linecap="round"),
        svg.polyline(pts, stroke=sleeve, stroke_width=6.4, stroke_linejoin="round",
                     stroke_linecap="round"),
        svg.polyline([cuff_at, wrist], stroke=p.INK, stroke_width=6.4, stroke_linecap="butt"),
        svg.polyline([cuff_at, wrist], stroke=cuff, stroke_width=5.3, stroke_linecap="butt"),
    ] + puff


def hand(x, y):
    return [svg.circle(x, y, HAND_RADIUS, fill=p.SKIN, stroke=p.INK, stroke_width=LINE)]


def sceptre(defs, bottom, top):
    """A golden rod with an orb and cross: the king's second sign of rule."""
    (x0, y0), (x1, y1) = bottom, top
    return [
        svg.line(x0, y0, x1, y1, stroke=p.GOLD_LINE, stroke_width=2.6, stroke_linecap="round"),
        svg.line(x0, y0, x1, y1, stroke=p.GOLD, stroke_width=1.6, stroke_linecap="round"),
        svg.circle(x1, y1, 2.6, fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.45),
        svg.path(f"M{_n(x1)} {_n(y1 - 2.6)} v-3.2 M{_n(x1 - 1.4)} {_n(y1 - 4.6)} h2.8",
                 stroke=p.GOLD_LINE, stroke_width=0.9, fill="none"),
    ]


def orb(defs, x, y):
    """The king's golden orb with its cross, held in the hand below it."""
    return [
        svg.circle(x, y, 4.6, fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.5),
        svg.path(f"M{_n(x - 4.6)} {_n(y)} H{_n(x + 4.6)} M{_n(x)} {_n(y)} V{_n(y + 4.6)}",
                 stroke=p.GOLD_LINE, stroke_width=0.6, fill="none"),
        svg.path(f"M{_n(x)} {_n(y - 4.6)} v-3.6 M{_n(x - 1.6)} {_n(y - 6.8)} h3.2",
                 stroke=p.GOLD_LINE, stroke_width=1.0, fill="none"),
    ]
