"""The card back: a classic ornamental pattern in two colours, the same seen from either end."""

import math

from . import svg
from .signs import petal

WIDTH, HEIGHT = 96, 153
INK = "#1d3a8a"
PAPER = "#ffffff"
FIELD = (8.0, 8.0, WIDTH - 8.0, HEIGHT - 8.0)
PITCH = 8.0


def clip_line(x0, y0, dx, dy, box):
    """The part of the line through (x0, y0) along (dx, dy) that lies inside box, or None."""
    left, top, right, bottom = box
    t_lo, t_hi = -1e9, 1e9
    for p0, d, lo, hi in ((x0, dx, left, right), (y0, dy, top, bottom)):
        if abs(d) < 1e-12:
            if not lo <= p0 <= hi:
                return None
            continue
        a, b = (lo - p0) / d, (hi - p0) / d
        t_lo, t_hi = max(t_lo, min(a, b)), min(t_hi, max(a, b))
    if t_lo >= t_hi:
        return None
    return (x0 + dx * t_lo, y0 + dy * t_lo), (x0 + dx * t_hi, y0 + dy * t_hi)


def _lattice():
    """White diagonal trellis over the blue field, with a small diamond at every crossing."""
    left, top, right, bottom = FIELD
    cx, cy = WIDTH / 2, HEIGHT / 2
    lines, nodes = [], []
    span = int((right - left + bottom - top) / PITCH) + 2
    for k in range(-span, span + 1):
        for dx in (1, -1):
            seg = clip_line(cx + k * PITCH, cy, dx, 1, FIELD)
            if seg:
                lines.append(svg.line(*seg[0], *seg[1], stroke=PAPER, stroke_width=0.7))
    for i in range(-span, span + 1):
        for j in range(-span, span + 1):
            x, y = cx + (i + j) * PITCH / 2, cy + (i - j) * PITCH / 2
            if left + 2 < x < right - 2 and top + 2 < y < bottom - 2:
                r = 1.6 if (i + j) % 2 == 0 else 1.0
                nodes.append(svg.polygon([(x, y - r), (x + r, y), (x, y + r), (x - r, y)],
                                         fill=PAPER))
    return lines + nodes


def _medallion():
    cx, cy = WIDTH / 2, HEIGHT / 2
    parts = [svg.ellipse(cx, cy, 21, 29, fill=PAPER, stroke=INK, stroke_width=1.2),
             svg.ellipse(cx, cy, 17.5, 25.5, fill=INK),
             svg.ellipse(cx, cy, 15.5, 23.5, fill="none", stroke=PAPER, stroke_width=0.6,
                         stroke_dasharray="1.2 1.2")]
    for i in range(8):
        angle = 360 * i / 8
        parts.append(svg.path(petal(cx, cy, 2.5, 13, 3.6, angle), fill=PAPER))
        parts.append(svg.path(petal(cx, cy, 4, 10, 1.4, angle), fill=INK))
    for i in range(8):
        a = math.radians(360 * i / 8 + 22.5)
        parts.append(svg.circle(cx + math.cos(a) * 11.5, cy + math.sin(a) * 11.5, 1.1,
                                fill=PAPER))
    for dy in (-1, 1):
        parts.append(svg.path(petal(cx, cy + dy * 19, 0, 4.5, 2.2, 90 * dy), fill=PAPER))
    parts.append(svg.circle(cx, cy, 2.6, fill=INK, stroke=PAPER, stroke_width=1))
    return parts


def _corners():
    """A small fan of petals in each corner of the field."""
    parts = []
    left, top, right, bottom = FIELD
    for x, y, base in ((left, top, 0), (right, top, 90), (right, bottom, 180),
                       (left, bottom, 270)):
        parts.append(svg.path(f"M{x} {y} m0 0", fill="none"))
        for k in range(3):
            parts.append(svg.path(petal(x, y, 1, 9, 2.2, base + 20 + 25 * k), fill=PAPER,
                                  stroke=INK, stroke_width=0.5))
    return parts


def card_back():
    left, top, right, bottom = FIELD
    body = [
        svg.rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, rx=5, fill=PAPER, stroke="#3a3a3a",
                 stroke_width=0.8),
        svg.rect(3, 3, WIDTH - 6, HEIGHT - 6, rx=3.5, fill=INK),
        svg.rect(5, 5, WIDTH - 10, HEIGHT - 10, rx=2.5, fill="none", stroke=PAPER,
                 stroke_width=0.8),
        svg.rect(left, top, right - left, bottom - top, fill=INK),
    ] + _lattice() + _corners() + _medallion() + [
        svg.rect(left, top, right - left, bottom - top, fill="none", stroke=PAPER,
                 stroke_width=1.0),
    ]
    return svg.document(WIDTH, HEIGHT, svg.Defs(), body, "Card back")
