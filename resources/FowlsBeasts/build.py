#!/usr/bin/python3
# uses: plaza
"""The fowls-and-beasts table's package: the light track with its 28 lamps, the lamp's light, the betting panel
with its eleven areas, chips and buttons, the outcome pictures, the history icons, the shark's bonus layer, and the
table's effect sounds and animal cues."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("fowlsbeasts")

# Outcomes: (result type, name, symbol or words, tone, picture number, history picture number, sound).
OUTCOMES = {
    "monkey": ("猴子", "🐒", "#2f9e44", 7, "01", "ANIMAL_Monkey.mp3"),
    "rabbit": ("兔子", "🐰", "#2f9e44", 8, "02", "ANIMAL_Rabbit.mp3"),
    "goldshark": ("金鲨", "🦈", "#d4a017", 12, "05", "ANIMAL_GoldShark.mp3"),
    "swallow": ("燕子", "🐦", "#1c7ed6", 1, "06", "ANIMAL_YanZi.mp3"),
    "dove": ("鸽子", "🕊️", "#1c7ed6", 2, "09", "ANIMAL_GeZi.mp3"),
    "alllost": ("通赔", None, "#e8590c", 10, "28", "AllLost.mp3"),
    "allkill": ("通吃", None, "#c92a2a", 11, "36", "AllKill.mp3"),
    "panda": ("熊猫", "🐼", "#2f9e44", 6, "37", "ANIMAL_Panda.mp3"),
    "peacock": ("孔雀", "🦚", "#1c7ed6", 3, "45", "ANIMAL_KongQue.mp3"),
    "lion": ("狮子", "🦁", "#2f9e44", 5, "56", "ANIMAL_Lion.mp3"),
    "shark": ("鲨鱼", "🦈", "#7048e8", 9, "59", "ANIMAL_Shark.mp3"),
    "eagle": ("老鹰", "🦅", "#1c7ed6", 4, "62", "ANIMAL_Eagle.mp3"),
}
# Lamp 0-27's outcome, clockwise from the top left corner.
LAMPS = (["monkey"] + ["rabbit"] * 3 + ["goldshark"] + ["swallow"] * 3 + ["dove"] * 3 + ["allkill"] +
         ["peacock"] * 3 + ["eagle"] * 3 + ["shark"] + ["lion"] * 3 + ["panda"] * 3 + ["alllost"] + ["monkey"] * 2)
LAMP_POINTS = ([(x, 1005) for x in (104, 324, 538, 750, 965, 1178, 1390, 1602, 1810)] +
               [(1810, y) for y in (852, 692, 538, 385, 230, 79)] +
               [(x, 79) for x in (1600, 1380, 1167, 964, 750, 536, 315, 104)] +
               [(104, y) for y in (230, 385, 538, 692, 847)])
LAMP_W, LAMP_H = 214, 153


def face(p, key, x, y, size):
    """The outcome's emoji, or its words for all lost and all kill."""
    name, symbol, tone, *_ = OUTCOMES[key]
    if symbol:
        p.emoji(x, y, symbol, size)
    else:
        p.text(x, y, name, size * 0.62, solid(IVORY), outline=NIGHT)


def lamp_cell(p, key, cx, cy):
    name, symbol, tone, *_ = OUTCOMES[key]
    w, h = LAMP_W - 20, LAMP_H - 18
    x, y = cx - w / 2, cy - h / 2
    p.box(x, y, w, h, 20, vertical(y, h, "#fdfbf0", "#d9d2b8"), solid(tone), 5)
    p.box(x + 10, y + 10, w - 20, h - 20, 14, solid(tone, 0.14), None)
    face(p, key, cx, cy - 12, 70)
    p.text(cx, cy + 46, name, 26, solid(tone), outline=None)


def track():
    def draw(p):
        p.box(0, 0, 1920, 1080, 0, radial(960, 540, 1100, "#25407a", "#101a3d", "#070b1e"))
        # The rim the lamps sit on, and the centre's frame.
        p.box(6, 4, 1908, 1072, 40, None, solid(GOLD, 0.8), 6)
        p.box(226, 168, 1468, 744, 32, vertical(168, 744, rgba("#0c1838", 0.9), rgba("#16275a", 0.9)),
              solid(PALE_GOLD, 0.6), 4)
        for key, (lx, ly) in zip(LAMPS, LAMP_POINTS):
            lamp_cell(p, key, lx, 1080 - ly)

    return Art(1920, 1080, draw, opaque=True)


