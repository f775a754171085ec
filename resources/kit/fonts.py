"""The pack's fonts: copies of the system's Noto Sans CJK Bold collection and Smiley Sans, and fonts.json, which
names the families, the face of each collection to use, and the aliases by which screens ask for them."""
import json
import os
import shutil
import struct
import subprocess

BODY_FILE, DISPLAY_FILE = "NotoSansCJK-Bold.ttc", "SmileySans-Oblique.ttf"
SEARCH = ["/usr/share/fonts/opentype/noto", "/usr/share/fonts/truetype/smiley-sans", "/usr/share/fonts/truetype/noto",
          "/usr/share/fonts"]

# Names that screens use for a font, and the family each stands for. Any other name means the default at run time.
ALIASES = {
    "": "body",
    "PlazaResources/imgCommon/fonts/fzcyt.ttf": "body",
    "imgCommon/fonts/fzcyt.ttf": "body",
    "fonts/fzcyt.ttf": "body",
    "fzcyt.ttf": "body",
    "DroidSansFallback": "body",
    "Arial": "body",
    "Helvetica": "body",
    "Marker Felt": "display",
    "Noto Sans CJK SC": "body",
    "Noto Sans CJK SC Bold": "body",
    "Smiley Sans": "display",
    "title": "display",
}


def find(file_name):
    for folder in SEARCH:
        for root, _, files in os.walk(folder):
            if file_name in files:
                return os.path.join(root, file_name)
    try:
        family = {BODY_FILE: "Noto Sans CJK SC:bold", DISPLAY_FILE: "Smiley Sans"}[file_name]
        path = subprocess.run(["fc-match", "-f", "%{file}", family], capture_output=True, text=True).stdout
        if os.path.basename(path) == file_name:
            return path
    except (OSError, KeyError):
        pass
    raise FileNotFoundError(f"font {file_name} not found; install fonts-noto-cjk and fonts-smiley-sans")


def _names(data, offset):
    """The family names (name ID 1, Windows English or any) of the font whose table directory is at `offset`."""
    count = struct.unpack(">H", data[offset + 4:offset + 6])[0]
    for i in range(count):
        tag, _, table, _ = struct.unpack(">4sIII", data[offset + 12 + 16 * i:offset + 28 + 16 * i])
        if tag != b"name":
            continue
        _, records, strings = struct.unpack(">HHH", data[table:table + 6])
        names = []
        for r in range(records):
            platform, _, _, name_id, length, at = struct.unpack(">6H", data[table + 6 + 12 * r:table + 18 + 12 * r])
            if name_id != 1:
                continue
            raw = data[table + strings + at:table + strings + at + length]
            names.append(raw.decode("utf-16-be" if platform in (0, 3) else "latin-1", "replace"))
        return names
    return []


def face_index(path, family):
    """The index, within a font collection, of the face whose family name is `family`."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"ttcf":
        return 0
    count = struct.unpack(">I", data[8:12])[0]
    offsets = struct.unpack(f">{count}I", data[12:12 + 4 * count])
    for index, offset in enumerate(offsets):
        if family in _names(data, offset):
            return index
    raise ValueError(f"{path} holds no face of the family {family}")


def _copy(source, target):
    if os.path.exists(target) and os.path.getsize(target) == os.path.getsize(source) and \
            os.path.getmtime(target) >= os.path.getmtime(source):
        return
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, f"{target}.part")
    os.replace(f"{target}.part", target)


def install(pack_dir):
    """Copies the fonts and writes fonts/fonts.json; returns the files written, relative to the pack."""
    body, display = find(BODY_FILE), find(DISPLAY_FILE)
    _copy(body, os.path.join(pack_dir, "fonts", BODY_FILE))
    _copy(display, os.path.join(pack_dir, "fonts", DISPLAY_FILE))
    description = {
        "default": "body",
        "families": {
            "body": {"file": f"fonts/{BODY_FILE}", "face": face_index(body, "Noto Sans CJK SC")},
            "display": {"file": f"fonts/{DISPLAY_FILE}", "face": 0},
        },
        "aliases": ALIASES,
    }
    text = json.dumps(description, ensure_ascii=False, indent=1) + "\n"
    target = os.path.join(pack_dir, "fonts", "fonts.json")
    if not os.path.exists(target) or open(target, encoding="utf-8").read() != text:
        with open(f"{target}.part", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(f"{target}.part", target)
    return [f"fonts/{BODY_FILE}", f"fonts/{DISPLAY_FILE}", "fonts/fonts.json"]
