"""Pictures of the widgets: buttons, round buttons, medals, frames, fields, sliders, bars, check boxes, tabs, pills,
the toast's plate and the waiting sign."""
import math

from .art import Art
from .canvas import gold_edge, horizontal, radial, solid, vertical
from .palette import BODY, BRONZE, BUTTONS, DUSK, GOLD, INK, IVORY, NIGHT, PALE_GOLD, darker, rgba

STATES = ("normal", "pressed", "disabled")


def probe():
    """A canvas for measuring text before a picture's size is known."""
    import cairo
    from .canvas import Canvas
    return Canvas(cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1)))


def _button_colours(colour, state):
    top, bottom, outline = BUTTONS["off" if state == "disabled" else colour]
    if state == "pressed":
        top, bottom = darker(top, 0.12), darker(bottom, 0.18)
    return top, bottom, outline


def button(words=None, colour="gold", state="normal", width=250, height=88, size=None, font=BODY):
    """The glossy pill button of the look, with its word or blank (then it stretches as nine slices)."""
    if colour not in BUTTONS:
        raise ValueError(f"unknown button colour {colour!r}; use one of {', '.join(BUTTONS)}")
    margin = round(height * 0.13)
    top, bottom, outline = _button_colours(colour, state)
    sink = 2 if state == "pressed" else 0

    def draw(p):
        x, y, w, h = margin, margin + sink, width, height
        p.shadow(x, y - sink, w, h, h / 2, margin, 0.06 if state != "pressed" else 0.04)
        p.box(x, y, w, h, h / 2, vertical(y, h, top, bottom), solid(PALE_GOLD, 0.85 if state != "disabled" else 0.5))
        gloss = 0.55 if state == "normal" else 0.3
        p.box(x + h * 0.18, y + h * 0.07, w - h * 0.36, h * 0.4, h * 0.2,
              vertical(y, h / 2, rgba("#ffffff", gloss), rgba("#ffffff", 0.04)))
        if words:
            fill = solid(IVORY, 0.65) if state == "disabled" else solid(IVORY)
            p.text(x + w / 2, y + h / 2, words, size or h * 0.44, fill, font, outline=outline, fit=w - h * 0.6)

    scale9 = None if words else (margin + height / 2, margin + height / 2 - 3, margin + height / 2,
                                 margin + height / 2 - 3)
    return Art(width + 2 * margin, height + 2 * margin + 2, draw, scale9=scale9, trim=False)


def _glyph(p, kind, x, y, r, colour):
    """Simple drawn symbols for round buttons."""
    stroke = r * 0.2
    if kind == "close":
        d = r * 0.42
        p.line([(x - d, y - d), (x + d, y + d)], colour, stroke)
        p.line([(x + d, y - d), (x - d, y + d)], colour, stroke)
    elif kind == "back":
        d = r * 0.4
        p.line([(x + d * 0.3, y - d), (x - d * 0.7, y), (x + d * 0.3, y + d)], colour, stroke)
    elif kind == "forward":
        d = r * 0.4
        p.line([(x - d * 0.3, y - d), (x + d * 0.7, y), (x - d * 0.3, y + d)], colour, stroke)
    elif kind in ("plus", "minus"):
        d = r * 0.45
        p.line([(x - d, y), (x + d, y)], colour, stroke)
        if kind == "plus":
            p.line([(x, y - d), (x, y + d)], colour, stroke)
    elif kind == "check":
        d = r * 0.45
        p.line([(x - d, y), (x - d * 0.25, y + d * 0.7), (x + d, y - d * 0.6)], colour, stroke)
    elif kind == "menu":
        d = r * 0.42
        for dy in (-d * 0.7, 0, d * 0.7):
            p.line([(x - d, y + dy), (x + d, y + dy)], colour, stroke * 0.8)
    elif kind == "settings":
        teeth = 8
        points = []
        for i in range(teeth * 2):
            a = i * math.pi / teeth
            rr = r * (0.52 if i % 2 == 0 else 0.4)
            for da in (-0.16, 0.16):
                points.append((x + rr * math.cos(a + da), y + rr * math.sin(a + da)))
        p.polygon(points, colour)
        p.disc(x, y, r * 0.17, solid(darker(INK, 0.1)))
    elif kind == "sound":
        d = r * 0.4
        p.polygon([(x - d, y - d * 0.4), (x - d * 0.4, y - d * 0.4), (x + d * 0.2, y - d), (x + d * 0.2, y + d),
                   (x - d * 0.4, y + d * 0.4), (x - d, y + d * 0.4)], colour)
        p.c.new_path()
        p.c.arc(x + d * 0.3, y, d * 0.8, -0.8, 0.8)
        p.c.set_source(colour)
        p.c.set_line_width(stroke * 0.7)
        p.c.stroke()
    else:
        return False
    return True


