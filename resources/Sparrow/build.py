#!/usr/bin/python3
"""The mahjong's package, drawn at density 2 into its own folder ("xlchsparrow_res/"), since many of its names are
generic: the table and the end panel, the tile bodies of every seat and state with their overlays, five sheets of
tile faces, the dice, the clock, the buttons and markers, the seat panels, seventeen effects and two voices of
thirty-one lines."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import boards, compose  # noqa: E402
from kit.canvas import radial, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, PALE_GOLD, rgba  # noqa: E402

pack = Package("xlchsparrow", density=2)
R = "xlchsparrow_res/"
W, H = 800, 480
JADE, JADE_DARK, BONE, BONE_DARK = "#2fa36b", "#146b42", "#fffdf3", "#e4d9bb"


def picture(name, art):
    return pack.picture(R + name, art)


# --- the table ---
def table():
    def draw(p):
        p.box(0, 0, W, H, 0, radial(W / 2, H / 2, W * 0.7, "#1f7a52", "#0b3324"))
        p.box(190, 150, 420, 210, 30, solid("#000000", 0.12), solid(PALE_GOLD, 0.25), 1.5)
        p.disc(W / 2, 270, 62, solid("#000000", 0.18), solid(PALE_GOLD, 0.35), 1.5)
    return Art(W, H, draw, opaque=True)


picture("xlch_bg.png", table())


# --- tile bodies, by seat and state ---
def body(width, height, depth, face_up=True, side=False):
    """A tile's body: ivory face over a jade back, `depth` the jade edge at the bottom; face down all jade."""
    def draw(p):
        r = min(width, height) * 0.16
        p.box(0.5, 0.5, width - 1, height - 1, r, vertical(0, height, JADE, JADE_DARK), solid("#0c4a2d"), 0.8)
        if face_up:
            p.box(0.5, 0.5, width - 1, height - 1 - depth, r, vertical(0, height, BONE, BONE_DARK), solid("#9a9078"), 0.8)
        elif side:
            p.box(width * 0.15, height * 0.08, width * 0.7, height * 0.25, r * 0.5,
                  vertical(0, height * 0.3, rgba("#ffffff", 0.3), rgba("#ffffff", 0)))
    return Art(width, height, draw, trim=False)


def overlay(width, height, depth=0, alpha=0.45):
    def draw(p):
        r = min(width, height) * 0.16
        p.box(0.5, 0.5, width - 1, height - 1 - depth, r, solid("#101820", alpha))
    return Art(width, height, draw, trim=False)


def standing_side(width, height):
    """Another seat's standing tile seen from its side: a jade back with a strip of ivory edge towards the table."""
    def draw(p):
        r = min(width, height) * 0.2
        p.box(0.5, 0.5, width - 1, height - 1, r, vertical(0, height, JADE, JADE_DARK), solid("#0c4a2d"), 0.8)
        p.box(0.5, height * 0.72, width - 1, height * 0.28 - 0.5, r * 0.6, vertical(0, height, BONE, BONE_DARK))
    return Art(width, height, draw, trim=False)


def standing_lying(width, height):
    """A side seat's standing tile: a long jade edge, ivory showing on the side towards the table centre."""
    def draw(p):
        r = min(width, height) * 0.2
        p.box(0.5, 0.5, width - 1, height - 1, r, vertical(0, height, JADE, JADE_DARK), solid("#0c4a2d"), 0.8)
        p.box(width * 0.6, 0.5, width * 0.4 - 0.5, height - 1, r * 0.6, vertical(0, height, BONE, BONE_DARK))
    return Art(width, height, draw, trim=False)


picture("card_down_vertical.png", body(50, 72, 8))
picture("highlight.png", overlay(50, 72, 8))
picture("card_up_vertical.png", standing_side(32, 36))
picture("card_right_vertical.png", standing_lying(22, 40).mirrored())
picture("card_left_vertical.png", standing_lying(22, 40))
picture("card_out_vertical.png", body(30, 40, 6))
picture("card_out_vertical_H.png", overlay(30, 40, 6))
picture("card_horizontal_fall.png", body(34, 28, 5))
picture("card_out_horizontal_H.png", overlay(34, 28, 5))
picture("card_horizontal_group_H.png", overlay(34, 28, 5, 0.35))
picture("card_horizontal_group_H2.png", overlay(34, 28, 5, 0.35))
picture("card_down_fall.png", body(50, 66, 8))
picture("card_down_group_H.png", overlay(50, 66, 8, 0.35))
picture("card_up_fall.png", body(32, 42, 6))
picture("card_up_group_H.png", overlay(32, 42, 6, 0.35))
picture("card_down_back.png", body(50, 66, 0, face_up=False, side=True))
picture("card_up_back.png", body(32, 42, 0, face_up=False, side=True))
picture("card_horizontal_back.png", body(34, 28, 0, face_up=False, side=True))

