"""Pictures of the fish games: swimming frames of an emoji fish, cannons by level, bullets and nets."""
import math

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
