#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
"""Draws the program's icon: two lottery balls, the front one marked 7.

The picture is a list of shapes on a 32 x 32 grid. Writes next to this script:
- loto.png: 32 x 32 pixels, 16 colours, colour 0 transparent (a 4-bit palette PNG), each
  pixel the colour at its centre; and the same as loto.xpm, compiled into the program, which
  then reads its window icon without any image-format plugin;
- loto-48.png, loto-64.png, loto-128.png: the launcher sizes, anti-aliased (RGBA); and the
  same rows bare as loto-48.rgba, ..., which the program builds its window icon's larger
  sizes from, again without an image reader;
- loto.svg: the same shapes for the scalable launcher icon.
Run it again after changing the picture.
"""
import math
import pathlib
import struct
import zlib

SIZE = 32
LAUNCHER_SIZES = (48, 64, 128)
SAMPLES = 8  # per pixel and axis, for the anti-aliased sizes
PALETTE = [
    (0, 0, 0),        # 0 transparent
    (32, 32, 48),     # 1 outline
    (200, 30, 40),    # 2 red ball
    (240, 90, 80),    # 3 red highlight
    (120, 10, 20),    # 4 red shadow
    (30, 80, 200),    # 5 blue ball
    (100, 150, 240),  # 6 blue highlight
    (15, 40, 110),    # 7 blue shadow
    (255, 255, 255),  # 8 white disc
    (20, 20, 20),     # 9 digit
    (255, 220, 60),   # 10 glint
    (128, 128, 128), (160, 160, 160), (192, 192, 192), (224, 224, 224), (64, 64, 64),
]
SEVEN = ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."]


class Ball:
    """A ball with an outline, lit from the top left: the highlight and the shadow are the
    parts of its inside beyond two lines across it."""

    def __init__(self, cx, cy, r, base, light, dark):
        self.cx, self.cy, self.r = cx, cy, r
        self.base, self.light, self.dark = base, light, dark
        self.inner = r - 0.7
        self.light_below = cx + cy + 1 - 0.6 * r  # highlight where x + y is below this
        self.dark_above = cx + cy + 1 + 0.7 * r   # shadow where x + y is above this

    def colour(self, x, y):
        d = math.hypot(x - self.cx, y - self.cy)
        if d > self.r + 0.5:
            return None
        if d > self.inner:
            return 1
        if x + y < self.light_below:
            return self.light
        if x + y > self.dark_above:
            return self.dark
        return self.base

    def segment(self, k, side):
        """An SVG path of the inside where x + y is beyond k: below it (side -1) or above
        it (side +1); the arc and the chord where the line x + y = k cuts the circle."""
        c = (self.cx, self.cy)
        r = self.inner
        t = (k - self.cx - self.cy) / math.sqrt(2)  # the line's distance from the centre
        h = math.sqrt(r * r - t * t)                # half the chord
        n = (1 / math.sqrt(2), 1 / math.sqrt(2))
        u = (1 / math.sqrt(2), -1 / math.sqrt(2))
        foot = (c[0] + n[0] * t, c[1] + n[1] * t)
        p1 = (foot[0] + u[0] * h, foot[1] + u[1] * h)
        p2 = (foot[0] - u[0] * h, foot[1] - u[1] * h)
        middle = (c[0] + side * n[0] * r, c[1] + side * n[1] * r)

        def angle(p):
            return math.atan2(p[1] - c[1], p[0] - c[0])

        turn = 2 * math.pi
        to_middle = (angle(middle) - angle(p1)) % turn
        to_end = (angle(p2) - angle(p1)) % turn
        sweep = 1 if to_middle < to_end else 0
        span = to_end if sweep else turn - to_end
        large = 1 if span > math.pi else 0
        return (f"M{p1[0]:.3f},{p1[1]:.3f} A{r:g},{r:g} 0 {large} {sweep} "
                f"{p2[0]:.3f},{p2[1]:.3f} Z")

    def svg(self):
        def colour(index):
            return "#%02X%02X%02X" % PALETTE[index]

        return "\n".join([
            f'  <circle cx="{self.cx:g}" cy="{self.cy:g}" r="{self.r + 0.5:g}" fill="{colour(1)}"/>',
            f'  <circle cx="{self.cx:g}" cy="{self.cy:g}" r="{self.inner:g}" '
            f'fill="{colour(self.base)}"/>',
            f'  <path d="{self.segment(self.light_below, -1)}" fill="{colour(self.light)}"/>',
            f'  <path d="{self.segment(self.dark_above, 1)}" fill="{colour(self.dark)}"/>',
        ])


