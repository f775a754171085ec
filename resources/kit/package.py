"""A package of the pack: the pictures, atlases, layouts, animations, sounds and data files that one folder of
`resources/` declares, drawn and written into the pack directory when `build()` runs.

    pack = Package("base")
    ui = pack.atlas("base_common")
    ui.add("base_dim.png", widgets.dim())
    pack.picture("showTextBg.jpg", widgets.toast_background())
    pack.sound("PlazaMusic/button_touch.mp3", sound.click())
    pack.layout("DialogScene.csb", layout.Layer("root", ...))
    pack.build()

Every package also writes an index (its frames and pictures with their design sizes and nine-slice insets, read by
the layouts of later packages) and a list of the files it wrote (to remove what it no longer writes, and to find
two packages writing one name).
"""
import argparse
import json
import multiprocessing
import os
import sys
import time

import cairo

from . import atlas as atlases
from . import fonts as font_files
from . import layout as layouts
from . import sound as sounds
from .art import Art
from .pngfile import png_bytes, write_file
from .widgets import STATES, button as button_art

# The package being built. Workers are forked from the builder and find their declarations here: the pictures are
# closures, which could not be sent to them.
_ACTIVE = None


class Atlas:
    def __init__(self, package, name, density, suffix=".png", twins=()):
        self.package, self.name, self.density = package, name, density
        self.suffix = suffix
        self.twins = tuple(twins)
        self.frames, self.aliases = {}, {}

    @property
    def plist(self):
        return f"{self.name}.plist"

    @property
    def texture(self):
        """The texture's file: PNG content whatever the suffix the code asks for."""
        return f"{self.name}{self.suffix}"

    @property
    def textures(self):
        """The texture and its twins: the same pixels under each suffix that some game asks for."""
        return [self.texture] + [f"{self.name}{suffix}" for suffix in self.twins]

    def add(self, frame, art):
        """Adds a frame; frame names are unique across the pack."""
        if not isinstance(art, Art):
            raise TypeError(f"{frame}: expected a picture, got {type(art).__name__}")
        self.package._claim_frame(frame, self)
        self.frames[frame] = art
        return frame

    __setitem__ = add

    def update(self, frames):
        for frame, art in frames.items():
            self.add(frame, art)

    def alias(self, frame, target):
        """Another name for a frame already added: same pixels, no extra space."""
        if target not in self.frames:
            raise KeyError(f"{frame}: no frame {target} in {self.name}")
        self.package._claim_frame(frame, self)
        self.aliases[frame] = target
        return frame


