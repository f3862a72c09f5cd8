"""The pip cards, ace to seven, in classic Italian arrangements on the narrow Trieste card.

Coins and cups stand in columns; clubs and swords are long and cross one another, woven over and
under as printed Italian decks show them.
"""

import math

from . import lettering
from . import palette as p
from . import svg
from .ribbon import weave
from .signs import Baton, Sword, coin, cup

CENTRE_X, CENTRE_Y = 50.0, 93.0

# Where the coins and cups stand, and how large they are, for two to seven pips.
DISCRETE = {
    2: (21, [(50, 56), (50, 130)]),
    3: (18.5, [(50, 42), (50, 93), (50, 144)]),
    4: (16, [(32, 56), (68, 56), (32, 130), (68, 130)]),
    5: (15, [(34, 50), (66, 50), (50, 93), (34, 136), (66, 136)]),
    6: (14.5, [(35, 49), (65, 49), (35, 93), (65, 93), (35, 137), (65, 137)]),
    7: (12.5, [(35, 47), (65, 47), (22, 93), (50, 93), (78, 93), (35, 139), (65, 139)]),
}

CUP_HEIGHT_PER_RADIUS = 2.25


def coins(defs, count):
    radius, places = DISCRETE[count]
    return [coin(defs, x, y, radius) for x, y in places]


def cups(defs, count):
    radius, places = DISCRETE[count]
    height = radius * CUP_HEIGHT_PER_RADIUS
    return [cup(defs, x, y, height) for x, y in places]


# ---------------------------------------------------------------- clubs

LATTICE_BOX = (20.0, 36.0, 80.0, 150.0)
# With an upright baton among them the slanting ones end short of its caps, so that every cap
# stands on its own and the batons can be counted by them.
LATTICE_INSET_FOR_UPRIGHT = 8.0
UPRIGHT_REACH = 61.0
LATTICE_SLANT = math.tan(math.radians(21))


def _lattice_line(offset, slope, inset):
    """The ends of the line x = 50 + offset + slope * (y - 93) inside the lattice box, its top
    and bottom drawn in by inset."""
    left, top, right, bottom = LATTICE_BOX
    top, bottom = top + inset, bottom - inset
    ends = []
    for y in (bottom, top):
        x = CENTRE_X + offset + slope * (y - CENTRE_Y)
        if x < left:
            y = CENTRE_Y + (left - CENTRE_X - offset) / slope
            x = left
        elif x > right:
            y = CENTRE_Y + (right - CENTRE_X - offset) / slope
            x = right
        ends.append((x, y))
    return ends


# Each club: (offset across the card, slant: +1 up to the right, -1 up to the left, 0 upright).
CLUB_LATTICES = {
    2: [(0, 1), (0, -1)],
    3: [(0, 1), (0, -1), (0, 0)],
    4: [(-14, 1), (14, 1), (-14, -1), (14, -1)],
    5: [(-14, 1), (14, 1), (-14, -1), (14, -1), (0, 0)],
    6: [(-24, 1), (0, 1), (24, 1), (-24, -1), (0, -1), (24, -1)],
    7: [(-25, 1), (0, 1), (25, 1), (-25, -1), (0, -1), (25, -1), (0, 0)],
}


def clubs(defs, count):
    ribbons = []
    family_index = {1: 0, -1: 0, 0: 0}
    for offset, slant in CLUB_LATTICES[count]:
        if slant == 0:
            reach = UPRIGHT_REACH
            bottom, top = (CENTRE_X + offset, CENTRE_Y + reach), (CENTRE_X + offset,
                                                                  CENTRE_Y - reach)
            weave_index = 1
        else:
            # Slanting up to the right means x shrinks as y grows.
            inset = LATTICE_INSET_FOR_UPRIGHT if count % 2 else 0.0
            bottom, top = _lattice_line(offset, -slant * LATTICE_SLANT, inset)
            weave_index = family_index[slant]
            family_index[slant] += 1
            if slant < 0:
                # Thick ends at both ends of the card, so that it reads the same either way up.
                bottom, top = top, bottom
        thick = 9.5 if count <= 3 else 8.5 if count <= 5 else 7.5
        ribbons.append(Baton(bottom, top, thick, thick * 0.6, weave_index=weave_index))
    layers = weave(ribbons, lambda r: r.whole(), lambda r, t0, t1: r.piece(t0, t1))
    return layers + [cap for r in ribbons for cap in r.caps()]


# ---------------------------------------------------------------- swords

