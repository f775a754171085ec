"""Frame sequences for flipbook effects: a spinning coin, a burst of light, lightning, a water ring, twinkles.
Each function returns a list of pictures of one size; a package adds them under numbered names and plays them with
a flipbook animation or the engine's frame animation."""
import math
import random

from .art import Art
from .canvas import radial, solid, vertical
from .palette import GOLD, IVORY, PALE_GOLD, rgba


def coin_spin(frames=8, radius=30):
    """A gold coin turning about its upright axis."""
    size = 2 * radius + 6

    def frame(i):
        squeeze = abs(math.cos(math.pi * i / frames))

        def draw(p):
            c = size / 2
            p.c.save()
            p.c.translate(c, c)
            p.c.scale(max(0.08, squeeze), 1)
            p.disc(0, 0, radius, vertical(-radius, 2 * radius, PALE_GOLD, GOLD, "#b0701a"), solid("#8a5a10"),
                   radius * 0.06)
            p.disc(0, 0, radius * 0.74, vertical(-radius, 2 * radius, GOLD, PALE_GOLD), solid("#b0701a", 0.8),
                   radius * 0.06)
            if squeeze > 0.35:
                p.text(0, 0, "¥", radius * 0.9, solid("#a0600e"))
            p.c.restore()
            p.disc(c - radius * 0.3 * squeeze, c - radius * 0.4, radius * 0.3,
                   radial(c - radius * 0.3 * squeeze, c - radius * 0.4, radius * 0.3, rgba("#ffffff", 0.6),
                          rgba("#ffffff", 0)))
        return Art(size, size, draw, trim=False)

    return [frame(i) for i in range(frames)]


def burst(frames=10, radius=120, colour=GOLD, seed=3):
    """Light bursting out and fading: hits, wins, bombs."""
    rng = random.Random(seed)
    rays = [(rng.uniform(0, 2 * math.pi), rng.uniform(0.6, 1.0)) for _ in range(14)]
    size = 2 * radius

    def frame(i):
        t = (i + 1) / frames

        def draw(p):
            c = radius
            fade = 1 - t
            p.disc(c, c, radius * (0.3 + 0.7 * t), radial(c, c, radius * (0.3 + 0.7 * t), rgba(IVORY, 0.9 * fade),
                                                          rgba(colour, 0.6 * fade), rgba(colour, 0)))
            for angle, length in rays:
                inner, outer = radius * 0.2 * t, radius * length * min(1, t * 1.6)
                p.line([(c + inner * math.cos(angle), c + inner * math.sin(angle)),
                        (c + outer * math.cos(angle), c + outer * math.sin(angle))],
                       solid(PALE_GOLD, 0.8 * fade), radius * 0.04 * (1 - t * 0.5))
        return Art(size, size, draw, trim=False)

    return [frame(i) for i in range(frames)]


def lightning(frames=6, width=120, height=400, seed=5):
    """A bolt from top to bottom that flickers: each frame a new jagged path, bright core in a blue glow."""
    def frame(i):
        rng = random.Random(seed * 100 + i)
        points, x = [], width / 2
        for k in range(13):
            points.append((x, height * k / 12))
            x = min(width - 10, max(10, x + rng.uniform(-width * 0.22, width * 0.22)))

        def draw(p):
            p.line(points, solid("#7ab8ff", 0.25), width * 0.2)
            p.line(points, solid("#bfe0ff", 0.6), width * 0.08)
            p.line(points, solid("#ffffff"), width * 0.03)
        return Art(width, height, draw, trim=False)

    return [frame(i) for i in range(frames)]


def ripple(frames=8, radius=90, colour="#bfe8ff"):
    """A ring on water that widens and fades: fish nets, splashes."""
    size = 2 * radius

    def frame(i):
        t = (i + 1) / frames

        def draw(p):
            for k, lag in enumerate((0, 0.25)):
                s = max(0.0, t - lag)
                if s > 0:
                    p.disc(radius, radius, radius * s, None, solid(colour, (1 - s) * (0.9 - 0.3 * k)),
                           radius * 0.06 * (1 - s) + 1)
        return Art(size, size, draw, trim=False)

    return [frame(i) for i in range(frames)]


def twinkle(frames=6, size=48, colour=PALE_GOLD):
    """A star of light that swells and shrinks."""
    def frame(i):
        s = math.sin(math.pi * (i + 0.5) / frames)

        def draw(p):
            c = size / 2
            p.disc(c, c, c * s, radial(c, c, c * s + 0.01, rgba("#ffffff", 0.9), rgba(colour, 0.5), rgba(colour, 0)))
            for angle in (0, math.pi / 2):
                dx, dy = math.cos(angle) * c * s, math.sin(angle) * c * s
                p.line([(c - dx, c - dy), (c + dx, c + dy)], solid("#ffffff", 0.9), max(1, size * 0.04))
        return Art(size, size, draw, trim=False)

    return [frame(i) for i in range(frames)]
