#!/usr/bin/env python3
"""Writes a photo (read through ImageMagick as raw RGB) as an uncompressed 16-bit RGGB DNG."""
import struct
import subprocess
import sys

src, dst = sys.argv[1], sys.argv[2]
size = subprocess.run(["identify", "-format", "%w %h", src], capture_output=True, text=True, check=True).stdout
w, h = (int(v) & ~1 for v in size.split())
rgb = subprocess.run(["convert", src, "-crop", f"{w}x{h}+0+0", "-depth", "8", "rgb:-"],
                     capture_output=True, check=True).stdout
mosaic = bytearray(w * h * 2)
for y in range(h):
    row = y * w * 3
    channel_even, channel_odd = (0, 1) if y % 2 == 0 else (1, 2)
    out = y * w * 2
    for x in range(w):
        c = channel_even if x % 2 == 0 else channel_odd
        v = rgb[row + x * 3 + c] * 257
        mosaic[out + 2 * x] = v & 0xFF
        mosaic[out + 2 * x + 1] = v >> 8

entries = [  # tag, type, values
    (254, 4, [0]), (256, 4, [w]), (257, 4, [h]), (258, 3, [16]), (259, 3, [1]), (262, 3, [32803]),
    (271, 2, b"Bench\0"), (272, 2, b"B1\0"), (273, 4, [0]), (274, 3, [1]), (277, 3, [1]), (278, 4, [h]),
    (279, 4, [len(mosaic)]), (284, 3, [1]), (33421, 3, [2, 2]), (33422, 1, [0, 1, 1, 2]),
    (50706, 1, [1, 4, 0, 0]), (50708, 2, b"Bench B1\0"), (50717, 4, [65535]),
    (50721, 10, [1, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 1, 1]), (50728, 5, [1, 1, 1, 1, 1, 1]),
]
fmt = {1: "B", 2: "s", 3: "H", 4: "I", 5: "I", 10: "i"}
ifd_size = 2 + 12 * len(entries) + 4
extra_at = 8 + ifd_size
extra = b""
ifd = struct.pack("<H", len(entries))
strip_entry = None
for tag, typ, vals in entries:
    if typ == 2:
        data, count = bytes(vals), len(vals)
    else:
        data = struct.pack("<" + fmt[typ] * len(vals), *vals)
        count = len(vals) // 2 if typ in (5, 10) else len(vals)
    if tag == 273:
        strip_entry = len(ifd) + 8
    if len(data) <= 4:
        ifd += struct.pack("<HHI", tag, typ, count) + data.ljust(4, b"\0")
    else:
        ifd += struct.pack("<HHII", tag, typ, count, extra_at + len(extra))
        extra += data + (b"\0" if len(data) % 2 else b"")
ifd += struct.pack("<I", 0)
head = b"II*\0" + struct.pack("<I", 8) + ifd + extra
strip_offset = len(head)
head = head[:8 + strip_entry] + struct.pack("<I", strip_offset) + head[8 + strip_entry + 4:]
with open(dst, "wb") as f:
    f.write(head + bytes(mosaic))
