"""PNG files with the density chunk: a tEXt chunk `Density` holding the pixels per design unit."""
import io
import os
import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _density_text(density):
    value = f"{density:g}"
    return _chunk(b"tEXt", b"Density\x00" + value.encode("ascii"))


def png_bytes(surface, density=1):
    """The surface as PNG bytes; a density other than 1 is written into a tEXt chunk after the header."""
    buffer = io.BytesIO()
    surface.write_to_png(buffer)
    data = buffer.getvalue()
    if density == 1:
        return data
    header_end = len(_SIGNATURE) + 8 + 13 + 4
    return data[:header_end] + _density_text(density) + data[header_end:]


def write_file(path, data):
    """Writes through a temporary name, so that a reader never sees half a file."""
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    temporary = f"{path}.part"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def write_png(surface, path, density=1):
    write_file(path, png_bytes(surface, density))


def chunks(data):
    """(kind, data) of every chunk of a PNG."""
    if not data.startswith(_SIGNATURE):
        raise ValueError("not a PNG")
    at = len(_SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def read_density(data):
    """The density a PNG declares, 1 when it declares none."""
    for kind, body in chunks(data):
        if kind == b"tEXt" and body.startswith(b"Density\x00"):
            return float(body[8:].decode("ascii"))
        if kind == b"IDAT":
            break
    return 1.0


def read_size(data):
    _, header = next(chunks(data))
    return struct.unpack(">II", header[:8])