def light_frames():
    """Five frames of the lamp's light, side by side: a bright gold frame over the lamp that flares and fades."""
    def draw(p):
        for i in range(5):
            cx, cy = i * LAMP_W + LAMP_W / 2, LAMP_H / 2
            alpha = (1.0, 0.8, 0.6, 0.4, 0.2)[i]
            for spread, glow in ((10, 0.25), (6, 0.45), (2, 0.8)):
                p.box(cx - 101 - spread, cy - 71 - spread, 202 + 2 * spread, 142 + 2 * spread, 24 + spread, None,
                      solid("#fff3a0", glow * alpha), 4)
            p.box(cx - 99, cy - 69, 198, 138, 22, solid("#fff3a0", 0.28 * alpha), solid("#ffd54a", alpha), 8)

    return Art(LAMP_W * 5, LAMP_H, draw, trim=False)


def outcome_picture(key):
    name, symbol, tone, *_ = OUTCOMES[key]

    def draw(p):
        p.disc(100, 90, 88, radial(100, 90, 88, rgba("#fff3a0", 0.95), rgba(tone, 0.85), rgba(tone, 0.0)))
        p.disc(100, 90, 66, solid("#fdfbf0", 0.95), solid(tone), 5)
        # The name keeps inside the disc: below it, the shown picture would run into the phase's words.
        face(p, key, 100, 78, 64)
        p.text(100, 136, name, 24, solid(tone), outline=None)

    return Art(200, 200, draw)


def history_icon(key):
    name, symbol, tone, *_ = OUTCOMES[key]

    def draw(p):
        p.box(6, 6, 188, 188, 30, vertical(6, 188, "#fdfbf0", "#d9d2b8"), solid(tone), 8)
        face(p, key, 100, 88, 96)
        p.text(100, 166, name, 34, solid(tone), outline=None)

    return Art(200, 200, draw)


def area_button(key, words, multiple, width, height, disabled=False):
    _, symbol, tone, *_ = OUTCOMES.get(key, ("", None, "#1c7ed6"))
    if key == "fowls":
        tone = "#1c7ed6"
    elif key == "beasts":
        tone = "#2f9e44"
    if disabled:
        tone = "#6b6f7a"

    def draw(p):
        p.box(4, 4, width - 8, height - 8, 24, vertical(4, height - 8, rgba(tone, 0.95), rgba(tone, 0.55)),
              solid(PALE_GOLD), 4)
        if key in OUTCOMES:
            p.emoji(width / 2, height / 2 - 4, OUTCOMES[key][1], min(width, height) * 0.36, grey=disabled)
        else:
            p.text(width / 2, height / 2 - 4, words, min(height * 0.34, 56), solid(IVORY), outline=NIGHT)
        p.text(width - 30, height / 2 - 4, f"×{multiple}", 26, solid(PALE_GOLD), outline=NIGHT)

    return Art(width, height, draw)


for number in range(1, 13):
    key = next(k for k, v in OUTCOMES.items() if v[3] == number)
    pack.picture(f"ANIMAL_LIGHT_{number}.png", outcome_picture(key))
for key, (_, _, _, _, history, _) in OUTCOMES.items():
    pack.picture(f"ANIMAL_Result_{history}.png", history_icon(key))
pack.picture("ANIMAL_track.jpg", track())
pack.picture("ANIMAL_guangquanAnimate.png", light_frames())
pack.picture("ANIMAL_xiuxianTime.png", word("休息时间", 54, PALE_GOLD, outline=NIGHT))
pack.picture("ANIMAL_kaijingTime.png", word("开奖时间", 54, "#ffd54a", outline=NIGHT))
pack.picture("XIA_ZHU_BEGIN.png", title("开始下注", 120))
pack.picture("ANIMAL_greyBg.png", Art(1920, 1080, lambda p: p.box(0, 0, 1920, 1080, 0, solid("#000000", 0.45))))
pack.picture("ANIMAL_panel.png", Art(1920, 640, lambda p: (
    p.box(0, 0, 1920, 660, 36, vertical(0, 640, "#1b2c63", "#0b1434"), solid(GOLD), 5),
    p.box(20, 20, 1880, 600, 28, None, solid(PALE_GOLD, 0.3), 2))))
