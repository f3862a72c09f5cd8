"""The court figures, Fante (8), Cavallo (9) and Re (10), double-ended in the Trieste manner.

Each figure is drawn once in the upper half of its frame, holding its suit's sign, and repeated
turned about the card's centre; a label band across the middle names the card.
"""

from collections import namedtuple

from . import horse as h
from . import lettering
from . import palette as p
from . import people
from . import svg
from .layout import INDEX
from .signs import Baton, Sword, coin, cup

FRAME = (6.0, 22.0, 94.0, 164.0)
BAND_TOP, BAND_BOTTOM = 87.0, 99.0
CENTRE = (50.0, 93.0)

RANK_LABEL = {8: "FANTE", 9: "CAVALLO", 10: "RE"}

Costume = namedtuple("Costume", "main front trim sleeve cuff hat plume hair extra")

# One costume for each figure, so that no two figures of the deck dress alike.
COSTUMES = {
    (1, 8): Costume(p.RED, "#f1c232", p.GOLD, "#f1c232", p.RED, p.GREEN, "#ffffff", "#e3b04b",
                    None),
    (1, 9): Costume(p.GREEN, p.RED, p.GOLD, p.GREEN, "#f1c232", p.RED, "#f1c232", "#6b3d16",
                    ("#a2642c", "#6e3f16", "#3a2210")),
    (1, 10): Costume(p.RED, p.BLUE, p.GOLD, p.RED, "#fbfbf6", None, None, "#6b3d16", "#8a5a2b"),
    (2, 8): Costume(p.BLUE, p.RED, p.GOLD, p.RED, "#f1c232", p.RED, "#f1c232", "#7a4a1c",
                    None),
    (2, 9): Costume(p.RED, "#f1c232", p.GOLD, p.RED, p.BLUE, p.BLUE, "#ffffff", "#e3b04b",
                    ("#f4f1ea", "#b9b3a6", "#d8d2c4")),
    (2, 10): Costume(p.BLUE, p.RED, p.GOLD, p.BLUE, "#fbfbf6", None, None, "#cfcfcf",
                     "#d9d9d9"),
    (3, 8): Costume(p.GREEN, "#f1c232", p.GOLD, "#f1c232", p.GREEN, p.RED, "#ffffff", "#4a2c12",
                    None),
    (3, 9): Costume("#f1c232", p.GREEN, p.RED, p.GREEN, p.RED, p.GREEN, p.RED, "#4a2c12",
                    ("#4b3a30", "#22180f", "#111111")),
    (3, 10): Costume(p.GREEN, p.RED, p.GOLD, p.GREEN, "#fbfbf6", None, None, "#3a2414",
                     "#4a2c12"),
    (4, 8): Costume("#f1c232", p.BLUE, p.RED, p.BLUE, "#f1c232", p.BLUE, p.RED, "#7a4a1c",
                    None),
    (4, 9): Costume(p.BLUE, p.RED, p.GOLD, p.BLUE, "#f1c232", p.RED, "#ffffff", "#e3b04b",
                    ("#c9c9c9", "#8c8c8c", "#eeeeee")),
    (4, 10): Costume("#8e2454", p.BLUE, p.GOLD, "#8e2454", "#fbfbf6", None, None, "#e0e0e0",
                     "#efefef"),
}


def _held_sign(defs, suit, hand):
    """The suit's sign in the figure's raised or lowered hand; returns (behind, in front)."""
    x, y = hand
    if suit == 1:
        return [], [coin(defs, x + 1, y - 10.5, 8.5)]
    if suit == 2:
        return [], [cup(defs, x + 0.5, y - 11, 21)]
    if suit == 3:
        club = Baton((x - 2.5, y + 19), (x + 6, y - 43), 7.6, 5.0)
        return [club.whole()] + club.caps(), []
    sword = Sword((x + 0.3, y - 3.8), (x + 1.5, y - 20), (x + 3, y - 32), (x + 4.5, y - 45), 5.4)
    return [sword.whole(), sword.hilt_drawing(defs)], []


def _raises_sign(suit):
    """Coins and cups are shown up high; clubs and swords are held at the waist, upright."""
    return suit in (1, 2)


def _right_arm(cx, cy, width, suit):
    shoulder = (cx + width / 2 - 3, cy + 19)
    if _raises_sign(suit):
        return shoulder, (cx + width / 2 + 6, cy + 28), (cx + width / 2 + 7, cy + 11)
    return shoulder, (cx + width / 2 + 1, cy + 33), (cx + width / 2 + 7, cy + 30)


