"""The court figures, Fante (8), Cavallo (9) and Re (10), double-ended in the Trieste manner.

Each figure is drawn once in the upper half of its frame, holding its suit's sign in its own way,
and repeated turned about the card's centre; a label band across the middle names the card.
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

Costume = namedtuple("Costume", "main front trim sleeve cuff hat plume hair beard")

# One costume for each figure, so that no two figures of the deck dress alike.
COSTUMES = {
    (1, 8): Costume(p.RED, "#f1c232", p.GOLD, "#f1c232", p.RED, p.GREEN, "#ffffff", "#e3b04b",
                    None),
    (1, 9): Costume(p.GREEN, p.RED, p.GOLD, p.GREEN, "#f1c232", p.RED, "#f1c232", "#6b3d16",
                    None),
    (1, 10): Costume(p.RED, p.BLUE, p.GOLD, p.RED, "#fbfbf6", None, None, "#8a5a2b", "#6b3d16"),
    (2, 8): Costume(p.BLUE, p.RED, p.GOLD, p.RED, "#f1c232", p.RED, "#f1c232", "#7a4a1c",
                    None),
    (2, 9): Costume(p.RED, "#f1c232", p.GOLD, p.RED, p.BLUE, p.BLUE, "#ffffff", "#e3b04b",
                    None),
    (2, 10): Costume(p.BLUE, p.RED, p.GOLD, p.BLUE, "#fbfbf6", None, None, "#d9d9d9", "#cfcfcf"),
    (3, 8): Costume(p.GREEN, "#f1c232", p.GOLD, "#f1c232", p.GREEN, p.RED, "#ffffff", "#4a2c12",
                    None),
    (3, 9): Costume("#f1c232", p.GREEN, p.RED, p.GREEN, p.RED, p.GREEN, p.RED, "#4a2c12", None),
    (3, 10): Costume(p.GREEN, p.RED, p.GOLD, p.GREEN, "#fbfbf6", None, None, "#4a2c12",
                     "#3a2414"),
    (4, 8): Costume("#f1c232", p.BLUE, p.RED, p.BLUE, "#f1c232", p.BLUE, p.RED, "#7a4a1c",
                    None),
    (4, 9): Costume(p.BLUE, p.RED, p.GOLD, p.BLUE, "#f1c232", p.RED, "#ffffff", "#e3b04b", None),
    (4, 10): Costume("#8e2454", p.BLUE, p.GOLD, "#8e2454", "#fbfbf6", None, None, "#efefef",
                     "#e0e0e0"),
}

# Each knight's horse: coat, its shade, mane and tail. Pale coats get a deep shade.
HORSES = {
    1: ("#a2642c", "#5e3512", "#3a2210"),
    2: ("#f4f1ea", "#a49d8c", "#d2cab8"),
    3: ("#4b3a30", "#1c130c", "#111111"),
    4: ("#cfcfcf", "#7a7a7a", "#f2f2f2"),
}

# How each figure holds its sign: both arms as (elbow, hand), the sign's place, and what else
# the figure holds. Places are in card units, in the upper half of the frame.
Pose = namedtuple("Pose", "left right sign extra", defaults=(None,))

POSES = {
    # The pages: a coin held high, a cup in both hands, a baton on the shoulder, a sword
    # shouldered.
    (1, 8): Pose(((29, 73), (39, 80)), ((75, 66), (78, 49)), (79, 39, 8.5)),
    (2, 8): Pose(((30, 76), (46, 72)), ((70, 76), (54, 72)), (50, 64, 25)),
    (3, 8): Pose(((29, 72), (33, 82)), ((70, 77), (58, 74)), ((64, 81), (27, 40), 7.4)),
    (4, 8): Pose(((28, 73), (38, 80)), ((74, 75), (65.5, 72)), ((67, 68.5), (85, 27), 5.0)),
    # The knights each raise their sign in the right hand and hold the reins in the left.
    (1, 9): Pose(((49, 70), (44, 66)), ((81, 62), (82, 47)), (83, 37.5, 8)),
    (2, 9): Pose(((49, 70), (44, 66)), ((81, 63), (81, 49)), (81.5, 38.5, 18)),
    (3, 9): Pose(((49, 70), (44, 66)), ((83, 67), (81, 54)), ((78, 66), (87, 27), 7.0)),
    (4, 9): Pose(((49, 70), (44, 66)), ((83, 65), (81, 56)), ((81.5, 52.5), (74, 25), 4.8)),
    # The kings: a coin shown with the sceptre, a cup raised, a baton held up like a mace, a
    # sword upright with the orb.
    (1, 10): Pose(((23, 70), (22, 53)), ((76, 74), (69, 76)), (22, 43.5, 8),
                  ("sceptre", (68, 86), (76, 33))),
    (2, 10): Pose(((27, 73), (40, 79)), ((78, 72), (73, 59)), (73.5, 48, 20)),
    (3, 10): Pose(((22, 72), (27, 64)), ((75, 73), (61, 80)), ((25, 84), (31, 30), 8.0)),
    (4, 10): Pose(((26, 72), (36, 73)), ((78, 74), (72, 72)), ((72, 68.5), (74, 26), 5.4),
                  ("orb", 36, 66)),
}


def _sign(defs, suit, place):
    """The suit's sign at its place: (x, y, size) for coins and cups, (grip, tip, width) for the
    long signs."""
    if suit == 1:
        x, y, r = place
        return [coin(defs, x, y, r)]
    if suit == 2:
        x, y, height = place
        return [cup(defs, x, y, height)]
    grip, tip, width = place
    if suit == 3:
        baton = Baton(grip, tip, width, width * 0.65)
        return [baton.whole()] + baton.caps()
    third = ((tip[0] - grip[0]) / 3, (tip[1] - grip[1]) / 3)
    sword = Sword(grip, (grip[0] + third[0], grip[1] + third[1]),
                  (grip[0] + 2 * third[0], grip[1] + 2 * third[1]), tip, width)
    return [sword.whole(), sword.hilt_drawing(defs)]


def _extra(defs, extra):
    if extra is None:
        return []
    if extra[0] == "sceptre":
        return people.sceptre(defs, extra[1], extra[2])
    return people.orb(defs, extra[1], extra[2])


def _arms_and_sign(defs, suit, pose, c, shoulders):
    """The arm drawn under the face, then the other arm, the sign and the hands on top, so that
    each hand closes on what it holds."""
    (left_elbow, left_hand), (right_elbow, right_hand) = pose.left, pose.right
    left = people.arm(shoulders[0], left_elbow, left_hand, c.sleeve, c.cuff)
    right = people.arm(shoulders[1], right_elbow, right_hand, c.sleeve, c.cuff)
    hands = people.hand(*left_hand) + people.hand(*right_hand)
    held = _sign(defs, suit, pose.sign) + _extra(defs, pose.extra)
    return left, right + held + hands


def _fante(defs, suit, c):
    cx, cy, width = 50.0, 42.0, 36.0
    shoulders = ((cx - width / 2 + 3, cy + 19), (cx + width / 2 - 3, cy + 19))
    under, over = _arms_and_sign(defs, suit, POSES[(suit, 8)], c, shoulders)
    return (people.hair_back(cx, cy, c.hair)
            + people.torso(cx, cy, width, c.main, c.front, c.trim)
            + people.ruff(cx, cy)
            + under
            + people.face(cx, cy)
            + people.fringe(cx, cy, c.hair)
            + people.cap(cx, cy, c.hat, c.plume, c.trim)
            + over)


def _cavallo(defs, suit, c):
    cx, cy, width = 62.0, 41.0, 26.0
    coat, shade, mane = HORSES[suit]
    shoulders = ((cx - width / 2 + 3, cy + 18), (cx + width / 2 - 3, cy + 18))
    pose = POSES[(suit, 9)]
    under, over = _arms_and_sign(defs, suit, pose, c, shoulders)
    return (h.horse(defs, coat, shade, mane, cloth=c.front, fringe=p.GOLD)
            + people.hair_back(cx, cy, c.hair, long=False)
            + people.torso(cx, cy, width, c.main, c.front, c.trim, bottom=78.0)
            + h.rider_leg((cx - 1, cy + 36), c.sleeve)
            + people.ruff(cx, cy)
            + people.face(cx, cy)
            + people.fringe(cx, cy, c.hair)
            + people.brimmed_hat(cx, cy, c.hat, c.plume, c.trim)
            + under
            + h.reins(h.BIT, pose.left[1])
            + over)


def _re(defs, suit, c):
    cx, cy, width = 50.0, 42.0, 40.0
    shoulders = ((cx - width / 2 + 3, cy + 19), (cx + width / 2 - 3, cy + 19))
    under, over = _arms_and_sign(defs, suit, POSES[(suit, 10)], c, shoulders)
    return (people.hair_back(cx, cy, c.hair)
            + people.torso(cx, cy, width, c.main, c.front, c.trim)
            + people.ermine_cape(cx, cy, width)
            + under
            + people.face(cx, cy, beard=c.beard)
            + people.fringe(cx, cy, c.hair)
            + people.crown(defs, cx, cy)
            + over)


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
