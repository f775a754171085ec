"""Draws what a package made: its layouts as the client would show them, and a contact sheet of its pictures."""
import json
import math
import os

import cairo

from . import atlas as atlases
from .canvas import Canvas, solid
from .palette import BODY, DISPLAY, GOLD, IVORY, PALE_GOLD


class Pack:
    """Reads pictures and atlases from a pack directory."""

    def __init__(self, folder, *more):
        self.folder = folder
        self.folders = [folder, *more]
        self.frames = {}
        self.textures = {}
        self.files = {}
        fonts = os.path.join(folder, "fonts", "fonts.json")
        self.aliases = {}
        if os.path.exists(fonts):
            with open(fonts, encoding="utf-8") as f:
                self.aliases = json.load(f).get("aliases", {})

    def load_atlas(self, plist):
        if plist in self.textures:
            return
        folder = self.where(plist)
        if folder is None:
            return
        with open(os.path.join(folder, plist), encoding="utf-8") as f:
            texture, _, frames = atlases.read_plist(f.read())
        surface = cairo.ImageSurface.create_from_png(os.path.join(folder, os.path.dirname(plist), texture))
        self.textures[plist] = surface
        for name, rect in frames.items():
            self.frames[name] = (surface, rect)

    def picture(self, name):
        """An untrimmed surface of a frame or file, or None."""
        if name in self.frames:
            texture, r = self.frames[name]
            surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, r["sw"], r["sh"])
            c = cairo.Context(surface)
            left = r["sw"] / 2 + r["ox"] - r["w"] / 2
            top = r["sh"] / 2 - r["oy"] - r["h"] / 2
            c.set_source_surface(texture, left - r["x"], top - r["y"])
            c.rectangle(left, top, r["w"], r["h"])
            c.fill()
            return surface
        if name not in self.files:
            folder = self.where(name)
            self.files[name] = cairo.ImageSurface.create_from_png(os.path.join(folder, name)) if folder else None
        return self.files[name]

    def where(self, name):
        """The first folder that holds the file, or None."""
        return next((f for f in self.folders if os.path.exists(os.path.join(f, name))), None)

    def font(self, name):
        family = self.aliases.get(name, name)
        return DISPLAY if family == "display" else BODY


def _draw_picture(c, surface, w, h, scale9=None, density=1):
    if surface is None or w <= 0 or h <= 0:
        return
    sw, sh = surface.get_width(), surface.get_height()
    c.save()
    c.translate(0, h)
    c.scale(1, -1)
    if scale9 and abs(w * density - sw) < 0.5 and abs(h * density - sh) < 0.5:
        scale9 = None
    if not scale9:
        c.scale(w / sw, h / sh)
        c.set_source_surface(surface, 0, 0)
        c.get_source().set_filter(cairo.FILTER_GOOD)
        c.paint()
        c.restore()
        return
    left, top, right, bottom = (v * density for v in scale9)
    # Insets larger than the box shrink in proportion, as the client's nine slices do.
    fit_x = min(1.0, w / max(1e-6, (left + right) / density))
    fit_y = min(1.0, h / max(1e-6, (top + bottom) / density))
    xs_src = [0, left, sw - right, sw]
    ys_src = [0, top, sh - bottom, sh]
    k = 1 / density
    xs_dst = [0, round(left * k * fit_x), round(w - right * k * fit_x), w]
    ys_dst = [0, round(top * k * fit_y), round(h - bottom * k * fit_y), h]
    for i in range(3):
        for j in range(3):
            sx0, sx1, sy0, sy1 = xs_src[i], xs_src[i + 1], ys_src[j], ys_src[j + 1]
            dx0, dx1, dy0, dy1 = xs_dst[i], xs_dst[i + 1], ys_dst[j], ys_dst[j + 1]
            if sx1 <= sx0 or sy1 <= sy0 or dx1 <= dx0 or dy1 <= dy0:
                continue
            c.save()
            c.rectangle(dx0, dy0, dx1 - dx0, dy1 - dy0)
            c.clip()
            c.translate(dx0, dy0)
            c.scale((dx1 - dx0) / (sx1 - sx0), (dy1 - dy0) / (sy1 - sy0))
            c.set_source_surface(surface, -sx0, -sy0)
            c.paint()
            c.restore()
    c.restore()


