"""XML property lists for data files (lists of games, shop items): `dumps` writes one from dicts, lists, texts,
numbers and truth values; `loads` reads one back."""
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

from .atlas import _value


def _lines(value, depth):
    pad = "  " * depth
    if isinstance(value, bool):
        return [f"{pad}<{'true' if value else 'false'}/>"]
    if isinstance(value, int):
        return [f"{pad}<integer>{value}</integer>"]
    if isinstance(value, float):
        return [f"{pad}<real>{value!r}</real>"]
    if isinstance(value, str):
        return [f"{pad}<string>{escape(value)}</string>"]
    if isinstance(value, dict):
        out = [f"{pad}<dict>"]
        for key, item in value.items():
            out.append(f"{pad}  <key>{escape(str(key))}</key>")
            out += _lines(item, depth + 1)
        return out + [f"{pad}</dict>"]
    if isinstance(value, (list, tuple)):
        return [f"{pad}<array>"] + [line for item in value for line in _lines(item, depth + 1)] + [f"{pad}</array>"]
    raise TypeError(f"a property list cannot hold {type(value).__name__}")


def dumps(value):
    return "\n".join(['<?xml version="1.0" encoding="UTF-8"?>', '<plist version="1.0">', *_lines(value, 0),
                      "</plist>", ""])


def loads(text):
    root = ElementTree.fromstring(text)
    return _value(next(iter(root)))
