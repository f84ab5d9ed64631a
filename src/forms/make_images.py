#!/usr/bin/env python3
"""Writes the program's images at build time.

    make_images.py ICON_MAPS OUTPUT_DIR
    make_images.py --png ICON_MAPS OUTPUT_DIR SIZE...

Writes OUTPUT_DIR/Vantrel.ico: the 16-colour images with a transparency mask
drawn by the text pixel maps in ICON_MAPS, and 32-bit images with soft edges at
the sizes that scaled displays ask for, drawn from the same design. With --png
it writes the design as OUTPUT_DIR/vantrel-SIZE.png for each SIZE instead, for
desktops that take icons as PNG files.
"""

import math
import os
import struct
import sys
import zlib

# The standard 16-colour palette in its usual order, as (red, green, blue).
STANDARD_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# Letters of the pixel maps: palette indices. "." is transparent.
MAP_LETTERS = {
    "K": 0, "M": 1, "G": 2, "O": 3, "N": 4, "P": 5, "T": 6, "S": 7,
    "D": 8, "R": 9, "L": 10, "Y": 11, "B": 12, "F": 13, "C": 14, "W": 15,
}
TRANSPARENT = "."


def read_icon_maps(path):
    """Returns {size: rows} from the maps file; each image is square."""
    images = {}
    size = None
    with open(path, encoding="utf-8") as maps:
        for number, line in enumerate(maps, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("icon "):
                size = int(line.split()[1])
                images[size] = []
                continue
            if size is None:
                raise SystemExit(f"{path}:{number}: pixels before an 'icon' line")
            unknown = set(line) - set(MAP_LETTERS) - {TRANSPARENT}
            if len(line) != size or unknown:
                raise SystemExit(f"{path}:{number}: a row needs {size} known letters")
            images[size].append(line)
    for size, rows in images.items():
        if len(rows) != size:
            raise SystemExit(f"{path}: the {size} x {size} image has {len(rows)} rows")
    return images


def padded_row(data):
    return data + b"\0" * (-len(data) % 4)


def icon_image(rows):
    """One icon image: header, palette, 4-bit colours and 1-bit mask, bottom-up."""
    size = len(rows)
    colours = b""
    mask = b""
    for row in reversed(rows):
        indices = [0 if c == TRANSPARENT else MAP_LETTERS[c] for c in row]
        colours += padded_row(bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2)))
        bits = [1 if c == TRANSPARENT else 0 for c in row]
        mask += padded_row(bytes(
            sum(bits[i + j] << (7 - j) for j in range(8)) for i in range(0, size, 8)))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(colours) + len(mask),
                         0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in STANDARD_PALETTE)
    return header + palette + colours + mask


# Sizes of the 32-bit images: the small 16 pixels and the large 32 at 125 %,
# 150 %, 175 %, 200 %, 225 %, 250 %, 300 % and 350 %, so that the notification
# area finds its size at each common scaling rather than a rescaled one.
TRUE_COLOUR_SIZES = (20, 24, 28, 32, 36, 40, 48, 56, 64)
# The design on the 32-pixel grid of the pixel maps: rings from the outside in
# as (outer radius, colour), dots and hands as the maps draw them.
CENTRE = 16.0
RINGS = ((16.0, (0, 0, 128)), (14.6, (0, 0, 255)), (12.7, (0, 0, 128)), (11.9, (255, 255, 255)))
DOT_RADIUS = 9.6
HANDS = ((300.0, 6.0), (0.0, 9.0))  # (angle from 12 clockwise, length): hour, minute
HAND_HALF_WIDTH = 1.0
NAVY, YELLOW, BLACK = (0, 0, 128), (255, 255, 0), (0, 0, 0)


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def design_colour(x, y):
    """The colour of the design at (x, y) on the 32-pixel grid, or None outside."""
    radius = math.hypot(x - CENTRE, y - CENTRE)
    colour = None
    for outer, ring_colour in RINGS:
        if radius <= outer:
            colour = ring_colour
    if colour != (255, 255, 255):
        return colour
    for hour in range(12):
        angle = math.radians(hour * 30)
        dot_x = CENTRE + DOT_RADIUS * math.sin(angle)
        dot_y = CENTRE - DOT_RADIUS * math.cos(angle)
        if math.hypot(x - dot_x, y - dot_y) <= 0.9:
            return YELLOW
        if math.hypot(x - dot_x - 0.7, y - dot_y - 0.7) <= 0.9:
            return BLACK
    if radius <= 1.5:
        return NAVY
    for degrees, length in HANDS:
        angle = math.radians(degrees)
        tip_x = CENTRE + length * math.sin(angle)
        tip_y = CENTRE - length * math.cos(angle)
        if distance_to_segment(x, y, CENTRE, CENTRE, tip_x, tip_y) <= HAND_HALF_WIDTH:
            return NAVY
    return colour