# --- the five sheets of faces: a row a suit, a column a point ---
picture("card_self_num.png", boards.face_sheet(43, 48))
picture("card_out_num.png", boards.face_sheet(28, 31))
picture("card_up_num.png", boards.face_sheet(28, 31))
picture("card_right_num.png", boards.face_sheet(30, 21, turn=-90))
picture("card_left_num.png", boards.face_sheet(30, 21, turn=90))


# --- dice, clock, buttons and markers ---
def dice_sheet(size=40):
    """Six faces a row: the rolling frames above (a die turned on its way), the resting faces 1-6 below."""
    faces = [die(v, size) for v in range(1, 7)]
    rolling = [die(v, size).rotated(a) for v, a in ((3, 20), (5, 45), (2, 70), (6, 30), (4, 60), (1, 0))]

    def draw(p):
        for row, line in enumerate((rolling, faces)):
            for col, face in enumerate(line):
                p.c.save()
                p.c.translate(col * size, row * size)
                p.c.scale(size / face.width, size / face.height)
                face.draw(p)
                p.c.restore()
    return Art(size * 6, size * 2, draw, trim=False)


picture("xlch_dice.png", dice_sheet())
picture("xlch_aux_clock.png", clock_face(22))
picture("aux_clock.png", clock_face(22))
picture("aux_clock_shake.png", clock_face(22, shaking=True))
picture("xlch_aux_clock_num.png", digit_strip("0123456789", 20, "lose"))


def round_button(words, colour, state="normal"):
    # Drawn at twice its size: the table shows it at half.
    return icon_button(words, colour, 56, state)


for name, words, colour in (("hu", "胡", "red"), ("gang", "杠", "blue"), ("peng", "碰", "green"),
                            ("pass", "过", "gold")):
    picture(f"xlch_btn_{name}.png", round_button(words, colour))
    # Shown but not offered.
    picture(f"xlch_btn_{name}_off.png", round_button(words, colour, "disabled"))
picture("xlch_btn_ready.png", button("准备", "gold", width=120, height=42))
picture("xlch_trade_card.png", button("换牌", "green", width=110, height=40))
picture("trade_up_.png", arrow("up", 26))
picture("trade_left_.png", arrow("left", 26))
picture("xlch_exit.png", icon_button("back", "red", 16))
picture("xlch_boy.png", portrait("👦", 26))
picture("xlch_girl.png", portrait("👧", 26, "#c44992"))
picture("xlch_ready.png", badge("准备", "#2f9e44", 10))

# --- the standalone scene's own controls ---
picture("background.png", table())
picture("btn_ready.png", button("准备", "gold", width=120, height=42))
picture("btn_change_table.png", button("换桌", "blue", width=120, height=42))
picture("huanpai_button.png", button("换牌", "green", width=110, height=40))
for name, words, colour in (("peng", "碰", "green"), ("gang", "杠", "blue"), ("hu", "胡", "red"), ("pass", "过", "gold")):
    picture(f"btn_{name}.png", icon_button(words, colour, 28))

# --- the table's layout ---
# Panels in the corners the tiles leave free: top (view seat 0), right (1), own (2), left (3).
# The own panel stands clear of the top tile of a kong in the own first meld, below it.
PANELS = {1: (48, 432), 2: (752, 250), 3: (48, 173), 4: (48, 285)}
# Beside the panel, but for the left seat's, which stands above it: beside it the mark would lie under that seat's
# tiles, which stand right of the panel.
READY_AT = {1: (80, 10), 2: (-8, 10), 3: (80, 10), 4: (31, 80)}


def seat_panel(n):
    base = f"Player{n}"
    return Sprite(base,
                  Text(f"{base}_Name", text="玩家", font_size=11, size=(90, 16), position=(32, -8), color=IVORY),
                  Text(f"{base}_Gold", text="0", font_size=11, size=(90, 16), position=(32, -22), color=PALE_GOLD),
                  Image(f"{base}_Ready", image=R + "xlch_ready.png", position=READY_AT[n]),
                  image=R + "xlch_boy.png", position=PANELS[n])


