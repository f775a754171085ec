#!/usr/bin/python3
# uses: plaza
"""The two-eight bar table's package: the felt with the three doors and the three bridges, the tile strip (dots tiles
and the white board), the hand values, the flip, the dice box and the dice, the chips, the banker panel, the settings
pull-down, the volume, rule and information panels, the history grid, the end panel, and the table's sounds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.boards import tile, tile_back, white_board  # noqa: E402
from kit.canvas import solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("twoeightbar")

DOOR_W, DOOR_H = 320, 240
BRIDGE_W, BRIDGE_H = 240, 120
# Areas 1-6 in the order of their sprites: name, words, centre, size.
AREAS = (
    ("Sprite_shangmen", "上门", (620, 500), (DOOR_W, DOOR_H)),
    ("Sprite_qiao_left", "左桥", (700, 700), (BRIDGE_W, BRIDGE_H)),
    ("Sprite_qiao_center", "中桥", (960, 700), (BRIDGE_W, BRIDGE_H)),
    ("Sprite_tianmen", "天门", (960, 500), (DOOR_W, DOOR_H)),
    ("Sprite_xiamen", "下门", (1300, 500), (DOOR_W, DOOR_H)),
    ("Sprite_qiao_right", "右桥", (1220, 700), (BRIDGE_W, BRIDGE_H)),
)
CHIPS = (("100", 100), ("1千", 1000), ("1万", 10000), ("10万", 100000), ("100万", 1000000))
# The tile strip: 48 x 66 a frame, the back first, then one to nine, then the white board; drawn 2.5 times larger.
TILE_W, TILE_H, TILE_DENSITY = 48, 66, 2.5
# The hand values: 129 x 42 a frame; 0-9 points, 10 a pair, 11 the two-eight bar.
POINT_W, POINT_H = 129, 42
POINT_WORDS = ["零点", "一点", "二点", "三点", "四点", "五点", "六点", "七点", "八点", "九点", "对子", "二八杠"]
SHAKE_FRAMES, OPEN_FRAMES = 21, 16
BOX = 320
DIE = 60


def area_art(words, width, height):
    """A betting area: the kit's glass panel with its name large and faint."""
    box = panel_box(width, height, 22, 0.35)

    def draw(p):
        box.draw(p)
        p.text(width / 2, height / 2 + 4, words, min(height * 0.55, 120), solid(PALE_GOLD, 0.13), outline=None)

    return Art(width, height, draw, trim=False)


def tile_strip():
    back = tile_back(TILE_W, TILE_H)
    faces = [tile("tong", value, TILE_W, TILE_H) for value in range(1, 10)] + [white_board(TILE_W, TILE_H)]

    def draw(p):
        for index, art in enumerate([back] + faces):
            p.c.save()
            p.c.translate(index * TILE_W, 0)
            art.draw(p)
            p.c.restore()

    return Art(TILE_W * 11, TILE_H, draw, trim=False)


def point_strip():
    def draw(p):
        for index, words in enumerate(POINT_WORDS):
            x = index * POINT_W
            special = index >= 10
            p.box(x + 3, 3, POINT_W - 6, POINT_H - 6, 12, solid(NIGHT, 0.8), solid(GOLD if special else PALE_GOLD), 2)
            p.text(x + POINT_W / 2, POINT_H / 2, words, 26, solid("#ffcf4a" if special else IVORY), outline=NIGHT,
                   fit=POINT_W - 16)

    return Art(POINT_W * len(POINT_WORDS), POINT_H, draw, trim=False)


def flip_strip():
    """The flip: four frames of 96 x 147, a tile turning over from its back to a bright face. The tile is drawn at a
    tile's own size in the middle of the frame, so that the flip shown at the tiles' scale is as large as they are."""
    width, height = 96, 147

    def draw(p):
        top = (height - TILE_H) / 2
        for index, squeeze in enumerate((1.0, 0.55, 0.15, 0.6)):
            x = index * width + width / 2
            w = TILE_W * squeeze
            fill = vertical(top, TILE_H, "#2fa36b", "#146b42") if index < 2 else vertical(
                top, TILE_H, "#fffdf3", "#ece3c8")
            p.box(x - w / 2, top, w, TILE_H, min(w, 20) * 0.3, fill, solid(GOLD, 0.8), 1.5)
            p.box(x - w / 2 - 3, top - 3, w + 6, TILE_H + 6, min(w, 20) * 0.4, None, solid("#ffe9a0", 0.35), 2)

    return Art(width * 4, height, draw, trim=False)


