"""What every fish table's folder holds, drawn the same way for each game in a tone of its own: three seas, the
scene-change wave and the translucent water, the cannons of every style with their guns, plates and bullets, nets,
lock flags, banners, and the battery layout of the eight seats."""
import math
import random

from kit import *  # noqa: F403
from kit import effects, fish
from kit.canvas import horizontal, radial, rgba, solid, vertical
from kit.palette import BRONZE, NIGHT, PALE_GOLD, IVORY, darker, lighter

W, H = 1366, 768
SEAS = [("#0b5a8c", "#06304f", "#c9b27a"), ("#0f8a8a", "#064848", "#d8c48a"), ("#3b3f99", "#181a4f", "#b7a37a")]
SEAT_TONES = ["#e84a5f", "#f7b32b", "#2ec4b6", "#6fd3ff", "#9b5de5", "#f15bb5", "#00bb5f", "#ff8c42"]


def sea(top, bottom, sand, seed):
    """A sea floor seen from above the water: light falling through, sand, rocks, weed and bubbles."""
    rng = random.Random(seed)

    def draw(p):
        c = p.c
        p.box(0, 0, W, H, 0, vertical(0, H, lighter(top, 0.15), top, bottom))
        for i in range(7):
            x = rng.uniform(0, W)
            w = rng.uniform(60, 160)
            p.polygon([(x, 0), (x + w, 0), (x + w * 2.2 - 200, H), (x - 200, H)], solid("#ffffff", 0.035))
        c.save()
        c.move_to(0, H * 0.8)
        for x in range(0, W + 40, 40):
            c.line_to(x, H * 0.8 + 18 * math.sin(x / 140 + seed))
        c.line_to(W, H)
        c.line_to(0, H)
        c.close_path()
        c.set_source(vertical(H * 0.78, H * 0.22, sand, darker(sand, 0.35)))
        c.fill()
        c.restore()
        for i in range(14):
            x, y = rng.uniform(0, W), rng.uniform(H * 0.82, H * 0.98)
            r = rng.uniform(14, 46)
            p.disc(x, y, r, radial(x - r / 3, y - r / 3, r * 1.2, "#8a8f9c", "#4a4f5c", "#2a2e38"))
        for i in range(12):
            x = rng.uniform(0, W)
            height = rng.uniform(80, 220)
            tone = rng.choice(["#2f9e44", "#3bb273", "#1b7a3a", "#a6d15a"])
            points = [(x + 14 * math.sin(k / 2 + i), H - k * height / 10) for k in range(11)]
            p.line(points, solid(tone, 0.85), rng.uniform(6, 12))
        for i in range(40):
            x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.8), rng.uniform(2, 7)
            p.disc(x, y, r, solid("#ffffff", 0.12), solid("#ffffff", 0.35), 1)

    return Art(W, H, draw, opaque=True)


def wave(i, width=260):
    """The wave that sweeps the sea at a scene change: a foaming band, brighter on its leading edge."""
    def draw(p):
        c = p.c
        for band, alpha in ((0, 0.25), (40, 0.45), (80, 0.7)):
            c.move_to(band, 0)
            for y in range(0, H + 24, 24):
                c.line_to(band + 24 * math.sin(y / 50 + i * 1.5 + band / 30), y)
            c.line_to(width, H)
            c.line_to(width, 0)
            c.close_path()
            c.set_source(horizontal(0, width, rgba("#bfe8ff", 0), rgba("#e8f7ff", alpha)))
            c.fill()
        for k in range(30):
            y = (k * 37 + i * 11) % H
            p.disc(90 + 30 * math.sin(k + i), y, 6 + k % 5, solid("#ffffff", 0.5))

    return Art(width, H, draw, trim=False)


def water(i, w=342, h=192):
    """A translucent shimmer over the whole sea; sixteen frames make a slow loop."""
    def draw(p):
        phase = 2 * math.pi * i / 16
        for k in range(9):
            points = []
            for x in range(0, w + 12, 12):
                points.append((x, (k + 0.5) * h / 9 + 6 * math.sin(x / 28 + phase + k)))
            p.line(points, solid("#ffffff", 0.08), 2)

    return Art(w, h, draw, trim=False)


def banner_fish(i, tone):
    words = ["巨鲸出没", "金龙现身", "宝藏来袭", "奖金鱼来了"][i]
    return banner(words, 620, 120, darker(tone, 0.5), 60)


