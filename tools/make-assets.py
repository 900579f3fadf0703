#!/usr/bin/env python3
"""Regenerates the program's images in assets/ (Python 3, standard library only).

    python3 tools/make-assets.py [OUTPUT_FOLDER]      (default: assets/ beside tools/)

Every image is a 24-bit Windows BMP. The windows use each one as a brush
pattern, tiled over the area they fill:

  bois.bmp    15 x 15  square holding an ordinary tile: light wood with a bevel;
                       a black bold letter is drawn over it.
  jaune.bmp   15 x 15  square holding a blank tile (worth 0): yellow, same bevel.
  droite.bmp  15 x 15  typing cursor while letters advance to the right.
  bas.bmp     15 x 15  typing cursor while letters advance downwards.
  fond.bmp    64 x 64  backdrop of the board window and of the About window:
                       a quiet warm linen that keeps black labels readable.
  fond1.bmp   64 x 64  backdrop of the manual window: the same linen in blue-grey.

The board squares are 15 x 15 pixels, so the square images are exactly that
size; drawn with the pattern's origin at each square's top-left corner, the
bevel frames every tile. The backdrops are seamless:
their rows and columns wrap, so no seam shows where the tiles meet.

The output is deterministic (fixed random seeds): running the script again
without changes rewrites the same bytes. The help pages st.html (French) and
ste.html (English) in assets/ are written by hand.
"""

import math
import random
import struct
import sys
from pathlib import Path

SQUARE = 15
BACKDROP = 64


def clamp(value):
    return max(0, min(255, int(round(value))))


def shade(colour, amount):
    """Adds amount to each channel of an (r, g, b) colour."""
    return tuple(clamp(c + amount) for c in colour)


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    return tuple(clamp(x + (y - x) * t) for x, y in zip(a, b))


def write_bmp(path, pixels):
    """Writes rows of (r, g, b) pixels, top row first, as a 24-bit BMP."""
    height, width = len(pixels), len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    image_size = row_size * height
    file_header = struct.pack("<2sIHHI", b"BM", 54 + image_size, 0, 0, 54)
    info_header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                              image_size, 2835, 2835, 0, 0)
    body = bytearray()
    for row in reversed(pixels):  # BMP rows run bottom-up
        for r, g, b in row:
            body += bytes((b, g, r))
        body += bytes(row_size - width * 3)
    path.write_bytes(file_header + info_header + bytes(body))


# --- Tiles -----------------------------------------------------------------

def bevel(pixels, light, dark):
    """Raises the square: lighter top and left edges, darker bottom and right."""
    last = SQUARE - 1
    for y in range(SQUARE):
        for x in range(SQUARE):
            if x == last or y == last:
                pixels[y][x] = shade(pixels[y][x], -dark)
            elif x == 0 or y == 0:
                pixels[y][x] = shade(pixels[y][x], light)
            elif x == last - 1 or y == last - 1:
                pixels[y][x] = shade(pixels[y][x], -dark // 3)
    return pixels


def wood_tile():
    """Maple-like wood: soft grain lines running across, gently waving."""
    base = (226, 188, 136)
    rng = random.Random(7)
    pixels = []
    for y in range(SQUARE):
        row = []
        for x in range(SQUARE):
            wave = 1.2 * math.sin(2 * math.pi * x / SQUARE + 0.6)
            grain = math.sin(2 * math.pi * (y + wave) / 4.6)
            fleck = rng.uniform(-2.5, 2.5)
            row.append(shade(base, 9 * grain + fleck - 0.6 * y))
        pixels.append(row)
    return bevel(pixels, light=34, dark=62)


def blank_tile():
    """Plain yellow with a faint vertical gradient, so it reads as a tile."""
    top, bottom = (255, 238, 110), (246, 210, 40)
    pixels = [[mix(top, bottom, y / (SQUARE - 1)) for _ in range(SQUARE)]
              for y in range(SQUARE)]
    return bevel(pixels, light=30, dark=70)


# The right-pointing arrow as a polygon in pixel units (a pixel's centre is at
# +0.5): a shaft three pixels thick and a head that spans most of the square.
# The down arrow is its mirror across the diagonal.
ARROW = [(2, 6), (7.5, 6), (7.5, 2.5), (12.5, 7.5), (7.5, 12.5), (7.5, 9), (2, 9)]


def inside(polygon, x, y):
    """Even-odd rule: does the point (x, y) lie inside the polygon?"""
    result = False
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def coverage(polygon, x, y, samples=4):
    """Share of pixel (x, y) that the polygon covers, for smooth edges."""
    steps = [(i + 0.5) / samples for i in range(samples)]
    hits = sum(inside(polygon, x + dx, y + dy) for dx in steps for dy in steps)
    return hits / samples ** 2


def arrow_tile(pointing_down):
    paper, ink, rim = (255, 251, 226), (178, 34, 34), (226, 196, 150)
    shape = [(y, x) for x, y in ARROW] if pointing_down else ARROW
    pixels = [[mix(paper, ink, coverage(shape, x, y)) for x in range(SQUARE)]
              for y in range(SQUARE)]
    last = SQUARE - 1
    for i in range(SQUARE):  # a thin frame marks the cursor square
        for x, y in ((i, 0), (i, last), (0, i), (last, i)):
            pixels[y][x] = rim
    return pixels


# --- Backdrops ---------------------------------------------------------------

def wrapped_noise(rng, count, spread, smoothing):
    """count values that vary smoothly and wrap around (last meets first)."""
    raw = [rng.uniform(-spread, spread) for _ in range(count)]
    return [sum(raw[(i + k) % count] for k in range(-smoothing, smoothing + 1))
            / (2 * smoothing + 1) for i in range(count)]


def linen(base, seed):
    """Woven linen: each thread row and column a touch lighter or darker."""
    rng = random.Random(seed)
    rows = wrapped_noise(rng, BACKDROP, 7, 1)
    columns = wrapped_noise(rng, BACKDROP, 7, 1)
    pixels = []
    for y in range(BACKDROP):
        row = []
        for x in range(BACKDROP):
            weave = 1.5 if (x + y) % 2 else -1.5
            row.append(shade(base, rows[y] + columns[x] + weave + rng.uniform(-2, 2)))
        pixels.append(row)
    return pixels


IMAGES = {
    "bois.bmp": wood_tile,
    "jaune.bmp": blank_tile,
    "droite.bmp": lambda: arrow_tile(pointing_down=False),
    "bas.bmp": lambda: arrow_tile(pointing_down=True),
    "fond.bmp": lambda: linen((226, 218, 198), seed=11),
    "fond1.bmp": lambda: linen((204, 214, 228), seed=23),
}


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in IMAGES.items():
        write_bmp(folder / name, make())
        print(folder / name)


if __name__ == "__main__":
    main()