def dice_box(frame, opening):
    """The dice box: a lacquered bowl under a lid that rattles, then lifts away."""
    def draw(p):
        c = BOX / 2
        if opening:
            lift = min(1.0, frame / (OPEN_FRAMES - 4))
            shake = 0
        else:
            lift = 0
            shake = (-1) ** frame * (6 + (frame % 3) * 3)
        p.c.save()
        p.c.translate(c, c)
        p.c.rotate(shake * 3.14159 / 180)
        p.c.translate(-c, -c)
        p.box(40, 190, BOX - 80, 80, 40, vertical(190, 80, "#c0392b", "#6d1010"), solid(GOLD), 4)
        dy = -150 * lift
        p.c.save()
        p.c.translate(0, dy)
        p.box(55, 50, BOX - 110, 160, 70, vertical(50, 160, "#e74c3c", "#8e1b1b"), solid(GOLD), 4)
        p.box(110, 30, BOX - 220, 36, 14, vertical(30, 36, PALE_GOLD, GOLD), solid("#6a3a08"), 2)
        p.text(c, 135, "骰", 72, solid(PALE_GOLD), outline="#5a1a08")
        p.c.restore()
        p.c.restore()

    return Art(BOX, BOX, draw, trim=False)


def dice_strip():
    """The dice: six columns, two rows; rolling frames above, the faces 1-6 below."""
    size = DIE + 10

    def draw(p):
        for index in range(5):
            p.c.save()
            p.c.translate(index * size + size / 2, size / 2)
            p.c.rotate(0.3 + index * 0.55)
            p.c.translate(-size / 2, -size / 2)
            die(index % 6 + 1, DIE).draw(p)
            p.c.restore()
        for value in range(1, 7):
            p.c.save()
            p.c.translate((value - 1) * size, size)
            die(value, DIE).draw(p)
            p.c.restore()

    return Art(size * 6, size * 2, draw, trim=False)


def tips_strip():
    def draw(p):
        for index, words in enumerate(("您已上庄", "轮换庄家", "开始下注")):
            x = index * 269.5
            p.box(x + 4, 4, 261.5, 56, 28, solid(NIGHT, 0.82), solid(GOLD, 0.9), 2)
            p.text(x + 134.75, 32, words, 34, solid(PALE_GOLD), outline=NIGHT)

    return Art(808.5, 64, draw, trim=False)


def grid_art(width, height):
    """The history grid: three rows, one a door, 50 apart about the middle as the cells place their flags, under a
    gold frame."""
    def draw(p):
        p.box(2, 2, width - 4, height - 4, 18, solid("#000000", 0.45), solid(GOLD, 0.6), 2)
        for y in (height / 2 - 25, height / 2 + 25):
            p.line([(70, y), (width - 12, y)], solid(PALE_GOLD, 0.25), 1)
        p.line([(66, 10), (66, height - 10)], solid(PALE_GOLD, 0.35), 1)

    return Art(width, height, draw, trim=False)


for name, words, _, (width, height) in AREAS:
    pack.picture(f"28Gang/{name}.png", area_art(words, width, height))
    pack.picture(f"28Gang/{name}_lit.png", area_glow(width, height))
pack.picture("28Gang/28GangBg.jpg", felt_table(1920, 1080, bar=150, felt="green"))
# Every chip, on the buttons and on the table, in one texture: thousands draw in a few calls.
frames = {}
for index, (words, _) in enumerate(CHIPS, 1):
    frames[f"28Gang_Jetton{index}.png"] = chip(words, 56)
    frames[f"28Gang_Jetton{index}_disable.png"] = chip(words, 56, disabled=True)
