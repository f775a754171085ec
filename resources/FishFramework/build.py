#!/usr/bin/python3
"""The fish games' one set of fish: a picture a framework kind (0-97), each an atlas of swimming frames
"FISH<kind>_<nn>.png" in "fish_texture/FISH_<kind>". Every fish game draws from this set, each over a range of its
own: a game's kinds grow in size with their worth, and each kind has a look of its own (creature, colour, markings,
size; a glow, a halo ring or a crown for the dearest), so that no two kinds of a game look alike. Rings and platters
are the decorations that groups, kings and bomb fish are built from. The textures carry the suffix that each game's
loading screen asks for."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
import cairo  # noqa: E402

from kit import effects, fish, plist  # noqa: E402
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD, darker, lighter  # noqa: E402

pack = Package("fishframework")

FRAMES = 8
# The ranges of the games: each kind's place in its range sets its size.
RANGES = [(34, 65), (66, 96), (0, 33)]
# Kinds that spin as wheels, and kinds that are the base of a group of companions.
RINGS = {23, 24, 25, 30, 31, 32, 92, 95, 96, 97}
PLATTERS = {64, 65, 93, 94}
# The wheels that swim as kinds of their own: 2007's gem wheels and 2009's wheel with one companion.
WORTHY_RINGS = {23, 24, 25, 92}
# Game 2007 lists its server kinds 0-26 by worth, but numbers its fish out of order from kind 17 on: its kinds take
# their place in that list, not their number, so that a dear fish of it is never drawn smaller than a cheap one.
CORAL_KINDS = list(range(17)) + [18, 33, 21, 22, 23, 17, 19, 20, 25, 24]


def rank(kind):
    if kind in CORAL_KINDS:
        return CORAL_KINDS.index(kind) / (len(CORAL_KINDS) - 1)
    for first, last in RANGES:
        if first <= kind <= last:
            return (kind - first) / (last - first)
    return 0.5


def size_of(kind):
    return round(64 + 190 * rank(kind) ** 1.3)


# Every kind that swims, by its look: the creature, its dye and markings, and for the dear ones a glow, a halo ring
# or a crown. Within one game no two kinds look alike (checked below); the kinds of a game grow in size with their
# worth. The freeze fish are icy jellyfish, the bomb is a red puffer with its bomb, the treasure an oyster.
SWIMMERS = {
    # The game of kinds 34-65 (2010), by worth: 34 pays least, 63 most; 60 freezes the sea; 56-59 carry a multiple.
    34: ("🐟",), 35: ("🐟", "red", "stripes"), 36: ("🐠",), 37: ("🐡",), 38: ("🦐",),
    39: ("🐠", "violet", "spots"), 40: ("🦀",), 41: ("🦑",), 42: ("🐢",), 43: ("🐙",), 44: ("🦞",), 45: ("🪼",),
    46: ("🐬",), 47: ("🦭",), 48: ("🐡", "green", "spots"), 49: ("🦦",), 50: ("🐧",), 51: ("🐊",), 52: ("🦈",),
    53: ("🐋",), 54: ("🐳", "violet", "spots", "#c59bff"), 55: ("🦈", "red", "stripes", "#ff5a5a"),
    56: ("🐬", "gold", None, "#ffd166"), 57: ("🐢", "gold", "scales", "#ffd166"), 58: ("🦑", "cyan", "bands", "#6fd3ff"),
    59: ("🐙", "violet", None, "#c59bff"), 60: ("🪼", "cyan", None, "#8fe3ff", None, False, "❄️"),
    61: ("🧜", None, None, "#ff9ad1", "#ff5fae"), 62: ("🐉", "gold", None, "#ffd166", "#ffbf1f"),
    63: ("🐳", "gold", "scales", "#ffd166", "#ffbf1f", True),
    # The bomb game's kinds 66-96 (2009): 85 is announced as the whale, 86 as the gold dragon, 88 as the treasure
    # and 91 as the bonus fish; 89 freezes, 90 is the bomb; 92-96 are rings and platters that carry companions.
    66: ("🐟",), 67: ("🐠",), 68: ("🐡",), 69: ("🦐",), 70: ("🦀",), 71: ("🐟", "red", "stripes"), 72: ("🦑",),
    73: ("🐢",), 74: ("🐙",), 75: ("🐠", "cyan", "spots"), 76: ("🦞",), 77: ("🪼",), 78: ("🐬",), 79: ("🦭",),
    80: ("🦦",), 81: ("🐧",), 82: ("🐊",), 83: ("🦈",), 84: ("🦕",), 85: ("🐋", None, None, "#6fd3ff"),
    86: ("🐉", "gold", None, "#ffd166", "#ffbf1f"), 87: ("🐳", "violet", None, "#c59bff"),
    88: ("🦪", "gold", None, "#6fd3ff", None, False, "💎"), 89: ("🪼", "cyan", None, "#8fe3ff", None, False, "❄️"),
    90: ("🐡", "red", None, "#ff9f43", None, False, "💣"), 91: ("🐠", "gold", "scales", "#ffd166", "#ffbf1f", True),
    # Kinds 0-33, which game 2007 and the trace games draw from: 2007 pays least for 0 and most for 24.
    0: ("🐟",), 1: ("🐠",), 2: ("🐡",), 3: ("🦐",), 4: ("🦀",), 5: ("🐟", "green", "stripes"), 6: ("🦑",), 7: ("🐢",),
    8: ("🐙",), 9: ("🐠", "red", "spots"), 10: ("🦞",), 11: ("🪼",), 12: ("🐬",), 13: ("🦭",), 14: ("🦦",), 15: ("🐧",),
    16: ("🐊",), 17: ("🐉", "gold", None, "#ffd166"), 18: ("🦈",), 19: ("🐳", "gold", None, "#ffd166", "#ffbf1f"),
    20: ("🧜", None, None, "#ff9ad1", "#ff5fae"), 21: ("🪼", "cyan", None, "#8fe3ff", None, False, "❄️"),
    22: ("🐋", None, None, "#6fd3ff"), 26: ("🦕",), 27: ("🐟", "violet", "scales", "#c59bff"),
    28: ("🐡", "red", "spots", "#ff7aa2"), 29: ("🦈", "red", "stripes", "#ff5a5a"), 33: ("🦪",),
}
# The wheels: each its own colour, and the wheels that swim alone in game 2007 (23-25) a gem of their own in the
# middle; the others carry a companion over their middle.
RING_LOOKS = {23: ("#ffd166", "⭐"), 24: ("#6fd3ff", "💎"), 25: ("#ff5ad8", "🔱"), 30: ("#9bff8a", None),
              31: ("#ff9f43", None), 32: ("#c59bff", None), 92: ("#4be3c1", None), 95: ("#ffd166", None),
              96: ("#ff7aa2", None), 97: ("#f7f7f7", None)}
# The platters under a group: three companions in a row on a long one, four in a diamond on a round one.
PLATTER_LOOKS = {64: ("#6fd3ff", 3), 65: ("#ffd166", 4), 93: ("#9bff8a", 3), 94: ("#ff9f43", 4)}


def look_of(kind):
    symbol, dye, marks, glow, halo, crown, badge = (SWIMMERS[kind] + (None,) * 7)[:7]
    # The dearest of a range stand out in size too.
    size = size_of(kind) + (30 if crown else 15 if halo else 0)
    return fish.Look(symbol, size, dye, marks, glow, halo, bool(crown), badge)


def swimmer(kind, i):
    return fish.kind_frame(look_of(kind), i, FRAMES)


def ring(kind, i):
    """A glowing wheel that a group member, a king or a bomb stands in; it turns as it swims."""
    tone, gem = RING_LOOKS[kind]
    # A wheel that is a dear kind of its own grows with its worth like the swimmers; the wheels of groups, kings and
    # satellites keep one size.
    size = 110 if kind == 97 else round(1.25 * size_of(kind)) if kind in WORTHY_RINGS else 150
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / FRAMES)
    spokes = 6 + kind % 5

    def draw(p):
        c = size / 2
        p.disc(c, c, c - 2, radial(c, c, c, rgba(tone, 0), rgba(tone, 0.2 + 0.15 * pulse), rgba(tone, 0.05)),
               solid(tone, 0.9), 5)
        p.disc(c, c, c * 0.72, None, solid("#ffffff", 0.5 + 0.3 * pulse), 3)
        for s in range(spokes):
            a = s * 2 * math.pi / spokes
            x, y = c + c * 0.86 * math.cos(a), c + c * 0.86 * math.sin(a)
            p.disc(x, y, 7, radial(x, y, 7, "#ffffff", tone), None)
        if gem:
            p.disc(c, c, c * 0.42, radial(c, c, c * 0.42, rgba("#ffffff", 0.7), rgba(tone, 0.4), rgba(tone, 0)))
            p.emoji(c, c, gem, c * 0.7)

    return Art(size, size, draw, trim=False)


def platter(kind, i):
    """The shell-coloured platter under a group of companions: long for three in a row, round for four."""
    tone, members = PLATTER_LOOKS[kind]
    # The dearest kinds of their games: larger than any swimmer of them, with a bright rim and pearls turning round it.
    w, h = (400, 215) if members == 3 else (320, 270)
    phase = 2 * math.pi * i / FRAMES
    pulse = 0.5 + 0.5 * math.sin(phase)

    def draw(p):
        c = p.c
        c.save()
        c.translate(w / 2, h / 2)
        c.scale(1, h / w)
        p.disc(0, 0, w / 2 - 6, radial(0, 0, w / 2, rgba(tone, 0.2), rgba(tone, 0.45 + 0.15 * pulse),
                                       rgba(tone, 0.05)), solid(tone, 0.95), 6)
        p.disc(0, 0, w / 2 - 20, None, solid("#ffffff", 0.45 + 0.25 * pulse), 3)
        c.restore()
        pearls = 14
        for s in range(pearls):
            # One stroke turns them by two places, so that the frames loop without a jump.
            a = s * 2 * math.pi / pearls + phase * 2 / pearls
            x, y = w / 2 + (w / 2 - 8) * math.cos(a), h / 2 + (h / 2 - 8) * math.sin(a)
            p.disc(x, y, 7, radial(x, y, 7, "#ffffff", tone), None)

    return Art(w, h, draw, trim=False)


def maker(kind):
    return ring if kind in RINGS else platter if kind in PLATTERS else swimmer


def check_distinct(kinds, game):
    """No two kinds of one game may share a picture."""
    seen = {}
    for kind in kinds:
        key = (("ring",) + RING_LOOKS[kind] if kind in RINGS else ("platter",) + PLATTER_LOOKS[kind]
               if kind in PLATTERS else look_of(kind).key())
        if key in seen:
            raise SystemExit(f"fish kinds {seen[key]} and {kind} of {game} look alike")
        seen[key] = kind


def check_growing(kinds, pays, game):
    """A dearer swimmer or wheel of a game is never drawn smaller than a cheaper one. The bomb, whose worth is the
    sea it sweeps, and the platters and wheels that carry a group, which are sized for their companions, aside."""
    largest = None
    for pay, kind in sorted(zip(pays, kinds)):
        if kind == 90 or kind in PLATTERS or (kind in RINGS and kind not in WORTHY_RINGS):
            continue
        if largest and size_of(kind) < size_of(largest):
            raise SystemExit(f"fish kind {kind} of {game} pays more than kind {largest} but is drawn smaller")
        largest = kind


def coin_frames(tone):
    """A coin turning; the silver one is a tinted gold coin."""
    frames = effects.coin_spin(8, 26)
    if tone == "gold":
        return frames

    def tinted(art):
        def draw(p):
            p.c.push_group()
            art.draw(p)
            pattern = p.c.pop_group()
            p.c.set_source(pattern)
            p.c.paint()
            p.c.set_operator(cairo.OPERATOR_HSL_SATURATION)
            p.c.set_source_rgba(0.6, 0.6, 0.6, 1)
            p.c.mask(pattern)
        return Art(art.width, art.height, draw, trim=False)
    return [tinted(a) for a in frames]


# Kinds whose textures the path-table games load as keyed-texture names; all others as PNG names.
KEYED = set(range(0, 26)) | {33} | set(range(34, 66))
# Of those, the kinds that the trace games load as PNG names: their textures are written under both names.
TRACE_PNG = set(range(0, 33))

# --- what every fish game shares: labels, badges, the idle warning, sounds, particles, coins and the muzzle flash

def digits(height, width, style):
    """A picture-digit strip "0123456789" of fixed cells, as the character-map labels cut it."""
    return digit_strip("0123456789", height, style, cell=width)


pack.picture("imgFishRes/catch_fish_num.png", digits(65, 45, "gold"))
pack.picture("imgFishRes/fish_numberlabel_singlewin0.png", digits(20, 12, "red"))
pack.picture("imgFishRes/fish_numberlabel_singlewin1.png", digits(20, 12, "gold"))
pack.picture("imgFishLayout/game_tip_number.png", digits(48, 34, "red"))


def lock_badge(size=64):
    def draw(p):
        c = size / 2
        p.disc(c, c, c - 3, radial(c, c, c, rgba("#ffffff", 0.9), rgba("#6fd3ff", 0.8)), solid("#1b4f8a"), 3)
        p.box(c - 12, c - 2, 24, 18, 4, solid("#1b4f8a"))
        p.c.arc(c, c - 4, 9, math.pi, 2 * math.pi)
        p.c.set_source_rgb(0.1, 0.3, 0.55)
        p.c.set_line_width(4)
        p.c.stroke()
    return Art(size, size, draw)


pack.picture("imgFishRes/suo.png", lock_badge())
pack.picture("common/suo.png", lock_badge())


def gold_slice(width=26, height=4):
    def draw(p):
        p.box(0, 0, width, height, 2, vertical(0, height, PALE_GOLD, GOLD, "#9a6416"), solid("#7a4a0a"), 1)
    return Art(width, height, draw, trim=False)


pack.picture("imgFishRes/fish_goldBar_single.png", gold_slice())

def tip(width=560, height=100):
    """The idle warning. The countdown's digits stand at (width / 2 + 120, 30) from its lower left, between the
    lower line's words and its "秒"."""
    digits_x, digits_y = width / 2 + 120, height - 30

    def draw(p):
        p.box(0, 0, width, height, 24, solid(NIGHT, 0.85), solid(GOLD), 3)
        p.text(width / 2, 30, "您长时间未发射子弹", 30, solid(IVORY))
        p.text(digits_x - 62, digits_y, "离开游戏倒计时", 26, solid(PALE_GOLD), anchor="right")
        p.text(digits_x + 62, digits_y, "秒", 26, solid(PALE_GOLD), anchor="left")
    return Art(width, height, draw, trim=False)


