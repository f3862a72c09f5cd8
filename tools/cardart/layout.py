"""The card's size and the corner that the index keeps for itself, shared by all the faces."""

WIDTH, HEIGHT = 100, 186
CORNER = 5.5

# The top-left corner's index: the box that no drawing enters (the bottom-right one is this box
# turned about the card's centre), and the height of its figures.
INDEX = (3.0, 5.0, 23.0, 33.0)
INDEX_HEIGHT = 24.0

