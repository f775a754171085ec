"""Chips, coins, picture-digit strips and the countdown clock."""
import math

import cairo

from .art import Art
from .canvas import Canvas, radial, solid, vertical
from .palette import BODY, BRONZE, CHIPS, DISPLAY, GOLD, INK, IVORY, PALE_GOLD, RED, darker, lighter, rgba


def chip_colour(value):
    if value in CHIPS:
        return CHIPS[value]
    palette = list(CHIPS.values())
    return palette[sum(map(ord, value)) % len(palette)]


def chip(value, radius=56, colour=None, disabled=False):
    """A casino chip: coloured body, eight ivory edge inserts, a pearl centre with the value in the body colour."""
    colour = colour or chip_colour(value)
    if disabled:
        colour = "#6b6f7a"
    margin = max(3, round(radius * 0.1))

    def draw(p):
        x = y = radius + margin
        r = radius
        p.shadow(x - r, y - r, 2 * r, 2 * r, r, margin, 0.08)
        p.disc(x, y, r, radial(x, y - r * 0.3, r * 1.2, lighter(colour, 0.15), colour, darker(colour, 0.2)))
        p.c.set_dash([math.pi * r * 0.88 / 8] * 2, math.pi * r * 0.88 / 16)
        p.disc(x, y, r * 0.88, edge=solid(IVORY), width=r * 0.2)
        p.c.set_dash([])
        p.disc(x, y, r * 0.985, edge=solid(darker(colour, 0.35), 0.6), width=r * 0.03)
        p.disc(x, y, r * 0.66, radial(x, y - r / 3, r, "#ffffff", "#e3dcc8"), solid(GOLD), max(1.5, r * 0.04))
        p.disc(x, y, r * 0.58, edge=solid(colour, 0.35), width=max(1, r * 0.02))
        p.text(x, y, value, r * (0.5 if len(value) < 4 else 0.38), solid(colour), fit=r * 1.1)
        p.disc(x - r * 0.3, y - r * 0.45, r * 0.45, radial(x - r * 0.3, y - r * 0.45, r * 0.45,
                                                           rgba("#ffffff", 0.25), rgba("#ffffff", 0)))

    return Art(2 * (radius + margin), 2 * (radius + margin), draw)


def coin(radius=30, mark="¥"):
    """A gold coin, for balances and flying winnings."""
    margin = 3

    def draw(p):
        x = y = radius + margin
        r = radius
        p.disc(x, y, r, vertical(y - r, 2 * r, PALE_GOLD, GOLD, "#b0701a"), solid("#8a5a10"), r * 0.06)
        p.disc(x, y, r * 0.74, vertical(y - r, 2 * r, GOLD, PALE_GOLD), solid("#b0701a", 0.8), r * 0.06)
        p.text(x, y, mark, r * 0.9, solid("#a0600e"), outline=PALE_GOLD, outline_width=r * 0.06)
        p.disc(x - r * 0.35, y - r * 0.4, r * 0.35, radial(x - r * 0.35, y - r * 0.4, r * 0.35,
                                                           rgba("#ffffff", 0.7), rgba("#ffffff", 0)))

    return Art(2 * (radius + margin), 2 * (radius + margin), draw)


# Styles of the digit strips: fill top, fill bottom, outline, font.
DIGIT_STYLES = {
    "gold": (PALE_GOLD, GOLD, BRONZE, DISPLAY),
    "win": ("#fff3a0", "#ffb020", "#6a2a00", DISPLAY),
    "lose": ("#d8e8ff", "#7aa8e8", "#162c5a", DISPLAY),
    "white": (IVORY, "#e6dcc8", INK, BODY),
    "red": ("#ff9a8a", RED, "#3a0808", DISPLAY),
    "clock": ("#e8402a", "#b3141c", IVORY, BODY),
}


def digit_strip(chars="0123456789", height=48, style="gold", cell=None):
    """A horizontal strip of equal cells, one character each, in strip order: the picture-digit labels cut it by
    width / len(chars) and the text atlases by item width from a start character."""
    top, bottom, outline, font = DIGIT_STYLES[style]
    probe = Canvas(cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)))
    size = height * 0.78
    widest = max(probe.measure(ch, size, font)[0] for ch in chars)
    cell = cell or math.ceil(widest + height * (0.16 if outline else 0.08))

    def draw(p):
        for i, ch in enumerate(chars):
            x = i * cell + cell / 2
            p.text(x, height / 2, ch, size, vertical(height * 0.1, height * 0.8, top, bottom), font, outline=outline,
                   outline_width=height * 0.1 if outline else None, fit=cell - height * 0.12)

    strip = Art(cell * len(chars), height, draw, trim=False)
    strip.cell = cell
    strip.chars = chars
    return strip


def clock_face(radius=58, shaking=False):
    """The countdown clock of the tables: an ivory dial in a gold ring; the shaking face turns the ring red."""
    margin = 8

    def draw(p):
        x = y = radius + margin + 6
        r = radius
        ring = (RED, "#8a1010") if shaking else (PALE_GOLD, GOLD)
        p.shadow(x - r, y - r, 2 * r, 2 * r, r, margin, 0.07)
        for side in (-1, 1):
            p.disc(x + side * r * 0.62, y - r * 0.82, r * 0.24, vertical(y - r, r * 0.5, *ring), solid(BRONZE, 0.5), 2)
        p.disc(x, y, r, vertical(y - r, 2 * r, IVORY, "#e6d6a8"), vertical(y - r, 2 * r, *ring), r * 0.16)
        p.disc(x, y, r * 0.78, edge=solid(BRONZE, 0.15), width=2)
        for i in range(12):
            a = i * math.pi / 6
            p.line([(x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a)),
                    (x + r * 0.78 * math.cos(a), y + r * 0.78 * math.sin(a))], solid(BRONZE, 0.3), 2)

    size = 2 * (radius + margin + 6)
    return Art(size, size, draw)
