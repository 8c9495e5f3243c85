#!/usr/bin/env python3
"""Draws the program's icon: two lottery balls, the front one marked 7.

32 x 32 pixels, 16 colours, colour 0 transparent. Writes next to this script loto.png (a
4-bit palette PNG, installed for desktop menus) and loto.xpm (compiled into the program,
which then reads its icon without any image-format plugin); run it again after changing
the picture.
"""
import math
import pathlib
import struct
import zlib

SIZE = 32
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


def ball(pixels, cx, cy, r, base, light, dark):
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d > r + 0.5:
                continue
            if d > r - 0.7:
                pixels[y][x] = 1
                continue
            shade = (x - cx) + (y - cy)
            pixels[y][x] = light if shade < -r * 0.6 else dark if shade > r * 0.7 else base


def main():
    pixels = [[0] * SIZE for _ in range(SIZE)]
    ball(pixels, 22.0, 10.0, 9.0, 5, 6, 7)
    ball(pixels, 13.0, 18.5, 12.5, 2, 3, 4)
    for y in range(SIZE):
        for x in range(SIZE):
            if math.hypot(x + 0.5 - 13.0, y + 0.5 - 19.0) <= 6.5:
                pixels[y][x] = 8
    for row, line in enumerate(SEVEN):
        for col, mark in enumerate(line):
            if mark == "#":
                for dy in range(2):
                    x, y = 9 + col * 2 - 1, 12 + row * 2 + dy - 0
                    if 0 <= x < SIZE:
                        pixels[y][x] = 9
                        pixels[y][x + 1] = 9
    pixels[9][6] = pixels[10][5] = 10
    raw = b"".join(
        b"\0" + bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2)) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
    png += chunk(b"tRNS", b"\0")
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    here = pathlib.Path(__file__).parent
    (here / "loto.png").write_bytes(png)

    marks = " .+@#$%&*=-;:>,<"
    xpm = ["/* XPM */", "static const char* const loto_xpm[] = {",
           f'    "{SIZE} {SIZE} {len(PALETTE)} 1",']
    for index, (r, g, b) in enumerate(PALETTE):
        colour = "None" if index == 0 else f"#{r:02X}{g:02X}{b:02X}"
        xpm.append(f'    "{marks[index]} c {colour}",')
    xpm += [f'    "{"".join(marks[i] for i in row)}",' for row in pixels]
    xpm.append("};")
    (here / "loto.xpm").write_text("\n".join(xpm) + "\n")


if __name__ == "__main__":
    main()
