#!/usr/bin/python3
"""The fish games' one set of fish: a picture a framework kind (0-97), each an atlas of swimming frames
"FISH<kind>_<nn>.png" in "fish_texture/FISH_<kind>". Every fish game draws from this set, each over a range of its
own: kinds grow in size and worth along each range, and a kind that shares its creature with another wears a glow of
its own colour, so that no two kinds look alike. Rings, wheels and platters are the decorations that groups, kings and
bomb fish are built from. The textures carry the suffix that each game's loading screen asks for."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
import cairo  # noqa: E402

from kit import effects, plist  # noqa: E402
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD, darker, lighter  # noqa: E402

pack = Package("fishframework")

FRAMES = 8
CREATURES = ["🐟", "🐠", "🐡", "🦐", "🦀", "🦑", "🐙", "🐢", "🐬", "🦞", "🦈", "🐋", "🐳", "🐊", "🦭", "🐉"]
# The creatures face left as the emoji font draws them, but for these: the turtle faces right already, and the
# lobster and the crocodile stand upright and are turned to swim.
FACES_RIGHT = {"🐢"}
TURNS = {"🦞": 90, "🐊": 45}
GLOWS = ["#6fd3ff", "#ffd166", "#ff7aa2", "#9bff8a", "#c59bff", "#ff9f43", "#4be3c1", "#f7f7f7"]
# Kinds that spin as wheels, and kinds that are the base of a group of companions.
RINGS = {23, 24, 25, 30, 31, 32, 92, 95, 96, 97}
PLATTERS = {64, 65, 93, 94}
# The ranges of the games: each kind's place in its range sets its size.
RANGES = [(34, 65), (66, 96), (0, 33)]


def creature(kind):
    return CREATURES[(kind * 7 + kind // len(CREATURES)) % len(CREATURES)]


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


def rank(kind):
    for first, last in RANGES:
        if first <= kind <= last:
            return (kind - first) / (last - first)
    return 0.5


def size_of(kind):
    return round(64 + 190 * rank(kind) ** 1.3)


def swimmer(kind, i):
    """One frame of a creature swimming in place, facing right, with the glow of its kind behind it."""
    symbol = creature(kind)
    glow = GLOWS[kind % len(GLOWS)]
    size = size_of(kind)
    box = size * 1.45
    phase = 2 * math.pi * i / FRAMES

    def draw(p):
        c = p.c
        r = box * (0.42 + 0.03 * math.sin(phase))
        p.disc(box / 2, box / 2, r, radial(box / 2, box / 2, r, rgba(glow, 0.45), rgba(glow, 0.12), rgba(glow, 0)))
        c.save()
        c.translate(box / 2, box / 2)
        # Fish swim towards their heading, to the right unturned.
        c.rotate(math.radians(TURNS.get(symbol, 0)))
        if symbol not in FACES_RIGHT:
            c.scale(-1, 1)
        c.rotate(math.radians(7 * math.sin(phase)))
        c.scale(1 - 0.07 * (1 + math.sin(phase)) / 2, 1 + 0.04 * math.cos(phase))
        p.emoji(0, 0, symbol, size)
        c.restore()
        # Worth shows as a band of stars under the biggest kinds.
        stars = int(rank(kind) * 4)
        for s in range(stars):
            x = box / 2 + (s - (stars - 1) / 2) * 14
            p.disc(x, box - 10, 4, solid("#fff3b0"), solid("#b8860b"), 1)

    return Art(box, box, draw, trim=False)


def ring(kind, i):
    """A glowing wheel that a group member, a king or a bomb stands in; it turns as it swims."""
    size = 150 if kind != 97 else 110
    tone = GLOWS[(kind + 3) % len(GLOWS)]
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / FRAMES)

    def draw(p):
        c = size / 2
        p.disc(c, c, c - 2, radial(c, c, c, rgba(tone, 0), rgba(tone, 0.2 + 0.15 * pulse), rgba(tone, 0.05)),
               solid(tone, 0.9), 5)
        p.disc(c, c, c * 0.72, None, solid("#ffffff", 0.5 + 0.3 * pulse), 3)
        for s in range(8):
            a = s * math.pi / 4
            x, y = c + c * 0.86 * math.cos(a), c + c * 0.86 * math.sin(a)
            p.disc(x, y, 7, radial(x, y, 7, "#ffffff", tone), None)

    return Art(size, size, draw, trim=False)


def platter(kind, i):
    """The shell-coloured platter under a group of companions."""
    w, h = 320, 170
    tone = GLOWS[kind % len(GLOWS)]
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / FRAMES)

    def draw(p):
        c = p.c
        c.save()
        c.translate(w / 2, h / 2)
        c.scale(1, h / w)
        p.disc(0, 0, w / 2 - 4, radial(0, 0, w / 2, rgba(tone, 0.1), rgba(tone, 0.3 + 0.1 * pulse), rgba(tone, 0)),
               solid(tone, 0.8), 4)
        c.restore()

    return Art(w, h, draw, trim=False)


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

SEAT_TONES = ["#e84a5f", "#f7b32b", "#2ec4b6", "#6fd3ff", "#9b5de5", "#f15bb5", "#00bb5f", "#ff8c42"]


def score_plate(tone, width=190, height=44):
    def draw(p):
        p.box(2, 2, width - 4, height - 4, height / 2 - 2, vertical(0, height, lighter(tone, 0.25), darker(tone, 0.35)),
              solid(PALE_GOLD), 3)
    return Art(width, height, draw, trim=False)


for seat, tone in enumerate(SEAT_TONES):
    pack.picture(f"imgBatteryLayout/ShotNumBack_color{seat}.png", score_plate(tone))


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


def ratio_card(kinds, pays=PAY, width=900, height=560):
    """The rate help: the worth of a game's fish, its kinds in the order its server numbers them, as creatures with
    their multiples."""
    def draw(p):
        p.box(0, 0, width, height, 30, vertical(0, height, "#0f3b66", "#082440"), solid(GOLD), 4)
        p.text(width / 2, 50, "鱼 种 倍 率", 44, solid(PALE_GOLD))
        for i, kind in enumerate(kinds[:32]):
            col, row = i % 8, i // 8
            x, y = 86 + col * 104, 135 + row * 105
            p.emoji(x, y, creature(kind), 56)
            p.text(x, y + 42, f"x{pays[i]}", 24, solid(IVORY))
    return Art(width, height, draw, trim=False)


# The three path-table games list their server kinds: kinds 17 on of game 2007 map to framework kinds out of order,
# and kind 24 of game 2009, the bomb, pays 20.
CORAL_KINDS = list(range(17)) + [18, 33, 21, 22, 23, 17, 19, 20, 25, 24]
BOMB_PAYS = PAY[:24] + [20] + PAY[25:31]
for help_type, kinds, pays in ((1, CORAL_KINDS, PAY), (2, list(range(34, 66)), PAY), (3, list(range(32)), PAY),
                               (4, list(range(66, 97)), BOMB_PAYS), (5, list(range(32)), PAY)):
    pack.picture(f"imgFishLayout/fl_ratio_back{help_type}.png", ratio_card(kinds, pays))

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
    maker = ring if kind in RINGS else platter if kind in PLATTERS else swimmer
    keyed = kind in KEYED
    atlas = pack.atlas(f"fish_texture/FISH_{kind}", suffix=".pvr.ccz" if keyed else ".png",
                       twins=(".png",) if keyed and kind in TRACE_PNG else ())
    for i in range(FRAMES):
        atlas.add(f"FISH{kind}_{i + 1:02d}.png", maker(kind, i))

pack.build()
