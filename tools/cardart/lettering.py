"""Words and numbers as outlines, so that every picture looks the same on every machine.

Letters are taken from free fonts at generation time only: the glyphs become SVG paths and the
pictures need no font at run time. Needs python3-fonttools and the DejaVu fonts
(fonts-dejavu-core, fonts-dejavu-extra) where Debian installs them.
"""

import functools
import pathlib

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from . import svg

FONT_FOLDER = pathlib.Path("/usr/share/fonts")

# Condensed bold serif: the corner numbers and the names on the figures' bands.
SERIF_CONDENSED_BOLD = "DejaVuSerifCondensed-Bold.ttf"
# The game's name on the title banner.
SERIF_BOLD_ITALIC = "DejaVuSerif-BoldItalic.ttf"


@functools.lru_cache(maxsize=None)
def _font(file_name):
    found = sorted(FONT_FOLDER.rglob(file_name))
    if not found:
        raise SystemExit(f"font {file_name} not found under {FONT_FOLDER}: install the DejaVu "
                         "font packages (fonts-dejavu-core, fonts-dejavu-extra)")
    return TTFont(found[0])


@functools.lru_cache(maxsize=None)
def cap_height(file_name):
    """Height of a capital in font units: letters are sized by it, not by the em."""
    glyphs = _font(file_name).getGlyphSet()
    pen = BoundsPen(glyphs)
    glyphs["H"].draw(pen)
    return pen.bounds[3]


def _glyph_names(file_name, text):
    cmap = _font(file_name).getBestCmap()
    return [cmap[ord(c)] for c in text]


def natural_width(text, file_name, height, tracking=0.0):
    """The width of text set at the given capital height, in picture units."""
    glyphs = _font(file_name).getGlyphSet()
    scale = height / cap_height(file_name)
    names = _glyph_names(file_name, text)
    return sum(glyphs[n].width for n in names) * scale + tracking * (len(names) - 1)


def outline(text, x, y, height, file_name=SERIF_CONDENSED_BOLD, anchor="middle", max_width=None,
            squeeze=1.0, tracking=0.0):
    """Path data for text on the baseline y, capitals height tall.

    anchor is "start", "middle" or "end" at x. Text wider than max_width is narrowed to fit;
    squeeze narrows it further on purpose (a condensed corner number).
    """
    glyphs = _font(file_name).getGlyphSet()
    scale = height / cap_height(file_name)
    width = natural_width(text, file_name, height, tracking)
    if max_width is not None and width * squeeze > max_width:
        squeeze = max_width / width
    width *= squeeze
    left = {"start": x, "middle": x - width / 2, "end": x - width}[anchor]
    pen = SVGPathPen(glyphs, ntos=svg.num)
    advance = 0.0
    for name in _glyph_names(file_name, text):
        placed = TransformPen(pen, (scale * squeeze, 0, 0, -scale, left + advance, y))
        glyphs[name].draw(placed)
        advance += (glyphs[name].width * scale + tracking) * squeeze
    return pen.getCommands()