pack.picture("ANIMAL_flashLightRed.png", Art(40, 40, lambda p: p.disc(20, 20, 16, radial(20, 20, 16, "#ffd0c0", "#ff3b30"), solid("#7a0d08"), 2)))
pack.picture("ANIMAL_flashLightWhite.png", Art(40, 40, lambda p: p.disc(20, 20, 16, radial(20, 20, 16, "#ffffff", "#d7dce6"), solid("#7f8696"), 2)))
def chip_ring():
    def draw(p):
        for spread, alpha in ((12, 0.2), (8, 0.4), (4, 0.8)):
            p.disc(75, 75, 58 + spread / 2, None, solid("#fff3a0", alpha), spread)
    return Art(150, 150, draw)


pack.picture("ANIMAL_chipMarker.png", chip_ring())
pack.picture("ANIMAL_strip.png", pill(1290, 130))
pack.picture("ANIMAL_digits.png", digit_strip("0123456789", 72, "gold"))
# The waiting animation: a ring of dots running round, with its words.
def waiting(frame):
    def draw(p):
        # The plate covers the ring of dots whole: the waiting stands over the score row below the lamps.
        p.box(10, 10, 460, 220, 60, solid("#0b1434"), solid(GOLD), 4)
        p.text(240, 120, "等待开奖", 54, solid(PALE_GOLD), outline=NIGHT)
        for dot in range(12):
            angle = 2 * math.pi * dot / 12
            lit = (dot - frame) % 12
            p.disc(240 + 210 * math.cos(angle) * 1.0, 120 + 95 * math.sin(angle), 8,
                   solid("#fff3a0", max(0.15, 1 - lit / 6)))
    return Art(480, 240, draw)


pack.atlas("waitforbegin", {f"XIA_ZHU_DENG_DAI_{n}.png": waiting(n) for n in range(1, 20)})

CHIPS = (("100", 100), ("1千", 1000), ("1万", 10000), ("10万", 100000), ("100万", 1000000), ("500万", 5000000))
CHIP_NAMES = ("Button100Cash", "Button1000Cash", "Button10000Cash", "Button100000Cash", "ButtonMillionCash",
              "Button5MillionButton")
for index, (words, _) in enumerate(CHIPS):
    pack.picture(f"ANIMAL_chip_{index}.png", chip(words, 52))
    pack.picture(f"ANIMAL_chip_{index}_off.png", chip(words, 52, disabled=True))
# Areas: button name, label stem, outcome key (or group words), multiple, position on the panel, size.
ANIMAL_W, ANIMAL_H = 190, 200
GROUP_H = 150
AREAS = (
    ("BirdButton1", "Bird1", "swallow", 6, (110, 255)),
    ("BirdButton2", "Bird2", "dove", 8, (315, 255)),
    ("BirdButton3", "Bird3", "peacock", 8, (520, 255)),
    ("BirdButton4", "Bird4", "eagle", 12, (725, 255)),
    ("AnimalButton1", "Animal1", "lion", 12, (930, 255)),
    ("AnimalButton2", "Animal2", "panda", 8, (1135, 255)),
    ("AnimalButton3", "Animal3", "monkey", 8, (1340, 255)),
    ("AnimalButton4", "Animal4", "rabbit", 6, (1545, 255)),
)
GROUPS = (
    ("FlyAnimalButton", "BirdAll", "fowls", "飞禽", 2, (335, 450), 570),
    ("WalkAnimalButton", "AnimalAll", "beasts", "走兽", 2, (1340, 450), 570),
    ("SharkButton", "Shark", "shark", "鲨鱼", 24, (838, 450), 390),
)
for name, _, key, multiple, _ in AREAS:
    pack.picture(f"ANIMAL_area_{key}.png", area_button(key, "", multiple, ANIMAL_W, ANIMAL_H))
    pack.picture(f"ANIMAL_area_{key}_off.png", area_button(key, "", multiple, ANIMAL_W, ANIMAL_H, True))
