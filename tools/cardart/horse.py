"""The knight's horse: head and neck in profile, facing left, with mane and bridle."""

from . import palette as p
from . import svg

HEAD = ("M34 30.5 C28 31.5 20 37.5 14.5 44.5 C11.5 48 9.5 51 10 54 C10.5 57 13 58.6 16.2 58.2 "
        "C20 57.8 23.5 57.4 27 56.6 C30.5 55.8 32.8 54.4 33.6 52 C35 60 36 72 37 92 L53 92 "
        "C52.5 72 50 52 43.5 37 C41.5 33 38.5 30.5 34 30.5 Z")
MANE = ("M37.5 29.5 C43 30 48 38 51.5 48 C54.5 58 55.5 72 56 92 L52.5 92 "
        "C52 74 50 56 45 42 C43 37 40.5 33 37.5 31 Z")
EAR = "M33 32 C32.5 28 33.5 24.5 35 21.5 C37.5 25 38.5 28.5 38.4 32 Z"
BRIDLE = ("M16 44.5 C15 49 16 54 18.5 57.6 M30.2 34 C27 40 24 46 17.5 51 "
          "M31 34 L38.8 36.8 M33.4 50 C35.5 45 37.5 40 38.8 36.8")


def horse(defs, coat, coat_shade, mane, bridle=p.RED):
    n = svg.num
    fill = defs.linear(f"coat{coat[1:]}", [(0, coat), (0.7, coat), (1, coat_shade)],
                       x1=0, y1=0, x2=1, y2=0.4)
    parts = [svg.path(MANE, fill=mane, stroke=p.INK, stroke_width=0.5)]
    for k in range(7):
        y = 36 + k * 8
        parts.append(svg.path(f"M{n(44 + k * 1.3)} {n(y)} q4 3 4.5 8", fill="none",
                              stroke=p.INK, stroke_width=0.35, opacity=0.7))
    parts += [
        svg.path(EAR, fill=coat, stroke=p.INK, stroke_width=0.5),
        svg.path(HEAD, fill=fill, stroke=p.INK, stroke_width=0.6),
        svg.path("M35.5 31 C37.5 27 40.5 26.5 41 31 C38.5 30 37 31 35.8 33 Z", fill=mane,
                 stroke=p.INK, stroke_width=0.4),
        svg.path("M31.5 42 C30 47 30.5 51 33.6 52", fill="none", stroke=coat_shade,
                 stroke_width=0.8),
        svg.ellipse(28.2, 39.4, 1.8, 1.25, fill="#2a1a0e", transform="rotate(-25 28.2 39.4)"),
        svg.circle(27.7, 39, 0.45, fill="#ffffff"),
        svg.path("M11.6 50.2 C12.6 49.6 13.8 50.2 13.6 51.6", fill="none", stroke=p.INK,
                 stroke_width=0.55),
        svg.path("M10.6 55.3 C12 55.8 13.5 55.8 15.2 55.2", fill="none", stroke=p.INK,
                 stroke_width=0.45),
        svg.path(BRIDLE, fill="none", stroke=p.INK, stroke_width=1.7, stroke_linecap="round"),
        svg.path(BRIDLE, fill="none", stroke=bridle, stroke_width=1.1, stroke_linecap="round"),
    ]
    for x, y in ((17.6, 51), (30.6, 34.2), (38.8, 36.8), (16.2, 47.5)):
        parts.append(svg.circle(x, y, 0.9, fill=p.GOLD, stroke=p.GOLD_LINE, stroke_width=0.3))
    parts.append(svg.circle(16.8, 53.6, 1.5, fill="none", stroke=p.GOLD_LINE, stroke_width=0.7))
    return parts


def reins(hand, colour=p.RED):
    x, y = hand
    d = f"M16.8 53.6 C25 62 {svg.num(x - 8)} {svg.num(y)} {svg.num(x)} {svg.num(y)}"
    return [svg.path(d, fill="none", stroke=p.INK, stroke_width=1.3),
            svg.path(d, fill="none", stroke=colour, stroke_width=0.7)]
