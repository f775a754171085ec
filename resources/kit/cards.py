"""Playing cards: whole faces and backs at any width, and the parts from which the card sprite builds a face.

A card byte holds the suit in its high nibble (0x00 diamonds, 0x10 clubs, 0x20 hearts, 0x30 spades, 0x40 jokers)
and the value 1-13 in its low nibble; 0x4E/0x41 is the small joker, 0x4F/0x42 the big one.
"""
import math

from .art import Art
from .canvas import radial, solid, vertical
from .palette import GOLD, INK, PALE_GOLD, RED

SUITS = {0x00: "♦", 0x10: "♣", 0x20: "♥", 0x30: "♠"}
SUIT_NAMES = {0x00: "diamond", 0x10: "club", 0x20: "heart", 0x30: "spade"}
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}
WILD = "#8a3ad0"
COURT = {11: "💂", 12: "👸", 13: "🤴"}
ASPECT = 1.37


def rank_text(value):
    return RANKS.get(value, str(value))


def suit_colour(suit):
    return RED if suit in (0x00, 0x20) else INK


def deck():
    """The 54 card bytes: four suits of 13, then the small and the big joker."""
    return [suit | value for suit in SUITS for value in range(1, 14)] + [0x4E, 0x4F]


def _suit_glyph(p, x, y, suit, size, colour):
    p.text(x, y, SUITS[suit] + "\ufe0e", size, solid(colour))


def _card_body(p, x, y, w, h):
    p.shadow(x, y, w, h, w / 12, max(2, w / 22), 0.06)
    p.box(x, y, w, h, w / 12, vertical(y, h, "#ffffff", "#eee8d8"), solid("#8a8472"), max(1, w / 90))


def _back(p, x, y, w, h, grey=False):
    _card_body(p, x, y, w, h)
    m = w * 0.055
    top, bottom, middle = ("#9a9a9a", "#5e5e5e", "#7a7a7a") if grey else ("#c62b35", "#7c1019", "#9a1822")
    p.box(x + m, y + m, w - 2 * m, h - 2 * m, w / 18, vertical(y, h, top, bottom), solid(GOLD), max(1, w / 60))
    p.c.save()
    p.path_box(x + m, y + m, w - 2 * m, h - 2 * m, w / 18)
    p.c.clip()
    step = w * 0.14
    for i in range(-12, 14):
        p.line([(x + i * step, y), (x + i * step + h, y + h)], solid(GOLD, 0.12), max(1, w / 70))
        p.line([(x + i * step + h, y), (x + i * step, y + h)], solid(GOLD, 0.12), max(1, w / 70))
    p.c.restore()
    p.disc(x + w / 2, y + h / 2, w * 0.27, radial(x + w / 2, y + h / 2, w * 0.27, top, middle),
           solid(GOLD), max(1, w / 60))
    p.text(x + w / 2, y + h / 2, "福", w * 0.3, solid(GOLD))


def _joker(p, x, y, w, h, big):
    colour = RED if big else INK
    letters = "JOKER"
    for i, ch in enumerate(letters):
        p.text(x + w * 0.15, y + w * 0.16 + i * w * 0.17, ch, w * 0.16, solid(colour))
    p.emoji(x + w * 0.58, y + h * 0.6, "👑", w * 0.52, grey=not big)


def face(card, width=130):
    """A whole card: 0x00 or 0xFF the back, a joker, or rank and suit with a big suit below."""
    height = round(width * ASPECT)
    margin = max(2, round(width / 22))

    def draw(p):
        x, y, w, h = margin, margin * 0.5, width, height
        if card in (0x00, 0xFF):
            return _back(p, x, y, w, h)
        _card_body(p, x, y, w, h)
        suit, value = card & 0xF0, card & 0x0F
        if suit == 0x40:
            if card in (0x41, 0x4E, 0x42, 0x4F):
                _joker(p, x, y, w, h, card in (0x42, 0x4F))
            return
        colour = suit_colour(suit)
        rank = rank_text(value)
        p.text(x + w * 0.19, y + w * 0.2, rank, w * (0.25 if rank == "10" else 0.31), solid(colour))
        _suit_glyph(p, x + w * 0.19, y + w * 0.48, suit, w * 0.23, colour)
        if value > 10:
            bx, by, bw, bh = x + w * 0.36, y + h * 0.36, w * 0.54, h * 0.56
            p.box(bx, by, bw, bh, w * 0.05, vertical(by, bh, "#fff6dc", "#f1deb0"), solid(colour, 0.45),
                  max(1, w / 70))
            p.emoji(bx + bw / 2, by + bh * 0.55, COURT[value], bw * 0.78)
            _suit_glyph(p, bx + bw * 0.82, by + bh * 0.14, suit, w * 0.13, colour)
        else:
            _suit_glyph(p, x + w * 0.63, y + h * 0.72, suit, w * 0.56, colour)

    return Art(width + 2 * margin, height + margin * 2, draw)