def icon_button(symbol="close", colour="red", radius=38, state="normal"):
    """A round button: a drawn symbol (close, back, forward, plus, minus, check, menu, settings, sound), an emoji
    or a word on a glossy disc with a gold rim."""
    top, bottom, _ = _button_colours(colour, state)
    margin = round(radius * 0.25)
    size = 2 * (radius + margin)

    def draw(p):
        x = y = radius + margin
        p.shadow(x - radius, y - radius, 2 * radius, 2 * radius, radius, margin, 0.07)
        p.disc(x, y, radius, vertical(y - radius, 2 * radius, top, bottom), solid(PALE_GOLD), radius * 0.1)
        p.box(x - radius * 0.62, y - radius * 0.86, radius * 1.24, radius * 0.8, radius * 0.4,
              vertical(y - radius, radius, rgba("#ffffff", 0.5 if state == "normal" else 0.25),
                       rgba("#ffffff", 0.03)))
        ink = solid(IVORY, 0.6 if state == "disabled" else 1)
        if not _glyph(p, symbol, x, y, radius, ink):
            if len(symbol) <= 2 and ord(symbol[0]) > 0x2000 and not ("\u4e00" <= symbol[0] <= "\u9fff"):
                p.emoji(x, y, symbol, radius * 1.05, grey=state == "disabled")
            else:
                p.text(x, y, symbol, radius * (0.9 if len(symbol) == 1 else 0.62), ink, outline=INK,
                       fit=radius * 1.5)

    return Art(size, size + 2, draw, trim=False)


def medal(symbol, radius=56, top="#5b49c4", bottom=NIGHT):
    """A round gold-rimmed medallion holding an emoji: menu icons and avatars."""
    margin = round(radius * 0.18)
    size = 2 * (radius + margin)

    def draw(p):
        x = y = radius + margin
        p.shadow(x - radius, y - radius, 2 * radius, 2 * radius, radius, margin, 0.07)
        p.disc(x, y, radius, vertical(y - radius, 2 * radius, top, bottom), vertical(y - radius, 2 * radius,
                                                                                     PALE_GOLD, GOLD), radius * 0.075)
        p.disc(x, y - radius * 0.25, radius * 0.8, radial(x, y - radius * 0.4, radius * 0.8, rgba("#ffffff", 0.18),
                                                          rgba("#ffffff", 0)))
        p.emoji(x, y, symbol, radius * 1.1)

    return Art(size, size, draw)


def frame(width, height, top=DUSK, bottom=NIGHT, radius=28, title=None, title_size=68):
    """The dialog and page frame: deep gradient, gold rim, fine inner line, soft shadow. Without a title it
    stretches as nine slices."""
    margin = 16

    def draw(p):
        x, y, w, h = margin, margin, width, height
        p.shadow(x, y, w, h, radius, margin)
        p.box(x, y, w, h, radius, vertical(y, h, top, bottom), gold_edge(y, h), 5)
        p.box(x + 11, y + 11, w - 22, h - 22, radius - 9, edge=solid(PALE_GOLD, 0.22), width=2)
        p.box(x + 14, y + 14, w - 28, min(h * 0.3, 160), radius - 12,
              vertical(y + 14, min(h * 0.3, 160), rgba("#ffffff", 0.07), rgba("#ffffff", 0)))
        if title:
            p.title(x + w / 2, y + 75, title, title_size, fit=w - 160)

    inset = margin + radius + 14
    scale9 = None if title else (inset, inset + 60, inset, inset)
    return Art(width + 2 * margin, height + 2 * margin + 8, draw, scale9=scale9, trim=False)


