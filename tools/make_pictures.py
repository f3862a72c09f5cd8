#!/usr/bin/env python3
"""Writes the song frame, title banner, turn lamps, pile light and window icon into assets/.

Run by hand after changing tools/cardart/pictures.py:
    python3 tools/make_pictures.py [SVGRENDER]
Given the path of our svgrender tool (tools/svgrender, built with CMake), it also renders the
icon's PNG sizes.
Needs, at generation time only, Debian's python3 with python3-fonttools and the DejaVu fonts
(fonts-dejavu-core, fonts-dejavu-extra): words and numbers are written as outlines.
"""

import os
import pathlib
import subprocess
import sys

TOOLS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(TOOLS))

from cardart import pictures  # noqa: E402

ASSETS = TOOLS.parent / "assets"
ICON_SIZES = (16, 32, 48, 64, 128, 256)


def main():
    folder = ASSETS / "pictures"
    folder.mkdir(parents=True, exist_ok=True)
    files = {
        folder / "quadro.svg": pictures.song_frame(),
        folder / "testo.svg": pictures.title_banner(),
        folder / "verde.svg": pictures.traffic_light(green_lit=True),
        folder / "rosso.svg": pictures.traffic_light(green_lit=False),
        folder / "led.svg": pictures.pile_light(),
        ASSETS / "icons" / "zerla.svg": pictures.window_icon(),
    }
    for path, content in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(content, encoding="utf-8")
    if len(sys.argv) > 1:
        icon = ASSETS / "icons" / "zerla.svg"
        for size in ICON_SIZES:
            png = ASSETS / "icons" / f"zerla-{size}.png"
            subprocess.run([sys.argv[1], "png", str(icon), str(png), str(size), str(size)],
                           check=True,
                           env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))


if __name__ == "__main__":
    main()