pack.picture("imgFishLayout/fish_game_tip.png", tip())


# What a fish pays, in shots, by its place in its game's list of kinds: from 2 in steps of 3 for the twenty small
# kinds, then from 100 in steps of 50. The stand-in's tables pay the same.
PAY = [2 + 3 * i if i < 20 else 100 + 50 * (i - 20) for i in range(32)]


def help_icon(p, kind, member, x, y, fit):
    """A kind as the rate help shows it: its own picture; a ring or a platter with the companions it carries."""
    if kind not in RINGS and kind not in PLATTERS:
        fish.kind_icon(p, look_of(kind), x, y, fit)
        return
    art = maker(kind)(kind, 0)
    k = fit / max(art.width, art.height)
    p.c.save()
    p.c.translate(x - art.width * k / 2, y - art.height * k / 2)
    p.c.scale(k, k)
    art.draw(p)
    p.c.restore()
    if kind in PLATTERS:
        spots = [(-0.3, 0), (0, 0), (0.3, 0)] if PLATTER_LOOKS[kind][1] == 3 else [(0, -0.2), (0, 0.2), (-0.27, 0),
                                                                                  (0.27, 0)]
        for dx, dy in spots:
            fish.kind_icon(p, member, x + dx * fit, y + dy * fit, fit * 0.36)
    elif RING_LOOKS[kind][1] is None:
        fish.kind_icon(p, member, x, y, fit * 0.62)
        satellites = {95: 3, 96: 4}.get(kind, 0)
        for u in range(satellites):
            a = 2 * math.pi * u / satellites + math.pi / satellites
            sx, sy = x + fit * 0.46 * math.sin(a), y - fit * 0.46 * math.cos(a)
            tone = RING_LOOKS[97][0]
            p.disc(sx, sy, fit * 0.12, radial(sx, sy, fit * 0.12, rgba("#ffffff", 0.9), rgba(tone, 0.6)),
                   solid(tone), 2)


