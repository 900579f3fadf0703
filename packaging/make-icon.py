#!/usr/bin/env python3
"""Draws the program's icon as an SVG file: a lettered tile on a corner of the
board. Shapes only, no text, so that every renderer draws it alike.

    python3 make-icon.py OUTPUT.svg
"""
import sys

SIZE = 256
BOARD = "#1d6b47"
SQUARE_COLOURS = {
    "T": "#c8372d",  # triple word
    "D": "#efa3ad",  # double word and centre
    "t": "#3f7fc4",  # triple letter
    "d": "#9fd0ef",  # double letter
    ".": "#2f8a5e",  # plain square
}
# A 5 x 5 piece of a board, premium squares by their letter above.
SQUARES = [
    "T.d.T",
    ".D.t.",
    "d.D.d",
    ".t.D.",
    "T.d.T",
]
TILE = "#f2d59b"
TILE_EDGE = "#b98a44"
INK = "#3a2812"


def rect(x, y, w, h, fill, r=0):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"/>'


def polygon(points, fill):
    text = " ".join(f"{x},{y}" for x, y in points)
    return f'<polygon points="{text}" fill="{fill}"/>'


def board():
    parts = [rect(8, 8, 240, 240, BOARD, 36)]
    cell, gap, origin = 40, 4, 20
    for row, line in enumerate(SQUARES):
        for column, kind in enumerate(line):
            x = origin + column * (cell + gap)
            y = origin + row * (cell + gap)
            parts.append(rect(x, y, cell, cell, SQUARE_COLOURS[kind], 6))
    return parts


def tile(x, y, size):
    """A tile with its letter Z and its value 10 in the lower right corner."""
    parts = [
        rect(x + 6, y + 8, size, size, "#00000055", 18),  # shadow
        rect(x, y, size, size, TILE_EDGE, 18),
        rect(x + 5, y + 5, size - 10, size - 14, TILE, 14),
    ]
    # The letter Z: top bar, diagonal, bottom bar, on a 100-unit design grid.
    scale = size / 140
    def at(u, v):
        return (round(x + u * scale, 1), round(y + v * scale, 1))
    z = [(28, 24), (100, 24), (100, 40), (50, 96), (102, 96), (102, 112),
         (26, 112), (26, 96), (76, 40), (28, 40)]
    parts.append(polygon([at(u, v) for u, v in z], INK))
    # The value: a "1" and a "0" drawn as bars and a ring.
    parts.append(polygon([at(u, v) for u, v in [(104, 92), (110, 88), (113, 88), (113, 122), (108, 122), (108, 95), (104, 97)]], INK))
    cx, cy = at(124, 105)
    parts.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{round(6 * scale, 1)}" ry="{round(15 * scale, 1)}" '
                 f'fill="none" stroke="{INK}" stroke-width="{round(4.5 * scale, 1)}"/>')
    return parts


def icon():
    parts = board() + tile(58, 54, 140)
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n  {body}\n</svg>\n')


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write(icon())
