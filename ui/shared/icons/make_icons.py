#!/usr/bin/env python3
# Draws the main icon (triangle.svg) into the PNGs that icons.qrc compiles in, and the Windows icon.
"""Renders triangle.svg's shapes into the PNGs of icons.qrc (no SVG library needed), and packs
those PNGs into triangle.ico, the Windows build's icon resource.

Run once after changing the drawing: python3 make_icons.py
The shapes below mirror triangle.svg; each pixel is supersampled 4 x 4.
"""
import math
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 256)
SAMPLES = 4
FRAME = "#5b7083"
PAPER = "#f4f7fb"
GRID = "#b9c9da"
FILL = "#f2a33a"
EDGE = "#b3471d"
DOT = "#1f3b57"
TRIANGLE = ((44, 212), (220, 180), (116, 44))
GRID_LINES = (68, 125, 182)


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def in_rounded_rect(x, y, left, top, size, radius):
    cx = min(max(x, left + radius), left + size - radius)
    cy = min(max(y, top + radius), top + size - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def in_triangle(x, y):
    (ax, ay), (bx, by), (cx, cy) = TRIANGLE
    d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
    d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
    d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
    negative = d1 < 0 or d2 < 0 or d3 < 0
    positive = d1 > 0 or d2 > 0 or d3 > 0
    return not (negative and positive)


def segment_distance(x, y, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def near_edge(x, y, half_width):
    corners = TRIANGLE + (TRIANGLE[0],)
    return any(segment_distance(x, y, corners[i], corners[i + 1]) <= half_width
               for i in range(3))


def on_grid(x, y):
    return any(line <= x <= line + 6 or line <= y <= line + 6 for line in GRID_LINES)


def blend(under, over, alpha):
    return tuple(u * (1 - alpha) + o * alpha for u, o in zip(under, over))


def sample(x, y):
    """Colour and opacity of one point of the 256 x 256 drawing."""
    if not in_rounded_rect(x, y, 4, 4, 248, 36):
        return (0, 0, 0), 0.0
    if not in_rounded_rect(x, y, 12, 12, 232, 28):
        return rgb(FRAME), 1.0
    colour = rgb(GRID) if on_grid(x, y) else rgb(PAPER)
    if in_triangle(x, y):
        colour = blend(colour, rgb(FILL), 0.85)
    if near_edge(x, y, 6):
        colour = rgb(EDGE)
    if any(math.hypot(x - vx, y - vy) <= 14 for vx, vy in TRIANGLE):
        colour = rgb(DOT)
    return colour, 1.0


def render(size):
    scale = 256 / size
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            total = [0.0, 0.0, 0.0]
            coverage = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) * scale
                    y = (py + (sy + 0.5) / SAMPLES) * scale
                    colour, alpha = sample(x, y)
                    coverage += alpha
                    for channel in range(3):
                        total[channel] += colour[channel] * alpha
            count = SAMPLES * SAMPLES
            if coverage:
                row.extend(round(total[channel] / coverage) for channel in range(3))
            else:
                row.extend((0, 0, 0))
            row.append(round(255 * coverage / count))
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def ico(images):
    """An icon file holding the PNGs as they are (Windows Vista and later read PNG entries)."""
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data in images:
        side = size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in images)


def main():
    images = []
    for size in SIZES:
        data = png(size, render(size))
        with open(f"triangle-{size}.png", "wb") as out:
            out.write(data)
        images.append((size, data))
    with open("triangle.ico", "wb") as out:
        out.write(ico(images))


if __name__ == "__main__":
    main()
