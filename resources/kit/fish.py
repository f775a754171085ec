"""Pictures of the fish games: swimming frames of an emoji fish, each kind of fish in a look of its own, cannons by
level, bullets and nets."""
import math
import random

import cairo

from .art import Art
from .canvas import radial, solid, vertical
from .palette import BRONZE, GOLD, IVORY, PALE_GOLD, darker, lighter, rgba

CANNON_TONES = ["#8a8f9c", "#2f7de1", "#1f9d55", "#7b3fd1", "#d2232a", "#e07b12", "#f0b03c"]


def swim(symbol, frames=8, size=120, facing="right"):
    """A fish swimming in place: the body sways and flexes through one stroke over the frames. The emoji font's
    fish face left; `facing="right"` mirrors them, which is how the paths move fish by default."""
    box = size * 1.4

    def frame(i):
        phase = 2 * math.pi * i / frames

        def draw(p):
            c = p.c
            c.save()
            c.translate(box / 2, box / 2)
            if facing == "right":
                c.scale(-1, 1)
            c.rotate(math.radians(6 * math.sin(phase)))
            c.scale(1 - 0.06 * (1 + math.sin(phase)) / 2, 1 + 0.03 * math.cos(phase))
            p.emoji(0, 0, symbol, size)
            c.restore()
        return Art(box, box, draw, trim=False)

    return [frame(i) for i in range(frames)]


def caught(symbol, frames=6, size=120, facing="right"):
    """A caught fish turning over and fading."""
    box = size * 1.4

    def frame(i):
        t = i / max(1, frames - 1)

        def draw(p):
            c = p.c
            c.save()
            c.translate(box / 2, box / 2)
            if facing == "right":
                c.scale(-1, 1)
            c.rotate(math.radians(360 * t))
            p.emoji(0, 0, symbol, size * (1 - 0.2 * t), alpha=1 - 0.7 * t)
            c.restore()
        return Art(box, box, draw, trim=False)

    return [frame(i) for i in range(frames)]


def cannon(level=1, length=150, width=60):
    """A cannon seen from above, muzzle up: a gold mount and a barrel whose colour and rings grow with the level."""
    tone = CANNON_TONES[(level - 1) % len(CANNON_TONES)]
    w, h = width * 1.8, length + width * 0.8

    def draw(p):
        cx = w / 2
        base_y = h - width * 0.7
        barrel_w = width * (0.55 + 0.05 * min(level, 6))
        p.shadow(cx - barrel_w / 2, 6, barrel_w, base_y, barrel_w / 2, 6, 0.06)
        p.box(cx - barrel_w / 2, 4, barrel_w, base_y, barrel_w * 0.3,
              vertical(0, base_y, lighter(tone, 0.3), tone, darker(tone, 0.3)), solid(PALE_GOLD), 3)
        p.box(cx - barrel_w * 0.3, 10, barrel_w * 0.22, base_y - 20, barrel_w * 0.1, solid("#ffffff", 0.3))
        for k in range(min(level, 6)):
            y = 16 + k * (base_y - 40) / 6
            p.box(cx - barrel_w / 2 - 3, y, barrel_w + 6, 8, 4, vertical(y, 8, PALE_GOLD, GOLD), solid(BRONZE, 0.6), 1)
        p.disc(cx, base_y, width * 0.7, radial(cx, base_y - width * 0.2, width * 0.8, PALE_GOLD, GOLD, "#9a6416"),
               solid(BRONZE), 3)
        p.disc(cx, base_y, width * 0.32, radial(cx, base_y, width * 0.32, lighter(tone, 0.2), darker(tone, 0.4)))

    return Art(w, h, draw)


def bullet(level=1, size=40):
    """A glowing shot, coloured like its cannon."""
    tone = CANNON_TONES[(level - 1) % len(CANNON_TONES)]

    def draw(p):
        c = size / 2
        p.disc(c, c, c, radial(c, c, c, rgba(IVORY, 0.95), rgba(lighter(tone, 0.3), 0.8), rgba(tone, 0)))
        p.disc(c, c * 0.8, c * 0.35, solid(IVORY))

    return Art(size, size * 1.3, draw)