def back_plate(style, tone):
    """The cannon's round mount: bronze for the normal cannon, bright for the ion cannon, glowing for the laser."""
    size = 150
    rim = [BRONZE, "#6fd3ff", "#ff5ad8"][style]

    def draw(p):
        c = size / 2
        p.disc(c, c, c - 4, radial(c, c - 20, c, lighter(tone, 0.3), tone, darker(tone, 0.5)), solid(rim), 5)
        p.disc(c, c, c * 0.55, radial(c, c, c * 0.55, darker(tone, 0.2), darker(tone, 0.6)), solid(PALE_GOLD), 3)

    return Art(size, size, draw, trim=False)


def special(style, tone):
    size = 170

    def draw(p):
        c = size / 2
        if style == 0:
            return
        glow = "#6fd3ff" if style == 1 else "#ff5ad8"
        p.disc(c, c, c, radial(c, c, c, rgba(glow, 0), rgba(glow, 0.35), rgba(glow, 0)))

    return Art(size, size, draw, trim=False)


def gun(style, level):
    art = fish.cannon(level + 1 + 3 * style, 130, 52)
    return art


def score_back(tone, width=120, height=40):
    def draw(p):
        p.box(2, 2, width - 4, height - 4, 12, vertical(0, height, NIGHT, darker(tone, 0.6)), solid(PALE_GOLD), 2)
    return Art(width, height, draw, trim=False)


def laser_beam(width=60, height=256):
    def draw(p):
        p.box(0, 0, width, height, 0, horizontal(0, width, rgba("#ff5ad8", 0), rgba("#ffd6f7", 0.95),
                                                  rgba("#ff5ad8", 0)))
        p.box(width * 0.4, 0, width * 0.2, height, 0, solid("#ffffff", 0.9))
    return Art(width, height, draw, trim=False)


def score_plate(tone, width=190, height=44):
    """The plate of a seat's fish score, in the seat's own colour."""
    def draw(p):
        p.box(2, 2, width - 4, height - 4, height / 2 - 2, vertical(0, height, lighter(tone, 0.25), darker(tone, 0.35)),
              solid(PALE_GOLD), 3)
    return Art(width, height, draw, trim=False)


def lock_flag(tone, size=56):
    def draw(p):
        c = size / 2
        p.disc(c, c, c - 3, None, solid(tone), 5)
        p.line([(c, 4), (c, size - 4)], solid(tone), 3)
        p.line([(4, c), (size - 4, c)], solid(tone), 3)
        p.disc(c, c, 6, solid(tone))
    return Art(size, size, draw, trim=False)


def unlock_cover(size=110, radius=18):
    """The lock badge's unlock button: as big as the badge, clear in the middle where the locked fish shows, with
    its close mark in the top right corner."""
    mark = icon_button("close", "red", radius)

    def draw(p):
        p.c.save()
        p.c.translate(size - 15 - mark.width / 2, 15 - mark.height / 2)
        mark.draw(p)
        p.c.restore()
    return Art(size, size, draw, trim=False)


def marker(words, tone, width=150, height=56):
    def draw(p):
        p.box(0, 0, width, height, height / 2, vertical(0, height, lighter(tone, 0.3), darker(tone, 0.3)),
              solid(IVORY), 3)
        p.text(width / 2, height / 2, words, 30, solid(IVORY))
        p.polygon([(width / 2 - 12, height), (width / 2 + 12, height), (width / 2, height + 14)], solid(IVORY))
    return Art(width, height + 14, draw, trim=False)


# The big-win wheel's diameter: two of them fit one above the other between the top and the bottom row.
WHEEL_SIZE = 150


def wheel(tone, size=WHEEL_SIZE):
    def draw(p):
        c = size / 2
        for k in range(12):
            a = k * math.pi / 6
            p.polygon([(c, c), (c + c * math.cos(a), c + c * math.sin(a)),
                       (c + c * math.cos(a + math.pi / 6), c + c * math.sin(a + math.pi / 6))],
                      solid(IVORY if k % 2 else tone, 0.85))
        p.disc(c, c, c - 2, None, solid(PALE_GOLD), 4)
        # A dark hub under the amount, so that the digits read over the turning spokes.
        p.disc(c, c, c * 0.66, radial(c, c, c * 0.66, lighter(NIGHT, 0.15), NIGHT), solid(PALE_GOLD), 3)
    return Art(size, size, draw, trim=False)



