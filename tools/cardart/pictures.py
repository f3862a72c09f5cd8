"""The game's other pictures: song frame, title banner, turn lamps, pile light, window icon."""

import math

from . import lettering
from . import palette as p
from . import svg
from .back import INK as BACK_INK
from .back import clip_line
from .signs import coin, petal


# ---------------------------------------------------------------- song frame

# The frame's moulding from the outside in: (outer inset, inner inset, colours across the band
# where the light falls, the same in shade). Light comes from the upper left; the cove, being
# hollow, takes it the other way round.
MOULDING = [
    (0.0, 2.5, ("#a8741c", "#f4d884"), ("#6e4a0e", "#b0801e")),
    (2.5, 11.0, ("#5a1c12", "#c0684a", "#7a2e20"), ("#3a0f08", "#84362a", "#4a150c")),
    (11.0, 15.0, ("#2e0a06", "#6a2418"), ("#5a1e12", "#9a4430")),
    (15.0, 18.0, ("#c8962a", "#ffe9a0", "#b0801e"), ("#7a5210", "#c89a38", "#6e4a0e")),
    (18.0, 19.0, ("#2a0a05",), ("#2a0a05",)),
]

# Each side's gradient runs from the frame's outer edge inwards: (x1, y1, x2, y2) of its box.
SIDE_DIRECTIONS = {"top": (0, 0, 0, 1), "left": (0, 0, 1, 0), "right": (1, 0, 0, 0),
                   "bottom": (0, 1, 0, 0)}


def _mitred_band(defs, w, h, index, band):
    """One band of the moulding as four mitred sides, lit on the top and the left."""
    a, b, lit, shaded = band
    sides = {"top": [(a, a), (w - a, a), (w - b, b), (b, b)],
             "left": [(a, a), (b, b), (b, h - b), (a, h - a)],
             "right": [(w - a, a), (w - a, h - a), (w - b, h - b), (w - b, b)],
             "bottom": [(a, h - a), (b, h - b), (w - b, h - b), (w - a, h - a)]}
    parts = []
    for side, points in sides.items():
        colours = lit if side in ("top", "left") else shaded
        if len(colours) == 1:
            fill = colours[0]
        else:
            stops = [(k / (len(colours) - 1), c) for k, c in enumerate(colours)]
            x1, y1, x2, y2 = SIDE_DIRECTIONS[side]
            fill = defs.linear(f"band{index}{side}", stops, x1=x1, y1=y1, x2=x2, y2=y2)
        parts.append(svg.polygon(points, fill=fill))
    return parts


def _gilt_corner(defs, x, y, turn):
    """A gilt ornament over a corner of the moulding: a rosette with two leaves along the sides."""
    gold = p.gold_fill(defs)
    parts = []
    for angle in (turn, turn + 90):
        parts.append(svg.path(petal(x, y, 3, 17, 3.2, angle), fill=gold, stroke=p.GOLD_LINE,
                              stroke_width=0.6))
    for k in range(8):
        parts.append(svg.path(petal(x, y, 1.5, 7.5, 2.4, 45 * k + 22.5), fill=gold,
                              stroke=p.GOLD_LINE, stroke_width=0.5))
    parts += [svg.circle(x, y, 3, fill=p.GOLD_LIGHT, stroke=p.GOLD_LINE, stroke_width=0.6),
              svg.circle(x, y, 1.2, fill=p.RED_DARK)]
    return parts


def song_frame():
    """A moulded red-brown frame with gilt beads and corners around a parchment field: 195 x 145.

    The song's name is shown on a light plate laid over the middle of the field, so the field is
    a deeper tone than the plate, which then reads as a label on it.
    """
    w, h = 195.0, 145.0
    sight = MOULDING[-1][1]
    defs = svg.Defs()
    field = defs.radial("field", [(0, "#c9a46a"), (0.75, "#b08850"), (1, "#7e5a2c")], r=0.6)
    body = [svg.rect(sight, sight, w - 2 * sight, h - 2 * sight, fill=field),
            svg.rect(sight + 4, sight + 4, w - 2 * sight - 8, h - 2 * sight - 8, fill="none",
                     stroke="#6a3e12", stroke_width=0.8, opacity=0.8)]
    for index, band in enumerate(MOULDING):
        body += _mitred_band(defs, w, h, index, band)
    body.append(svg.rect(0.5, 0.5, w - 1, h - 1, fill="none", stroke="#1e0a02", stroke_width=1))
    corner = 9.5
    for x, y, turn in ((corner, corner, 0), (w - corner, corner, 90),
                       (w - corner, h - corner, 180), (corner, h - corner, 270)):
        body += _gilt_corner(defs, x, y, turn)
    return svg.document(w, h, defs, body, "Song frame")


# ---------------------------------------------------------------- title banner

