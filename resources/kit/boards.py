"""Board-game pieces: mahjong tiles (characters, bamboos, dots, the white board and the back) and five-in-a-row
stones and board."""
import math

from .art import Art
from .canvas import radial, solid, vertical
from .palette import INK, RED, darker, rgba

NUMERALS = "一二三四五六七八九"
JADE, JADE_DARK = "#2fa36b", "#146b42"
# Where the pips of 1-9 stand on a 3 x 3 grid of a tile (column, row from 0 to 2).
PIPS = {1: [(1, 1)], 2: [(1, 0), (1, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
        5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
        7: [(0, 0), (1, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
        8: [(0, 0), (1, 0), (2, 0), (0, 1), (2, 1), (0, 2), (1, 2), (2, 2)],
        9: [(c, r) for r in range(3) for c in range(3)]}


def _tile_body(p, w, h, depth):
    p.box(1, depth + 1, w - 2, h - depth - 2, w * 0.12, vertical(0, h, JADE, JADE_DARK))
    p.box(1, 1, w - 2, h - depth - 2, w * 0.12, vertical(0, h, "#fffdf3", "#ece3c8"), solid("#9a9078"), 1.2)


def _tile_marks(p, suit, value, width, face_h):
    """The marks of a tile's face (numeral, sticks or dots) in a box of `width` x `face_h` at the origin."""
    if suit == "wan":
        p.text(width / 2, face_h * 0.34, NUMERALS[value - 1], min(width * 0.46, face_h * 0.36), solid(INK))
        p.text(width / 2, face_h * 0.72, "万", min(width * 0.5, face_h * 0.4), solid(RED))
        return
    cell_w, cell_h = width * 0.26, face_h * 0.26
    x0, y0 = width / 2 - cell_w, face_h / 2 - cell_h
    for col, row in PIPS[value]:
        x, y = x0 + col * cell_w, y0 + row * cell_h
        if suit == "tong":
            r = min(cell_w, cell_h) * (0.9 if value == 1 else 0.42)
            colour = RED if (value in (1, 5, 9) and (col, row) == (1, 1)) or value == 1 else "#2a5fd0"
            p.disc(x, y, r, radial(x, y - r * 0.3, r, "#ffffff", colour), solid(darker(colour, 0.3)), 1.5)
            p.disc(x, y, r * 0.35, solid(colour))
        else:
            colour = RED if value == 1 or (value in (5, 7, 9) and (col, row) == (1, 1)) else JADE_DARK
            if value == 1:
                p.emoji(width / 2, face_h / 2, "🦚", min(width, face_h) * 0.6)
                return
            p.box(x - cell_w * 0.2, y - cell_h * 0.44, cell_w * 0.4, cell_h * 0.88, cell_w * 0.14,
                  vertical(y - cell_h / 2, cell_h, "#5fd08f", colour), solid(darker(colour, 0.4)), 1)
            p.line([(x - cell_w * 0.2, y), (x + cell_w * 0.2, y)], solid(darker(colour, 0.4)), 1.5)


def tile(suit, value, width=80, height=108, body=True):
    """A mahjong tile face standing up: suit 'wan' (characters), 'tiao' (bamboos), 'tong' (dots), value 1-9.
    Without `body` only the face's marks are drawn, on nothing, for a face laid over a tile body picture."""
    depth = height * 0.1 if body else 0

    def draw(p):
        if body:
            _tile_body(p, width, height, depth)
        _tile_marks(p, suit, value, width, height - depth)

    return Art(width, height, draw, trim=body)


def white_board(width=80, height=108, body=True):
    """The white board: a blank tile face inside a blue frame, standing up like `tile`."""
    depth = height * 0.1 if body else 0

    def draw(p):
        if body:
            _tile_body(p, width, height, depth)
        face_h = height - depth
        inset_x, inset_y = width * 0.2, face_h * 0.16
        p.box(inset_x, inset_y, width - 2 * inset_x, face_h - 2 * inset_y, width * 0.06, None, solid("#2a5fd0"),
              max(1.5, width * 0.06))
        p.box(inset_x + width * 0.1, inset_y + face_h * 0.07, width - 2 * inset_x - width * 0.2,
              face_h - 2 * inset_y - face_h * 0.14, width * 0.03, None, solid("#2a5fd0", 0.6), max(1, width * 0.025))

    return Art(width, height, draw, trim=body)


SUITS = ("wan", "tiao", "tong")


def face_sheet(cell_w, cell_h, turn=0):
    """Every face's marks on one sheet: a row a suit (characters, bamboos, dots), a column a point 1-9, each cell
    `cell_w` x `cell_h`; `turn` (90 or -90) lays the faces on their side for the seats at the left and right."""
    def draw(p):
        for row, suit in enumerate(SUITS):
            for col in range(9):
                p.c.save()
                p.c.translate(col * cell_w, row * cell_h)
                if turn:
                    p.c.translate(cell_w / 2, cell_h / 2)
                    p.c.rotate(math.radians(turn))
                    p.c.translate(-cell_h / 2, -cell_w / 2)
                    _tile_marks(p, suit, col + 1, cell_h, cell_w)
                else:
                    _tile_marks(p, suit, col + 1, cell_w, cell_h)
                p.c.restore()

    return Art(cell_w * 9, cell_h * 3, draw, trim=False)


def tile_back(width=80, height=108, lying=False):
    """The back of a tile: jade with an ivory edge; `lying` is a tile laid flat, seen from above."""
    def draw(p):
        if lying:
            p.box(1, 1, width - 2, height - 2, width * 0.12, vertical(0, height, "#fffdf3", "#ece3c8"))
            p.box(1, 1, width - 2, height * 0.8, width * 0.12, vertical(0, height, JADE, JADE_DARK),
                  solid(darker(JADE_DARK, 0.3)), 1.2)
        else:
            p.box(1, 1, width - 2, height - 2, width * 0.12, vertical(0, height, JADE, JADE_DARK),
                  solid(darker(JADE_DARK, 0.3)), 1.2)
            p.box(width * 0.12, height * 0.08, width * 0.76, height * 0.3, width * 0.08,
                  vertical(0, height * 0.4, rgba("#ffffff", 0.3), rgba("#ffffff", 0)))

    return Art(width, height, draw)


def stone(black=True, radius=26):
    """A five-in-a-row stone with a soft highlight."""
    margin = 3

    def draw(p):
        c = radius + margin
        p.shadow(c - radius, c - radius, 2 * radius, 2 * radius, radius, margin, 0.1)
        if black:
            p.disc(c, c, radius, radial(c - radius * 0.35, c - radius * 0.35, radius * 1.6, "#5a5a66", "#101014"))
        else:
            p.disc(c, c, radius, radial(c - radius * 0.35, c - radius * 0.35, radius * 1.6, "#ffffff", "#c9c4b8"))

    return Art(2 * (radius + margin), 2 * (radius + margin), draw)


def go_board(lines=15, cell=56, wood="#d9a85f", margin=None):
    """A wooden board with `lines` x `lines` lines, star points, and a margin of one cell unless given."""
    margin = cell if margin is None else margin
    size = cell * (lines - 1) + 2 * margin

    def draw(p):
        p.box(0, 0, size, size, cell * 0.2, vertical(0, size, wood, darker(wood, 0.15)), solid(darker(wood, 0.45)), 3)
        last = margin + cell * (lines - 1)
        for i in range(lines):
            at = margin + cell * i
            p.line([(margin, at), (last, at)], solid("#3a2410", 0.85), 1.6)
            p.line([(at, margin), (at, last)], solid("#3a2410", 0.85), 1.6)
        middle = (lines + 1) // 2
        for gx in (4, middle, lines - 3):
            for gy in (4, middle, lines - 3):
                p.disc(margin + cell * (gx - 1), margin + cell * (gy - 1), cell * 0.09, solid("#3a2410"))

    return Art(size, size, draw, trim=False)
