#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Loto and Numtools developers
# SPDX-License-Identifier: MIT
"""Draws the icons of Designer's widget box for the number controls.

22 x 22 pixels, the size of Designer's own widget icons, RGBA. Writes next to this script
numlabel.png (a framed field showing "1,50" right-aligned) and numlist.png (a list box of
right-aligned numbers, one row selected); run it again after changing a picture.
"""
import pathlib
import struct
import zlib

SIZE = 22
CLEAR = (0, 0, 0, 0)
FRAME = (64, 64, 72, 255)
FACE = (224, 224, 224, 255)
WINDOW = (255, 255, 255, 255)
DIGIT = (20, 20, 20, 255)
HIGHLIGHT = (48, 96, 200, 255)
HIGHLIGHT_TEXT = (255, 255, 255, 255)

# A 3 x 5 pixel font: the digits, and the comma with its tail below the line.
GLYPHS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "7": ["###", "..#", "..#", ".#.", ".#."],
    "9": ["###", "#.#", "###", "..#", "###"],
    ",": ["..", "..", "..", ".#", ".#", "#."],
}


def fill(pixels, left, top, right, bottom, colour):
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            pixels[y][x] = colour


def frame(pixels, left, top, right, bottom, inside):
    fill(pixels, left, top, right, bottom, FRAME)
    fill(pixels, left + 1, top + 1, right - 1, bottom - 1, inside)


def text_right(pixels, text, right, top, colour):
    """Draws text so that its last column is at right, one blank column between glyphs."""
    x = right + 1
    for char in reversed(text):
        glyph = GLYPHS[char]
        x -= len(glyph[0])
        for dy, row in enumerate(glyph):
            for dx, mark in enumerate(row):
                if mark == "#":
                    pixels[top + dy][x + dx] = colour
        x -= 1


def numlabel():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    frame(pixels, 1, 6, 20, 15, FACE)
    text_right(pixels, "1,50", 17, 8, DIGIT)
    return pixels


def numlist():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    frame(pixels, 2, 1, 19, 20, WINDOW)
    rows = ["3", "12", "49"]
    for index, text in enumerate(rows):
        top = 3 + index * 6
        colour = DIGIT
        if index == 1:
            fill(pixels, 3, top - 1, 18, top + 5, HIGHLIGHT)
            colour = HIGHLIGHT_TEXT
        text_right(pixels, text, 16, top, colour)
    return pixels


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in pixels)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = pathlib.Path(__file__).resolve().parent
    (here / "numlabel.png").write_bytes(png(numlabel()))
    (here / "numlist.png").write_bytes(png(numlist()))


if __name__ == "__main__":
    main()
