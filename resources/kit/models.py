"""Models of rigid parts and their animations, in the client's own formats (docs/models.md).

A model is a list of named parts; each part has a mesh made of primitives, a parent part and a rest pose. An
animation keys the parts' poses by frame. Both are written as bytes for `pack.file`:

    body = models.box(120, 60, 50).merged(models.sphere(30).moved(70, 30, 0))
    lion = models.Model()
    lion.part("body", body, at=(0, 60, 0))
    lion.part("shizi_toufa", models.disc(40).turned("z", 90), parent="body", at=(70, 30, 0))
    moves = models.Animation(lion, frames=60)
    moves.key("body", 0)
    moves.key("body", 30, at=(0, 70, 0))
    moves.key("body", 60)
    pack.file("lion.c3b", lion.encode())
    pack.file("lion_animation.c3b", moves.encode())

Lengths are design units, +Y up, right-handed; turns are degrees about an axis. Texture coordinates run 0-1 with v
downward; `mapped` puts a primitive's into a region of the texture, so that one picture colours several parts.
"""
import math
import struct

MODEL_MAGIC = b"QXMD"
ANIMATION_MAGIC = b"QXAN"
VERSION = 1
MAX_VERTICES = 65535


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _unit(v):
    length = math.sqrt(_dot(v, v))
    return (v[0] / length, v[1] / length, v[2] / length) if length else (0.0, 1.0, 0.0)


def quaternion(axis="y", degrees=0.0):
    """A turn about "x", "y", "z" or a vector, as (x, y, z, w)."""
    vector = {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}.get(axis, axis)
    vector = _unit(vector)
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (vector[0] * s, vector[1] * s, vector[2] * s, math.cos(half))


def _rotate(q, v):
    x, y, z, w = q
    u = (x, y, z)
    t = _cross(u, v)
    t = (2 * t[0], 2 * t[1], 2 * t[2])
    c = _cross(u, t)
    return (v[0] + w * t[0] + c[0], v[1] + w * t[1] + c[1], v[2] + w * t[2] + c[2])


class Mesh:
    """Triangles with normals and texture coordinates. Each triangle is wound counter-clockwise as seen from the
    side its normals face, so that the client culls the far side."""

    def __init__(self, vertices=None, indices=None):
        self.vertices = list(vertices or [])  # (x, y, z, nx, ny, nz, u, v)
        self.indices = list(indices or [])

    def _add(self, position, normal, uv):
        self.vertices.append((*position, *_unit(normal), *uv))
        return len(self.vertices) - 1

    def _triangle(self, a, b, c):
        pa, pb, pc = (self.vertices[i][:3] for i in (a, b, c))
        facing = _cross(_sub(pb, pa), _sub(pc, pa))
        normal = tuple(sum(self.vertices[i][3 + k] for i in (a, b, c)) for k in range(3))
        self.indices += (a, b, c) if _dot(facing, normal) >= 0 else (a, c, b)

    def _quad(self, a, b, c, d):
        """Corners in order around the face."""
        self._triangle(a, b, c)
        self._triangle(a, c, d)

    def moved(self, x=0, y=0, z=0):
        return Mesh([(v[0] + x, v[1] + y, v[2] + z, *v[3:]) for v in self.vertices], self.indices)

    def scaled(self, sx, sy=None, sz=None):
        sy = sx if sy is None else sy
        sz = sx if sz is None else sz
        out = []
        for v in self.vertices:
            normal = _unit((v[3] / sx, v[4] / sy, v[5] / sz))
            out.append((v[0] * sx, v[1] * sy, v[2] * sz, *normal, v[6], v[7]))
        return Mesh(out, self.indices)

    def turned(self, axis, degrees):
        q = quaternion(axis, degrees)
        return Mesh([(*_rotate(q, v[:3]), *_rotate(q, v[3:6]), v[6], v[7]) for v in self.vertices], self.indices)

    def mapped(self, u0, v0, u1, v1):
        """Texture coordinates squeezed into a region of the picture."""
        return Mesh([(*v[:6], u0 + v[6] * (u1 - u0), v0 + v[7] * (v1 - v0)) for v in self.vertices], self.indices)

    def merged(self, *others):
        out = Mesh(self.vertices, self.indices)
        for other in others:
            base = len(out.vertices)
            out.vertices += other.vertices
            out.indices += [base + i for i in other.indices]
        return out

    def triangles(self):
        return len(self.indices) // 3