def draw_folder(pack, root, tone):
    """A game's folder: its seas, wave and water, its banners, cannons, bullets, nets, lock flags and effects."""
    for i, (top, bottom, sand) in enumerate(SEAS):
        pack.picture(f"{root}background/SceneBack{i}.jpg", sea(top, bottom, sand, i * 7 + len(root)))
    for i in range(2):
        pack.picture(f"{root}background/WaterWave{i}.png", wave(i))
    for i in range(1, 17):
        pack.picture(f"{root}background/Water{i}.png", water(i))
    for i in range(4):
        pack.picture(f"{root}background/Message_Fish{i}.png", banner_fish(i, tone))
    pack.picture(f"{root}background/message_bg.png", panel_box(720, 70, 20, 0.5))
    for level in range(4):
        for seat in range(8):
            pack.picture(f"{root}battery/bullet/Bullet_{level}_{seat}.png", fish.bullet(level + 1, 22))
    for kind in range(4, 8):
        pack.picture(f"{root}battery/bullet/Bullet_{kind}_0.png", fish.bullet(kind + 1, 28))
    pack.picture(f"{root}battery/bullet/Bullet_8_0.png", laser_beam())
    for kind in range(1, 9):
        pack.picture(f"{root}effect/fish_net_{kind}.png", fish.net(70 + kind * 6, ["#bfe8ff", "#ffe08a"][kind > 4]))
    # The two effect atlases that the loading screen brings in for the game: its own glow and coins. The muzzle
    # flash and the coins that the framework animates come from the shared atlas, whose frame names are fixed.
    prefix = root.split("_")[0]
    glow = pack.atlas(f"{root}effect/effect_5")
    for i, art in enumerate(effects.burst(6, 80, tone)):
        glow.add(f"{prefix}_effect_glow_{i}.png", art)
    gold = pack.atlas(f"{root}effect/GOLD", suffix=".pvr.ccz")
    for i, art in enumerate(effects.coin_spin(6, 24)):
        gold.add(f"{prefix}_gold_{i}.png", art)
    seat_atlas(pack, root, tone)


def batteries_atlas(root):
    """The atlas of everything the eight seats draw, so that all of them go to the screen in one batch."""
    return f"{root}battery/Batteries"


def seat_atlas(pack, root, tone):
    """The seats' plates, cannons, guns, digits, marks, badges, wheel and lock flags, in one atlas whose frames keep the
    names the layout and the code ask for."""
    atlas = pack.atlas(batteries_atlas(root))
    for style in range(3):
        atlas.add(f"{root}battery/Cannon_Back_{style}.png", back_plate(style, tone))
        atlas.add(f"{root}battery/Cannon_Special_{style}.png", special(style, tone))
        atlas.add(f"{root}battery/Cannon_Scorebg_{style}.png", score_back(tone))
        for level in range(4):
            atlas.add(f"{root}battery/Cannon_{style}_Gun_{level}.png", gun(style, level))
    for seat in range(8):
        atlas.add(f"{root}imgBatteryLayout/lock_flag_{seat}.png", lock_flag(SEAT_TONES[seat]))
        atlas.add(f"{root}imgBatteryLayout/ShotNumBack_color{seat}.png", score_plate(SEAT_TONES[seat]))
    atlas.add(f"{root}battery/step_up.png", icon_button("plus", "green", 26))
    atlas.add(f"{root}battery/step_down.png", icon_button("minus", "blue", 26))
    atlas.add(f"{root}battery/me.png", marker("我", tone, 70))
    atlas.add(f"{root}battery/you_here.png", marker("您在这里", tone, 170))
    atlas.add(f"{root}battery/super.png", badge("超级炮", "#ff5ad8", 34))
    atlas.add(f"{root}battery/lock_badge.png", panel_box(110, 110, 20, 0.45))
    atlas.add(f"{root}battery/unlock.png", unlock_cover())
    atlas.add(f"{root}battery/win_wheel.png", wheel(tone))
    atlas.add(f"{root}battery/lock_dot.png", fish.bullet(2, 16))
    atlas.add(f"{root}battery/digits.png", digit_strip("0123456789", 26, "white", cell=17))
    atlas.add(f"{root}battery/wheel_digits.png", digit_strip("0123456789", 32, "win", cell=20))
    atlas.add(f"{root}battery/score_inset.png", score_back(NIGHT, 170, 34))