def _text(c, pack, words, font, size, colour, box, align="centre", valign="middle", wrap=False, outline=None,
          alpha=1.0):
    w, h = box
    c.save()
    c.translate(0, h)
    c.scale(1, -1)
    p = Canvas(c)
    layout = p.layout(words, size, pack.font(font), width=w if wrap else None, align=align)
    logical = layout.get_pixel_extents()[1]
    x = {"left": 0, "right": w - logical.width}.get(align, (w - logical.width) / 2) - logical.x
    if wrap:
        x = 0
    y = {"top": 0, "bottom": h - logical.height}.get(valign, (h - logical.height) / 2)
    from gi.repository import PangoCairo
    if outline:
        c.move_to(x, y)
        PangoCairo.layout_path(c, layout)
        c.set_source_rgba(*(v / 255 for v in outline["color"][:3]), alpha)
        c.set_line_width(outline["width"] * 2)
        c.set_line_join(cairo.LINE_JOIN_ROUND)
        c.stroke()
    c.move_to(x, y)
    c.set_source_rgba(*(v / 255 for v in colour[:3]), alpha)
    PangoCairo.show_layout(c, layout)
    c.new_path()
    c.restore()


def draw_node(c, pack, node, parent_is_root=False):
    if not node.get("visible", True):
        return
    w, h = node["size"]
    t = node["type"]
    c.save()
    x, y = node["position"]
    c.translate(x, y)
    if node.get("rotation"):
        c.rotate(-math.radians(node["rotation"]))
    c.scale(*node["scale"])
    if t != "Layer":
        c.translate(-node["anchor"][0] * w, -node["anchor"][1] * h)
    opacity = node.get("opacity", 255) / 255
    if opacity < 1:
        c.push_group()
    colour = node.get("color", [255, 255, 255])
    if t == "Panel":
        background = node.get("background") or {}
        if "image" in background:
            _draw_picture(c, pack.picture(background["image"]), w, h, background.get("scale9"))
        elif background.get("opacity", 0):
            c.rectangle(0, 0, w, h)
            c.set_source_rgba(*(v / 255 for v in background["color"]), background["opacity"] / 255)
            c.fill()
        if node.get("clip"):
            c.rectangle(0, 0, w, h)
            c.clip()
    elif t in ("Image", "Sprite"):
        _draw_picture(c, pack.picture(node["image"]), w, h, node.get("scale9"))
    elif t == "Button":
        _draw_picture(c, pack.picture(node["normal"]), w, h, node.get("scale9"))
        if node.get("text"):
            _text(c, pack, node["text"], node["font"], node["fontSize"], node["textColor"], (w, h),
                  outline=node.get("outline"))
    elif t == "Text":
        _text(c, pack, node["text"], node["font"], node["fontSize"], colour, (w, h), node["align"], node["valign"],
              node["wrap"], node.get("outline"))
    elif t == "TextField":
        words, alpha = (node["text"], 1.0) if node["text"] else (node["placeholder"], 0.45)
        if node.get("password") and node["text"]:
            words = "●" * len(node["text"])
        _text(c, pack, words, node["font"], node["fontSize"], colour, (w, h), "left", alpha=alpha)
    elif t == "TextAtlas":
        strip = pack.picture(node["image"])
        if strip:
            iw, ih = node["itemWidth"], node["itemHeight"]
            for i, ch in enumerate(node["text"]):
                k = ord(ch) - ord(node["startChar"])
                c.save()
                c.rectangle(i * iw, 0, iw, ih)
                c.clip()
                c.translate(i * iw - k * iw, 0)
                _draw_picture(c, strip, strip.get_width(), strip.get_height())
                c.restore()
    elif t == "CheckBox":
        _draw_picture(c, pack.picture(node["on"] if node["selected"] else node["off"]), w, h)
    elif t == "Slider":
        _draw_picture(c, pack.picture(node["track"]), w, h, node.get("scale9"))
        c.save()
        c.rectangle(0, 0, w * node["percent"] / 100, h)
        c.clip()
        _draw_picture(c, pack.picture(node["fill"]), w, h)
        c.restore()
        knob = pack.picture(node["thumb"])
        if knob:
            kw, kh = knob.get_width(), knob.get_height()
            c.save()
            c.translate(w * node["percent"] / 100 - kw / 2, h / 2 - kh / 2)
            _draw_picture(c, knob, kw, kh)
            c.restore()
    elif t == "LoadingBar":
        c.save()
        share = w * node["percent"] / 100
        c.rectangle(0 if node["direction"] == "left" else w - share, 0, share, h)
        c.clip()
        _draw_picture(c, pack.picture(node["image"]), w, h, node.get("scale9"))
        c.restore()
    elif t in ("ScrollView", "ListView", "PageView"):
        c.rectangle(0, 0, w, h)
        c.clip()
    for child in sorted(node["children"], key=lambda n: n.get("z", 0)):
        draw_node(c, pack, child)
    if opacity < 1:
        c.pop_group_to_source()
        c.paint_with_alpha(opacity)
    c.restore()