def box(width, height, depth):
    """Centred on the origin; each face carries the whole texture."""
    mesh = Mesh()
    hx, hy, hz = width / 2, height / 2, depth / 2
    for normal, right, up in (((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (-1, 0, 0), (0, 1, 0)),
                              ((1, 0, 0), (0, 0, -1), (0, 1, 0)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
                              ((0, 1, 0), (1, 0, 0), (0, 0, -1)), ((0, -1, 0), (1, 0, 0), (0, 0, 1))):
        size = (abs(_dot(right, (hx, hy, hz))), abs(_dot(up, (hx, hy, hz))), abs(_dot(normal, (hx, hy, hz))))
        corners = []
        for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = tuple(normal[k] * size[2] + right[k] * su * size[0] + up[k] * sv * size[1] for k in range(3))
            corners.append(mesh._add(p, normal, ((su + 1) / 2, (1 - sv) / 2)))
        mesh._quad(*corners)
    return mesh


def plane(width, depth):
    """Lying in y = 0, facing up."""
    mesh = Mesh()
    hx, hz = width / 2, depth / 2
    corners = [mesh._add((x, 0, z), (0, 1, 0), ((x + hx) / width, (z + hz) / depth))
               for x, z in ((-hx, -hz), (hx, -hz), (hx, hz), (-hx, hz))]
    mesh._quad(*corners)
    return mesh


def disc(radius, segments=24, facing=1):
    """A round lying in y = 0, facing up (or down for facing -1)."""
    mesh = Mesh()
    normal = (0, facing, 0)
    centre = mesh._add((0, 0, 0), normal, (0.5, 0.5))
    ring = []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        ring.append(mesh._add((radius * math.sin(a), 0, radius * math.cos(a)), normal,
                              (0.5 + 0.5 * math.sin(a), 0.5 - 0.5 * math.cos(a))))
    for i in range(segments):
        mesh._triangle(centre, ring[i], ring[i + 1])
    return mesh


def _round_side(radius_low, radius_high, height, segments):
    """The side of a cylinder or cone from y = -height / 2 to +height / 2."""
    mesh = Mesh()
    slope = (radius_low - radius_high) / height if height else 0
    low, high = [], []
    for i in range(segments + 1):
        a = 2 * math.pi * i / segments
        s, c = math.sin(a), math.cos(a)
        normal = (s, slope, c)
        u = i / segments
        low.append(mesh._add((radius_low * s, -height / 2, radius_low * c), normal, (u, 1)))
        high.append(mesh._add((radius_high * s, height / 2, radius_high * c), normal, (u, 0)))
    for i in range(segments):
        if radius_high > 0:
            mesh._quad(low[i], low[i + 1], high[i + 1], high[i])
        else:
            mesh._triangle(low[i], low[i + 1], high[i])
    return mesh


def cylinder(radius, height, segments=16):
    """Upright, centred on the origin, with both caps."""
    return _round_side(radius, radius, height, segments).merged(
        disc(radius, segments).moved(y=height / 2), disc(radius, segments, facing=-1).moved(y=-height / 2))


def cone(radius, height, segments=16):
    """Upright: the base at -height / 2, the tip at +height / 2."""
    return _round_side(radius, 0, height, segments).merged(disc(radius, segments, facing=-1).moved(y=-height / 2))


def sphere(radius, rings=10, segments=16):
    mesh = Mesh()
    rows = []
    for r in range(rings + 1):
        polar = math.pi * r / rings
        row = []
        for i in range(segments + 1):
            a = 2 * math.pi * i / segments
            normal = (math.sin(polar) * math.sin(a), math.cos(polar), math.sin(polar) * math.cos(a))
            row.append(mesh._add(tuple(radius * n for n in normal), normal, (i / segments, r / rings)))
        rows.append(row)
    for r in range(rings):
        for i in range(segments):
            a, b, c, d = rows[r][i], rows[r][i + 1], rows[r + 1][i + 1], rows[r + 1][i]
            if r > 0:
                mesh._triangle(a, b, c)
            if r < rings - 1:
                mesh._triangle(a, c, d)
    return mesh


def _pose(at, turn, scale):
    if isinstance(scale, (int, float)):
        scale = (scale, scale, scale)
    if turn is None:
        turn = (0, 0, 0, 1)
    elif len(turn) == 2:
        turn = quaternion(*turn)
    return tuple(float(v) for v in (*at, *turn, *scale))


def _name(text):
    data = text.encode("utf-8")
    if not 1 <= len(data) <= 63:
        raise ValueError(f"a part's name must take 1-63 bytes: {text!r}")
    return struct.pack("<B", len(data)) + data


class Model:
    def __init__(self):
        self.parts = []  # (name, parent index, pose, mesh)

    def index(self, name):
        for i, part in enumerate(self.parts):
            if part[0] == name:
                return i
        raise KeyError(f"no part {name!r}")

    def part(self, name, mesh=None, parent=None, at=(0, 0, 0), turn=None, scale=1):
        """A rigid part; `turn` is (axis, degrees) or a quaternion. A part without a mesh is a pivot."""
        if any(p[0] == name for p in self.parts):
            raise ValueError(f"two parts named {name!r}")
        mesh = mesh or Mesh()
        if len(mesh.vertices) > MAX_VERTICES:
            raise ValueError(f"part {name!r} has more than {MAX_VERTICES} vertices")
        self.parts.append((name, -1 if parent is None else self.index(parent), _pose(at, turn, scale), mesh))
        return name

    def rest(self, name):
        return self.parts[self.index(name)][2]

    def triangles(self):
        return sum(p[3].triangles() for p in self.parts)

    def encode(self):
        body = b""
        for name, parent, pose, mesh in self.parts:
            body += _name(name) + struct.pack("<h", parent) + struct.pack("<10f", *pose)
            body += struct.pack("<II", len(mesh.vertices), len(mesh.indices))
            body += b"".join(struct.pack("<8f", *v) for v in mesh.vertices)
            body += struct.pack(f"<{len(mesh.indices)}H", *mesh.indices)
        return MODEL_MAGIC + struct.pack("<B3xII", VERSION, len(self.parts), len(body)) + body


class Animation:
    """Keys of a model's parts. A key gives a part's whole pose; what it leaves out is the part's rest pose."""

    def __init__(self, model, frames):
        self.model = model
        self.frames = frames
        self.tracks = {}

    def key(self, part, frame, at=None, turn=None, scale=None):
        rest = self.model.rest(part)
        pose = list(rest)
        if at is not None:
            pose[0:3] = at
        if turn is not None:
            pose[3:7] = quaternion(*turn) if len(turn) == 2 else turn
        if scale is not None:
            pose[7:10] = (scale,) * 3 if isinstance(scale, (int, float)) else scale
        if not 0 <= frame <= self.frames:
            raise ValueError(f"frame {frame} is outside 0-{self.frames}")
        keys = self.tracks.setdefault(part, [])
        if keys and frame <= keys[-1][0]:
            raise ValueError(f"keys of {part!r} must rise: {frame} after {keys[-1][0]}")
        keys.append((float(frame), tuple(float(v) for v in pose)))

    def encode(self):
        body = b""
        for part, keys in self.tracks.items():
            body += _name(part) + struct.pack("<I", len(keys))
            body += b"".join(struct.pack("<11f", frame, *pose) for frame, pose in keys)
        return ANIMATION_MAGIC + struct.pack("<B3xIII", VERSION, self.frames, len(self.tracks), len(body)) + body


# --- the sample animal: a lion of rigid parts, its standby, spin and dance, and its textures ---

SAMPLE_CLIPS = {"standby": (0, 60), "spin": (61, 91), "dance": (92, 152)}
SAMPLE_FRAME_RATE = 30


def sample_lion():
    """The lion, about 200 units long, standing on y = 0 and facing +z; its mane is the mesh "shizi_toufa". The
    body's texture is laid out in four regions: fur (top left), belly (top right), face (bottom left), dark
    (bottom right)."""
    fur, belly, face, dark = (0, 0, 0.5, 0.5), (0.5, 0, 1, 0.5), (0, 0.5, 0.5, 1), (0.5, 0.5, 1, 1)
    lion = Model()
    lion.part("root")
    lion.part("body", box(70, 60, 130).mapped(*fur).merged(box(60, 10, 110).moved(0, -30, 0).mapped(*belly)),
              parent="root", at=(0, 80, 0))
    lion.part("head", box(54, 54, 46).mapped(*face).merged(
        box(30, 20, 16).moved(0, -10, 28).mapped(*belly),          # muzzle
        sphere(5, 4, 8).moved(-13, 10, 23).mapped(*dark),          # eyes
        sphere(5, 4, 8).moved(13, 10, 23).mapped(*dark),
        box(10, 8, 4).moved(0, -2, 36).mapped(*dark),              # nose
        cone(9, 14, 8).moved(-20, 32, 0).mapped(*fur),             # ears
        cone(9, 14, 8).moved(20, 32, 0).mapped(*fur)),
        parent="body", at=(0, 30, 80))
    lion.part("shizi_toufa", cylinder(46, 24, 20).turned("x", 90).merged(
        cone(20, 26, 8).turned("x", 90).moved(0, 0, -20).scaled(2.4, 2.4, 1)), parent="head", at=(0, 0, -14))
    for name, x, z in (("leg_fl", -22, 48), ("leg_fr", 22, 48), ("leg_bl", -22, -48), ("leg_br", 22, -48)):
        lion.part(name, cylinder(11, 60, 10).moved(0, -30, 0).mapped(*fur).merged(
            cylinder(13, 10, 10).moved(0, -60, 4).mapped(*dark)), parent="body", at=(x, -20, z))
    lion.part("tail", cylinder(4, 60, 6).moved(0, -30, 0).mapped(*fur).merged(
        sphere(9, 4, 8).moved(0, -62, 0).mapped(*dark)), parent="body", at=(0, 20, -65), turn=("x", -140))

    moves = Animation(lion, frames=152)
    # Standby: breathing and a swinging tail.
    for frame, rise, swing in ((0, 0, 0), (30, 4, 20), (60, 0, 0)):
        moves.key("body", frame, at=(0, 80 + rise, 0))
        moves.key("tail", frame, turn=quaternion_product(quaternion("z", swing), quaternion("x", -140)))
    # Spin: a whole turn about Y, quarter by quarter.
    for step in range(5):
        moves.key("root", 61 + step * 7.5, turn=("y", 90 * step))
    # Dance: hops with the legs swinging and the head nodding.
    for i, frame in enumerate(range(92, 153, 15)):
        up = i % 2
        moves.key("root", frame, at=(0, 30 * up, 0), turn=("y", 0 if frame in (92, 152) else 20 * (1 if up else -1)))
        moves.key("head", frame, turn=("x", -15 * up))
        for leg, sign in (("leg_fl", 1), ("leg_br", 1), ("leg_fr", -1), ("leg_bl", -1)):
            moves.key(leg, frame, turn=("x", 35 * sign * (1 if up else -1) if frame not in (92, 152) else 0))
    return lion, moves


def quaternion_product(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def _texture(width, height, paint, opaque=True):
    import cairo
    from .pngfile import png_bytes
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24 if opaque else cairo.FORMAT_ARGB32, width, height)
    context = cairo.Context(surface)
    paint(context)
    surface.flush()
    return png_bytes(surface)


def _lion_skin(c):
    """Four regions: fur with darker flecks, the pale belly, the face, the dark of eyes, nose and paws."""
    import random
    flecks = random.Random(614)
    for (x, y), colour in (((0, 0), (0.86, 0.58, 0.24)), ((128, 0), (0.97, 0.86, 0.64)),
                           ((0, 128), (0.93, 0.70, 0.36)), ((128, 128), (0.22, 0.13, 0.08))):
        c.set_source_rgb(*colour)
        c.rectangle(x, y, 128, 128)
        c.fill()
    c.set_source_rgb(0.72, 0.45, 0.16)
    for _ in range(60):
        c.arc(flecks.uniform(4, 124), flecks.uniform(4, 124), flecks.uniform(2, 5), 0, 2 * math.pi)
        c.fill()


def _mane(c):
    import cairo
    gradient = cairo.RadialGradient(64, 64, 8, 64, 64, 90)
    gradient.add_color_stop_rgb(0, 0.78, 0.36, 0.10)
    gradient.add_color_stop_rgb(1, 0.45, 0.18, 0.05)
    c.set_source(gradient)
    c.paint()
    c.set_source_rgb(0.35, 0.13, 0.03)
    c.set_line_width(3)
    for i in range(16):
        a = 2 * math.pi * i / 16
        c.move_to(64, 64)
        c.line_to(64 + 70 * math.cos(a), 64 + 70 * math.sin(a))
    c.stroke()


def _ground(c):
    c.set_source_rgb(0.16, 0.42, 0.20)
    c.paint()
    c.set_source_rgb(0.22, 0.52, 0.26)
    for i in range(0, 256, 32):
        c.rectangle(i, 0, 16, 256)
    c.fill()


def _glass(c):
    c.set_source_rgba(0.55, 0.85, 1.0, 0.45)
    c.paint()


def sample_files():
    """The sample scene's files by name: the lion, its animation and textures, a ground and a pane of glass."""
    lion, moves = sample_lion()
    ground = Model()
    ground.part("ground", disc(700, 48))
    glass = Model()
    glass.part("pane", box(400, 160, 6))
    return {
        "sample_lion.c3b": lion.encode(),
        "sample_lion_animation.c3b": moves.encode(),
        "sample_lion.png": _texture(256, 256, _lion_skin),
        "sample_lion_mane.png": _texture(128, 128, _mane),
        "sample_ground.c3b": ground.encode(),
        "sample_ground.jpg": _texture(256, 256, _ground),
        "sample_glass.c3b": glass.encode(),
        "sample_glass.png": _texture(16, 16, _glass, opaque=False),
    }


if __name__ == "__main__":
    import os
    import sys
    from .pngfile import write_file
    for name, data in sample_files().items():
        write_file(os.path.join(sys.argv[1], name), data)