def net(radius=90, colour="#bfe8ff"):
    """A fishing net cast open: a web of rings and spokes with a bright rim."""
    margin = 6

    def draw(p):
        c = radius + margin
        p.disc(c, c, radius, radial(c, c, radius, rgba(colour, 0.05), rgba(colour, 0.25)), solid(colour, 0.9), 4)
        for k in (0.33, 0.66):
            p.disc(c, c, radius * k, None, solid(colour, 0.7), 2)
        for s in range(12):
            a = s * math.pi / 6
            p.line([(c, c), (c + radius * math.cos(a), c + radius * math.sin(a))], solid(colour, 0.7), 2)

    return Art(2 * (radius + margin), 2 * (radius + margin), draw)


# --- kinds of fish: a creature in a colour and markings of its own, sized by its worth, the dearest with a glow, a
# halo ring or a crown

# The colours a creature may be dyed in; a dye keeps the creature's light and shade.
DYES = {"gold": "#ffbf1f", "red": "#ff3b3b", "violet": "#9a5bff", "green": "#2fcf6a", "cyan": "#1fd2e8"}
# The creatures face left as the emoji font draws them, but for the turtle; the upright ones are turned to swim.
FACES_RIGHT = {"🐢"}
TURNS = {"🦞": 90, "🐊": 45, "🪼": 90, "🐧": 90, "🧜": 90}


class Look:
    """How one kind of fish looks. `symbol` is its creature, `dye` a colour of DYES or None for its own, `marks`
    "stripes", "spots", "bands" or "scales" over its body only, `glow` a colour behind it, `halo` a turning ring of
    that colour round it, `crown` a gold crown over its head, `badge` an emblem on its body (the freeze fish's
    snowflake, the bomb), `size` its height in design units."""

    def __init__(self, symbol, size, dye=None, marks=None, glow=None, halo=None, crown=False, badge=None):
        self.symbol, self.size, self.dye, self.marks = symbol, size, dye, marks
        self.glow, self.halo, self.crown, self.badge = glow, halo, crown, badge

    def key(self):
        """What tells two looks apart; two kinds of one game never share it."""
        return (self.symbol, self.dye, self.marks, self.glow, self.halo, self.crown, self.badge)

    @property
    def box(self):
        return self.size * 1.45


def _marks(p, kind, size, seed):
    """The markings, drawn over the creature's whole square; the caller keeps only what falls on its body."""
    c = p.c
    half = size / 2
    if kind == "stripes":
        for k in range(-2, 3):
            c.rectangle(k * size * 0.2 - size * 0.045, -half, size * 0.09, size)
        c.set_source_rgba(0.08, 0.06, 0.12, 0.55)
        c.fill()
    elif kind == "bands":
        for k in (-1, 0, 1):
            c.rectangle(k * size * 0.26 - size * 0.05, -half, size * 0.1, size)
        c.set_source_rgba(1, 0.93, 0.6, 0.7)
        c.fill()
    elif kind == "spots":
        rng = random.Random(seed)
        for _ in range(14):
            c.arc(rng.uniform(-half, half) * 0.8, rng.uniform(-half, half) * 0.6, size * rng.uniform(0.035, 0.06), 0,
                  2 * math.pi)
            c.close_path()
        c.set_source_rgba(1, 1, 1, 0.75)
        c.fill()
    elif kind == "scales":
        step = size * 0.12
        y = -half
        row = 0
        while y < half:
            x = -half + (step / 2 if row % 2 else 0)
            while x < half:
                c.new_sub_path()
                c.arc(x, y, step * 0.55, 0, math.pi)
                x += step
            y += step * 0.7
            row += 1
        c.set_source_rgba(1, 0.95, 0.7, 0.45)
        c.set_line_width(size * 0.012)
        c.stroke()