def name(card):
    """A readable name of a card byte, for frame names: 'heart_12', 'joker_small', 'back'."""
    if card in (0x00, 0xFF):
        return "back"
    if card in (0x41, 0x4E):
        return "joker_small"
    if card in (0x42, 0x4F):
        return "joker_big"
    return f"{SUIT_NAMES[card & 0xF0]}_{card & 0x0F}"


# The card sprite's parts. It shows the front at scale 1 and the back at 1 / 0.65, places the number at (24, 113),
# the small suit (drawn at half scale) at (24, 80) and the big suit at (65, 36), and lays a 99 x 135 grey mask at
# the front's centre moved by (2, 1). The front measures 97 x 133 units, the size that hands are laid out with. The
# atlas is drawn at twice the density, so that tables stretched from 800 x 480 stay sharp.
PART_FRONT = (97, 133)
PART_BACK = (97 * 0.65, 133 * 0.65)
PART_MASK = (99, 135)
PART_DENSITY = 2


def part_front():
    def draw(p):
        p.box(0.6, 0.6, 95.8, 131.8, 8, vertical(0, 133, "#ffffff", "#eee8d8"), solid("#8a8472"), 1.2)

    return Art(*PART_FRONT, draw, trim=False)


def part_back(grey=False):
    def draw(p):
        scale = 0.65
        p.c.scale(scale, scale)
        _back(p, 0.5, 0.5, 96, 132, grey)

    return Art(*PART_BACK, draw, trim=False)


def part_flying_back(upright):
    """A small back that flies from the deck to a seat: upright towards the own seat, lying towards the others."""
    w, h = (40, 55) if upright else (55, 40)

    def draw(p):
        if not upright:
            p.c.translate(w, 0)
            p.c.rotate(math.pi / 2)
        _back(p, 0.5, 0.5, 39, 54)

    return Art(w, h, draw, trim=False)


def part_mask():
    def draw(p):
        p.box(0, 0, PART_MASK[0], PART_MASK[1], 8, solid("#101018", 0.45))

    return Art(*PART_MASK, draw, trim=False)


def part_number(value, letter):
    """'r' red, 'b' black or 'lz' wild."""
    colour = {"r": RED, "b": INK, "lz": WILD}[letter]
    rank = rank_text(value)

    def draw(p):
        p.text(18, 19, rank, 27 if rank == "10" else 33, solid(colour), outline=PALE_GOLD if letter == "lz" else None,
               outline_width=2, fit=34)

    return Art(36, 38, draw, trim=False)


def part_suit(suit):
    """A suit glyph for the small (half scale) and the big suit place; `suit` may be 'lz' for the wild star."""
    def draw(p):
        if suit == "lz":
            p.text(26, 26, "★", 46, vertical(4, 44, "#d9a8ff", WILD), outline=PALE_GOLD, outline_width=2)
        else:
            _suit_glyph(p, 26, 26, suit, 46, suit_colour(suit))

    return Art(52, 52, draw, trim=False)


def part_joker_logo(big):
    def draw(p):
        p.emoji(32, 32, "👑", 52, grey=not big)

    return Art(64, 64, draw, trim=False)


def part_joker_font(big):
    colour = RED if big else INK

    def draw(p):
        for i, ch in enumerate("JOKER"):
            p.text(10, 8 + i * 17, ch, 16, solid(colour))

    return Art(20, 92, draw, trim=False)


def card_parts():
    """Frame name -> Art for the card sprite's atlas."""
    frames = {
        "card_backgroud.png": part_front(),
        "card_back_normal.png": part_back(),
        "card_back_gray.png": part_back(grey=True),
        "card_back_vert.png": part_flying_back(True),
        "card_back_hori.png": part_flying_back(False),
        "card_mask_show_background.png": part_mask(),
        "card_type_lz.png": part_suit("lz"),
        "card_small_ghost_logo.png": part_joker_logo(False),
        "card_big_ghost_logo.png": part_joker_logo(True),
        "card_small_ghost_font.png": part_joker_font(False),
        "card_big_ghost_font.png": part_joker_font(True),
    }
    for suit, suit_name in SUIT_NAMES.items():
        frames[f"card_type_{suit_name}.png"] = part_suit(suit)
    for letter in ("r", "b", "lz"):
        for value in range(1, 14):
            frames[f"card_num_{letter}{value}.png"] = part_number(value, letter)
    return frames

