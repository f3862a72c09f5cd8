"""Our own drawings of the Zerla deck (Trieste pattern) and the game's other pictures."""
