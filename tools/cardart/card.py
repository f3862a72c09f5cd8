"""One card face: white card with rounded corners, thin frame, corner indices, and its art."""

from . import figures
from . import numerals
from . import palette as p
from . import svg

WIDTH, HEIGHT = 100, 186
CORNER = 5.5
INDEX_FONT = "DejaVu Serif, Georgia, serif"


def suit_of(code):
    return (code - 1) // 10 + 1


def value_of(code):
    return code % 10 or 10


def _index(value, suit):
    """The value in a corner. '10' is narrowed so that it stays within the corner."""
    squeeze = "scale(0.72 1)" if value == 10 else None
    ink = p.SUIT_INK[suit]
    parts = [svg.text(0, 0, str(value), font_family=INDEX_FONT, font_size=16.5,
                      font_weight="bold", text_anchor="middle", fill=ink, transform=squeeze)]
    if value in (6, 9):
        # Underlined, as on printed decks, so that the turned corner cannot pass for the other.
        parts.append(svg.rect(-4.2, 1.6, 8.4, 1.3, fill=ink))
    return svg.group(parts, transform="translate(10.8 19.2)")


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
