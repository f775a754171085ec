"""Skeletal animations (.ExportJson): UTF-8 JSON {"format": "quenmarix-skeleton", "version": 1, "name", "atlases",
"fps", "bones": [...], "animations": [...]}. A key's values are relative to its bone's pose; rotation is clockwise in
degrees; a key's ease shapes the way from it to the next key."""

FORMAT, VERSION = "quenmarix-skeleton", 1
EASES = ("linear", "in", "out", "inout", "step")
KEY_FIELDS = ("x", "y", "rotation", "scaleX", "scaleY", "opacity", "image")


class Animation:
    def __init__(self, name, frames, loop):
        self.name, self.frames, self.loop = name, frames, loop
        self.tracks, self.events = {}, []

    def key(self, bone, frame, ease="linear", **values):
        """A key of `bone` at `frame`: x, y, rotation, scaleX (scale_x), scaleY, opacity, image."""
        if ease not in EASES:
            raise ValueError(f"ease must be one of {EASES}")
        if not 0 <= frame <= self.frames:
            raise ValueError(f"key at frame {frame} outside 0..{self.frames}")
        key = {"frame": frame}
        defaults = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 255}
        values = {{"scale_x": "scaleX", "scale_y": "scaleY"}.get(k, k): v for k, v in values.items()}
        if "scale" in values:
            values["scaleX"] = values["scaleY"] = values.pop("scale")
        unknown = set(values) - set(KEY_FIELDS)
        if unknown:
            raise ValueError(f"unknown key fields {sorted(unknown)}")
        for field in KEY_FIELDS:
            if field in values:
                key[field] = values[field]
            elif field in defaults:
                key[field] = defaults[field]
        key["ease"] = ease
        track = self.tracks.setdefault(bone, [])
        track.append(key)
        track.sort(key=lambda k: k["frame"])
        return self

    def event(self, frame, name):
        self.events.append({"frame": frame, "name": name})
        return self


class Skeleton:
    def __init__(self, name, atlases=(), fps=30):
        self.name, self.atlases, self.fps = name, list(atlases), fps
        self.bones, self.animations = [], []

    def bone(self, name, parent=None, image=None, x=0, y=0, rotation=0, scale=1, z=0, opacity=255):
        if any(b["name"] == name for b in self.bones):
            raise ValueError(f"bone {name!r} twice")
        if parent is not None and not any(b["name"] == parent for b in self.bones):
            raise ValueError(f"bone {name!r}: parent {parent!r} must come first")
        sx, sy = (scale, scale) if isinstance(scale, (int, float)) else scale
        self.bones.append({"name": name, "parent": parent, "image": image, "x": x, "y": y, "rotation": rotation,
                           "scaleX": sx, "scaleY": sy, "z": z, "opacity": opacity})
        return self

    def animation(self, name, frames, loop=True):
        animation = Animation(name, frames, loop)
        self.animations.append(animation)
        return animation

    def images(self):
        for bone in self.bones:
            if bone["image"]:
                yield bone["image"]
        for animation in self.animations:
            for keys in animation.tracks.values():
                for key in keys:
                    if key.get("image"):
                        yield key["image"]

    def to_json(self):
        bones = {b["name"] for b in self.bones}
        for animation in self.animations:
            missing = set(animation.tracks) - bones
            if missing:
                raise ValueError(f"animation {animation.name!r} moves unknown bones {sorted(missing)}")
        data = {"format": FORMAT, "version": VERSION, "name": self.name, "atlases": self.atlases, "fps": self.fps,
                "bones": self.bones,
                "animations": [{"name": a.name, "frames": a.frames, "loop": a.loop, "tracks": a.tracks,
                                "events": a.events} for a in self.animations]}
        from .layout import compact_json
        return compact_json(data)


# Ready-made animations of one picture, for the many small effects of the tables ------------------------------

def flipbook(name, frames, atlases=(), fps=12, loop=True, animation="play"):
    """Shows the frames one after the other on one bone: coins spinning, lights blinking, a countdown."""
    s = Skeleton(name, atlases, fps=30)
    s.bone("root").bone("picture", "root", frames[0])
    step = 30 / fps
    clip = s.animation(animation, max(1, round(step * len(frames))), loop)
    for i, frame in enumerate(frames):
        clip.key("picture", round(i * step), "step", image=frame)
    return s


def pulse(name, image, atlases=(), seconds=1.0, scale=1.15, animation="play"):
    """The picture swells and settles, over and over: a button asking to be pressed, a winning area."""
    s = Skeleton(name, atlases)
    s.bone("root").bone("picture", "root", image)
    frames = max(2, round(seconds * 30))
    s.animation(animation, frames).key("picture", 0, "inout").key("picture", frames // 2, "inout", scale=scale) \
        .key("picture", frames)
    return s


def spin(name, image, atlases=(), seconds=1.0, animation="play"):
    """The picture turns clockwise once a period: waiting signs, lucky wheels, halos."""
    s = Skeleton(name, atlases)
    s.bone("root").bone("picture", "root", image)
    frames = max(2, round(seconds * 30))
    s.animation(animation, frames).key("picture", 0).key("picture", frames, rotation=360)
    return s


def pop(name, image, atlases=(), animation="play"):
    """The picture springs up from nothing and stays: results, rewards, stamps."""
    s = Skeleton(name, atlases)
    s.bone("root").bone("picture", "root", image)
    s.animation(animation, 18, loop=False).key("picture", 0, "out", scale=0, opacity=0) \
        .key("picture", 8, "inout", scale=1.2).key("picture", 13, "inout", scale=0.92).key("picture", 18) \
        .event(18, "shown")
    return s