def ratio_card(kinds, pays=PAY, width=900, height=560):
    """The rate help: the worth of a game's fish, its kinds in the order its server numbers them, each in its own
    picture with its multiple."""
    member = look_of(kinds[0])

    def draw(p):
        p.box(0, 0, width, height, 30, vertical(0, height, "#0f3b66", "#082440"), solid(GOLD), 4)
        p.text(width / 2, 50, "鱼 种 倍 率", 44, solid(PALE_GOLD))
        for i, kind in enumerate(kinds[:32]):
            col, row = i % 8, i // 8
            x, y = 86 + col * 104, 126 + row * 105
            help_icon(p, kind, member, x, y, 80)
            p.text(x, y + 48, f"x{pays[i]}", 24, solid(IVORY), outline=NIGHT, outline_width=4)
    return Art(width, height, draw, trim=False)


# The three path-table games list their server kinds (game 2007's in CORAL_KINDS above); kind 24 of game 2009, the
# bomb, pays 20.
BOMB_PAYS = PAY[:24] + [20] + PAY[25:31]
HELPS = ((1, CORAL_KINDS, PAY), (2, list(range(34, 66)), PAY), (3, list(range(32)), PAY),
         (4, list(range(66, 97)), BOMB_PAYS), (5, list(range(32)), PAY))
