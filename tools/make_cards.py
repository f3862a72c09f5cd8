#!/usr/bin/env python3
"""Writes the 40 card faces and the card back of the Zerla deck into assets/cards/.

Run by hand after changing the drawings in tools/cardart/: python3 tools/make_cards.py
Needs, at generation time only, Debian's python3 with python3-fonttools and the DejaVu fonts
(fonts-dejavu-core, fonts-dejavu-extra): words and numbers are written as outlines.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from cardart import back, card  # noqa: E402

CARDS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "cards"


def main():
    CARDS.mkdir(parents=True, exist_ok=True)
    for code in range(1, 41):
        (CARDS / f"{code}.svg").write_text(card.card_face(code), encoding="utf-8")
    (CARDS / "back.svg").write_text(back.card_back(), encoding="utf-8")


if __name__ == "__main__":
    main()
