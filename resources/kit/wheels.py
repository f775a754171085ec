"""Pictures of the wheel games and the lottery: a prize wheel with its segments and words, and its pointer."""
import math

from .art import Art
from .canvas import radial, solid, vertical
from .palette import BRONZE, GOLD, IVORY, PALE_GOLD, RED, darker, lighter

SEGMENT_TONES = ["#d2232a", "#f0b03c", "#2f7de1", "#1f9d55", "#7b3fd1", "#e07b12"]


def wheel(labels, radius=300, tones=None, lights=24):
    """A prize wheel: one segment a label (word or emoji), the first centred at the top, going clockwise, inside a
    gold rim with lights."""
    tones = tones or SEGMENT_TONES
    margin = 10
    count = len(labels)

    def draw(p):
        c = radius + margin
        p.shadow(c - radius, c - radius, 2 * radius, 2 * radius, radius, margin, 0.07)
        p.disc(c, c, radius, vertical(c - radius, 2 * radius, PALE_GOLD, GOLD, "#9a6416"), solid(BRONZE), 3)
        inner = radius * 0.86
        step = 2 * math.pi / count
        for i, label in enumerate(labels):
            start = -math.pi / 2 - step / 2 + i * step
            tone = tones[i % len(tones)]
            p.c.new_path()
            p.c.move_to(c, c)
            p.c.arc(c, c, inner, start, start + step)
            p.c.close_path()
            p.paint_path(radial(c, c, inner, lighter(tone, 0.35), tone, darker(tone, 0.2)), solid(PALE_GOLD, 0.8), 2)
            middle = start + step / 2
            x, y = c + inner * 0.66 * math.cos(middle), c + inner * 0.66 * math.sin(middle)
            p.c.save()
            p.c.translate(x, y)
            p.c.rotate(middle + math.pi / 2)
            if ord(label[0]) > 0x2000 and not ("\u4e00" <= label[0] <= "\u9fff"):
                p.emoji(0, 0, label, inner * 0.24)
            else:
                p.text(0, 0, label, inner * 0.14, solid(IVORY), outline=darker(tone, 0.5), fit=inner * step * 0.5)
            p.c.restore()
        for k in range(lights):
            a = 2 * math.pi * k / lights
            x, y = c + radius * 0.93 * math.cos(a), c + radius * 0.93 * math.sin(a)
            p.disc(x, y, radius * 0.03, radial(x, y, radius * 0.03, IVORY, PALE_GOLD if k % 2 else "#ffe08a"))
        p.disc(c, c, radius * 0.16, radial(c, c - radius * 0.05, radius * 0.16, PALE_GOLD, GOLD, "#9a6416"),
               solid(BRONZE), 3)

    return Art(2 * (radius + margin), 2 * (radius + margin), draw)


def pointer(size=90, colour=RED):
    """The wheel's pointer: a red drop pointing down, with a gold cap."""
    def draw(p):
        c = size / 2
        p.polygon([(c - size * 0.28, size * 0.35), (c + size * 0.28, size * 0.35), (c, size * 0.98)],
                  vertical(0, size, lighter(colour, 0.2), darker(colour, 0.2)), solid(PALE_GOLD), 2)
        p.disc(c, size * 0.32, size * 0.3, vertical(0, size * 0.6, lighter(colour, 0.3), colour), solid(PALE_GOLD), 3)
        p.disc(c, size * 0.32, size * 0.12, radial(c, size * 0.3, size * 0.12, IVORY, GOLD))

    return Art(size, size, draw)
