"""The colours of the deck, in one place so that all the cards agree."""

INK = "#1c1510"
PAPER = "#ffffff"

GOLD_LIGHT = "#fff4b8"
GOLD = "#eab52c"
GOLD_DARK = "#a86f0b"
GOLD_LINE = "#5c3b05"

RED = "#c8301f"
RED_DARK = "#7a160d"
BLUE = "#2b57b0"
BLUE_DARK = "#162f6e"
GREEN = "#3f8f2e"
GREEN_DARK = "#1d4714"
SKIN = "#fbd9b5"
SKIN_SHADE = "#e9b48a"

BARK = "#4f9a35"
BARK_LIGHT = "#a9de77"
BARK_SHADE = "#2f6b20"
BARK_LINE = "#1e4414"
WOOD = "#8a5526"

STEEL = "#5f8bd2"
STEEL_LIGHT = "#dbe8fb"
STEEL_DARK = "#2c4e95"
STEEL_LINE = "#14244c"

# Index numbers take the colour of their suit, so a corner alone tells the suit.
SUIT_INK = {1: "#9a5a00", 2: "#b3171b", 3: "#1f6b24", 4: "#1c3f94"}
SUIT_NAME = {1: "DENARI", 2: "COPPE", 3: "BASTONI", 4: "SPADE"}


def gold_fill(defs):
    """Gold lit from the upper left, for any shape (the gradient follows its bounding box)."""
    return defs.linear("gold", [(0, GOLD_DARK), (0.22, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)],
                       x1=0, y1=0, x2=1, y2=0.35)


def coin_fill(defs):
    return defs.radial("coin", [(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DARK)],
                       cx=0.5, cy=0.5, r=0.55, fx=0.35, fy=0.3)