def title_plate(width=460, height=92, words=None, size=58):
    """A gold-rimmed ribbon that carries a page title."""
    margin = 10

    def draw(p):
        x, y, w, h = margin, margin, width, height
        p.shadow(x, y, w, h, h / 2, margin, 0.06)
        p.polygon([(x, y + h / 2), (x + h * 0.4, y), (x + w - h * 0.4, y), (x + w, y + h / 2),
                   (x + w - h * 0.4, y + h), (x + h * 0.4, y + h)],
                  vertical(y, h, "#5b49c4", "#241a66"), gold_edge(y, h), 4)
        p.box(x + h * 0.5, y + 6, w - h, h * 0.35, h * 0.17, vertical(y, h / 2, rgba("#ffffff", 0.3),
                                                                        rgba("#ffffff", 0)))
        if words:
            p.title(x + w / 2, y + h / 2, words, size, fit=w - h)

    return Art(width + 2 * margin, height + 2 * margin, draw, scale9=None if words else (
        margin + height * 0.5, margin + height / 2 - 2, margin + height * 0.5, margin + height / 2 - 2), trim=False)


def text_field(width=830, height=84, placeholder=None):
    """The entry box: dark glass with a gold line. A placeholder is drawn only for pictures that show one."""
    def draw(p):
        p.box(1.5, 1.5, width - 3, height - 3, 18, solid("#000000", 0.45), solid(GOLD, 0.55), 2)
        p.box(4, 4, width - 8, height * 0.3, 14, vertical(4, height * 0.3, rgba("#000000", 0.35),
                                                          rgba("#000000", 0)))
        if placeholder:
            p.text(36, height / 2, placeholder, height * 0.43, solid(IVORY, 0.45), anchor="left")

    return Art(width, height, draw, scale9=None if placeholder else (22, 22, 22, 22), trim=False)


def track(width=830, height=26):
    """The groove of a slider or loading bar."""
    def draw(p):
        p.box(1, 1, width - 2, height - 2, (height - 2) / 2, solid("#000000", 0.5), solid(GOLD, 0.4), 2)
        p.box(3, 3, width - 6, (height - 6) * 0.5, (height - 6) / 4, solid("#000000", 0.25))

    r = height / 2
    return Art(width, height, draw, scale9=(r + 1, r - 1, r + 1, r - 1), trim=False)


def fill_bar(width=830, height=26, colour="gold"):
    """The filled part of a slider or loading bar, full length: the bar crops it."""
    top, bottom, _ = BUTTONS[colour]

    def draw(p):
        p.box(0, 0, width, height, height / 2, vertical(0, height, top, bottom))
        p.box(height / 3, 2, width - height * 2 / 3, height * 0.38, height * 0.19,
              vertical(0, height / 2, rgba("#ffffff", 0.55), rgba("#ffffff", 0.05)))

    return Art(width, height, draw, trim=False)


def thumb(radius=27):
    """The slider's knob: a pearl."""
    margin = 5

    def draw(p):
        x = y = radius + margin
        p.shadow(x - radius, y - radius, 2 * radius, 2 * radius, radius, margin, 0.08)
        p.disc(x, y, radius, vertical(y - radius, 2 * radius, IVORY, GOLD), solid(PALE_GOLD), 1.5)
        p.disc(x - radius * 0.25, y - radius * 0.3, radius * 0.45, radial(x - radius * 0.25, y - radius * 0.3,
                                                                         radius * 0.45, rgba("#ffffff", 0.8),
                                                                         rgba("#ffffff", 0)))

    return Art(2 * (radius + margin), 2 * (radius + margin), draw, trim=False)


def check_box(on=False, size=56, disabled=False):
    """A rounded square; `on` adds the green tick."""
    def draw(p):
        s = size - 4
        p.box(2, 2, s, s, s * 0.22, vertical(2, s, "#2a2260", NIGHT), solid(GOLD, 0.5 if disabled else 1), 3)
        p.box(6, 6, s - 8, s * 0.35, s * 0.15, vertical(6, s * 0.35, rgba("#ffffff", 0.15), rgba("#ffffff", 0)))
        if on:
            d = s * 0.3
            cx, cy = size / 2, size / 2
            tick = [(cx - d, cy), (cx - d * 0.2, cy + d * 0.75), (cx + d * 1.1, cy - d * 0.9)]
            p.line(tick, solid(INK, 0.6), s * 0.2)
            p.line(tick, solid("#7be08f" if not disabled else "#a9adb8"), s * 0.13)

    return Art(size, size, draw, trim=False)