def rendered_pixels(size, samples=4):
    """Rows of (red, green, blue, alpha), top first, each pixel the mean of
    samples x samples points of the design."""
    scale = 32.0 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            totals = [0, 0, 0]
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = design_colour((px + (sx + 0.5) / samples) * scale,
                                           (py + (sy + 0.5) / samples) * scale)
                    if colour:
                        covered += 1
                        totals = [t + c for t, c in zip(totals, colour)]
            if covered:
                row.append(tuple(round(t / covered) for t in totals) +
                           (round(255 * covered / samples ** 2),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def true_colour_image(size):
    """One 32-bit icon image with straight alpha and a mask of the clear pixels."""
    pixels = rendered_pixels(size)
    colours = b""
    mask = b""
    for row in reversed(pixels):
        colours += b"".join(struct.pack("<BBBB", b, g, r, a) for r, g, b, a in row)
        bits = [1 if pixel[3] == 0 else 0 for pixel in row] + [0] * (-size % 8)
        mask += padded_row(bytes(
            sum(bits[i + j] << (7 - j) for j in range(8)) for i in range(0, len(bits), 8)))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colours) + len(mask),
                         0, 0, 0, 0)
    return header + colours + mask


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png_image(size):
    """One 32-bit icon image stored as a PNG, as icons may hold them since
    Windows Vista: a fraction of the bitmap's bytes."""
    scanlines = b"".join(b"\0" + bytes(channel for pixel in row for channel in pixel)
                         for row in rendered_pixels(size))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(scanlines, 9)) + png_chunk(b"IEND", b""))


# The 32-bit images stored as bitmaps: those of 100 %, 125 % and 150 %
# scaling, where loading them should need no image decoder. The others are
# stored as PNGs, a fraction of the bytes.
BITMAP_SIZES = (20, 24, 32)


def write_icon(images, path):
    entries = [(size, 16, 4, icon_image(images[size])) for size in sorted(images, reverse=True)]
    entries += [(size, 0, 32, true_colour_image(size) if size in BITMAP_SIZES else png_image(size))
                for size in TRUE_COLOUR_SIZES]
    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    for size, colour_count, bits, body in entries:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, colour_count, 0, 1, bits,
                                 len(body), offset)
        offset += len(body)
    bodies = [body for _, _, _, body in entries]
    with open(path, "wb") as icon:
        icon.write(directory + b"".join(bodies))


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "--png":
        output_dir = sys.argv[3]
        os.makedirs(output_dir, exist_ok=True)
        for size in map(int, sys.argv[4:]):
            with open(os.path.join(output_dir, f"vantrel-{size}.png"), "wb") as png:
                png.write(png_image(size))
        return
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    maps_path, output_dir = sys.argv[1:]
    os.makedirs(output_dir, exist_ok=True)
    write_icon(read_icon_maps(maps_path), os.path.join(output_dir, "Vantrel.ico"))


if __name__ == "__main__":
    main()