for help_type, kinds, pays in HELPS:
    check_distinct(kinds, f"rate help {help_type}")
for help_type in (1, 2, 4):
    check_growing(*HELPS[help_type - 1][1:], f"rate help {help_type}")
for first, last in RANGES:
    check_distinct(range(first, last + 1), f"kinds {first}-{last}")
check_distinct(list(range(66, 98)), "the bomb game with its satellites")
for help_type, kinds, pays in HELPS:
    pack.picture(f"imgFishLayout/fl_ratio_back{help_type}.png", ratio_card(kinds, pays))
# The trace games' rate help lies in each game's folder, under the name its panel asks for, which is found there first:
# their server kinds 0-23 as each game draws them, at what their tables pay.
TRACE_HELPS = (("ravivuru_res/", 1, list(range(24))), ("zadaduzi_res/", 0, list(range(19)) + list(range(26, 31))))
for root, help_type, kinds in TRACE_HELPS:
    check_distinct(kinds, f"{root} rate help")
    pack.picture(f"{root}imgFishLayout/fl_ratio_back{help_type}.png", ratio_card(kinds, PAY))

# The muzzle flash and the two coins, in one atlas that every fish game loads.
effects_atlas = pack.atlas("fishframework_effects")
for i in range(9):
    def flash(i=i):
        size = 90

        def draw(p):
            t = i / 8
            r = size / 2 * (0.4 + 0.6 * t)
            p.disc(size / 2, size / 2, r, radial(size / 2, size / 2, r, rgba("#fff7d6", 1 - t), rgba("#ffb347", 0.8 * (1 - t)),
                                                 rgba("#ff6a00", 0)))
        return Art(size, size, draw, trim=False)
    effects_atlas.add(f"Effect{500 + i}.png", flash())
