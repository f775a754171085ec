"""Backgrounds, portraits, emoji icons and game tiles."""
import math
import random

from .art import Art
from .canvas import radial, solid, vertical
from .palette import (BAR_TOP, DARK_WOOD, DEEP_FELT, DUSK, FELT, GOLD, IVORY, NIGHT, PALE_GOLD, TILES, WOOD, darker,
                      rgba)
from .widgets import frame


def night(width=1920, height=1080, lights=70, seed=1, centre=DUSK, rim=NIGHT):
    """The lobby's night sky: a violet glow fading to deep blue, with soft gold bokeh lights."""
    def draw(p):
        rng = random.Random(seed)
        p.box(0, 0, width, height, 0, radial(width / 2, height * 0.43, max(width, height) * 0.6, centre, rim))
        for _ in range(lights):
            x, y = rng.uniform(0, width), rng.uniform(0, height)
            r = rng.uniform(8, 70) * max(width, height) / 1920
            tone = rng.choice([GOLD, GOLD, PALE_GOLD, "#c9a0ff"])
            p.disc(x, y, r, radial(x, y, r, rgba(tone, rng.uniform(0.1, 0.24)), rgba(tone, 0)))
        p.box(0, 0, width, height, 0, radial(width / 2, height / 2, max(width, height) * 0.75, rgba("#000000", 0),
                                             rgba("#000000", 0), rgba("#000000", 0.35)))

    return Art(width, height, draw, opaque=True)


FELTS = {"green": (FELT, DEEP_FELT), "blue": ("#1f5fa8", "#0a2450"), "red": ("#a8242e", "#4a0a10"),
         "purple": ("#6a3aa8", "#241046")}


def felt_table(width=1920, height=1080, bar=145, felt="green", top=None):
    """The card table: a dark room, a wooden rim with a gold line, felt (green, blue, red or purple) with a light in
    its middle, and room for the player's bar at the bottom (bar=0 for none). `top` is the room left above the rim,
    for a screen whose title bar stands over the table's upper edge."""
    felt_light, felt_dark = FELTS[felt]
    rim_top = height * 0.065 if top is None else top
    def draw(p):
        p.box(0, 0, width, height, 0, radial(width / 2, height * 0.43, width * 0.6, "#3a1a12", "#120704"))
        top, bottom = rim_top, height - bar - 5
        x0, w, h = width * 0.026, width * 0.948, bottom - top
        r = h * 0.35
        p.shadow(x0, top, w, h, r, 24, 0.03)
        p.box(x0, top, w, h, r, vertical(top, h, WOOD, DARK_WOOD), solid("#2a1406"), 3)
        p.c.save()
        p.path_box(x0, top, w, h, r)
        p.c.clip()
        p.box(x0, top + 6, w, h * 0.4, 0, vertical(top, h * 0.4, rgba("#ffffff", 0.12), rgba("#ffffff", 0)))
        p.c.restore()
        inset = width * 0.019
        p.box(x0 + inset, top + inset, w - 2 * inset, h - 2 * inset, r - inset,
              radial(width / 2, top + h * 0.45, w * 0.5, felt_light, felt_dark), solid(GOLD, 0.8), 4)
        p.box(x0 + inset + 10, top + inset + 10, w - 2 * inset - 20, h - 2 * inset - 20, r - inset - 10,
              edge=solid(PALE_GOLD, 0.15), width=2)
        rng = random.Random(7)
        for _ in range(2500):
            x, y = rng.uniform(x0 + inset, x0 + w - inset), rng.uniform(top + inset, bottom - inset)
            p.box(x, y, 1.5, 1.5, 0, solid("#000000" if rng.random() < 0.5 else "#ffffff", 0.04))
        if bar:
            p.box(-10, height - bar, width + 20, bar + 10, 0, vertical(height - bar, bar, BAR_TOP, NIGHT),
                  solid(GOLD, 0.7), 3)

    return Art(width, height, draw, opaque=True)


