#!/usr/bin/python3
"""Writes keyed textures (.pvr.ccz), the format that docs/keyed-textures.md describes.

    keyed_texture.py IN.png OUT.pvr.ccz --key KEY [--density N]

KEY takes the forms of the `texture_key` setting: four numbers (decimal or 0x-hex, apart by commas or spaces) or
32 hex digits. The pack builder may also import `encode` and hand it premultiplied RGBA rows from the top.
"""

import argparse
import re
import struct
import sys
import zlib

MAGIC = b"QXKT"
VERSION = 1
SALT = (0x51584B54, 0x9E3779B9, 0x7F4A7C15, 0x85EBCA6B)
DISCARDED_WORDS = 8
MASK = 0xFFFFFFFF


def _rotl(value, shift):
    return ((value << shift) | (value >> (32 - shift))) & MASK


def key_stream(key):
    """Yields the stream's bytes for a key of four 32-bit words."""
    s = [k ^ salt for k, salt in zip(key, SALT)]
    if s == [0, 0, 0, 0]:
        s[0] = 1

    def next_word():
        result = (_rotl((s[1] * 5) & MASK, 7) * 9) & MASK
        t = (s[1] << 9) & MASK
        s[2] ^= s[0]
        s[3] ^= s[1]
        s[1] ^= s[2]
        s[0] ^= s[3]
        s[2] ^= t
        s[3] = _rotl(s[3], 11)
        return result

    for _ in range(DISCARDED_WORDS):
        next_word()
    while True:
        yield from next_word().to_bytes(4, "little")


def apply_key(data, key):
    try:
        import numpy

        words = (len(data) + 3) // 4
        stream = key_stream(key)
        pad = bytes(next(stream) for _ in range(words * 4))
        mixed = numpy.frombuffer(data + bytes(words * 4 - len(data)), numpy.uint8) ^ numpy.frombuffer(pad, numpy.uint8)
        return mixed.tobytes()[: len(data)]
    except ImportError:
        return bytes(b ^ k for b, k in zip(data, key_stream(key)))


def encode(rgba, width, height, key, density=1.0):
    """The file's bytes for premultiplied RGBA pixels, rows from the top."""
    if len(rgba) != width * height * 4 or width <= 0 or height <= 0:
        raise ValueError("the pixels do not fill the size")
    compressed = zlib.compress(bytes(rgba), 9)
    header = MAGIC + bytes([VERSION, 0, 0, 0]) + struct.pack(
        "<IIIII", width, height, round(density * 1000), len(compressed), zlib.crc32(compressed) & MASK)
    return header + apply_key(compressed, key)


def parse_key(text):
    text = text.strip()
    if re.fullmatch(r"[0-9a-fA-F]{32}", text):
        return tuple(int(text[i:i + 8], 16) for i in range(0, 32, 8))
    words = [w for w in re.split(r"[ ,]+", text) if w]
    if len(words) != 4:
        raise ValueError("a key is four 32-bit words")
    key = tuple(int(w, 0) for w in words)
    if any(not 0 <= w <= MASK for w in key):
        raise ValueError("a key word does not fit in 32 bits")
    return key


def read_png(path):
    """Premultiplied RGBA rows of a PNG, through cairo, which keeps ARGB premultiplied in native order."""
    import cairo
    import numpy

    surface = cairo.ImageSurface.create_from_png(path)
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    argb = numpy.frombuffer(surface.get_data(), numpy.uint32).reshape(height, stride // 4)[:, :width]
    rgba = numpy.stack([(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24], axis=-1)
    return rgba.astype(numpy.uint8).tobytes(), width, height


def main(argv):
    parser = argparse.ArgumentParser(description="Writes a keyed texture from a PNG.")
    parser.add_argument("source")
    parser.add_argument("target")
    parser.add_argument("--key", required=True)
    parser.add_argument("--density", type=float, default=1.0)
    args = parser.parse_args(argv)
    rgba, width, height = read_png(args.source)
    with open(args.target, "wb") as out:
        out.write(encode(rgba, width, height, parse_key(args.key), args.density))


if __name__ == "__main__":
    main(sys.argv[1:])