def render_layout(pack, path, width=None):
    """The layout at `path` in the pack, drawn over a dark backdrop, as a surface `width` pixels wide."""
    with open(os.path.join(pack.where(path) or pack.folder, path), encoding="utf-8") as f:
        document = json.load(f)
    for plist in document.get("atlases", []):
        pack.load_atlas(plist)
    dw, dh = document["size"]
    width = width or dw
    k = width / dw
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, int(dw * k), int(dh * k))
    c = cairo.Context(surface)
    backdrop = pack.picture("base_bg_night.jpg")
    if backdrop:
        c.save()
        c.scale(surface.get_width() / backdrop.get_width(), surface.get_height() / backdrop.get_height())
        c.set_source_surface(backdrop)
        c.paint()
        c.restore()
    c.translate(0, surface.get_height())
    c.scale(k, -k)
    draw_node(c, pack, document["root"])
    return surface


def contact_sheet(pack, files, width=1920, title=""):
    """Every layout, picture and frame of a list of pack files, labelled, on one sheet."""
    layouts = [f for f in files if f.endswith(".csb")]
    plists = [f for f in files if f.endswith(".plist")]
    textures = {os.path.join(os.path.dirname(p), _texture_of(pack, p)) for p in plists}
    pictures = [f for f in files if f.endswith((".png", ".jpg")) and f not in textures]
    sounds = [f for f in files if f.endswith((".mp3", ".ogg", ".wav"))]
    animations = [f for f in files if f.endswith(".ExportJson")]
    items = []
    for plist in plists:
        pack.load_atlas(plist)
        with open(os.path.join(pack.folder, plist), encoding="utf-8") as f:
            _, _, frames = atlases.read_plist(f.read())
        items += [(name, pack.picture(name)) for name in sorted(frames)]
    items += [(name, pack.picture(name)) for name in pictures]

    cell, label, columns = 200, 34, width // 200
    shot_w = (width - 60) // 2
    shot_h = shot_w * 9 // 16
    rows = math.ceil(len(items) / columns)
    strip_h = 300 * width // (260 * 8) + 40
    height = 90 + math.ceil(len(layouts) / 2) * (shot_h + 50) + len(animations) * strip_h + rows * (cell + label) + \
        60 + 30 * len(sounds)
    sheet = cairo.ImageSurface(cairo.FORMAT_RGB24, width, int(height))
    c = cairo.Context(sheet)
    p = Canvas(c)
    p.box(0, 0, width, height, 0, solid("#14122a"))
    p.text(20, 45, title, 40, solid(PALE_GOLD), anchor="left")
    y = 90
    for i, path in enumerate(layouts):
        shot = render_layout(pack, path, shot_w)
        x = 20 + (i % 2) * (shot_w + 20)
        c.set_source_surface(shot, x, y)
        c.paint()
        p.text(x + shot_w / 2, y + shot_h + 22, path, 24, solid(IVORY))
        if i % 2 == 1 or i == len(layouts) - 1:
            y += shot_h + 50
    for path in animations:
        strip = skeleton_strip(pack, path)
        k = width / strip.get_width()
        c.save()
        c.translate(0, y)
        c.scale(k, k)
        c.set_source_surface(strip)
        c.paint()
        c.restore()
        p.text(width / 2, y + strip.get_height() * k + 14, path, 22, solid(IVORY))
        y += strip_h
    for i, (name, surface) in enumerate(items):
        x, yy = (i % columns) * cell, y + (i // columns) * (cell + label)
        for gx in range(0, cell - 10, 20):
            for gy in range(0, cell - 10, 20):
                p.box(x + 5 + gx, yy + 5 + gy, 20, 20, 0, solid("#24213f" if (gx + gy) // 20 % 2 else "#1b1934"))
        if surface is not None:
            sw, sh = surface.get_width(), surface.get_height()
            k = min(1.0, (cell - 16) / sw, (cell - 16) / sh)
            c.save()
            c.translate(x + (cell - sw * k) / 2, yy + (cell - sh * k) / 2)
            c.scale(k, k)
            c.set_source_surface(surface)
            c.paint()
            c.restore()
        p.text(x + cell / 2, yy + cell + 12, name, 13, solid(IVORY, 0.85), fit=cell - 8)
    y += rows * (cell + label) + 40
    for path in sounds:
        size = os.path.getsize(os.path.join(pack.folder, path))
        p.text(20, y, f"♪ {path}  ({size // 1024 + 1} KB)", 22, solid(GOLD), anchor="left")
        y += 30
    sheet.flush()
    return sheet


def _texture_of(pack, plist):
    with open(os.path.join(pack.folder, plist), encoding="utf-8") as f:
        return atlases.read_plist(f.read())[0]


EASES = {"linear": lambda t: t, "in": lambda t: t * t, "out": lambda t: 1 - (1 - t) ** 2,
         "inout": lambda t: t * t * (3 - 2 * t), "step": lambda t: 0.0}


def _key_values(keys, frame):
    """A track's values at a frame: held before the first and after the last key, eased between."""
    if not keys:
        return {}
    before = [k for k in keys if k["frame"] <= frame] or [keys[0]]
    after = [k for k in keys if k["frame"] > frame]
    k0 = before[-1]
    values = {f: k0[f] for f in ("x", "y", "rotation", "scaleX", "scaleY", "opacity") if f in k0}
    image = next((k["image"] for k in reversed(before) if k.get("image")), None)
    if after and k0["frame"] <= frame:
        k1 = after[0]
        t = EASES.get(k0.get("ease", "linear"), EASES["linear"])((frame - k0["frame"]) / (k1["frame"] - k0["frame"]))
        for field in values:
            values[field] += (k1.get(field, values[field]) - values[field]) * t
    if image:
        values["image"] = image
    return values


def skeleton_strip(pack, path, animation=None, count=8, cell=260):
    """Frames of a skeletal animation side by side, each with its frame number, over a dark ground."""
    with open(os.path.join(pack.where(path) or pack.folder, path), encoding="utf-8") as f:
        document = json.load(f)
    for plist in document.get("atlases", []):
        pack.load_atlas(plist)
    clips = document["animations"]
    clip = next((a for a in clips if a["name"] == animation), clips[0] if clips else None)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, cell * count, cell + 40)
    c = cairo.Context(surface)
    p = Canvas(c)
    p.box(0, 0, cell * count, cell + 40, 0, solid("#14122a"))
    for i in range(count):
        frame = clip["frames"] * i / max(1, count - 1) if clip else 0
        c.save()
        c.rectangle(i * cell, 0, cell, cell)
        c.clip()
        c.translate(i * cell + cell / 2, cell * 0.6)
        c.scale(1, -1)
        world, images = {}, {}
        for bone in document["bones"]:
            v = _key_values(clip["tracks"].get(bone["name"], []) if clip else [], frame)
            matrix = cairo.Matrix()
            opacity = 1.0
            if bone["parent"] in world:
                matrix, opacity = world[bone["parent"]]
                matrix = cairo.Matrix(*matrix)
            local = cairo.Matrix()
            local.translate(bone["x"] + v.get("x", 0), bone["y"] + v.get("y", 0))
            local.rotate(-math.radians(bone["rotation"] + v.get("rotation", 0)))
            local.scale(bone["scaleX"] * v.get("scaleX", 1), bone["scaleY"] * v.get("scaleY", 1))
            world[bone["name"]] = (local.multiply(matrix), opacity * bone["opacity"] / 255 * v.get("opacity", 255) / 255)
            images[bone["name"]] = v.get("image", bone["image"])
        for bone in sorted(document["bones"], key=lambda b: b["z"]):
            image = images[bone["name"]]
            picture = pack.picture(image) if image else None
            if picture is None:
                continue
            matrix, opacity = world[bone["name"]]
            c.save()
            c.transform(matrix)
            w, h = picture.get_width(), picture.get_height()
            c.translate(-w / 2, -h / 2)
            c.push_group()
            _draw_picture(c, picture, w, h)
            c.pop_group_to_source()
            c.paint_with_alpha(max(0.0, min(1.0, opacity)))
            c.restore()
        c.restore()
        p.text(i * cell + cell / 2, cell + 18, f"{frame:.0f}", 20, solid(IVORY, 0.8))
    surface.flush()
    return surface