# The fourth pile's disabled picture goes by this name.
frames["28Gang_Jetton4_diable.png"] = frames["28Gang_Jetton4_disable.png"]
frames["28Gang_guangquan.png"] = sparkle(150)
pack.atlas("twoeightbar_chips", frames)
pack.picture("CardSingleFront.png", tile_strip(), density=TILE_DENSITY)
pack.picture("GAME_POINT.png", point_strip(), density=1.5)
pack.picture("ShowCard.png", flip_strip(), density=2.5)
pack.picture("dice.png", dice_strip(), density=1.4)
pack.picture("GAME_TIPS.png", tips_strip())
for step in range(1, SHAKE_FRAMES + 1):
    pack.picture(f"28Gang_SHAKE_DICEBOX_{step}.png", dice_box(step, False))
for step in range(1, OPEN_FRAMES + 1):
    pack.picture(f"28Gang_OPEN_DICEBOX_{step}.png", dice_box(step, True))
for index, (words, colour) in enumerate((("负", "#7a7f8c"), ("胜", "#2f9e44"), ("负", "#c92a2a"), ("胜", "#f0b03c"))):
    name = ("LoseFlag1", "WinFlag1", "LoseFlag2", "WinFlag2")[index]
    # Drawn at 0.6 in the history's cells.
    pack.picture(f"{name}.png", stamp(words, colour, 36))
pack.picture("28Gang_wang.png", grid_art(560, 190))
# The volume panel, built by code.
pack.picture("violume_layer_base.png", frame(620, 360, title="音量", title_size=44))
pack.picture("sliderTrack.png", track(360, 26))
pack.picture("sliderProgress.png", fill_bar(360, 26))
pack.picture("28Gang_MusicSlider.png", thumb(24))
pack.picture("musicClose.png", icon_button("close", "red", 30))
for name, words, colour in (("apply", "申请上庄", "gold"), ("cancel", "我要下庄", "red")):
    pack.picture(f"28Gang/{name}.png", button(words, colour, "normal", 260, 88))
    pack.picture(f"28Gang/{name}_off.png", button(words, "off", "normal", 260, 88))
pack.picture("28Gang/list.png", button("上庄列表", "blue", "normal", 190, 64))
pack.picture("28Gang/rule.png", button("规则", "blue", "normal", 150, 64))
pack.picture("28Gang/exit.png", button("退出", "red", "normal", 190, 70))
pack.picture("28Gang/sound.png", button("音量", "blue", "normal", 190, 70))
pack.picture("28Gang/close.png", button("关闭", "red", "normal", 190, 70))
pack.picture("28Gang/menu.png", icon_button("settings", "blue", 34))
pack.picture("28Gang/queue.png", frame(400, 300, title="上庄列表", title_size=34))
pack.picture("28Gang/settings.png", frame(240, 230))
pack.picture("28Gang/info.png", frame(520, 560, title="个人信息", title_size=40))
pack.picture("28Gang/rules.png", frame(1100, 700, title="游戏规则", title_size=52))
pack.picture("28Gang/end.png", frame(640, 380, title="本局结算", title_size=44))
pack.picture("28Gang/box.png", pill(300, 58))
pack.picture("28Gang/clock.png", clock_face(58))

pack.sound("BACK_GROUND.mp3", lambda: music_loop("A3", 90, ("vi", "IV", "I", "V")))
# A chip's sound, "ADD_GOLD.mp3", is one file that the fowls-and-beasts package writes and this table plays too.
pack.sound("ADD_GOLD_EX.mp3", chips(seed=2))
pack.sound("END_WIN.mp3", win())
pack.sound("END_LOST.mp3", lose())
pack.sound("END_DRAW.mp3", chime(("E5", "E5")))
pack.sound("TIME_WARIMG_28g.mp3", tick())
pack.sound("28Gang_dice.mp3", dice())
pack.sound("28Gang_deal.mp3", card_flick())