for kind, tone in ((0, "gold"), (1, "silver")):
    for i, art in enumerate(coin_frames(tone)):
        effects_atlas.add(f"gold_{kind}_{i + 1:02d}.png", art)

# Particles: the catch effects, with a soft spark beside them.


def spark(size=32):
    def draw(p):
        c = size / 2
        p.disc(c, c, c, radial(c, c, c, rgba("#ffffff", 1), rgba("#ffffff", 0.4), rgba("#ffffff", 0)))
    return Art(size, size, draw, trim=False)


pack.picture("effect_plist/spark.png", spark())
PARTICLES = {
    1: dict(maxParticles=80, duration=0.3, life=0.9, angleVariance=180, speed=260, speedVariance=80,
            startSize=28, endSize=4, startColor=[255, 215, 90, 255], endColor=[255, 120, 0, 0]),
    2: dict(maxParticles=60, duration=0.3, life=0.8, angleVariance=180, speed=200, speedVariance=60,
            startSize=24, endSize=2, startColor=[120, 220, 255, 255], endColor=[40, 80, 255, 0]),
    3: dict(maxParticles=40, duration=0.2, life=0.6, angleVariance=180, speed=150, startSize=20, endSize=2,
            startColor=[255, 255, 255, 255], endColor=[180, 220, 255, 0]),
    4: dict(maxParticles=120, duration=0.6, life=1.4, angleVariance=180, speed=120, speedVariance=40,
            startSize=34, endSize=10, startColor=[190, 240, 255, 255], endColor=[90, 180, 255, 0]),
    7: dict(maxParticles=90, duration=0.4, life=1.0, angleVariance=180, speed=240, speedVariance=90,
            startSize=26, endSize=2, startColor=[255, 120, 200, 255], endColor=[160, 60, 255, 0]),
    11: dict(maxParticles=50, duration=0.2, life=0.7, angleVariance=180, speed=320, startSize=36, endSize=6,
             startColor=[255, 250, 200, 255], endColor=[255, 200, 60, 0]),
    71: dict(maxParticles=40, duration=0.2, life=0.7, angleVariance=180, speed=280, startSize=30, endSize=4,
             startColor=[255, 200, 255, 255], endColor=[255, 90, 200, 0]),
}
# The catch effects are scaled by four times the object factor, but for particle_3 and particle_71 (once): those
# files are drawn at a quarter of their size on the screen, so that every effect shows about as large.
QUARTER = {1, 2, 4, 7, 11}
LENGTHS = ("speed", "speedVariance", "startSize", "endSize")
for number, config in PARTICLES.items():
    config = dict(config, angle=90, gravity=[0, -60], blend="additive", texture="spark.png", positionVariance=[10, 10])
    if number in QUARTER:
        config.update({key: config[key] / 4 for key in LENGTHS if key in config})
        config.update(gravity=[0, -15], positionVariance=[2.5, 2.5])
    pack.file(f"effect_plist/particle_{number}.plist", plist.dumps(config))