def tab(words=None, selected=False, width=220, height=76):
    """A tab: gold when selected, dark glass otherwise. It has rounded upper corners."""
    def draw(p):
        r = height * 0.3
        c = p.c
        c.new_path()
        c.move_to(2, height)
        c.line_to(2, r + 2)
        c.arc(2 + r, r + 2, r, math.pi, 1.5 * math.pi)
        c.arc(width - 2 - r, r + 2, r, 1.5 * math.pi, 2 * math.pi)
        c.line_to(width - 2, height)
        c.close_path()
        if selected:
            top, bottom, outline = BUTTONS["gold"]
            p.paint_path(vertical(0, height, top, bottom), solid(PALE_GOLD), 2.5)
        else:
            p.paint_path(vertical(0, height, "#3a2f86", "#1a1550"), solid(GOLD, 0.5), 2)
        if words:
            if selected:
                p.text(width / 2, height / 2 + 2, words, height * 0.42, solid(IVORY), outline=BRONZE,
                       fit=width - 30)
            else:
                p.text(width / 2, height / 2 + 2, words, height * 0.4, solid(PALE_GOLD, 0.75), fit=width - 30)

    return Art(width, height, draw, scale9=None if words else (height * 0.35, height * 0.4, height * 0.35, 4),
               trim=False)


def pill(width=280, height=58, words=None, size=None):
    """The counter strip: dark glass with a fine gold edge, for balances, counts and notices."""
    def draw(p):
        p.box(1, 1, width - 2, height - 2, (height - 2) / 2, solid("#000000", 0.42), solid(GOLD, 0.5), 2)
        if words:
            p.text(width / 2, height / 2, words, size or height * 0.55, solid(PALE_GOLD), fit=width - height)

    r = height / 2
    return Art(width, height, draw, scale9=None if words else (r + 1, r - 2, r + 1, r - 2), trim=False)






def toast_background(size=60, radius=20):
    """The toast's nine-slice plate: dark glass, round corners, a faint gold line."""
    def draw(p):
        p.box(1, 1, size - 2, size - 2, radius, solid("#000000", 0.72), solid(GOLD, 0.45), 2)

    return Art(size, size, draw, scale9=(radius + 1,) * 4, trim=False)


def spinner(radius=60, dots=18):
    """The waiting sign: a ring of gold beads fading round the circle. It turns 20 degrees a step, so the
    beads stand 360 / dots degrees apart and a turn by one step looks like motion, not a jump."""
    margin = 6

    def draw(p):
        x = y = radius + margin
        bead = radius * 0.13
        for i in range(dots):
            a = 2 * math.pi * i / dots - math.pi / 2
            t = i / (dots - 1)
            p.disc(x + (radius - bead) * math.cos(a), y + (radius - bead) * math.sin(a), bead * (0.45 + 0.55 * t),
                   radial(x, y, radius, PALE_GOLD, GOLD), None)
            p.c.new_path()
        p.disc(x, y, radius * 0.42, radial(x, y - radius * 0.1, radius * 0.42, rgba(PALE_GOLD, 0.25),
                                           rgba(PALE_GOLD, 0)))

    return Art(2 * (radius + margin), 2 * (radius + margin), draw, trim=False)


def dim(width=4, height=4, alpha=0.55):
    """A flat dark square that layouts stretch to dim what lies below."""
    def draw(p):
        p.box(0, 0, width, height, 0, solid("#000000", alpha))

    return Art(width, height, draw, scale9=(1, 1, 1, 1), trim=False)


def divider(width=600, height=6):
    """A thin gold line that fades at both ends."""
    def draw(p):
        p.box(0, height / 2 - 1, width, 2, 1, horizontal(0, width, rgba(GOLD, 0), GOLD, PALE_GOLD, GOLD,
                                                         rgba(GOLD, 0)))

    return Art(width, height, draw, trim=False)


def panel_box(width=334, height=290, radius=24, alpha=0.2):
    """A flat glass panel with a thin edge: betting areas, list rows."""
    def draw(p):
        p.box(1.5, 1.5, width - 3, height - 3, radius, solid("#000000", alpha), solid(PALE_GOLD, 0.55), 2)

    inset = radius + 2
    return Art(width, height, draw, scale9=(inset,) * 4, trim=False)
