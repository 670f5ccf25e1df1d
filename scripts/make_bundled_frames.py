#!/usr/bin/env python3
"""Draws the frames shipped in resources/Resources/Frames: four nine-piece frames (a description
and its PNG skin each) in Scalable/ and one fixed frame in Fixed/. Needs only the standard library;
the output is deterministic, so running it again reproduces the committed files."""
import math
import struct
import zlib
from pathlib import Path

FRAMES = Path(__file__).resolve().parent.parent / "resources" / "Resources" / "Frames"


def png(width, height, pixel):
    """PNG bytes of an RGBA picture; pixel(x, y) gives (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(max(0, min(255, int(round(c)))) for c in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def edge_coords(x, y, w, h, side_w, side_h):
    """Distance into the border from the outer edge, scaled to 0..1, and the side it belongs to
    (corners are mitred: a pixel belongs to the side it is relatively closest to)."""
    dists = {"top": y / side_h, "left": x / side_w,
             "bottom": (h - 1 - y) / side_h, "right": (w - 1 - x) / side_w}
    side = min(dists, key=lambda k: (dists[k], k))
    return dists[side], side


# Light comes from the top left.
SIDE_LIGHT = {"top": 1.15, "left": 1.05, "bottom": 0.75, "right": 0.85}


def wood(x, y, size, border):
    d, side = edge_coords(x, y, size, size, border, border)
    grain = 0.85 + 0.15 * math.sin(d * 37.0) * math.sin(d * 11.0 + 1.3)
    bevel = 1.25 - 0.5 * abs(d - 0.3) if d < 0.9 else 0.6
    k = grain * bevel * SIDE_LIGHT[side]
    return (128 * k, 78 * k, 40 * k, 255)


def gold(x, y, size, border):
    d, side = edge_coords(x, y, size, size, border, border)
    if d > 0.88:  # a thin dark line next to the picture
        return (60, 45, 10, 255)
    shine = 0.75 + 0.45 * math.cos((d - 0.35) * math.pi * 1.6) ** 2
    k = shine * SIDE_LIGHT[side]
    return (212 * k, 170 * k, 60 * k, 255)


def gallery_mat(x, y, size, border, shadow):
    """Ivory mat; its innermost pixels are a translucent shadow that falls on the picture."""
    d, side = edge_coords(x, y, size, size, border, border)
    depth = d * border
    if depth < 2:
        return (70, 70, 70, 255)
    if depth >= border - shadow:
        t = (depth - (border - shadow)) / shadow
        return (0, 0, 0, 90 * (1 - t))
    if depth >= border - shadow - 2:
        return (190, 185, 175, 255)
    return (246, 242, 232, 255)


def film(x, y, width, height, side, band):
    """Black film with sprocket holes every 16 pixels along the top and bottom bands."""
    in_band = y < band or y >= height - band
    hole_row = 10 <= (y if y < band else height - 1 - y) < 22
    hole_col = 4 <= (x - side) % 16 < 12
    if in_band and hole_row and hole_col and side <= x < width - side:
        return (235, 235, 225, 255)
    return (18, 18, 18, 255)


def description(title, skin, pieces, draw_point, extra, transparency):
    keys = ["upleft", "upmid", "upright", "ctleft", "ctright", "btleft", "btmid", "btright"]
    lines = ["[Info]", "ver=1.0", f"title={title}", "direction=0", "", "[Skin]", f"file={skin}"]
    lines += [f"{k}={w} {h}" for k, (w, h) in zip(keys, pieces)]
    lines += ["", "[Make]", "stretch_mode=0", f"pic_drawpt={draw_point[0]} {draw_point[1]}",
              f"extraspace={extra[0]} {extra[1]}", f"transparency={int(transparency)}", ""]
    return "\n".join(lines)


def square_pieces(size, border):
    mid = size - 2 * border
    return [(border, border), (mid, border), (border, border), (border, mid), (border, mid),
            (border, border), (mid, border), (border, border)]


def write_scalable(name, title, width, height, pixel, pieces, draw_point, extra, transparency):
    folder = FRAMES / "Scalable"
    (folder / f"{name}.png").write_bytes(png(width, height, pixel))
    (folder / f"{name}.ini").write_text(
        description(title, f"{name}.png", pieces, draw_point, extra, transparency))


def fixed_frame(x, y, width, height, window):
    wx, wy, ww, wh = window
    if wx <= x < wx + ww and wy <= y < wy + wh:
        return (0, 0, 0, 0)
    outer, side = edge_coords(x, y, width, height, 1, 1)
    if outer < 36:  # charcoal moulding with a bevel
        k = (0.7 + 0.3 * math.sin(outer / 36 * math.pi)) * SIDE_LIGHT[side]
        return (58 * k, 56 * k, 54 * k, 255)
    inner = max(wx - x, x - (wx + ww - 1), wy - y, y - (wy + wh - 1))
    if inner <= 6:  # the mat's cut bevel
        return (225, 220, 205, 255)
    return (240, 236, 224, 255)


def nlf2(author, window, stretch_mode, picture):
    header = bytearray(b"\0" * 264)
    magic = b"nEOiMAGING Crystal Frame"
    header[0] = len(magic)
    header[1:1 + len(magic)] = magic
    header[36] = len(author)
    header[37:37 + len(author)] = author
    struct.pack_into("<iiiiii", header, 240, 0, window[0], window[1], window[2], window[3],
                     stretch_mode)
    return bytes(header) + picture


def main():
    write_scalable("Wood", "Wood", 96, 96, lambda x, y: wood(x, y, 96, 24),
                   square_pieces(96, 24), (24, 24), (48, 48), False)
    write_scalable("Gold", "Gold", 80, 80, lambda x, y: gold(x, y, 80, 20),
                   square_pieces(80, 20), (20, 20), (40, 40), False)
    write_scalable("Gallery Mat", "Gallery Mat", 100, 100,
                   lambda x, y: gallery_mat(x, y, 100, 40, 6),
                   square_pieces(100, 40), (34, 34), (68, 68), True)
    side, band = 12, 32
    width, height = 2 * side + 48, 2 * band + 48
    write_scalable("Film Strip", "Film Strip", width, height,
                   lambda x, y: film(x, y, width, height, side, band),
                   [(side, band), (48, band), (side, band), (side, 48), (side, 48),
                    (side, band), (48, band), (side, band)],
                   (side, band), (2 * side, 2 * band), False)
    window = (150, 125, 600, 450)
    picture = png(900, 700, lambda x, y: fixed_frame(x, y, 900, 700, window))
    (FRAMES / "Fixed" / "Passe-Partout.nlf2").write_bytes(nlf2(b"Tessella", window, 1, picture))


if __name__ == "__main__":
    main()
