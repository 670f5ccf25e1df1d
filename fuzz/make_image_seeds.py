#!/usr/bin/env python3
"""Writes the seeds of the image fuzz target that no ordinary writer makes small enough: tiled
TIFFs (compressed and stored, tiles overhanging the image) and run-length bitmaps (RLE8 and RLE4,
with every kind of code). Each seed starts with the byte that picks the file's extension.
Usage: fuzz/make_image_seeds.py [FOLDER] (default fuzz/corpus/image_load)."""
import os
import struct
import sys
import zlib

BMP, TIFF = 2, 3  # the target's extension choices


def tiff(fields, blocks, offsets_tag, counts_tag):
    """A little-endian TIFF of one directory; fields are (tag, type, values), type 3 or 4."""
    fields = sorted(fields + [(offsets_tag, 4, [0] * len(blocks)), (counts_tag, 4, [len(b) for b in blocks])])
    directory_end = 8 + 2 + 12 * len(fields) + 4
    longer, at = [], directory_end
    for tag, kind, values in fields:
        size = len(values) * (2 if kind == 3 else 4)
        if size > 4:
            longer.append((tag, at))
            at += size
    block_offsets, data = [], b""
    for block in blocks:
        block_offsets.append(at + len(data))
        data += block
    entries, extra, where = b"", b"", dict(longer)
    for tag, kind, values in fields:
        if tag == offsets_tag:
            values = block_offsets
        packed = struct.pack("<%d%s" % (len(values), "H" if kind == 3 else "I"), *values)
        if tag in where:
            entries += struct.pack("<HHII", tag, kind, len(values), where[tag])
            extra += packed
        else:
            entries += struct.pack("<HHI", tag, kind, len(values)) + packed.ljust(4, b"\0")
    return b"II*\0" + struct.pack("<IH", 8, len(fields)) + entries + b"\0\0\0\0" + extra + data


def tiled_tiff(width, height, tile, samples, bits, deflate):
    across, down = -(-width // tile), -(-height // tile)
    blocks = []
    for t in range(across * down):
        pixels = bytes((t * 37 + i) & 0xFF for i in range(tile * tile * samples * bits // 8))
        blocks.append(zlib.compress(pixels, 9) if deflate else pixels)
    fields = [(256, 4, [width]), (257, 4, [height]), (258, 3, [bits] * samples), (259, 3, [8 if deflate else 1]),
              (262, 3, [2 if samples >= 3 else 1]), (277, 3, [samples]), (322, 4, [tile]), (323, 4, [tile])]
    if samples == 4:
        fields.append((338, 3, [2]))  # unassociated alpha
    return tiff(fields, blocks, 324, 325)


def bitmap(width, height, bits, compression, pixels, colours=16):
    palette = b"".join(struct.pack("<BBBB", i * 17, i * 7 & 0xFF, 255 - i * 17, 0) for i in range(colours))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       colours, 0)
    start = 14 + len(info) + len(palette)
    return b"BM" + struct.pack("<IHHI", start + len(pixels), 0, 0, start) + info + palette + pixels


# Every run-length code: encoded runs, an absolute run (padded to 16 bits), a delta, end of line
# and end of bitmap, over 12 x 6 pixels.
RLE8 = (b"\x05\x01\x07\x02" b"\x00\x00"                     # row 0: two runs, end of line
        b"\x00\x03\x09\x0a\x0b\x00" b"\x09\x03\x00\x00"    # row 1: absolute run of 3, a run
        b"\x00\x02\x04\x01" b"\x08\x04\x00\x00"            # delta 4 right 1 down, a run
        b"\x0c\x05\x00\x00" b"\x00\x01")                   # row 4, end of bitmap
RLE4 = (b"\x05\x12\x07\x34" b"\x00\x00"
        b"\x00\x05\x56\x78\x90\x00" b"\x07\x21\x00\x00"    # absolute run of 5 (3 bytes, padded)
        b"\x00\x02\x04\x01" b"\x08\x43\x00\x00"
        b"\x0c\x65\x00\x00" b"\x00\x01")

SEEDS = {
    "seed-tiles-deflate.tif": (TIFF, tiled_tiff(24, 20, 16, 3, 8, True)),
    "seed-tiles-rgba16.tif": (TIFF, tiled_tiff(10, 6, 16, 4, 16, False)),
    "seed-rle8.bmp": (BMP, bitmap(12, 6, 8, 1, RLE8)),
    "seed-rle4.bmp": (BMP, bitmap(12, 6, 4, 2, RLE4)),
}

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "image_load")
os.makedirs(folder, exist_ok=True)
for name, (choice, data) in SEEDS.items():
    with open(os.path.join(folder, name), "wb") as out:
        out.write(bytes([choice]) + data)