def top_bar(width=1920, height=140):
    """The dark band under the lobby's header."""
    def draw(p):
        p.box(0, 0, width, height, 0, vertical(0, height, rgba("#000000", 0.6), rgba("#000000", 0.2)))

    return Art(width, height, draw, scale9=(2, 2, 2, 2), trim=False)


def bottom_bar(width=1920, height=130):
    """The menu band at the foot of the lobby and the tables, gold line on top."""
    def draw(p):
        p.box(-10, 2, width + 20, height + 10, 0, vertical(0, height, BAR_TOP, NIGHT), solid(GOLD, 0.7), 3)

    return Art(width, height, draw, scale9=(4, 6, 4, 4), trim=False)


def emoji_icon(symbol, size=200, glow=PALE_GOLD, grey=False):
    """An emoji on a soft light: game tiles, fish, prizes."""
    box = size * 1.5

    def draw(p):
        if glow:
            p.disc(box / 2, box / 2, box / 2, radial(box / 2, box / 2, box / 2, rgba(glow, 0.55), rgba(glow, 0)))
        p.emoji(box / 2, box / 2, symbol, size, grey=grey)

    return Art(box, box, draw)


def emoji(symbol, size=104, mirrored=False):
    """A bare emoji: fish facing right when mirrored (the font's face left)."""
    picture = Art(size * 1.3, size * 1.3, lambda p: p.emoji(size * 0.65, size * 0.65, symbol, size))
    return picture.mirrored() if mirrored else picture


def game_tile(words, symbol, tone="red", width=384, height=540, bright=False):
    """A lobby tile: a coloured frame, the game's emoji on a glow, the game's name as a title."""
    top, bottom = TILES.get(tone, tone if isinstance(tone, tuple) else TILES["red"])
    base = frame(width, height, top, bottom)

    def draw(p):
        base.draw(p)
        x, y = 16 + width / 2, 16 + height * 0.385
        p.disc(x, y, width * 0.47, radial(x, y, width * 0.47, rgba(PALE_GOLD, 0.6), rgba(PALE_GOLD, 0)))
        p.emoji(x, y, symbol, width * 0.52)
        p.title(x, 16 + height * 0.8, words, width * 0.21, fit=width - 60)
        if bright:
            p.box(16, 16, width, height, 28, solid("#ffffff", 0.18))

    return Art(base.width, base.height, draw, trim=False)


def portrait(symbol, radius=54, tone="#5b49c4"):
    """A player's portrait: an animal emoji in a gold-rimmed medallion."""
    from .widgets import medal
    return medal(symbol, radius, tone, NIGHT)


def frame_for_portrait(radius=58, colour=GOLD):
    """An empty ring that goes over a portrait, e.g. for the player whose turn it is."""
    def draw(p):
        p.disc(radius + 6, radius + 6, radius, None, vertical(0, 2 * radius, PALE_GOLD, colour), 8)

    return Art(2 * radius + 12, 2 * radius + 12, draw)


def sparkle(size=64, colour=PALE_GOLD):
    """A four-pointed star of light."""
    def draw(p):
        c = size / 2
        p.disc(c, c, c, radial(c, c, c, rgba(colour, 0.8), rgba(colour, 0)))
        points = []
        for k in range(4):
            tip, waist = k * math.pi / 2, k * math.pi / 2 + math.pi / 4
            points.append((c + c * 0.95 * math.cos(tip), c + c * 0.95 * math.sin(tip)))
            points.append((c + c * 0.12 * math.cos(waist), c + c * 0.12 * math.sin(waist)))
        p.polygon(points, radial(c, c, c, "#ffffff", rgba(colour, 0.6)))
        p.disc(c, c, c * 0.18, solid(IVORY))

    return Art(size, size, draw)