# Sounds: short, soft and distinct; the three seas each have a quiet loop.
MUSIC = "imgFishRes/music/"
pack.sound(MUSIC + "button_touch.ogg", click())
pack.sound(MUSIC + "jia.ogg", click(1.3))
pack.sound(MUSIC + "silver.ogg", coins(3))
pack.sound(MUSIC + "goldShow.ogg", coins(6, seed=2))
for i in range(9):
    pack.sound(MUSIC + f"die0{i}.ogg", bubbles(3 + i % 4, seed=i))
pack.sound(MUSIC + "net_1.ogg", bubbles(2, seed=20))
pack.sound(MUSIC + "shot8.ogg", shot())
pack.sound(MUSIC + "superarm.ogg", chime(("E5", "B5"), gap=0.05, ring=0.4))
pack.sound(MUSIC + "senceConver.ogg", whoosh())
for i, (key, tempo) in enumerate((("D4", 76), ("F4", 82), ("A3", 72))):
    pack.sound(MUSIC + f"bg_{i + 1:02d}.ogg", lambda key=key, tempo=tempo, i=i: music_loop(key, tempo, seed=i, bright=0.4))
for i in range(8):
    pack.sound(MUSIC + f"b_{i}.ogg", chime(("C5", "E5", "G5", "C6")[: 2 + i % 3], gap=0.08))
    pack.sound(MUSIC + f"g_{i}.ogg", fanfare() if i % 2 == 0 else win())

for kind in range(98):
    keyed = kind in KEYED
    atlas = pack.atlas(f"fish_texture/FISH_{kind}", suffix=".pvr.ccz" if keyed else ".png",
                       twins=(".png",) if keyed and kind in TRACE_PNG else ())
    for i in range(FRAMES):
        atlas.add(f"FISH{kind}_{i + 1:02d}.png", maker(kind)(kind, i))

pack.build()
