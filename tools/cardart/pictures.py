"""The game's other pictures: song frame, title banner, turn lamps, pile light, window icon."""

import math

from . import lettering
from . import palette as p
from . import svg
from .back import INK as BACK_INK
from .back import clip_line
from .signs import coin


# ---------------------------------------------------------------- song frame

def song_frame():
    """An empty picture frame, dark red-brown moulding, light cream inside: 195 x 145."""
    w, h, m = 195.0, 145.0, 17.0
    light, mid, dark, darker = "#9c4a36", "#7a2e20", "#5a1c12", "#3e110a"
    gold = "#d9a93a"
    body = [
        svg.polygon([(0, 0), (w, 0), (w - m, m), (m, m)], fill=light),
        svg.polygon([(0, 0), (m, m), (m, h - m), (0, h)], fill=mid),
        svg.polygon([(w, 0), (w, h), (w - m, h - m), (w - m, m)], fill=dark),
        svg.polygon([(0, h), (m, h - m), (w - m, h - m), (w, h)], fill=darker),
        svg.rect(0.75, 0.75, w - 1.5, h - 1.5, fill="none", stroke="#2a0a05", stroke_width=1.5),
        # A raised bead along the middle of the moulding.
        svg.rect(m / 2, m / 2, w - m, h - m, fill="none", stroke="#c06a50", stroke_width=1.6,
                 opacity=0.7),
        svg.rect(m / 2 + 1, m / 2 + 1, w - m - 2, h - m - 2, fill="none", stroke="#2a0a05",
                 stroke_width=0.8, opacity=0.6),
        svg.rect(m - 2.5, m - 2.5, w - 2 * m + 5, h - 2 * m + 5, fill="none", stroke=gold,
                 stroke_width=2.2),
        svg.rect(m, m, w - 2 * m, h - 2 * m, fill="#fbf3dc", stroke="#2a0a05", stroke_width=0.8),
    ]
    for x, y in ((m / 2, m / 2), (w - m / 2, m / 2), (w - m / 2, h - m / 2), (m / 2, h - m / 2)):
        body += [svg.circle(x, y, 4.2, fill=gold, stroke="#5c3b05", stroke_width=0.8),
                 svg.circle(x, y, 1.6, fill="#7a2e20")]
    return svg.document(w, h, svg.Defs(), body, "Song frame")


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