# --- the battery layout: eight seats, 0-2 along the top from the left (turned), 3 on the right, 4-6 along the
# bottom from the right, 7 on the left. A battery node is 300 x 100; its middle (150, 50) is where coins arrive.
PLACES = {0: (273, H - 50, 180), 1: (683, H - 50, 180), 2: (1093, H - 50, 180), 3: (W - 50, H / 2, -90),
          4: (1093, 50, 0), 5: (683, 50, 0), 6: (273, 50, 0), 7: (50, H / 2, 90)}


# Inside a battery: the plate of the fish score right of the cannon, the lock badge above it, the win bars above that
# (for the two corner seats whose right is the screen's edge, left of the cannon instead), so that nothing of one seat
# lies over its neighbour's or under the tool panel.
BARS_LEFT = {0, 4}
# The big-win wheel stands between the cannon and the middle of the screen; along the bottom, where the own seat sits,
# above the bobbing "you are here" marker, so that the two never cover each other. The two wheels of one column (the
# top seat and the bottom seat facing it) share the room between the marker and the top cannon's plate, so that both
# may turn at once without covering each other.
WHEEL_HEIGHT = {0: 225, 1: 225, 2: 225, 4: 373, 5: 373, 6: 373}


def battery(root, seat):
    x, y, turn = PLACES[seat]
    bars = (-110, 165) if seat in BARS_LEFT else (400, 165)
    wheel = (150, WHEEL_HEIGHT.get(seat, 225))
    digits = f"{root}battery/digits.png"
    dots = [Image(f"quan0_{j}", image=f"{root}battery/lock_dot.png", position=(150, 100 + 40 * j), visible=False)
            for j in range(10)]
    return Group(
        f"Battery_{seat}",
        Image("Cannon_Back", Image("Cannon", image=f"{root}battery/Cannon_0_Gun_0.png", position=(75, 50),
                                   anchor=(0.5, 0.2)),
              Image("Cannon_Special", image=f"{root}battery/Cannon_Special_0.png", position=(75, 75)),
              Image("Cannon_Score_Back", TextAtlas("Cannon_Bullet_Score", text="0", image=digits, position=(60, 20)),
                    image=f"{root}battery/Cannon_Scorebg_0.png", position=(75, 30)),
              image=f"{root}battery/Cannon_Back_0.png", position=(150, 75)),
        Image("ShotNumBackBg", Image("ShotNumBack", TextAtlas("Cannon_Player_Score", text="0", image=digits,
                                                              position=(85, 17)),
                                     image=f"{root}battery/score_inset.png", position=(95, 22)),
              image=f"{root}imgBatteryLayout/ShotNumBack_color{seat}.png", position=(340, 26), scale=(0.8, 0.8)),
        Button("Button_up", normal=f"{root}battery/step_up.png", position=(250, 30), visible=False),
        Button("Button_down", normal=f"{root}battery/step_down.png", position=(50, 30), visible=False),
        Image("Me", image=f"{root}battery/me.png", position=(150, 150), visible=False),
        Button("YouHere", normal=f"{root}battery/you_here.png", position=(150, 210), visible=False),
        Image("supPao", image=f"{root}battery/super.png", position=(50, 150), scale=(0.75, 0.75), visible=False),
        Image("LockFish", Button("UnLockFish", normal=f"{root}battery/unlock.png", position=(55, 55), visible=False),
              image=f"{root}battery/lock_badge.png", position=(355, 112), scale=(0.8, 0.8), visible=False),
        Image("quan2", image=f"{root}battery/win_wheel.png", position=wheel, visible=False),
        TextAtlas("quan2_number", text="0", image=f"{root}battery/wheel_digits.png", position=wheel, visible=False),
        Group("goldBarNode", position=bars),
        *dots,
        position=(x, y), rotation=turn, size=(300, 100))



def battery_layout(pack, root):
    pack.layout(f"{root}BatteryLayout.csb",
                Layer("root", *(battery(root, seat) for seat in range(8)), size=(W, H), anchor=(0, 0)), size=(W, H))
