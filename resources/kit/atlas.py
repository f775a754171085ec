"""The atlas: frames packed into one picture, described by an XML property list.

    <plist version="1.0"><dict>
      <key>texture</key><string>NAME.png</string> <key>density</key><real>1</real>
      <key>frames</key><dict> <key>FRAME.png</key><dict> x y w h ox oy sw sh as integers </dict> ... </dict>
    </dict></plist>

x, y, w, h: the trimmed picture's rectangle in the atlas, pixels, y down. ox, oy: offset of the trimmed picture's
centre from the untrimmed picture's centre, pixels, y up. sw, sh: the untrimmed size in pixels. No rotation.
"""
import math
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

import cairo

from .art import opaque_box

PADDING = 2
MAX_SIDE = 4096


class Frame:
    def __init__(self, name, surface, trim=True):
        self.name = name
        self.surface = surface
        self.sw, self.sh = surface.get_width(), surface.get_height()
        box = opaque_box(surface) if trim else (0, 0, self.sw, self.sh)
        self.empty = box is None
        self.tx, self.ty, self.w, self.h = box or (0, 0, 2, 2)
        self.x = self.y = 0

    @property
    def offset(self):
        """(ox, oy): the trimmed centre relative to the untrimmed centre, y up; whole pixels by construction."""
        return (self.tx + self.w / 2 - self.sw / 2, self.sh / 2 - (self.ty + self.h / 2))


def _skyline_pack(sizes, width):
    """Places rectangles (w, h) bottom-left on a skyline of the given width; returns positions and the height."""
    skyline = [(0, 0, width)]  # segments (x, y, length)
    places = []
    for w, h in sizes:
        best = None
        for i in range(len(skyline)):
            x = skyline[i][0]
            if x + w > width:
                break
            y, span, j = 0, 0, i
            while span < w:
                y = max(y, skyline[j][1])
                span += skyline[j][2]
                j += 1
            if best is None or y + h < best[1] + best[3] or (y + h == best[1] + best[3] and x < best[0]):
                best = (x, y, i, h)
        if best is None:
            return None, math.inf
        x, y, i, _ = best
        places.append((x, y))
        # Raise the skyline under the new rectangle.
        new = (x, y + h, w)
        rest, covered = [], 0
        for sx, sy, sl in skyline:
            end = sx + sl
            if end <= x or sx >= x + w:
                rest.append((sx, sy, sl))
                continue
            if sx < x:
                rest.append((sx, sy, x - sx))
            if end > x + w:
                rest.append((x + w, sy, end - x - w))
            covered += 1
        rest.append(new)
        rest.sort()
        merged = []
        for seg in rest:
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1] = (merged[-1][0], seg[1], merged[-1][2] + seg[2])
            else:
                merged.append(seg)
        skyline = merged
    return places, max(y + h for (x, y), (w, h) in zip(places, sizes)) if places else 0


def pack(frames):
    """Chooses the atlas size and every frame's place; returns (width, height)."""
    order = sorted(frames, key=lambda f: (-f.h, -f.w, f.name))
    sizes = [(f.w + PADDING, f.h + PADDING) for f in order]
    area = sum(w * h for w, h in sizes)
    widest = max((w for w, _ in sizes), default=1)
    best = None
    width = 64
    while width <= MAX_SIDE:
        if width >= widest:
            places, height = _skyline_pack(sizes, width)
            if places is not None and height <= MAX_SIDE:
                cost = width * height + (width - height) ** 2 / 8
                if best is None or cost < best[0]:
                    best = (cost, width, height, places)
                if width * width > 4 * area:
                    break
        width *= 2 if width < 256 else 1.25
        width = int(width)
    if best is None:
        raise ValueError(f"frames do not fit in {MAX_SIDE} x {MAX_SIDE}; split the atlas")
    _, width, height, places = best
    for frame, (x, y) in zip(order, places):
        frame.x, frame.y = x + PADDING // 2, y + PADDING // 2
    return width, height + PADDING


def compose(frames, width, height):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    c = cairo.Context(surface)
    c.set_operator(cairo.OPERATOR_SOURCE)
    for f in frames:
        c.set_source_surface(f.surface, f.x - f.tx, f.y - f.ty)
        c.rectangle(f.x, f.y, f.w, f.h)
        c.fill()
    surface.flush()
    return surface


def plist_text(texture, density, frames, aliases=None):
    """The property list. `aliases` maps further frame names to the name of a packed frame (same rectangle)."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<plist version="1.0">', "<dict>",
             f"  <key>texture</key><string>{escape(texture)}</string>",
             f"  <key>density</key><real>{density:g}</real>",
             "  <key>frames</key>", "  <dict>"]
    entries = [(f.name, f) for f in frames]
    by_name = {f.name: f for f in frames}
    for alias, target in sorted((aliases or {}).items()):
        entries.append((alias, by_name[target]))
    for name, f in sorted(entries, key=lambda e: e[0]):
        ox, oy = f.offset
        values = {"x": f.x, "y": f.y, "w": f.w, "h": f.h, "ox": int(ox), "oy": int(oy), "sw": f.sw, "sh": f.sh}
        body = "".join(f"<key>{k}</key><integer>{v}</integer>" for k, v in values.items())
        lines.append(f"    <key>{escape(name)}</key><dict>{body}</dict>")
    lines += ["  </dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines)


def read_plist(text):
    """(texture, density, {frame: {x, y, w, h, ox, oy, sw, sh}}) of an atlas property list."""
    root = ElementTree.fromstring(text)
    top = _dict(root.find("dict"))
    frames = {name: {k: int(v) for k, v in entry.items()} for name, entry in top["frames"].items()}
    return top["texture"], float(top.get("density", 1)), frames


def _value(element):
    if element.tag == "dict":
        return _dict(element)
    if element.tag == "integer":
        return int(element.text)
    if element.tag == "real":
        return float(element.text)
    if element.tag in ("true", "false"):
        return element.tag == "true"
    if element.tag == "array":
        return [_value(e) for e in element]
    return element.text or ""


def _dict(element):
    children = list(element)
    return {children[i].text: _value(children[i + 1]) for i in range(0, len(children), 2)}
