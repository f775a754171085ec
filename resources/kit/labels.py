"""Pictures of words and signs: display titles, lines of text, tips on bands, seals, badges, ribbons, arrows and
the result ribbons."""
import math

from .art import Art
from .canvas import horizontal, solid, vertical
from .palette import BODY, BRONZE, DISPLAY, GOLD, IVORY, PALE_GOLD, RED, darker, lighter, rgba
from .widgets import probe


def badge(words=None, colour=RED, radius=18):
    """A small round marker: a red dot, or a number or word on it."""
    text_width = probe().measure(words, radius * 1.1)[0] if words else 0
    w = max(2 * radius, text_width + radius * 1.2)

    def draw(p):
        p.box(2, 2, w, 2 * radius, radius, vertical(2, 2 * radius, lighter(colour, 0.25), colour), solid(IVORY), 2.5)
        if words:
            p.text(2 + w / 2, 2 + radius, words, radius * 1.1, solid(IVORY))

    return Art(w + 4, 2 * radius + 4, draw)


def ribbon(words, colour=RED, width=120, height=40):
    """A corner ribbon like "热门" or "新" on a tile."""
    def draw(p):
        p.polygon([(0, 0), (width, 0), (width - height * 0.35, height / 2), (width, height), (0, height)],
                  horizontal(0, width, lighter(colour, 0.2), colour), solid(PALE_GOLD, 0.8), 2)
        p.text(width * 0.42, height / 2, words, height * 0.6, solid(IVORY), fit=width * 0.7)

    return Art(width, height, draw)


def word(words, size=46, colour=IVORY, font=BODY, outline=None):
    """A line of text as a picture, with room round it for the outline."""
    pad = size * 0.25
    w, h = probe().measure(words, size, font)

    def draw(p):
        p.text(w / 2 + pad, h / 2 + pad, words, size, solid(colour), font, outline=outline)

    return Art(w + 2 * pad, h + 2 * pad, draw)


def title(words, size=88, glow=None):
    """The display title: Smiley Sans, gold gradient, bronze outline."""
    pad = size * 0.25
    w, h = probe().measure(words, size, DISPLAY)

    def draw(p):
        p.title(w / 2 + pad, h / 2 + pad, words, size, glow=glow)

    return Art(w + 2 * pad, h + 2 * pad, draw)


def banner(words, width=None, height=90, tone="#241a66", size=None):
    """A tip in the display style on a dark band that fades at both ends: "不出", "等待其他玩家", "下注成功"."""
    size = size or height * 0.62
    text_width = probe().measure(words, size, DISPLAY)[0]
    width = width or text_width + height * 3

    def draw(p):
        p.box(0, height * 0.12, width, height * 0.76, height * 0.2,
              horizontal(0, width, rgba(tone, 0), rgba(tone, 0.85), rgba(tone, 0.85), rgba(tone, 0)))
        for y in (height * 0.12, height * 0.86):
            p.box(0, y, width, 2, 1, horizontal(0, width, rgba(GOLD, 0), GOLD, rgba(GOLD, 0)))
        p.title(width / 2, height / 2, words, size, fit=width - height)

    return Art(width, height, draw)


def stamp(words, colour=RED, radius=40):
    """A round seal with a word: the landlord's mark, the banker's, "准备"."""
    margin = 4

    def draw(p):
        x = y = radius + margin
        p.disc(x, y, radius, vertical(y - radius, 2 * radius, lighter(colour, 0.2), darker(colour, 0.1)),
               solid(PALE_GOLD), radius * 0.09)
        p.disc(x, y, radius * 0.78, edge=solid(PALE_GOLD, 0.6), width=radius * 0.04)
        p.text(x, y, words, radius * (0.9 if len(words) == 1 else 0.62), solid(IVORY), outline=darker(colour, 0.5),
               outline_width=radius * 0.06, fit=radius * 1.4)

    return Art(2 * (radius + margin), 2 * (radius + margin), draw)


def arrow(direction="right", size=60, colour=GOLD, disabled=False):
    """A fat arrow with a gold gradient: turn markers, page arrows. Disabled, it is slate grey, edge and all, so that
    it cannot be taken for the lit one."""
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    top, bottom, edge = ("#8d919b", "#5b5f69", "#3d4049") if disabled else (PALE_GOLD, colour, BRONZE)

    def draw(p):
        p.c.translate(size / 2, size / 2)
        p.c.rotate(math.radians(angle))
        s = size / 2 * 0.9
        p.polygon([(-s, -s * 0.35), (0, -s * 0.35), (0, -s * 0.8), (s, 0), (0, s * 0.8), (0, s * 0.35), (-s, s * 0.35)],
                  vertical(-s, 2 * s, top, bottom), solid(edge, 0.8), size * 0.04)

    return Art(size, size, draw)


def result_banner(words, win=True, width=520, height=160):
    """The end of a hand: a wide ribbon with a big title, gold for a win, steel blue for a loss."""
    top, bottom = ("#ffcf5a", "#c8601a") if win else ("#8fb2e8", "#34508a")

    def draw(p):
        y = height * 0.22
        h = height * 0.56
        for side in (-1, 1):
            cx = width / 2 + side * width * 0.4
            p.polygon([(cx - width * 0.1, y + h * 0.2), (cx + width * 0.1, y + h * 0.2),
                       (cx + width * 0.1 * (1 if side > 0 else 1), y + h * 1.1), (cx, y + h * 0.9),
                       (cx - width * 0.1, y + h * 1.1)], solid(darker(bottom, 0.3)))
        p.box(width * 0.12, y, width * 0.76, h, h * 0.2, vertical(y, h, top, bottom), solid(PALE_GOLD), 3)
        p.title(width / 2, height / 2, words, height * 0.5, fit=width * 0.66,
                top=IVORY if win else "#f0f6ff", bottom=PALE_GOLD if win else "#b8cff5",
                outline=BRONZE if win else "#142448")

    return Art(width, height, draw)
