"""Layouts (.csb): UTF-8 JSON {"format": "quenmarix-layout", "version": 1, "size": [w, h], "atlases": [...],
"root": NODE}. Positions are in the parent's units from its lower left, y up.

Nodes are built with the functions below, named after their types; a picture is a frame name or a pack path, and
the size of an Image, Button, Sprite or CheckBox defaults to that of its picture.
"""
import json

FORMAT, VERSION = "quenmarix-layout", 1

COMMON = {"tag": -1, "position": [0, 0], "anchor": [0.5, 0.5], "size": [0, 0], "scale": [1, 1], "rotation": 0,
          "visible": True, "opacity": 255, "color": [255, 255, 255], "z": 0, "touch": False}

# Fields of each type with their defaults; None means required.
TYPES = {
    "Node": {}, "Layer": {},
    "Panel": {"background": {"color": [0, 0, 0], "opacity": 0}, "clip": False},
    "Image": {"image": None},
    "Button": {"normal": None, "pressed": "", "disabled": "", "text": "", "font": "body", "fontSize": 36,
               "textColor": [255, 253, 245], "zoom": -0.05},
    "Text": {"text": "", "font": "body", "fontSize": 32, "align": "centre", "valign": "middle", "wrap": False},
    "TextField": {"placeholder": "", "text": "", "font": "body", "fontSize": 32, "maxLength": 0, "password": False},
    "TextAtlas": {"text": "", "image": None, "itemWidth": None, "itemHeight": None, "startChar": None},
    "CheckBox": {"off": None, "on": None, "selected": False},
    "Slider": {"track": None, "fill": None, "thumb": None, "percent": 0},
    "LoadingBar": {"image": None, "percent": 0, "direction": "left"},
    "ScrollView": {"direction": "vertical", "innerSize": None, "bounce": True, "gap": 0},
    "ListView": {"direction": "vertical", "innerSize": None, "bounce": True, "gap": 0},
    "PageView": {"direction": "horizontal", "innerSize": None, "bounce": True, "gap": 0},
    "Sprite": {"image": None},
    "Skeleton": {"file": None, "animation": ""},
}
OPTIONAL = {"scale9", "outline"}
# Widgets that the player works take touches unless the layout says otherwise; panels, texts and pictures do not.
TOUCHED = {"Button", "CheckBox", "Slider", "TextField", "ScrollView", "ListView", "PageView"}
PICTURE_FIELDS = ("image", "normal", "pressed", "disabled", "off", "on", "track", "fill", "thumb")
SIZED_BY_PICTURE = {"Image": "image", "Button": "normal", "Sprite": "image", "CheckBox": "off", "Slider": "track",
                    "LoadingBar": "image"}
ENUMS = {"align": ("left", "centre", "right"), "valign": ("top", "middle", "bottom"),
         "direction": ("left", "right", "vertical", "horizontal")}


def _camel(key):
    head, *rest = key.split("_")
    return head + "".join(part.title() for part in rest)


def _pair(value):
    if isinstance(value, (int, float)):
        return [value, value]
    return list(value)


def colour_bytes(colour):
    from .palette import rgb255
    if isinstance(colour, str):
        return rgb255(colour)
    return list(colour)