# Sabres slant across the card in two mirrored families, so that each pair crosses at 30 to 45
# degrees and no blade runs alongside another. Each sabre: (offset across the card, slant: +1 up
# to the right, -1 up to the left, where its hilt is). The hilts stand at the outer ends, clear of
# the corner indices, or side by side at the foot.
SABRE_TOP, SABRE_BOTTOM = 48.0, 138.0
SABRE_LAYOUTS = {
    2: (0.4, [(0, 1, "bottom"), (0, -1, "bottom")]),
    4: (0.38, [(-14, 1, "bottom"), (14, 1, "top"), (-14, -1, "top"), (14, -1, "bottom")]),
    6: (0.3, [(-18, 1, "bottom"), (0, 1, "bottom"), (18, 1, "top"),
              (-18, -1, "top"), (0, -1, "bottom"), (18, -1, "bottom")]),
}
SABRE_BOW = 6.0


def _sabre(offset, slant, hilt_end, steepness, width, weave_index):
    def at(y):
        return CENTRE_X + offset + slant * steepness * (CENTRE_Y - y)
    top, bottom = (at(SABRE_TOP), SABRE_TOP), (at(SABRE_BOTTOM), SABRE_BOTTOM)
    hilt, point = (bottom, top) if hilt_end == "bottom" else (top, bottom)
    # Bent like a sabre: the back bulges to the outside of its family.
    dx, dy = point[0] - hilt[0], point[1] - hilt[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * slant * SABRE_BOW, dx / length * slant * SABRE_BOW
    if hilt_end == "top":
        nx, ny = -nx, -ny
    c1 = (hilt[0] + dx / 3 + nx, hilt[1] + dy / 3 + ny)
    c2 = (hilt[0] + 2 * dx / 3 + nx, hilt[1] + 2 * dy / 3 + ny)
    return Sword(hilt, c1, c2, point, width, weave_index=weave_index)


def _upright_sword(width, hilt_at_top, point_short_of=0.0):
    """The straight sword; its point may stop short of the sabres' points where they meet."""
    hilt, point = (36.0, 150.0 - point_short_of) if hilt_at_top else (150.0, 36.0 + point_short_of)
    third = (point - hilt) / 3
    return Sword((CENTRE_X, hilt), (CENTRE_X, hilt + third), (CENTRE_X, hilt + 2 * third),
                 (CENTRE_X, point), width, weave_index=1)


def swords(defs, count):
    width = 6.4 if count <= 3 else 5.6 if count <= 5 else 4.8
    steepness, layout = SABRE_LAYOUTS[count - count % 2]
    blades = []
    family_index = {1: 0, -1: 0}
    for offset, slant, hilt_end in layout:
        blades.append(_sabre(offset, slant, hilt_end, steepness, width, family_index[slant]))
        family_index[slant] += 1
    if count % 2:
        # The straight sword in the middle keeps its hilt where the sabres leave room; on the
        # five, two sabres' points meet over its point, which therefore stops below them.
        blades.append(_upright_sword(width, hilt_at_top=count == 7,
                                     point_short_of=24.0 if count == 5 else 0.0))
    layers = weave(blades, lambda r: r.whole(), lambda r, t0, t1: r.piece(t0, t1))
    return layers + [b.hilt_drawing(defs) for b in blades]


# ---------------------------------------------------------------- aces

# Each ace carries a scroll with a short motto of ours: (motto, height of the scroll's middle).
MOTTOS = {
    1: ("FORTUNA E LAVORO", 145.0),
    2: ("IN BUONA COMPAGNIA", 146.0),
    3: ("FORZA CON PAZIENZA", 104.0),
    4: ("ONORE E CORAGGIO", 104.0),
}
SCROLL_HALF_WIDTH, SCROLL_HEIGHT = 29.0, 9.0


def motto_scroll(suit):
    """A cream scroll with folded tails behind its ends, the suit's motto lettered on it."""
    motto, y = MOTTOS[suit]
    x0, x1 = CENTRE_X - SCROLL_HALF_WIDTH, CENTRE_X + SCROLL_HALF_WIDTH
    top, bottom = y - SCROLL_HEIGHT / 2, y + SCROLL_HEIGHT / 2
    parts = []
    for side, end in ((-1, x0), (1, x1)):
        tail = [(end - side * 2, top + 2.5), (end + side * 7, top + 2.5), (end + side * 4.5, y + 2.5),
                (end + side * 7, bottom + 2.5), (end - side * 2, bottom + 2.5)]
        parts += [svg.polygon(tail, fill="#e6cf95", stroke=p.GOLD_LINE, stroke_width=0.5,
                              stroke_linejoin="round"),
                  svg.polygon([(end, bottom), (end - side * 2, bottom + 2.5), (end, bottom + 2.5)],
                              fill="#a8864a", stroke=p.GOLD_LINE, stroke_width=0.4,
                              stroke_linejoin="round")]
    n = svg.num
    parts.append(svg.path(
        f"M{n(x0)} {n(top)} Q{n(CENTRE_X)} {n(top - 2)} {n(x1)} {n(top)} L{n(x1)} {n(bottom)} "
        f"Q{n(CENTRE_X)} {n(bottom - 2)} {n(x0)} {n(bottom)} Z",
        fill="#fbf3d5", stroke=p.GOLD_LINE, stroke_width=0.6, stroke_linejoin="round"))
    parts.append(svg.path(lettering.outline(motto, CENTRE_X, y + 1.6, 4.2,
                                            max_width=2 * SCROLL_HALF_WIDTH - 4, tracking=0.3),
                          fill=p.RED_DARK))
    return parts


def ace_of_coins(defs):
    leaves = []
    for i in range(28):
        a = 360 * i / 28
        leaves.append(svg.ellipse(0, -39.5, 2.6, 5.5, fill=p.GREEN if i % 2 else "#5fae3c",
                                  stroke=p.GREEN_DARK, stroke_width=0.4,
                                  transform=f"translate(50 93) rotate({svg.num(a)}) "
                                            f"rotate(35 0 -39.5)"))
    ribbon_bow = []
    # A bow above; the motto's scroll takes the place of the one below.
    for y, flip in ((93 - 48, 1),):
        ribbon_bow.append(svg.path(
            "M-10 0 C-6 -5 -2 -4 0 0 C2 -4 6 -5 10 0 C6 3 2 3 0 0 C-2 3 -6 3 -10 0 Z",
            fill=p.RED, stroke=p.RED_DARK, stroke_width=0.5,
            transform=f"translate(50 {y}) scale(1 {flip})"))
        ribbon_bow.append(svg.circle(50, y, 2, fill=p.GOLD, stroke=p.GOLD_LINE, stroke_width=0.4))
    return leaves + ribbon_bow + [coin(defs, 50, 93, 33, ornate=True)]


def ace_of_cups(defs):
    return [cup(defs, 50, 96, 88, ornate=True)]


def ace_of_clubs(defs):
    """One great baton, banded in gold, standing in a wreath of laurel."""
    baton = Baton((50, 160), (50, 30), 22, 15)
    bands = []
    for t in (0.3, 0.55, 0.78):
        (x, y), hw = baton.point(t), baton.half_width(t)
        bands += [svg.rect(x - hw - 0.6, y - 2.2, 2 * hw + 1.2, 4.4, rx=1, fill=p.GOLD,
                           stroke=p.GOLD_LINE, stroke_width=0.6),
                  svg.circle(x, y, 1.3, fill=p.RED, stroke=p.GOLD_LINE, stroke_width=0.4)]
    return _laurel(defs) + [baton.whole()] + baton.caps() + bands


def _laurel(defs):
    """Two branches of laurel rising from the foot of the card around an ace's sign."""
    laurel = []
    for side in (1, -1):
        stem = [(50 + side * (8 + i * 3.4), 150 - i * 13) for i in range(8)]
        laurel.append(svg.polyline(stem, stroke=p.GREEN_DARK, stroke_width=1.2,
                                   stroke_linecap="round"))
        for i, (x, y) in enumerate(stem[1:], 1):
            for turn in (-50, 50):
                laurel.append(svg.ellipse(
                    0, -5, 2.3, 5, fill="#5fae3c" if i % 2 else p.GREEN, stroke=p.GREEN_DARK,
                    stroke_width=0.35,
                    transform=f"translate({svg.num(x)} {svg.num(y)}) "
                              f"rotate({svg.num(side * 20 + turn)})"))
    return laurel


def ace_of_swords(defs):
    sword = Sword((50, 140), (50, 110), (50, 70), (50, 26), 10.5, hilt=1.2)
    laurel = _laurel(defs)
    crown = svg.group([
        svg.path("M-15 6 L-16 -6 L-9 0 L-5 -10 L0 -2 L5 -10 L9 0 L16 -6 L15 6 Z",
                 fill=p.gold_fill(defs), stroke=p.GOLD_LINE, stroke_width=0.6,
                 stroke_linejoin="round"),
        svg.rect(-15, 3, 30, 5, fill=p.GOLD_DARK, stroke=p.GOLD_LINE, stroke_width=0.5),
        svg.circle(-8, 5.5, 1.4, fill=p.RED),
        svg.circle(0, 5.5, 1.4, fill=p.BLUE),
        svg.circle(8, 5.5, 1.4, fill=p.RED),
        svg.circle(-16, -6, 1.5, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE, stroke_width=0.4),
        svg.circle(-5, -10, 1.5, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE, stroke_width=0.4),
        svg.circle(5, -10, 1.5, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE, stroke_width=0.4),
        svg.circle(16, -6, 1.5, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE, stroke_width=0.4),
    ], transform="translate(50 58)")
    return laurel + [sword.whole(), sword.hilt_drawing(defs), crown]


def pips(defs, suit, count):
    if count == 1:
        return ([ace_of_coins, ace_of_cups, ace_of_clubs, ace_of_swords][suit - 1](defs)
                + motto_scroll(suit))
    return [coins, cups, clubs, swords][suit - 1](defs, count)