def light_beam(width=220, height=220, colour=GOLD):
    """A round glow: the light under a chosen chip, behind a winner."""
    def draw(p):
        p.disc(width / 2, height / 2, min(width, height) / 2,
               radial(width / 2, height / 2, min(width, height) / 2, rgba(PALE_GOLD), rgba(colour, 0.9),
                      rgba(colour, 0)))

    return Art(width, height, draw)


def plate(width=300, height=120, tone="#5b49c4"):
    """A dark rounded plate with a gold line, for seat panels and info boxes."""
    def draw(p):
        p.box(2, 2, width - 4, height - 4, 20, vertical(0, height, darker(tone, 0.45), rgba(NIGHT, 0.9)),
              solid(GOLD, 0.7), 2.5)

    return Art(width, height, draw, scale9=(24, 24, 24, 24), trim=False)


def die(value, size=80, colour=IVORY):
    """A die showing 1-6, the one and four in red as on Chinese dice."""
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    margin = 5

    def draw(p):
        s = size
        p.shadow(margin, margin, s, s, s * 0.2, margin, 0.08)
        p.box(margin, margin, s, s, s * 0.2, vertical(margin, s, "#ffffff", "#e2dccb"), solid("#8a8472"), 1.5)
        cx = cy = margin + s / 2
        pip = "#d2232a" if value in (1, 4) else "#1c1c28"
        for dx, dy in spots[value]:
            r = s * (0.14 if value == 1 else 0.09)
            p.disc(cx + dx * s * 0.26, cy + dy * s * 0.26, r, radial(cx + dx * s * 0.26, cy + dy * s * 0.26, r,
                                                                      pip, darker(pip, 0.3)))

    return Art(size + 2 * margin, size + 2 * margin, draw)


def vip_badge(level, width=120, height=56):
    """A gold shield-like plate with "VIP" and the level."""
    def draw(p):
        p.box(2, 2, width - 4, height - 4, height * 0.3, vertical(0, height, PALE_GOLD, GOLD, "#9a6416"),
              solid("#6a3a08"), 2)
        p.text(width / 2, height / 2, f"VIP{level}", height * 0.5, solid("#5a2a04"), outline=PALE_GOLD,
               outline_width=height * 0.05)

    return Art(width, height, draw)


def area_glow(width=334, height=290, colour=GOLD, radius=24):
    """A betting area lit up: the winning area's frame of light."""
    def draw(p):
        for spread, alpha in ((10, 0.15), (6, 0.25), (3, 0.5)):
            p.box(12 - spread, 12 - spread, width + 2 * spread, height + 2 * spread, radius + spread,
                  None, solid(colour, alpha), spread)
        p.box(12, 12, width, height, radius, solid(colour, 0.12), solid(PALE_GOLD), 3)

    return Art(width + 24, height + 24, draw, scale9=(radius + 24,) * 4)


def seat_table(seats=4, radius=90, felt="green"):
    """A table seen from above with its chairs round it, for the lists of tables in a room."""
    felt_light, felt_dark = FELTS[felt]
    chair = radius * 0.32
    size = 2 * (radius + chair * 1.6) + 8

    def draw(p):
        c = size / 2
        for k in range(seats):
            a = -math.pi / 2 + 2 * math.pi * k / seats
            x, y = c + (radius + chair * 0.6) * math.cos(a), c + (radius + chair * 0.6) * math.sin(a)
            p.disc(x, y, chair, vertical(y - chair, 2 * chair, "#6a4a9a", "#2a1a55"), solid(GOLD, 0.7), 2)
        p.shadow(c - radius, c - radius, 2 * radius, 2 * radius, radius, 8, 0.06)
        p.disc(c, c, radius, vertical(c - radius, 2 * radius, WOOD, DARK_WOOD), solid("#2a1406"), 2)
        p.disc(c, c, radius * 0.84, radial(c, c - radius * 0.2, radius, felt_light, felt_dark), solid(GOLD, 0.8), 2)

    return Art(size, size, draw)