def creature(p, look, phase=0.0, size=None):
    """The creature of a look centred on the origin, facing right, at one point of its stroke: dyed and marked on
    its body alone."""
    c = p.c
    size = size or look.size
    c.save()
    c.rotate(math.radians(TURNS.get(look.symbol, 0)))
    if look.symbol not in FACES_RIGHT:
        c.scale(-1, 1)
    c.rotate(math.radians(7 * math.sin(phase)))
    c.scale(1 - 0.07 * (1 + math.sin(phase)) / 2, 1 + 0.04 * math.cos(phase))
    c.push_group()
    p.emoji(0, 0, look.symbol, size)
    body = c.pop_group()
    c.set_source(body)
    c.paint()
    if look.dye:
        # The dye takes hue and saturation, the creature keeps its light and shade.
        c.set_operator(cairo.OPERATOR_HSL_COLOR)
        c.set_source_rgba(*rgba(DYES[look.dye]))
        c.mask(body)
        c.set_operator(cairo.OPERATOR_OVER)
    if look.marks:
        c.push_group()
        _marks(p, look.marks, size, len(look.symbol) + size)
        marks = c.pop_group()
        c.set_source(marks)
        c.mask(body)
    c.restore()


def crown(p, x, y, width):
    """A gold crown with three points and gems, its base centred on (x, y)."""
    h = width * 0.62
    points = [(x - width / 2, y), (x - width / 2, y - h * 0.55), (x - width * 0.27, y - h * 0.3), (x, y - h),
              (x + width * 0.27, y - h * 0.3), (x + width / 2, y - h * 0.55), (x + width / 2, y)]
    p.polygon(points, vertical(y - h, h, "#fff2a8", GOLD, "#b8760e"), solid(BRONZE), max(2, width / 24))
    for k, tone in ((-0.3, "#ff3b6b"), (0, "#2fd3ff"), (0.3, "#3bdc6a")):
        p.disc(x + k * width, y - h * 0.18, width * 0.07, solid(tone), solid("#ffffff", 0.8), 1)
    for k in (-0.5, 0, 0.5):
        p.disc(x + k * width, y - (h if k == 0 else h * 0.55), width * 0.06, solid("#fff7d0"))


def kind_frame(look, i, frames=8):
    """One swimming frame of a kind: its glow, its halo turning, the creature and its crown."""
    box = look.box
    phase = 2 * math.pi * i / frames
    pulse = 0.5 + 0.5 * math.sin(phase)

    def draw(p):
        c = box / 2
        if look.glow:
            r = box * (0.44 + 0.03 * math.sin(phase))
            p.disc(c, c, r, radial(c, c, r, rgba(look.glow, 0.55), rgba(look.glow, 0.2), rgba(look.glow, 0)))
        if look.halo:
            r = box * 0.45
            p.disc(c, c, r, None, solid(look.halo, 0.55 + 0.35 * pulse), max(3, box / 40))
            p.disc(c, c, r * 0.9, None, solid("#ffffff", 0.25 + 0.2 * pulse), max(2, box / 90))
            for s in range(10):
                a = s * math.pi / 5 + phase / 5
                x, y = c + r * math.cos(a), c + r * math.sin(a)
                p.disc(x, y, box / 45, radial(x, y, box / 45, "#ffffff", look.halo), None)
        p.c.save()
        p.c.translate(c, c)
        creature(p, look, phase)
        p.c.restore()
        if look.badge:
            p.emoji(c, c + look.size * 0.05, look.badge, look.size * 0.42)
        if look.crown:
            crown(p, c, c - look.size * 0.3, look.size * 0.36)

    return Art(box, box, draw, trim=False)


def kind_icon(p, look, x, y, fit):
    """A kind's first frame drawn to fit a square of side `fit` centred on (x, y), for the rate help."""
    art = kind_frame(look, 0)
    k = fit / art.width
    p.c.save()
    p.c.translate(x - fit / 2, y - fit / 2)
    p.c.scale(k, k)
    art.draw(p)
    p.c.restore()
