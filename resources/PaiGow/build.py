#!/usr/bin/python3
# uses: plaza
"""The pai gow table's package: the felt with the three doors and three corners, the chips with their values, the
hands' type labels, the history flags, the win glows, the boxes and panels of "PJMainScene.csb", and the table's
sounds and music."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import solid  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("paigow")

DOOR_W, DOOR_H = 380, 250
CORNER_W, CORNER_H = 200, 130
# Areas 1-6: name, words, centre, size. The corners stand on the felt, clear of its gold line (192 up) and of the
# doors above them.
AREAS = (
    ("shunmen", "顺门", (720, 470), (DOOR_W, DOOR_H)),
    ("shunjiao", "顺角", (935, 265), (CORNER_W, CORNER_H)),
    ("qiao", "桥", (1150, 265), (CORNER_W, CORNER_H)),
    ("duimen", "对门", (1150, 470), (DOOR_W, DOOR_H)),
    ("daomen", "倒门", (1580, 470), (DOOR_W, DOOR_H)),
    ("daojiao", "倒角", (1365, 265), (CORNER_W, CORNER_H)),
)
# The all-players total's plate across the top of every area: its centre below the area's top edge, its height.
TOTAL_DROP, TOTAL_H = 26, 40
CHIPS = (("100", 100), ("1千", 1000), ("1万", 10000), ("10万", 100000), ("50万", 500000), ("100万", 1000000),
         ("500万", 5000000))
# The type picture's 33 columns by display code: the pairs and kinds 1-22, then 0-9 points at 23-32.
TYPE_WORDS = {1: "鳖十", 4: "地杠", 5: "天杠", 6: "天王", 7: "杂五", 8: "杂七", 9: "杂八", 10: "杂九", 11: "零霖",
              12: "高脚", 13: "红头", 14: "斧头", 15: "板凳", 16: "长三", 17: "梅牌", 18: "和牌", 19: "人牌",
              20: "至尊", 21: "地牌", 22: "天牌"}
for points in range(10):
    TYPE_WORDS[23 + points] = f"{points}点"
# Each column is drawn at scale 2.5 over the middle of its hand: a dark plate keeps the words readable on the cards.
TYPE_W, TYPE_H = 60, 26
HAND_NODES = (("Node_zhuang", (1111, 930)), ("Node_shun", (681, 715)), ("Node_dui", (1111, 715)),
              ("Node_dao", (1541, 715)))


def area_art(words, width, height):
    def draw(p):
        p.box(4, 4, width - 8, height - 8, 22, solid("#0b3d24", 0.55), solid(PALE_GOLD, 0.55), 3)
        # The words fill the room below the total's plate, which would otherwise hide their top on a corner.
        room = height - TOTAL_DROP - TOTAL_H / 2
        p.text(width / 2, height - room / 2, words, min(room * 0.7, 120), solid(PALE_GOLD, 0.12), outline=None)

    return Art(width, height, draw, trim=False)


def glow_art(width, height):
    def draw(p):
        for spread, alpha in ((8, 0.2), (4, 0.4)):
            p.box(10 - spread, 10 - spread, width + 2 * spread, height + 2 * spread, 22 + spread, None,
                  solid("#ffd54a", alpha), spread)
        p.box(10, 10, width, height, 22, solid("#ffd54a", 0.16), solid("#ffd54a"), 4)

    return Art(width + 20, height + 20, draw, trim=False)


def type_strip():
    def draw(p):
        for code, words in TYPE_WORDS.items():
            x = code * TYPE_W + TYPE_W / 2
            p.box(code * TYPE_W + 2, 2, TYPE_W - 4, TYPE_H - 4, 8, solid(NIGHT, 0.78), solid(PALE_GOLD, 0.9), 1)
            p.text(x, TYPE_H / 2, words, 18, solid("#ffcf4a"), outline=NIGHT, fit=TYPE_W - 10)

    return Art(TYPE_W * 33, TYPE_H, draw, trim=False)


for name, words, _, (width, height) in AREAS:
    pack.picture(f"WenZhouTwoMain/WenZhouTwo_area_{name}.png", area_art(words, width, height))
    pack.picture(f"WenZhouTwoMain/WenZhouTwo_win_{name}.png", glow_art(width, height))
pack.picture("WenZhouTwoMain/WenZhouTwo_bg.jpg", felt_table(1920, 1080, bar=150, felt="green"))
# Every chip, on the buttons and on the table, in one texture: thousands draw in a few calls.
frames = {}
for words, value in CHIPS:
    frames[f"WenZhouTwoMain/WenZhouTwo_{value}_s.png"] = chip(words, 50)
    frames[f"WenZhouTwoMain/WenZhouTwo_{value}_n.png"] = chip(words, 44)
pack.atlas("paigow_chips", frames)
pack.picture("card_type.png", type_strip(), density=2.5)
for index, (words, colour) in enumerate((("胜", "#2f9e44"), ("胜", "#f0b03c"), ("负", "#c92a2a"), ("负", "#7048e8"))):
    pack.picture(f"WenZhouTwoMain/WenZhouTwo_Flags_{index}.png", stamp(words, colour, 15))
pack.picture("WenZhouTwoMain/WenZhouTwo_btnApplyBanker.png", button("申请上庄", "gold", "normal", 300, 96))
pack.picture("WenZhouTwoMain/WenZhouTwo_btnCancleBanler.png", button("取消上庄", "red", "normal", 300, 96))
pack.picture("WenZhouTwoMain/WenZhouTwo_btnLeave.png", icon_button("back", "blue", 40))
pack.picture("WenZhouTwoMain/WenZhouTwo_left.png", icon_button("back", "green", 24))
pack.picture("WenZhouTwoMain/WenZhouTwo_right.png", icon_button("forward", "green", 24))
pack.picture("WenZhouTwoMain/WenZhouTwo_left_off.png", icon_button("back", "off", 24))
pack.picture("WenZhouTwoMain/WenZhouTwo_right_off.png", icon_button("forward", "off", 24))
pack.picture("WenZhouTwoMain/WenZhouTwo_box.png", pill(420, 150))
pack.picture("WenZhouTwoMain/WenZhouTwo_record.png", pill(480, 130))
pack.picture("WenZhouTwoMain/WenZhouTwo_total.png", pill(200, TOTAL_H))
pack.picture("WenZhouTwoMain/WenZhouTwo_list.png", frame(420, 340, title="上庄列表", title_size=36))
pack.picture("WenZhouTwoMain/WenZhouTwo_end.png", frame(640, 380, title="本局结算", title_size=44))
pack.picture("WenZhouTwoMain/WenZhouTwo_tip.png", word("请下注", 64, PALE_GOLD, outline=NIGHT))
pack.picture("WenZhouTwoMain/WenZhouTwo_clock.png", clock_face(58))
pack.picture("WenZhouTwoMain/WenZhouTwo_clock_num.png", digit_strip("0123456789", 48, "gold"))

pack.sound("WenZhouTwo_backMusic.mp3", lambda: music_loop("E4", 92, ("I", "V", "vi", "IV")))
pack.sound("WenZhouTwo_start.mp3", chime(("C5", "E5", "G5", "C6")))
pack.sound("WenZhouTwo_addGold.mp3", chips())
pack.sound("WenZhouTwo_win.mp3", win())
pack.sound("WenZhouTwo_lost.mp3", lose())


def label(name, text, size, position, colour=IVORY, width=320, align="centre", **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 16), position=position, color=colour,
                align=align, **fields)


def left_label(name, text, size, position, colour=IVORY, width=300):
    return label(name, text, size, position, colour, width, "left", anchor=(0, 0.5))


def area_nodes():
    nodes = []
    for index, (name, _, (x, y), (width, height)) in enumerate(AREAS, 1):
        nodes.append(Button(f"Button_{name}", tag=index, normal=f"WenZhouTwoMain/WenZhouTwo_area_{name}.png",
                            position=(x, y), zoom=0))
    for name, _, (x, y), (width, height) in AREAS:
        # Others' and the player's chips land in the middle of the area, clear of its totals.
        nodes.append(Panel(f"Panel_{name}", size=(width - 40, height - 90), position=(x, y - 5)))
        nodes.append(Image(f"total_{name}", image="WenZhouTwoMain/WenZhouTwo_total.png",
                           position=(x, y + height / 2 - TOTAL_DROP)))
        nodes.append(label(f"AtlasLabel_{name}_banker", "", 24, (x, y + height / 2 - TOTAL_DROP), PALE_GOLD, 190))
        nodes.append(label(f"AtlasLabel_{name}_player", "", 24, (x, y - height / 2 + 22), "#ffcf4a", 190))
    return nodes


def record_flags():
    flags = []
    for row, (prefix, words) in enumerate((("shun_", "顺"), ("dao_", "倒"), ("dui_", "对"))):
        y = 100 - row * 34
        flags.append(label(f"row_{prefix}", words, 22, (24, y), PALE_GOLD, 40))
        for column in range(1, 13):
            flags.append(Image(f"{prefix}{column}", image="WenZhouTwoMain/WenZhouTwo_Flags_0.png",
                               position=(36 + column * 34, y), visible=False))
    return flags


pack.layout("PJMainScene.csb", Layer(
    "root",
    Image("bg", image="WenZhouTwoMain/WenZhouTwo_bg.jpg", position=(960, 540)),
    Panel("Panel_jectton", *area_nodes(), size=(1920, 1080), anchor=(0, 0)),
    *(Image(f"Image_win_{name}", image=f"WenZhouTwoMain/WenZhouTwo_win_{name}.png", position=(x, y),
            visible=False) for name, _, (x, y), _ in AREAS),
    *(Group(name, position=at) for name, at in HAND_NODES),
    Group("Node_fapai", position=(1330, 930)),
    Image("Image_tip", image="WenZhouTwoMain/WenZhouTwo_tip.png", position=(1150, 715), visible=False),
    Image("bankerBox", image="WenZhouTwoMain/WenZhouTwo_box.png", position=(360, 925)),
    Image("clockFace", image="WenZhouTwoMain/WenZhouTwo_clock.png", position=(700, 955)),
    TextAtlas("AtlasLabel_time", text="00", image="WenZhouTwoMain/WenZhouTwo_clock_num.png", position=(700, 955)),
    Image("recordBox", image="WenZhouTwoMain/WenZhouTwo_record.png", position=(1660, 935)),
    Panel("Panel_Record", *record_flags(), size=(460, 120), position=(1660, 935)),
    Image("listBox", image="WenZhouTwoMain/WenZhouTwo_list.png", position=(280, 520)),
    ListView("ListView_bankerlist", size=(390, 200), position=(280, 475), gap=4),
    Panel("Panel_Text",
          left_label("bankerCaption", "庄家", 26, (170, 975), PALE_GOLD, 80),
          left_label("Text_bankerName", "", 28, (250, 975), PALE_GOLD, 300),
          left_label("bankerScoreCaption", "金币", 24, (170, 935), IVORY, 80),
          left_label("Text_bankerScore", "0", 24, (250, 935), IVORY, 300),
          left_label("bankerTimesCaption", "局数", 24, (170, 900), IVORY, 80),
          left_label("Text_bankerTimes", "0", 24, (250, 900), IVORY, 300),
          left_label("bankerWinCaption", "成绩", 24, (170, 865), IVORY, 80),
          left_label("Text_bankerWinScore", "0", 24, (250, 865), GOLD, 300),
          label("Text_currentStatus", "空闲时间", 28, (700, 870), PALE_GOLD, 200),
          left_label("Text_playerName", "", 26, (170, 105), PALE_GOLD, 300),
          left_label("Text_playerScore", "0", 32, (170, 62), IVORY, 300),
          left_label("winCaption", "成绩", 22, (170, 25), IVORY, 60),
          left_label("Text_playerWinScore", "0", 22, (235, 25), GOLD, 240),
          Button("Button_left", tag=100, normal="WenZhouTwoMain/WenZhouTwo_left.png",
                 disabled="WenZhouTwoMain/WenZhouTwo_left_off.png", position=(1450, 850)),
          Button("Button_right", tag=200, normal="WenZhouTwoMain/WenZhouTwo_right.png",
                 disabled="WenZhouTwoMain/WenZhouTwo_right_off.png", position=(1870, 850)),
          size=(1920, 1080), anchor=(0, 0)),
    Image("playerAvatar", image="imgPlazaScene/plaza_head_1.png", position=(80, 75)),
    *(Button(f"Button_jetton{index}", tag=index - 1, normal=f"WenZhouTwoMain/WenZhouTwo_{value}_n.png",
             position=(620 + (index - 1) * 118, 75), zoom=-0.05) for index, (_, value) in enumerate(CHIPS, 1)),
    Button("Button_applyBanker", tag=1, normal="WenZhouTwoMain/WenZhouTwo_btnApplyBanker.png", position=(1730, 75)),
    Button("Button_leave", normal="WenZhouTwoMain/WenZhouTwo_btnLeave.png", position=(75, 1015)),
    Panel("Panel_end",
          Image("bg", image="WenZhouTwoMain/WenZhouTwo_end.png", position=(320, 190)),
          label("playerWinCaption", "本局输赢", 30, (200, 240), PALE_GOLD, 200),
          label("playerReturnCaption", "返还", 30, (200, 190), PALE_GOLD, 200),
          label("bankerWinCaption", "庄家输赢", 30, (200, 140), PALE_GOLD, 200),
          label("bankerReturnCaption", "庄家返还", 30, (200, 90), PALE_GOLD, 200),
          label("Text_player_win", "0", 32, (430, 240), IVORY, 240),
          label("Text_player_return", "0", 32, (430, 190), IVORY, 240),
          label("Text_banker_win", "0", 32, (430, 140), IVORY, 240),
          label("Text_banker_return", "0", 32, (430, 90), IVORY, 240),
          size=(640, 380), position=(1150, 500), visible=False),
    size=(1920, 1080), anchor=(0, 0)))

pack.build()