def title_banner():
    """The name of the game on a cream ribbon with folded red tails: 291 x 127."""
    defs = svg.Defs()
    cream = defs.linear("cream", [(0, "#fffbea"), (0.6, "#f6e6b4"), (1, "#e6cb82")])
    red = "#9e1c12"
    gold = "#c99a2e"
    name = lettering.outline("Zerla", 145.5, 80, 43, lettering.SERIF_BOLD_ITALIC)
    body = []
    for side in (1, -1):
        x = lambda v: 145.5 + side * (v - 145.5)
        body += [
            svg.polygon([(x(2), 44), (x(52), 44), (x(52), 108), (x(2), 108), (x(18), 76)],
                        fill=red, stroke="#5a0c06", stroke_width=1.5, stroke_linejoin="round"),
            svg.polygon([(x(6), 49), (x(48), 49), (x(48), 103), (x(6), 103), (x(20), 76)],
                        fill="none", stroke=gold, stroke_width=1.2),
            svg.polygon([(x(38), 96), (x(52), 108), (x(52), 96)], fill="#4a0904"),
        ]
        body.append(coin(defs, x(28), 76, 7.5))
    body += [
        svg.path("M38 26 Q145.5 6 253 26 L253 98 Q145.5 78 38 98 Z", fill=cream, stroke=gold,
                 stroke_width=3.5, stroke_linejoin="round"),
        svg.path("M45 32 Q145.5 13 246 32 L246 92 Q145.5 72 45 92 Z", fill="none", stroke=red,
                 stroke_width=1.2),
        svg.path(name, fill="#000000", opacity=0.22, transform="translate(2 2)"),
        svg.path(name, fill=red, stroke="#4a0904", stroke_width=1.2, stroke_linejoin="round"),
    ]
    return svg.document(291, 127, defs, body, "Zerla")


# ---------------------------------------------------------------- turn lamps and light

def _lamp(defs, cx, cy, r, colour, glow, dark, lit):
    parts = [svg.path(f"M{svg.num(cx - r - 1.5)} {svg.num(cy - 0.5)} A{r + 1.5} {r + 1.5} 0 0 1 "
                      f"{svg.num(cx + r + 1.5)} {svg.num(cy - 0.5)} L{svg.num(cx + r + 0.5)} "
                      f"{svg.num(cy - 0.5)} A{r + 0.5} {r + 0.5} 0 0 0 {svg.num(cx - r - 0.5)} "
                      f"{svg.num(cy - 0.5)} Z", fill="#0b0b0b")]
    if lit:
        ident = f"lit{colour[1:]}"
        parts += [svg.circle(cx, cy, r + 2.2, fill=glow, opacity=0.45),
                  svg.circle(cx, cy, r, fill=defs.radial(ident, [(0, "#ffffff"), (0.35, glow),
                                                                 (1, colour)],
                                                          fx=0.4, fy=0.38),
                             stroke="#111111", stroke_width=0.6)]
    else:
        parts += [svg.circle(cx, cy, r, fill=dark, stroke="#111111", stroke_width=0.6),
                  svg.circle(cx - r * 0.3, cy - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.18)]
    return parts


def traffic_light(green_lit):
    """A small traffic light, 32 x 32, with the green or the red lamp lit."""
    defs = svg.Defs()
    housing = defs.linear("housing", [(0, "#4a4a4a"), (0.5, "#2a2a2a"), (1, "#151515")],
                          x1=0, y1=0, x2=1, y2=0)
    body = [svg.rect(8.5, 1, 15, 30, rx=4, fill=housing, stroke="#000000", stroke_width=1),
            svg.rect(10, 2.5, 12, 27, rx=3, fill="none", stroke="#6a6a6a", stroke_width=0.5)]
    body += _lamp(defs, 16, 9, 5, "#c80d00", "#ff6a4a", "#4a0f0a", not green_lit)
    body += _lamp(defs, 16, 23, 5, "#0f9a1c", "#7dff6a", "#0c3512", green_lit)
    return svg.document(32, 32, defs, body, "Green light" if green_lit else "Red light")


def pile_light():
    """The pile light, 13 x 13: a glowing amber lamp."""
    defs = svg.Defs()
    glow = defs.radial("glow", [(0, "#ffffff"), (0.3, "#fff59a"), (0.75, "#ffb000"),
                                (1, "#d05a00")], fx=0.42, fy=0.4)
    body = [svg.circle(6.5, 6.5, 6.2, fill="#ffcc33", opacity=0.4),
            svg.circle(6.5, 6.5, 5, fill=glow, stroke="#7a3300", stroke_width=0.7),
            svg.circle(5.2, 5, 1.2, fill="#ffffff", opacity=0.85)]
    return svg.document(13, 13, defs, body, "Light")


# ---------------------------------------------------------------- window icon

def window_icon():
    """Two cards on the green cloth, the front one showing a golden coin: 256 x 256."""
    defs = svg.Defs()
    cloth = defs.radial("cloth", [(0, "#1f9a3a"), (1, "#0a5a1e")], fx=0.4, fy=0.35)
    body = [svg.rect(8, 8, 240, 240, rx=44, fill=cloth, stroke="#06380f", stroke_width=6)]
    back = [svg.rect(-52, -84, 104, 168, rx=12, fill="#ffffff", stroke="#222222",
                     stroke_width=3),
            svg.rect(-44, -76, 88, 152, rx=7, fill=BACK_INK)]
    for k in range(-8, 9):
        for slope in (1, -1):
            segment = clip_line(22 * k, 0, slope, 1, (-44, -76, 44, 76))
            if segment:
                back.append(svg.line(*segment[0], *segment[1], stroke="#ffffff",
                                     stroke_width=2.4, opacity=0.55))
    body.append(svg.group(back, transform="translate(104 132) rotate(-16)"))
    front = [svg.rect(-52, -84, 104, 168, rx=12, fill="#ffffff", stroke="#222222",
                      stroke_width=3),
             coin(defs, 0, 0, 42)]
    body.append(svg.group(front, transform="translate(150 128) rotate(10)"))
    return svg.document(256, 256, defs, body, "Zerla")
