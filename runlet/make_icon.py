#!/usr/bin/env python3
"""Draws the launcher's icon: a white pin beside a blue ball on a lane-brown
background, 64 by 64 pixels in 24-bit colour, written as runlet.ico."""
import math
import struct
import sys

SIZE = 64


def pixel(x, y):
    # Pin: a body of two stacked ellipses with a red neck stripe.
    px, head_y, body_y = 22.0, 14.0, 38.0
    in_head = ((x - px) / 6.0) ** 2 + ((y - head_y) / 7.0) ** 2 <= 1.0
    in_neck = abs(x - px) <= 3.5 and head_y <= y <= body_y - 10
    in_body = ((x - px) / 11.0) ** 2 + ((y - body_y) / 20.0) ** 2 <= 1.0 and y <= 58
    if in_head or in_neck or in_body:
        if 20 <= y <= 23:
            return (200, 30, 30)
        shade = 255 - int(max(0.0, x - px) * 4)
        return (shade, shade, shade)
    # Ball: a shaded blue sphere with three finger holes.
    bx, by, r = 45.0, 44.0, 15.0
    d = math.hypot(x - bx, y - by)
    if d <= r:
        for hx, hy in ((41, 37), (47, 36), (44, 43)):
            if math.hypot(x - hx, y - hy) <= 2.2:
                return (10, 10, 30)
        light = 1.0 - min(1.0, math.hypot(x - bx + 5, y - by + 5) / (r * 1.6))
        return (int(30 + 90 * light), int(60 + 110 * light), int(140 + 115 * light))
    # Lane: warm wood with faint boards.
    board = 12 if (x // 8) % 2 else 0
    return (150 + board, 105 + board, 60)


def icon():
    rows = []
    for y in reversed(range(SIZE)):  # bottom-up rows
        row = bytearray()
        for x in range(SIZE):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        rows.append(bytes(row))
    xor = b"".join(rows)
    and_mask = bytes(SIZE * SIZE // 8)  # fully opaque
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 24, 0,
                         len(xor) + len(and_mask), 0, 0, 0, 0)
    image = header + xor + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 24, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "runlet.ico", "wb") as out:
        out.write(icon())