for name, _, key, words, multiple, _, width in GROUPS:
    pack.picture(f"ANIMAL_area_{key}.png", area_button(key, words, multiple, width, GROUP_H))
    pack.picture(f"ANIMAL_area_{key}_off.png", area_button(key, words, multiple, width, GROUP_H, True))
for name, words, colour in (("bank", "银行", "blue"), ("clear", "清除", "red"), ("xuya", "续押", "green"),
                            ("exit", "退出", "red"), ("rule", "规则", "blue"), ("close", "关闭", "red")):
    pack.picture(f"ANIMAL_btn_{name}.png", button(words, colour, "normal", 200, 84))
    pack.picture(f"ANIMAL_btn_{name}_off.png", button(words, "off", "normal", 200, 84))
pack.picture("ANIMAL_left.png", arrow("left", 70))
pack.picture("ANIMAL_right.png", arrow("right", 70))
pack.picture("ANIMAL_left_off.png", arrow("left", 70, disabled=True))
pack.picture("ANIMAL_right_off.png", arrow("right", 70, disabled=True))
pack.picture("ANIMAL_frame_rule.png", frame(1200, 760, title="游戏规则", title_size=52))
pack.picture("ANIMAL_frame_shark.png", frame(760, 420, title="鲨鱼彩金", title_size=52))

pack.sound("ADD_GOLD.mp3", chips())
pack.sound("GAME_FREE.mp3", chime(("G5", "E5", "C5")))
pack.sound("TIME_WARIMG.mp3", tick())
pack.sound("RunCircle.ogg", tick(1.6))
pack.sound("FQZS_ResultShowMusic.mp3", fanfare())
for key, (name, *_rest) in OUTCOMES.items():
    pack.sound(OUTCOMES[key][5], cue(name, "female"))


# --- layouts ---

def label(name, text, size, position, colour=IVORY, width=320, **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 16), position=position, color=colour,
                outline=("#081028", 2), **fields)


def area_labels():
    nodes = []
    for _, stem, _, _, (x, y) in AREAS:
        nodes.append(label(f"{stem}AtlasNum", "0", 28, (x, y + 70), IVORY, 180, visible=False))
        nodes.append(label(f"{stem}AtlasAllNum", "0", 28, (x, y - 72), "#ffd54a", 180, visible=False))
    for _, stem, _, _, _, (x, y), width in GROUPS:
        nodes.append(label(f"{stem}AtlasNum", "0", 30, (x - width / 4, y - 40), IVORY, 240, visible=False))
        nodes.append(label(f"{stem}AtlasAllNum", "0", 30, (x + width / 4, y - 40), "#ffd54a", 240, visible=False))
    return nodes


def area_buttons():
    nodes = []
    for tag, (name, _, key, _, at) in enumerate(AREAS):
        nodes.append(Button(name, tag=tag, normal=f"ANIMAL_area_{key}.png", disabled=f"ANIMAL_area_{key}_off.png",
                            position=at, zoom=-0.04))
    for tag, (name, _, key, _, _, at, _) in zip((8, 9, 10), GROUPS):
        nodes.append(Button(name, tag=tag, normal=f"ANIMAL_area_{key}.png", disabled=f"ANIMAL_area_{key}_off.png",
                            position=at, zoom=-0.04))
    return nodes


def side_button(name, tag, picture, y):
    # At rest beyond the panel's right edge; betting slides it in by its width.
    return Button(name, tag=tag, normal=f"ANIMAL_btn_{picture}.png", disabled=f"ANIMAL_btn_{picture}_off.png",
                  position=(2030, y))


RULES = ["每局开奖时光圈绕28盏灯跑动，由快到慢停在开奖的灯上。", "押中动物按倍数赔付：燕子、兔子6倍，鸽子、孔雀、熊猫、猴子8倍，",
         "老鹰、狮子12倍；押中所属的飞禽或走兽另赔2倍。", "鲨鱼赔24倍加额外倍数，并再跑一圈送出彩金灯；金鲨赔100倍。",
         "通赔退还本局所有押注，通吃收取本局所有押注。", "下注时可清除本局押注，或续押上一局的全部押注。"]