def label(name, text, size, position, colour=IVORY, width=320, align="centre", **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 16), position=position, color=colour,
                align=align, **fields)


def left_label(name, text, size, position, colour=IVORY, width=300):
    return label(name, text, size, position, colour, width, "left", anchor=(0, 0.5))


def centred(name, size, *children, **fields):
    """A group of `size` whose children are placed from its middle."""
    for child in children:
        x, y = child.fields.get("position", (0, 0))
        child.set(position=(x + size[0] / 2, y + size[1] / 2))
    return Group(name, *children, size=size, **fields)


def area_nodes():
    nodes = [Panel("panelJettonPlace", size=(1920, 1080), anchor=(0, 0))]
    for name, _, (x, y), _ in AREAS:
        nodes.insert(0, Image(f"{name}_base", image=f"28Gang/{name}.png", position=(x, y)))
        # The area sprite is the lit picture; hidden, it is still the area's hit box.
        nodes.append(Sprite(name, image=f"28Gang/{name}_lit.png", position=(x, y), visible=False))
    for index, (_, _, (x, y), (width, height)) in enumerate(AREAS, 1):
        nodes.append(label(f"playerJettonNum{index}", "0", 26, (x, y - height / 2 + 22), "#ffffff", 200,
                           visible=False))
        nodes.append(label(f"elseJettonNum{index}", "0", 26, (x, y + height / 2 - 22), "#0b1bc3", 200,
                           visible=False))
    return nodes


RULES = ["每局四手牌：庄家一手，上门、天门、下门各一手，每手两张。",
         "两颗骰子定从哪一手开始发牌；各门与庄家比牌，同点归庄家。",
         "对子最大，白板对为首；二八杠次之；其余比点数，点数同比大牌。",
         "一点到九点各四张，白板四张，共四十张牌。",
         "桥押两门：两门都胜才算胜。可申请上庄，由庄家对全场。"]