class Node:
    """A layout node. Keyword arguments are the format's fields, in snake_case or camelCase."""

    def __init__(self, type, name="", *children, **fields):
        if type not in TYPES:
            raise ValueError(f"unknown node type {type!r}")
        self.type, self.name = type, name
        self.children = list(children)
        self.fields = {}
        self.set(**fields)

    def set(self, **fields):
        """Sets fields and returns the node, so that a node made elsewhere can be placed in passing."""
        for key, value in fields.items():
            key = _camel(key)
            if key in ("position", "anchor", "size", "innerSize", "scale"):
                value = _pair(value)
            elif key in ("color", "textColor"):
                value = colour_bytes(value)
            elif key == "outline" and isinstance(value, tuple):
                value = {"color": colour_bytes(value[0]), "width": value[1]}
            self.fields[key] = value
        unknown = set(self.fields) - set(COMMON) - set(TYPES[self.type]) - OPTIONAL
        if unknown:
            raise ValueError(f"{self.type} {self.name!r}: unknown fields {sorted(unknown)}")
        return self

    def add(self, *children):
        self.children.extend(children)
        return self

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def pictures(self):
        for key in PICTURE_FIELDS:
            value = self.fields.get(key)
            if value:
                yield value
        background = self.fields.get("background")
        if isinstance(background, dict) and background.get("image"):
            yield background["image"]

    def _strip(self, resolve):
        """Cell size and first character of a digit strip drawn by the kit, for text atlases that leave them out."""
        image = self.fields.get("image")
        info = resolve(image) if image else None
        if info is None:
            raise ValueError(f"TextAtlas {self.name!r}: no picture {image!r} in the pack")
        chars = info[2] if len(info) > 2 else None
        if not chars:
            return {}
        return {"itemWidth": info[0][0] / len(chars), "itemHeight": info[0][1], "startChar": chars[0]}

    def to_json(self, resolve):
        """The node as the format's dict; `resolve(picture)` gives (size, scale9[, chars]) of a picture or None."""
        out = {"type": self.type, "name": self.name}
        for key, default in COMMON.items():
            out[key] = self.fields.get(key, default)
        if "touch" not in self.fields:
            out["touch"] = self.type in TOUCHED
        strip = self._strip(resolve) if self.type == "TextAtlas" else {}
        for key, default in TYPES[self.type].items():
            if key in self.fields:
                out[key] = self.fields[key]
            elif default is None and key == "innerSize":
                out[key] = out["size"]
            elif default is None and key in strip:
                out[key] = strip[key]
            elif default is None:
                raise ValueError(f"{self.type} {self.name!r} needs {key!r}")
            else:
                out[key] = default
        for key in OPTIONAL:
            if key in self.fields and self.fields[key] is not None:
                out[key] = self.fields[key]
        for key, allowed in ENUMS.items():
            if key in out and out[key] not in allowed:
                raise ValueError(f"{self.type} {self.name!r}: {key} must be one of {allowed}")
        picture = SIZED_BY_PICTURE.get(self.type)
        if picture:
            info = resolve(out[picture])
            if info is None:
                raise ValueError(f"{self.type} {self.name!r}: no picture {out[picture]!r} in the pack")
            if "size" not in self.fields:
                out["size"] = list(info[0])
            if info[1] and "scale9" not in self.fields and self.type in ("Image", "Button"):
                out["scale9"] = list(info[1])
        if self.type == "Panel":
            background = out["background"]
            if "image" in background and "scale9" not in background:
                info = resolve(background["image"])
                if info and info[1]:
                    background["scale9"] = list(info[1])
        for value in self.pictures():
            if resolve(value) is None:
                raise ValueError(f"{self.type} {self.name!r}: no picture {value!r} in the pack")
        if self.type == "TextAtlas" and "size" not in self.fields:
            out["size"] = [out["itemWidth"] * len(out["text"]), out["itemHeight"]]
        out["children"] = [child.to_json(resolve) for child in self.children]
        return out


def _maker(type):
    def make(name="", *children, **fields):
        return Node(type, name, *children, **fields)
    make.__name__ = type
    make.__doc__ = f"A {type} node."
    return make


Layer, Panel, Image, Button, Text, TextField, TextAtlas, CheckBox, Slider, LoadingBar = (
    _maker(t) for t in ("Layer", "Panel", "Image", "Button", "Text", "TextField", "TextAtlas", "CheckBox", "Slider",
                        "LoadingBar"))
ScrollView, ListView, PageView, Sprite, Skeleton = (
    _maker(t) for t in ("ScrollView", "ListView", "PageView", "Sprite", "Skeleton"))


def Group(name="", *children, **fields):
    """A plain Node."""
    return Node("Node", name, *children, **fields)


def colour_background(colour, opacity=255):
    return {"color": colour_bytes(colour), "opacity": opacity}


def image_background(frame, scale9=None):
    background = {"image": frame}
    if scale9:
        background["scale9"] = list(scale9)
    return background


def document(size, root, resolve, atlas_of):
    """The layout as JSON text. `atlas_of(picture)` names the atlas holding a frame, or None for a pack file."""
    tree = root.to_json(resolve)
    atlases = []
    for node in root.walk():
        for picture in node.pictures():
            atlas = atlas_of(picture)
            if atlas and atlas not in atlases:
                atlases.append(atlas)
    data = {"format": FORMAT, "version": VERSION, "size": list(size), "atlases": atlases, "root": tree}
    return compact_json(data)


def _tidy(value):
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, float):
        return round(value, 3)
    if isinstance(value, list):
        return [_tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: _tidy(v) for k, v in value.items()}
    return value


def compact_json(data):
    """Indented JSON with short lists and small objects on one line, so that a node reads in a few lines."""
    def encode(value, depth):
        inline = json.dumps(value, ensure_ascii=False)
        if not isinstance(value, (dict, list)) or len(inline) <= 100 and "children" not in inline:
            return inline
        pad, inner = " " * depth, " " * (depth + 1)
        if isinstance(value, list):
            return "[\n" + ",\n".join(inner + encode(v, depth + 1) for v in value) + "\n" + pad + "]"
        parts, line = [], []
        for k, v in value.items():
            item = f"{json.dumps(k)}: {encode(v, depth + 1)}"
            if "\n" in item or len(", ".join(line + [item])) > 110:
                if line:
                    parts.append(", ".join(line))
                line = [item] if "\n" not in item else []
                if "\n" in item:
                    parts.append(item)
            else:
                line.append(item)
        if line:
            parts.append(", ".join(line))
        return "{\n" + ",\n".join(inner + p for p in parts) + "\n" + pad + "}"
    return encode(_tidy(data), 0) + "\n"