pack.layout("AnimalBattle.csb", Layer(
    "root",
    Sprite("AnimalCircle",
           Image("historyBg", image="ANIMAL_strip.png", position=(960, 235)),
           Sprite("WhatTheTime", image="ANIMAL_xiuxianTime.png", position=(820, 560)),
           label("TimeLable", "0", 96, (1090, 560), "#ffd54a", 200),
           label("poolTitle", "彩金池", 34, (720, 860), PALE_GOLD, 200),
           label("PoolAtlas", "0", 56, (960, 860), "#ffd54a", 320),
           label("assetsTitle", "我的金币", 28, (520, 790), PALE_GOLD, 260),
           label("PlayerAssets", "0", 40, (520, 740), IVORY, 360),
           label("rangeTitle", "本局成绩", 28, (960, 790), PALE_GOLD, 260),
           label("ThisRangeScore", "+0", 40, (960, 740), IVORY, 360),
           label("totalTitle", "总成绩", 28, (1400, 790), PALE_GOLD, 260),
           label("TotalScore", "+0", 40, (1400, 740), IVORY, 360),
           Button("ExitButton", tag=22, normal="ANIMAL_btn_exit.png", position=(360, 860)),
           Button("RuleButton", tag=23, normal="ANIMAL_btn_rule.png", position=(1560, 860)),
           Button("ToLeftButton", tag=14, normal="ANIMAL_left.png", disabled="ANIMAL_left_off.png", position=(282, 235)),
           Button("ToRighButton", tag=15, normal="ANIMAL_right.png", disabled="ANIMAL_right_off.png",
                  position=(1638, 235)),
           image="ANIMAL_track.jpg", position=(960, 540)),
    Sprite("GreyBg", image="ANIMAL_greyBg.png", position=(960, -320)),
    Sprite("JettonPlaceScene",
           Panel("CaiDentLayer", *(Sprite(f"caiDeng_{n}", image="ANIMAL_flashLightRed.png",
                                          position=(120 + 210 * (n - 1), 612)) for n in range(1, 10)),
                 size=(1920, 640), anchor=(0, 0)),
           label("clockTitle", "下注时间", 30, (1700, 560), PALE_GOLD, 240),
           label("jettonClockTime", "0", 56, (1840, 560), "#ffd54a", 120),
           *area_buttons(),
           *(Button(name, tag=16 + index, normal=f"ANIMAL_chip_{index}.png", disabled=f"ANIMAL_chip_{index}_off.png",
                    position=(200 + 140 * index, 72), zoom=-0.08) for index, name in enumerate(CHIP_NAMES)),
           side_button("BankButton", 11, "bank", 450),
           side_button("ClearButton", 12, "clear", 300),
           side_button("XuyaButton", 13, "xuya", 150),
           Panel("AtlasLayer", *area_labels(), size=(1920, 640), anchor=(0, 0)),
           image="ANIMAL_panel.png", position=(960, -320)),
    Panel("Panel_Rule",
          Image("bg", image="ANIMAL_frame_rule.png", position=(960, 540)),
          *(label(f"line{i}", line, 30, (960, 760 - i * 56), IVORY, 1100) for i, line in enumerate(RULES)),
          Button("ruleClose", tag=24, normal="ANIMAL_btn_close.png", position=(960, 250)),
          background=colour_background("#000000", 150), size=(1920, 1080), anchor=(0, 0), touch=True,
          visible=False),
    size=(1920, 1080), anchor=(0, 0)))

pack.layout("SharkLayer.csb", Layer(
    "root",
    Image("bg", image="ANIMAL_frame_shark.png", position=(960, 620)),
    label("addTitle", "额外倍数", 34, (800, 640), PALE_GOLD, 240),
    TextAtlas("addNumAtlas", text="0", image="ANIMAL_digits.png", position=(800, 570)),
    label("resultTitle", "鲨鱼总倍数", 34, (1120, 640), PALE_GOLD, 240),
    TextAtlas("resultNumAtlas", text="24", image="ANIMAL_digits.png", position=(1120, 570)),
    size=(1920, 1080), anchor=(0, 0)))

pack.build()