BACK = Ball(22.0, 10.0, 9.0, 5, 6, 7)
FRONT = Ball(13.0, 18.5, 12.5, 2, 3, 4)
DISC = (13.0, 19.0, 6.5, 8)
# Rectangles (x, y, width, height, colour): the digit's strokes and the glint.
RECTS = [(8 + 2 * col, 12 + 2 * row, 2, 2, 9)
         for row, line in enumerate(SEVEN) for col, mark in enumerate(line) if mark == "#"]
RECTS += [(6, 9, 1, 1, 10), (5, 10, 1, 1, 10)]


def colour_at(x, y):
    """The palette index at a point of the 32 x 32 grid, or 0 where nothing is drawn."""
    for rx, ry, w, h, index in RECTS:
        if rx <= x < rx + w and ry <= y < ry + h:
            return index
    cx, cy, r, index = DISC
    if math.hypot(x - cx, y - cy) <= r:
        return index
    for ball in (FRONT, BACK):
        index = ball.colour(x, y)
        if index is not None:
            return index
    return 0


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def png(width, colour_type, bit_depth, rows, extra=b""):
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, width, bit_depth, colour_type, 0, 0, 0))
            + extra
            + chunk(b"IDAT", zlib.compress(b"".join(b"\0" + row for row in rows), 9))
            + chunk(b"IEND", b""))


def palette_icon():
    pixels = [[colour_at(x + 0.5, y + 0.5) for x in range(SIZE)] for y in range(SIZE)]
    rows = [bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2)) for row in pixels]
    extra = chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE)) + chunk(b"tRNS", b"\0")
    return pixels, png(SIZE, 3, 4, rows, extra)


def launcher_icon(size):
    """Each pixel the mean of SAMPLES x SAMPLES points, transparent ones included."""
    scale = SIZE / size
    count = SAMPLES * SAMPLES
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            red = green = blue = opaque = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    index = colour_at((x + (sx + 0.5) / SAMPLES) * scale,
                                      (y + (sy + 0.5) / SAMPLES) * scale)
                    if index:
                        r, g, b = PALETTE[index]
                        red, green, blue, opaque = red + r, green + g, blue + b, opaque + 1
            if opaque:
                row += bytes((round(red / opaque), round(green / opaque), round(blue / opaque),
                              round(255 * opaque / count)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows, png(size, 6, 8, rows)


def svg_icon():
    def colour(index):
        return "#%02X%02X%02X" % PALETTE[index]

    cx, cy, r, index = DISC
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
             f'viewBox="0 0 {SIZE} {SIZE}">',
             "  <title>Loto</title>",
             BACK.svg(), FRONT.svg(),
             f'  <circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{colour(index)}"/>']
    lines += [f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{colour(i)}"/>'
              for x, y, w, h, i in RECTS]
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    here = pathlib.Path(__file__).parent
    pixels, small = palette_icon()
    (here / "loto.png").write_bytes(small)

    marks = " .+@#$%&*=-;:>,<"
    xpm = ["/* XPM */", "static const char* const loto_xpm[] = {",
           f'    "{SIZE} {SIZE} {len(PALETTE)} 1",']
    for index, (r, g, b) in enumerate(PALETTE):
        colour = "None" if index == 0 else f"#{r:02X}{g:02X}{b:02X}"
        xpm.append(f'    "{marks[index]} c {colour}",')
    xpm += [f'    "{"".join(marks[i] for i in row)}",' for row in pixels]
    xpm.append("};")
    (here / "loto.xpm").write_text("\n".join(xpm) + "\n")

    for size in LAUNCHER_SIZES:
        rows, picture = launcher_icon(size)
        (here / f"loto-{size}.png").write_bytes(picture)
        (here / f"loto-{size}.rgba").write_bytes(b"".join(rows))
    (here / "loto.svg").write_text(svg_icon())


if __name__ == "__main__":
    main()
