"""One card face: white card with rounded corners, thin frame, corner indices, and its art."""

from . import figures
from . import lettering
from . import numerals
from . import palette as p
from . import svg
from .layout import CORNER, HEIGHT, INDEX, INDEX_HEIGHT, WIDTH


def suit_of(code):
    return (code - 1) // 10 + 1


def value_of(code):
    return code % 10 or 10


def _index(value, suit):
    """The value in a corner: condensed bold figures, tall enough to count on a thumbnail."""
    left, top, right, bottom = INDEX
    ink = p.SUIT_INK[suit]
    centre = (left + right) / 2
    baseline = top + INDEX_HEIGHT
    parts = [svg.path(lettering.outline(str(value), centre, baseline, INDEX_HEIGHT,
                                        squeeze=0.78, tracking=-2.5, max_width=right - left),
                      fill=ink)]
    if value in (6, 9):
        # Underlined, as on printed decks, so that the turned corner cannot pass for the other.
        parts.append(svg.rect(centre - 5, baseline + 1.4, 10, 1.6, fill=ink))
    return svg.group(parts)


def card_face(code):
    suit, value = suit_of(code), value_of(code)
    defs = svg.Defs()
    body = [svg.rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, rx=CORNER, fill=p.PAPER, stroke="#3a3a3a",
                     stroke_width=0.9),
            svg.rect(2.6, 2.6, WIDTH - 5.2, HEIGHT - 5.2, rx=CORNER - 2, fill="none",
                     stroke="#8c8c8c", stroke_width=0.35)]
    if value <= 7:
        body += numerals.pips(defs, suit, value)
    else:
        body += figures.figure(defs, suit, value)
    index = _index(value, suit)
    body += [index, svg.group([index], transform=f"rotate(180 {WIDTH / 2} {HEIGHT / 2})")]
    title = f"{value} of {p.SUIT_NAME[suit].capitalize()}"
    return svg.document(WIDTH, HEIGHT, defs, body, title)