pack.layout(R + "XLCHGameScene.csb", Layer(
    "root",
    Image("bg", image=R + "xlch_bg.png", anchor=(0, 0)),
    *[seat_panel(n) for n in range(1, 5)],
    Button("exitButton", normal=R + "xlch_exit.png", position=(772, 454)),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the end panel, on a 1280 x 720 design that the table scales to its own ---
EW, EH = 1280, 720
picture("xlch_end_frame.png", frame(900, 560, title=None))
picture("xlch_end_win.png", result_banner("胜利", True, 420, 120))
picture("xlch_end_lose.png", result_banner("失败", False, 420, 120))
picture("xlch_banker.png", badge("庄", "#d4380d", 16))
picture("xlch_end_close.png", icon_button("close", "red", 28))
picture("xlch_end_trade.png", button("换桌", "blue", width=200, height=72))
picture("xlch_end_continue.png", button("继续", "gold", width=200, height=72))


def end_row(n):
    y = 470 - 75 * (n - 1)
    return [Text(f"m_nameText{n}", text="", font_size=30, size=(220, 44), position=(330, y), color=IVORY),
            Text(f"m_infoText{n}", text="", font_size=28, size=(380, 44), position=(640, y), color=IVORY),
            Text(f"m_scoreText{n}", text="", font_size=32, size=(160, 44), position=(950, y), color=PALE_GOLD)]


pack.layout(R + "SparrowEndScene.csb", Layer(
    "root",
    Panel("Panel_1",
          Image("endFrame", image=R + "xlch_end_frame.png", position=(640, 340)),
          Sprite("m_imgWin", image=R + "xlch_end_win.png", position=(640, 590)),
          Sprite("m_imgLose", image=R + "xlch_end_lose.png", position=(640, 590)),
          Sprite("m_imgBanker", image=R + "xlch_banker.png", position=(200, 470)),
          *[node for n in range(1, 5) for node in end_row(n)],
          Button("m_btClose", normal=R + "xlch_end_close.png", position=(1060, 590)),
          Button("m_btTradeTable", normal=R + "xlch_end_trade.png", position=(500, 130)),
          Button("m_btContinue", normal=R + "xlch_end_continue.png", position=(780, 130)),
          size=(EW, EH), anchor=(0, 0), background=colour_background("#000000", 140), touch=True),
    size=(EW, EH), anchor=(0, 0)), size=(EW, EH))

# --- sounds ---
pack.sound(R + "xlch_bgMusic.mp3", lambda: music_loop("G3", 76, ("I", "IV", "vi", "V")))
pack.sound(R + "back_music.mp3", lambda: music_loop("C4", 72, ("I", "vi", "IV", "V"), seed=3))
pack.sound(R + "xlch_clockWarning.mp3", tick(1.3))
pack.sound(R + "xlch_setLostCard.mp3", card_flick(5))
COMMON = {"sezi.mp3": dice(1), "feng.mp3": whoosh(True), "yu.mp3": bubbles(4, 2), "operate.mp3": chime(("E5", "A5")),
          "out_card.mp3": card_flick(2), "deal_card.mp3": card_flick(7), "bglight.mp3": chime(("C6", "G6")),
          "box_fall.mp3": boom(1), "box_open.mp3": chime(("G5", "C6", "E6")), "duiduile_fall.mp3": boom(2),
          "flyaway.mp3": whoosh(False), "flyin.mp3": whoosh(True), "time_out.mp3": warning(),
          "time_out_soon.mp3": tick(0.9), "huazhudajiao.mp3": lose(), "duiduile_lose.mp3": lose(),
          "baopeng.mp3": fanfare()}
for name, sound in COMMON.items():
    pack.sound(R + "common/" + name, sound)
NUMERALS = "一二三四五六七八九"
LINES = {}
for suit, word in (("wan", "万"), ("tiao", "条"), ("tong", "筒")):
    for point in range(1, 10):
        LINES[f"{point}_{suit}.mp3"] = NUMERALS[point - 1] + word
LINES.update({"peng.mp3": "碰", "gang.mp3": "杠", "hu.mp3": "胡", "zimo.mp3": "自摸"})
for folder, voice in (("man/", "male"), ("woman/", "female")):
    for name, line in LINES.items():
        pack.sound(R + folder + name, cue(line, voice))

pack.build()