def _fante(defs, suit, c):
    cx, cy, width = 50.0, 41.0, 36.0
    shoulder, elbow, hand = _right_arm(cx, cy, width, suit)
    behind, front = _held_sign(defs, suit, hand)
    return (people.hair_back(cx, cy, c.hair)
            + behind
            + people.torso(cx, cy, width, c.main, c.front, c.trim)
            + people.ruff(cx, cy)
            + people.arm((cx - width / 2 + 3, cy + 19), (cx - width / 2 - 4, cy + 31),
                         (cx - 10, cy + 37), c.sleeve, c.cuff)
            + people.hand(cx - 10, cy + 37)
            + people.face(cx, cy)
            + people.fringe(cx, cy, c.hair)
            + people.cap(cx, cy, c.hat, c.plume, c.trim)
            + people.arm(shoulder, elbow, hand, c.sleeve, c.cuff)
            + front
            + people.hand(*hand))


def _cavallo(defs, suit, c):
    cx, cy, width = 64.0, 39.0, 32.0
    coat, shade, mane = c.extra
    shoulder, elbow, hand = _right_arm(cx, cy, width, suit)
    behind, front = _held_sign(defs, suit, hand)
    rein_hand = (49.0, 70.0)
    return (people.hair_back(cx, cy, c.hair, long=False)
            + behind
            + people.torso(cx, cy, width, c.main, c.front, c.trim)
            + people.ruff(cx, cy)
            + people.face(cx, cy)
            + people.fringe(cx, cy, c.hair)
            + people.brimmed_hat(cx, cy, c.hat, c.plume, c.trim)
            + h.horse(defs, coat, shade, mane)
            + people.arm((cx - width / 2 + 3, cy + 19), (cx - width / 2 - 1, cy + 30), rein_hand,
                         c.sleeve, c.cuff)
            + h.reins(rein_hand)
            + people.hand(*rein_hand)
            + people.arm(shoulder, elbow, hand, c.sleeve, c.cuff)
            + front
            + people.hand(*hand))


def _re(defs, suit, c):
    cx, cy, width = 50.0, 42.0, 40.0
    shoulder, elbow, hand = _right_arm(cx, cy, width, suit)
    behind, front = _held_sign(defs, suit, hand)
    left_hand = (cx - 11, cy + 36)
    sceptre = (people.sceptre(defs, (left_hand[0] + 1.5, left_hand[1] + 6),
                              (cx - width / 2 - 2, cy - 2)) if _raises_sign(suit) else [])
    return (people.hair_back(cx, cy, c.extra)
            + behind
            + people.torso(cx, cy, width, c.main, c.front, c.trim)
            + people.ermine_cape(cx, cy, width)
            + people.arm((cx - width / 2 + 3, cy + 19), (cx - width / 2 - 3, cy + 31), left_hand,
                         c.sleeve, c.cuff)
            + sceptre
            + people.hand(*left_hand)
            + people.face(cx, cy, beard=c.hair)
            + people.fringe(cx, cy, c.extra)
            + people.crown(defs, cx, cy)
            + people.arm(shoulder, elbow, hand, c.sleeve, c.cuff)
            + front
            + people.hand(*hand))


def _band(suit, value):
    left, _, right, _ = FRAME
    label = f"{RANK_LABEL[value]} DI {p.SUIT_NAME[suit]}"
    return [
        svg.rect(left, BAND_TOP, right - left, BAND_BOTTOM - BAND_TOP, fill="#fbf3d5",
                 stroke=p.INK, stroke_width=0.6),
        svg.path(lettering.outline(label, CENTRE[0], BAND_BOTTOM - 3, 6,
                                   max_width=right - left - 5, tracking=0.4), fill=p.INK),
    ]


def frame_outline():
    """The figure's frame, stepped in at two corners to leave the indices on white card."""
    _, top, right, _ = FRAME
    step_x, step_y = INDEX[2] + 2, INDEX[3] + 2
    half = [(step_x, step_y), (step_x, top), (right, top), (right, 2 * CENTRE[1] - step_y)]
    return half + [(2 * CENTRE[0] - x, 2 * CENTRE[1] - y) for x, y in half]


def figure(defs, suit, value):
    half = {8: _fante, 9: _cavallo, 10: _re}[value](defs, suit, COSTUMES[(suit, value)])
    turned = f"rotate(180 {svg.num(CENTRE[0])} {svg.num(CENTRE[1])})"
    return ([svg.polygon(frame_outline(), fill="#fffdf5")]
            + [svg.group(half), svg.group(half, transform=turned)]
            + _band(suit, value)
            + [svg.polygon(frame_outline(), fill="none", stroke=p.INK, stroke_width=0.8,
                           stroke_linejoin="round")])