pack.layout("28Gang.csb", Layer(
    "root",
    Image("28GangBg", image="28Gang/28GangBg.jpg", position=(960, 540)),
    Panel("Panel_Game", *area_nodes(), size=(1920, 1080), anchor=(0, 0)),
    Panel("Panel_Player",
          Image("playerPortrait", image="imgPersonalScene/personal_figure_1.png", position=(90, 75), scale=0.9),
          Image("playerBox", image="28Gang/box.png", position=(330, 75)),
          label("playerName", "", 24, (330, 100), PALE_GOLD, 280),
          label("playerGold", "0", 30, (330, 60), IVORY, 280),
          *(Button(f"28Gang_Jetton{index}", tag=999 + index, normal=f"28Gang_Jetton{index}.png",
                   disabled=f"28Gang_Jetton{index}_disable.png", position=(640 + (index - 1) * 140, 75), zoom=-0.05)
            for index in range(1, 6)),
          Sprite("28Gang_guangquan", image="28Gang_guangquan.png", position=(640, 75), scale=0.9),
          Button("btnRule", normal="28Gang/rule.png", position=(1840, 75)),
          size=(1920, 150), anchor=(0, 0)),
    Panel("Panel_Banker",
          Image("bankerPortrait", image="imgPersonalScene/personal_figure_1.png", position=(100, 975), scale=0.9),
          left_label("bankerCaption", "庄家", 24, (175, 1025), PALE_GOLD, 70),
          left_label("bankerName", "无人坐庄", 26, (245, 1025), "#ffffd3", 260),
          left_label("goldCaption", "金币", 22, (175, 990), IVORY, 70),
          left_label("bankerGold", "0", 24, (245, 990), "#ffffd3", 260),
          left_label("gainCaption", "成绩", 22, (175, 955), IVORY, 70),
          left_label("bankerGain", "0", 24, (245, 955), "#ffffd3", 260),
          left_label("numCaption", "局数", 22, (175, 920), IVORY, 70),
          left_label("bankerNum", "0", 24, (245, 920), "#ffffd3", 260),
          Button("zhuangCheckButton", normal="28Gang/list.png", position=(260, 860)),
          Image("bankerCheckBg", image="28Gang/queue.png", position=(230, 380)),
          Button("applyBankerButton", normal="28Gang/apply.png", disabled="28Gang/apply_off.png",
                 position=(1580, 75)),
          Button("cancleBankerButton", normal="28Gang/cancel.png", disabled="28Gang/cancel_off.png",
                 position=(1580, 75), visible=False),
          Button("shensuoButton", normal="28Gang/menu.png", position=(1860, 1020)),
          size=(1920, 1080), anchor=(0, 0)),
    Group("clockBg",
          Image("clockFace", image="28Gang/clock.png", position=(0, 10)),
          label("clockTime", "00", 44, (0, 10), "#f61228", 120),
          label("clockGameStatus", "", 26, (0, -70), PALE_GOLD, 200),
          position=(1185, 950)),
    # Rests above the screen; the menu button pulls it down.
    centred("settingBg", (272, 262),
          Image("bg", image="28Gang/settings.png", position=(0, 0)),
          Button("soundButton", normal="28Gang/sound.png", position=(0, 50)),
          Button("exitButton", normal="28Gang/exit.png", position=(0, -50)),
          position=(1760, 1080 + 131)),
    # Rests off the screen's left edge, short of four fifths of its width; the portrait slides it in.
    centred("playerInfoPage", (552, 592),
          Image("bg", image="28Gang/info.png", position=(0, 0)),
          Image("Info_playerPortrait", image="imgPersonalScene/personal_figure_1.png", position=(0, 120)),
          left_label("nameCaption", "昵称", 26, (-200, 15), PALE_GOLD, 120),
          left_label("Info_playerName", "", 26, (-80, 15), IVORY, 300),
          left_label("goldCaption", "金币", 26, (-200, -40), PALE_GOLD, 120),
          left_label("Info_playerGold", "0", 26, (-80, -40), IVORY, 300),
          left_label("zhuangCaption", "坐庄", 26, (-200, -95), PALE_GOLD, 120),
          left_label("Info_playerZhuangNum", "0", 26, (-80, -95), IVORY, 300),
          left_label("gameCaption", "局数", 26, (-200, -150), PALE_GOLD, 120),
          left_label("Info_playerGameNum", "0", 26, (-80, -150), IVORY, 300),
          left_label("scoreCaption", "积分", 26, (-200, -205), PALE_GOLD, 120),
          left_label("Info_playerScore", "0", 26, (-80, -205), IVORY, 300),
          position=(-290, 560)),
    Sprite("handAnimate", image="28Gang_SHAKE_DICEBOX_1.png", position=(960, 560), visible=False),
    Panel("Panel_rule",
          Image("bg", image="28Gang/rules.png", position=(960, 540)),
          *(label(f"line{i}", line, 32, (960, 700 - i * 70), IVORY, 1000) for i, line in enumerate(RULES)),
          Button("btnCloseRule", normal="28Gang/close.png", position=(960, 270)),
          background=colour_background("#000000", 150), size=(1920, 1080), anchor=(0, 0), touch=True),
    Panel("Panel_history", size=(1920, 1080), anchor=(0, 0)),
    size=(1920, 1080), anchor=(0, 0)))

pack.layout("28GangGameEndScene.csb", Layer(
    "root",
    centred("gameEndBg", (672, 412),
          Image("bg", image="28Gang/end.png", position=(0, 0)),
          label("bankerCaption", "庄家输赢", 30, (-120, 60), PALE_GOLD, 200),
          label("playerCaption", "本局输赢", 30, (-120, 0), PALE_GOLD, 200),
          label("returnCaption", "返还本金", 30, (-120, -60), PALE_GOLD, 200),
          label("bankerGoldGain", "0", 32, (110, 60), IVORY, 260),
          label("playerGoldGain", "0", 32, (110, 0), IVORY, 260),
          label("playerGoldReturn", "0", 32, (110, -60), IVORY, 260),
          position=(960, 600), visible=False, scale=0),
    size=(1920, 1080), anchor=(0, 0)))

pack.build()
