"""The knight's horse, facing left: head, neck and forehand above the band, the rider's saddle
cloth on its back. The band cuts the horse at the belly, as the double-ended pattern does.

Every part is outlined in ink and shaded, so that a white or grey horse still stands out from
the cream panel at table size.
"""

from . import palette as p
from . import svg

BODY = ("M21 93 C20 84 23 76 31 72 C40 68 50 70 60 70.5 C70 71 82 67 89 71 "
        "C93 74 93.5 84 93 93 Z")
NECK = ("M31.5 36.5 C39 40 44 56 49 71 C40 74 30 80 23 90 C22 80 24 67 26 57 "
        "C27.5 50 29 43 31.5 36.5 Z")
HEAD = ("M31.5 35 C25 37 17.5 45 12.5 53 C10.5 56 11 60.5 14.5 61.5 C18.5 62.5 22 60.5 "
        "25.5 57.5 C28.5 55 32.5 52.5 36 49.5 C37 44 35.5 38 31.5 35 Z")
MANE = ("M31 34.5 C39 36 45.5 48 49.5 60 C50.5 64 51.5 68 52 71 L48.5 71.5 C45 60 41 48 "
        "34 40.5 Z")
EARS = ("M28.5 37.5 C27.5 33.5 28.5 30.5 30 28 C32 31 32.5 34 32 37 Z "
        "M31.5 36.5 C31.5 32.5 33 30 34.5 28.5 C35.5 32 35.5 35 34.5 38 Z")
TAIL = "M89 71 C95 74 94.5 84 93 93 L88.5 93 C90 85 90 78 87.5 73.5 Z"
SADDLE_CLOTH = "M49 70.5 C56 72 66 72 75 70.5 L77.5 93 L47 93 Z"
BRIDLE = ("M14.5 52.5 C15 56 16.5 59 18.5 61 M29.5 39 C26 45 22 50 16 55 "
          "M30.5 38.5 L36 45.5 M24.5 57 C28 53 32 49 36 45.5")


def horse(defs, coat, coat_shade, mane, cloth, fringe, bridle=p.RED):
    """The horse and its saddle cloth; returns the parts to draw under the rider."""
    n = svg.num
    ident = coat[1:]
    lit = defs.linear(f"coat{ident}", [(0, coat), (0.55, coat), (1, coat_shade)],
                      x1=0, y1=0, x2=0.35, y2=1)
    line = dict(stroke=p.INK, stroke_width=0.7, stroke_linejoin="round")
    parts = [
        svg.path(TAIL, fill=mane, **line),
        svg.path(BODY, fill=lit, **line),
        # The shoulder's muscle and the shade of the belly, which pale coats need most.
        svg.path("M33 93 C30 86 31 79 37 75", fill="none", stroke=coat_shade, stroke_width=1.4),
        svg.path("M60 93 C66 88 78 88 90 90", fill="none", stroke=coat_shade,
                 stroke_width=1.2),
        svg.path(NECK, fill=lit, **line),
        svg.path("M27 58 C29 66 30 74 29 84", fill="none", stroke=coat_shade,
                 stroke_width=1.2),
        svg.path(MANE, fill=mane, **line),
        svg.path(EARS, fill=coat, **line),
        svg.path(HEAD, fill=lit, **line),
        svg.path("M25.5 44 C22 49 19 53.5 17 58", fill="none", stroke=coat_shade,
                 stroke_width=1.0),
        svg.ellipse(25.5, 43.5, 1.8, 1.2, fill="#2a1a0e", transform="rotate(-30 25.5 43.5)"),
        svg.circle(25, 43.1, 0.45, fill="#ffffff"),
        svg.path("M13.2 55.2 C14.2 54.6 15.3 55.3 15 56.6", fill="none", stroke=p.INK,
                 stroke_width=0.6),
        svg.path("M12 59.6 C13.5 60.2 15 60.2 16.6 59.4", fill="none", stroke=p.INK,
                 stroke_width=0.5),
    ]
    for k in range(6):
        parts.append(svg.path(f"M{n(36 + k * 2.4)} {n(41 + k * 5)} q3 2.5 3.6 6.5", fill="none",
                              stroke=p.INK, stroke_width=0.35, opacity=0.6))
    parts += [
        svg.path(BRIDLE, fill="none", stroke=p.INK, stroke_width=1.7, stroke_linecap="round"),
        svg.path(BRIDLE, fill="none", stroke=bridle, stroke_width=1.1, stroke_linecap="round"),
        svg.path(SADDLE_CLOTH, fill=cloth, **line),
        svg.path("M48.5 86 L77 86", stroke=fringe, stroke_width=2.2, fill="none"),
        svg.path("M48.5 86 L77 86", stroke=p.INK, stroke_width=0.4, fill="none",
                 stroke_dasharray="1 1"),
    ]
    for x, y in ((16.5, 55.8), (29.6, 39.2), (36, 45.5)):
        parts.append(svg.circle(x, y, 0.9, fill=p.GOLD, stroke=p.GOLD_LINE, stroke_width=0.3))
    return parts


def rider_leg(hip, colour, boot="#3a2414"):
    """The rider's near leg, from the hip forward to the knee and down the horse's flank."""
    x, y = hip
    knee = (x - 9, y + 6)
    foot = (x - 6, y + 17)
    return [
        svg.polyline([hip, knee, foot], stroke=p.INK, stroke_width=7.4, stroke_linejoin="round",
                     stroke_linecap="round"),
        svg.polyline([hip, knee, foot], stroke=colour, stroke_width=6.2, stroke_linejoin="round",
                     stroke_linecap="round"),
        svg.polyline([(knee[0] + 0.8, knee[1] + 4), foot], stroke=boot, stroke_width=6.2,
                     stroke_linecap="round"),
    ]


def reins(bit, hand, colour=p.RED):
    (bx, by), (x, y) = bit, hand
    n = svg.num
    d = f"M{n(bx)} {n(by)} C{n(bx + 10)} {n(by + 6)} {n(x - 8)} {n(y + 2)} {n(x)} {n(y)}"
    return [svg.path(d, fill="none", stroke=p.INK, stroke_width=1.3),
            svg.path(d, fill="none", stroke=colour, stroke_width=0.7)]


BIT = (16.5, 55.8)