class Package:
    def __init__(self, name, density=1, argv=None):
        parser = argparse.ArgumentParser(description=f"Builds the {name} package of the resource pack.")
        parser.add_argument("--pack", default="pack", help="the pack directory")
        parser.add_argument("--index", default="pack-index", help="where packages keep their indexes")
        parser.add_argument("--read-index", action="append", default=[],
                            help="a further folder of indexes of packages this one uses")
        parser.add_argument("--jobs", type=int, default=int(os.environ.get("QUENMARIX_PACK_JOBS", "2")))
        parser.add_argument("--stamp", help="file to touch when the build has succeeded")
        self.options = parser.parse_args(sys.argv[1:] if argv is None else argv)
        self.name, self.density = name, density
        self.atlases = []
        self.pictures = {}  # path -> (art, density)
        self.layouts = {}  # path -> (size, root)
        self.skeletons = {}
        self.sounds = {}
        self.data = {}
        self.frame_owner = {}
        self.with_fonts = False
        self._foreign = None

    # Declarations ---------------------------------------------------------------------------------------------
    def _claim(self, path):
        if os.path.isabs(path) or os.path.normpath(path) != path or path.startswith(".."):
            raise ValueError(f"{path}: pack paths are relative, without '.', '..' or doubled slashes")
        for table in (self.pictures, self.layouts, self.skeletons, self.sounds, self.data):
            if path in table:
                raise ValueError(f"{path} declared twice in {self.name}")
        if any(path == a.plist or path in a.textures for a in self.atlases):
            raise ValueError(f"{path} is an atlas of {self.name}")

    def _claim_frame(self, frame, owner):
        if frame in self.frame_owner:
            raise ValueError(f"frame {frame} twice in {self.name}")
        if not frame.endswith(".png"):
            raise ValueError(f"frame {frame}: frame names end in .png")
        self.frame_owner[frame] = owner

    def atlas(self, name, frames=None, density=None, suffix=".png", twins=()):
        """An atlas NAME.plist + NAME.png (or the texture `suffix` the code asks for, such as ".pvr.ccz");
        `twins` are further suffixes under which the same texture is written, for code that asks for it by another
        name; the property list names the first. `frames` (a dict or (name, picture) pairs) may fill it at once."""
        atlas = Atlas(self, name, density or self.density, suffix, twins)
        self._claim(atlas.plist)
        self.atlases.append(atlas)
        if frames:
            atlas.update(dict(frames))
        return atlas

    def picture(self, path, art, density=None):
        """A picture file. Its content is PNG whatever the name's suffix: the client chooses decoders by content."""
        self._claim(path)
        self.pictures[path] = (art, density or self.density)
        return path

    def layout(self, path, root, size=(1920, 1080)):
        self._claim(path)
        self.layouts[path] = (size, root)
        return path

    def skeleton(self, path, skeleton):
        self._claim(path)
        self.skeletons[path] = skeleton
        return path

    def sound(self, path, sound):
        self._claim(path)
        self.sounds[path] = sound
        return path

    def file(self, path, content):
        """A data file: text (UTF-8) or bytes."""
        self._claim(path)
        self.data[path] = content.encode("utf-8") if isinstance(content, str) else content
        return path

    def fonts(self):
        self.with_fonts = True

    def button(self, name, words=None, colour="gold", atlas=None, prefix=None, **node_fields):
        """A button with its word drawn in, as three frames (normal, pressed, disabled) and a layout node.

        Frame names are PREFIX + name + "", "_pressed", "_disabled" + ".png"; the prefix is by default the atlas's
        file name + "_"."""
        atlas = atlas or self.atlases[0]
        prefix = f"{os.path.basename(atlas.name)}_" if prefix is None else prefix
        size = {k: node_fields.pop(k) for k in ("width", "height", "size") if k in node_fields}
        names = {}
        for state in STATES:
            frame = f"{prefix}{name}{'' if state == 'normal' else '_' + state}.png"
            atlas.add(frame, button_art(words, colour, state, **{k: v for k, v in size.items()}))
            names[state] = frame
        return layouts.Button(name, normal=names["normal"], pressed=names["pressed"], disabled=names["disabled"],
                              **node_fields)

    # Index ----------------------------------------------------------------------------------------------------
    def _own_index(self):
        entries = {}
        for a in self.atlases:
            for frame, art in a.frames.items():
                entries[frame] = self._entry(art, a.density, a.plist)
            for frame, target in a.aliases.items():
                entries[frame] = self._entry(a.frames[target], a.density, a.plist)
        for path, (art, density) in self.pictures.items():
            entries[path] = self._entry(art, density, None)
        return entries

    @staticmethod
    def _entry(art, density, plist):
        w, h = art.pixels(density)
        entry = {"atlas": plist, "size": [w / density, h / density],
                 "scale9": list(art.scale9) if art.scale9 else None}
        if getattr(art, "chars", None):
            entry["chars"] = art.chars
        return entry

    def _foreign_index(self):
        if self._foreign is None:
            self._foreign = {}
            for folder in [*self.options.read_index, self.options.index]:
                if not os.path.isdir(folder):
                    continue
                for file in sorted(os.listdir(folder)):
                    if file.endswith(".json") and file != f"{self.name}.json":
                        with open(os.path.join(folder, file), encoding="utf-8") as f:
                            self._foreign.update(json.load(f))
        return self._foreign

    def size_of(self, picture):
        """The design size of a picture of this package or of a package built before it."""
        for a in self.atlases:
            if picture in a.frames:
                return self._entry(a.frames[picture], a.density, None)["size"]
        if picture in self.pictures:
            return self._entry(*self.pictures[picture], None)["size"]
        entry = self._foreign_index().get(picture)
        if entry is None:
            raise KeyError(f"no picture {picture} in the pack")
        return entry["size"]

    def lookup(self, picture):
        return self._index.get(picture) or self._foreign_index().get(picture)

    # Building -------------------------------------------------------------------------------------------------
    def build(self):
        global _ACTIVE
        started = time.monotonic()
        out = self.options.pack
        self._index = self._own_index()

        texts = {}
        resolve = self._resolver()
        for path, (size, root) in self.layouts.items():
            texts[path] = layouts.document(size, root, resolve, lambda p: (self.lookup(p) or {}).get("atlas"))
        for path, skeleton in self.skeletons.items():
            for image in skeleton.images():
                if not self.lookup(image):
                    raise ValueError(f"{path}: no picture {image!r} in the pack")
            texts[path] = skeleton.to_json()

        jobs = [("frame", a.name, f) for a in self.atlases for f in a.frames]
        jobs += [("picture", p, None) for p in self.pictures] + [("sound", p, None) for p in self.sounds]
        _ACTIVE = self
        if self.options.jobs > 1 and len(jobs) > 8:
            context = multiprocessing.get_context("fork")
            with context.Pool(self.options.jobs) as pool:
                results = pool.map(_run, jobs, chunksize=max(1, len(jobs) // (self.options.jobs * 8)))
        else:
            results = [_run(job) for job in jobs]
        _ACTIVE = None

        rendered = {}
        for (kind, owner, frame), result in zip(jobs, results):
            if kind == "frame":
                rendered[(owner, frame)] = _surface(result)
        written = []
        for a in self.atlases:
            frames = [atlases.Frame(f, rendered[(a.name, f)], art.trim) for f, art in a.frames.items()]
            width, height = atlases.pack(frames)
            texture = a.texture
            content = png_bytes(atlases.compose(frames, width, height), a.density)
            for name in a.textures:
                write_file(os.path.join(out, name), content)
            # The property list names its texture relative to its own folder.
            write_file(os.path.join(out, a.plist),
                       atlases.plist_text(os.path.basename(texture), a.density, frames, a.aliases).encode("utf-8"))
            written += a.textures + [a.plist]
        for path, text in texts.items():
            write_file(os.path.join(out, path), text.encode("utf-8"))
        for path, content in self.data.items():
            write_file(os.path.join(out, path), content)
        written += list(self.pictures) + list(self.sounds) + list(texts) + list(self.data)
        if self.with_fonts:
            written += font_files.install(out)

        self._write_index(written)
        if self.options.stamp:
            with open(self.options.stamp, "w") as f:
                f.write(f"{len(written)} files\n")
        print(f"{self.name}: {len(written)} files, {len(jobs)} pictures and sounds, "
              f"{time.monotonic() - started:.1f} s")

    def _resolver(self):
        def resolve(picture):
            entry = self.lookup(picture)
            if entry is None:
                return None
            return entry["size"], entry["scale9"], entry.get("chars")
        return resolve

    def _write_index(self, written):
        os.makedirs(self.options.index, exist_ok=True)
        manifest = os.path.join(self.options.index, f"{self.name}.files")
        if os.path.exists(manifest):
            with open(manifest, encoding="utf-8") as f:
                for old in f.read().split("\n"):
                    if old and old not in written:
                        try:
                            os.remove(os.path.join(self.options.pack, old))
                        except FileNotFoundError:
                            pass
        _write_if_changed(manifest, "".join(f"{w}\n" for w in sorted(written)))
        _write_if_changed(os.path.join(self.options.index, f"{self.name}.json"),
                          json.dumps(self._index, ensure_ascii=False, indent=0, sort_keys=True) + "\n")


def _write_if_changed(path, text):
    # Later packages depend on the index, so an unchanged one keeps its time and rebuilds nothing.
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(f"{path}.part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(f"{path}.part", path)


def _run(job):
    kind, owner, frame = job
    package = _ACTIVE
    if kind == "frame":
        a = next(a for a in package.atlases if a.name == owner)
        surface = a.frames[frame].render(a.density)
        if surface.get_format() != cairo.FORMAT_ARGB32:
            converted = cairo.ImageSurface(cairo.FORMAT_ARGB32, surface.get_width(), surface.get_height())
            context = cairo.Context(converted)
            context.set_source_surface(surface)
            context.paint()
            surface = converted
        return (surface.get_width(), surface.get_height(), surface.get_stride(), bytes(surface.get_data()))
    if kind == "picture":
        art, density = package.pictures[owner]
        write_file(os.path.join(package.options.pack, owner), png_bytes(art.render(density), density))
        return None
    sound = package.sounds[owner]
    sounds.encode(sound() if callable(sound) else sound, os.path.join(package.options.pack, owner))
    return None


def _surface(result):
    width, height, stride, data = result
    surface = cairo.ImageSurface.create_for_data(bytearray(data), cairo.FORMAT_ARGB32, width, height, stride)
    return surface
