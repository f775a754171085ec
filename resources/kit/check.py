"""Checks a built pack as a whole: no file is written by two packages, no frame name is in two packages' atlases,
and every atlas and picture that a layout or an animation names is there."""
import json
import os

from . import atlas as atlases
from .layout import PICTURE_FIELDS


def owners(index):
    """file -> packages that wrote it, from the packages' lists of files."""
    result = {}
    for name in sorted(os.listdir(index)):
        if name.endswith(".files"):
            with open(os.path.join(index, name), encoding="utf-8") as f:
                for line in f.read().split("\n"):
                    if line:
                        result.setdefault(line, []).append(name[:-len(".files")])
    return result


def _frames(pack, plist, cache):
    if plist not in cache:
        path = os.path.join(pack, plist)
        if not os.path.exists(path):
            cache[plist] = None
        else:
            with open(path, encoding="utf-8") as f:
                cache[plist] = set(atlases.read_plist(f.read())[2])
    return cache[plist]


def _pictures(node):
    for key in PICTURE_FIELDS:
        if node.get(key):
            yield node[key]
    if node.get("type") == "TextAtlas" and node.get("image"):
        yield node["image"]
    background = node.get("background")
    if isinstance(background, dict) and background.get("image"):
        yield background["image"]
    for child in node.get("children", []):
        yield from _pictures(child)


def problems(pack, index):
    found = []
    files = owners(index)
    for file, packages in sorted(files.items()):
        if len(packages) > 1:
            found.append(f"{file} is written by {' and '.join(packages)}")
    frame_owners = {}
    for name in sorted(os.listdir(index)):
        if name.endswith(".json"):
            with open(os.path.join(index, name), encoding="utf-8") as f:
                for frame, entry in json.load(f).items():
                    if entry.get("atlas"):
                        frame_owners.setdefault(frame, []).append(name[:-len(".json")])
    for frame, packages in sorted(frame_owners.items()):
        if len(packages) > 1:
            found.append(f"frame {frame} is in atlases of {' and '.join(packages)}")
    cache = {}
    for file in sorted(files):
        if not file.endswith((".csb", ".ExportJson")):
            continue
        with open(os.path.join(pack, file), encoding="utf-8") as f:
            document = json.load(f)
        listed = document.get("atlases", [])
        frames = set()
        for plist in listed:
            names = _frames(pack, plist, cache)
            if names is None:
                found.append(f"{file}: atlas {plist} is not in the pack")
            else:
                frames |= names
        if file.endswith(".csb"):
            pictures = set(_pictures(document["root"]))
            for node in _walk(document["root"]):
                if node.get("type") == "Skeleton" and not os.path.exists(os.path.join(pack, node["file"])):
                    found.append(f"{file}: animation {node['file']} is not in the pack")
        else:
            pictures = {b["image"] for b in document["bones"] if b.get("image")}
            for animation in document["animations"]:
                for keys in animation["tracks"].values():
                    pictures |= {k["image"] for k in keys if k.get("image")}
        for picture in sorted(pictures):
            if picture not in frames and not os.path.exists(os.path.join(pack, picture)):
                found.append(f"{file}: picture {picture} is neither in its atlases nor in the pack")
    return found


def _walk(node):
    yield node
    for child in node.get("children", []):
        yield from _walk(child)
