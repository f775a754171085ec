#!/usr/bin/python3
# uses: plaza
"""The compare-all ox table (kind 1003): the felt for six, the seat panels, the open, prompt, start and auto-play
buttons, the badge of every type, the value panel, the settlement digits, the jackpot's pop-up and the table's
sounds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import compose, layout  # noqa: E402
from kit.canvas import solid, vertical  # noqa: E402
from kit.palette import BRONZE, GOLD, IVORY, NIGHT, PALE_GOLD, RED  # noqa: E402

pack = Package("oxcomparall")
W, H = 1920, 1080

# The hands of the compare-all rules: no ox, the nine points, ox-ox and five flowers (there is no four flowers).
TYPES = {0: "没牛", 1: "牛一", 2: "牛二", 3: "牛三", 4: "牛四", 5: "牛五", 6: "牛六", 7: "牛七", 8: "牛八", 9: "牛九",
         10: "牛牛", 12: "五花牛"}


def table():
    def draw(p):
        felt_table(W, H, bar=0, felt="green").draw(p)
        p.disc(W / 2, H * 0.52, 230, None, solid(GOLD, 0.14), 4)
        p.text(W / 2, H * 0.52, "通比牛牛", 92, solid(PALE_GOLD, 0.12), outline=None)

    return Art(W, H, draw, opaque=True)


def plate(width, height, alpha=0.55, radius=None):
    def draw(p):
        r = height / 2 - 2 if radius is None else radius
        p.box(2, 2, width - 4, height - 4, r, solid(NIGHT, alpha), solid(GOLD, 0.7), 2)

    return Art(width, height, draw, trim=False)


def seat_frame(radius=52):
    def draw(p):
        p.disc(radius + 4, radius + 4, radius, None, vertical(0, 2 * radius, PALE_GOLD, GOLD), 5)

    return Art(2 * radius + 8, 2 * radius + 8, draw, trim=False)


def type_badge(kind, words):
    colour = PALE_GOLD if kind >= 10 else (IVORY if kind > 0 else "#a9adb8")

    def draw(p):
        p.box(4, 4, 172, 60, 30, vertical(4, 60, "#3a2a7e", "#140e3a"), solid(GOLD), 3)
        p.text(90, 34, words, 36 if len(words) < 3 else 30, solid(colour), font="Smiley Sans", outline=NIGHT)

    return Art(180, 68, draw, trim=False)


def value_panel(cells=4, cell=70):
    width, height = cells * cell + 24, cell + 20

    def draw(p):
        p.box(2, 2, width - 4, height - 4, 18, solid(NIGHT, 0.75), solid(GOLD, 0.8), 2)
        for i in range(cells):
            p.box(12 + i * cell + 4, 14, cell - 8, cell - 8, 8, solid("#ffffff", 0.08), solid(PALE_GOLD, 0.5), 2)

    return Art(width, height, draw, trim=False)


for kind, words in TYPES.items():
    pack.picture(f"OxTB_n{kind}.png", type_badge(kind, words))
pack.picture("OxTB_table_bg.jpg", table())
pack.picture("OxTB_chip_num.png", digit_strip("+0123456789.", 40, "gold"), density=1)
pack.picture("OxTB_lose_num.png", digit_strip("-0123456789.", 40, "white"), density=1)
pack.picture("OxTB_prompt_not_Ox.png", banner("没有牛", height=70))
pack.picture("OxTB_tuoguanButton.png", button("托管", "green", "normal", 200, 76))
pack.picture("OxTB_tuoguanButton_cancel.png", button("取消托管", "red", "normal", 200, 76))

# The jackpot's pop-up, in its frame's units: where a frame's title stands, and the winners' list.
TITLE_AT = (766, 757)
LIST_AT, LIST_SIZE = (766, 380), (1360, 560)

parts = pack.atlas("oxtb_table")
parts.add("oxtb_seat_plate.png", plate(160, 60, 0.6, 14))
parts.add("oxtb_seat_frame.png", seat_frame())
parts.add("oxtb_ready.png", pill(100, 40, "准备", 22))
parts.add("oxtb_time_bg.png", clock_face(60))
parts.add("oxtb_value_panel.png", value_panel())
parts.add("oxtb_menu_bg.png", plate(340, 110, 0.85, 24))
# Each tab carries its own title.
parts.add("oxtb_jackpot_bg.png", frame(1500, 800))
parts.add("oxtb_jackpot_list_bg.png", plate(*LIST_SIZE, 0.5, 20))
parts.add("oxtb_sort_label.png", word("自动排序", 30, PALE_GOLD, outline=NIGHT))


def seat_panel(n, position):
    """A narrow panel, portrait over name and gold, that fits between the hands."""
    return layout.Panel(
        f"Player{n}",
        layout.Image(f"PlayerPlate{n}", image="oxtb_seat_plate.png", position=(80, 32)),
        layout.Image(f"PlayerFrame{n}", image="oxtb_seat_frame.png", position=(80, 118)),
        layout.Sprite(f"PlayerPortrait{n}", image="imgPlazaScene/plaza_head_1.png", position=(80, 118), scale=0.9),
        layout.Text(f"PlayerName{n}", text="", font_size=22, size=(150, 28), position=(80, 46)),
        layout.Text(f"PlayerGold{n}", text="", font_size=20, color=PALE_GOLD, size=(150, 26), position=(80, 18)),
        layout.Image(f"PlayerPrepare{n}", image="oxtb_ready.png", position=(80, 170), visible=False, z=2),
        size=(160, 176), position=position)


def main_scene():
    # Beside each hand, clear of the cards, the badges and the message bar along the top; on the right, clear of
    # the end of a hand laid out in one row.
    seats = [(1250, 780), (1820, 720), (1820, 367), (380, 120), (120, 367), (120, 720)]
    children = [layout.Image("Image_bg", image="OxTB_table_bg.jpg", position=(W / 2, H / 2))]
    children += [seat_panel(i + 1, at) for i, at in enumerate(seats)]
    children += [
        layout.Image("TimeBg", layout.Text("timeLabel", text="12", font_size=44, color=NIGHT, size=(100, 60),
                                           position=(64, 58)),
                     image="oxtb_time_bg.png", position=(1150, 500)),
        layout.Image("GoldOxShow",
                     *[layout.Text(f"goldShowNum{i}", text="", font_size=40, color=PALE_GOLD, size=(60, 50),
                                   position=(12 + (i - 0.5) * 70, 45)) for i in range(1, 5)],
                     image="oxtb_value_panel.png", position=(900, 450), visible=False),
        compose.word_button("openCardButton", "摊牌", "gold", 220, 86, position=(1650, 130)),
        compose.word_button("tipsButton", "提示", "green", 220, 86, position=(1650, 230)),
        compose.word_button("starButton", "开始", "green", 260, 90, position=(900, 470)),
        layout.Button("tuoguan", normal="OxTB_tuoguanButton.png", position=(1600, 1020), touch=True),
        layout.Image("autoSortLabel", image="oxtb_sort_label.png", position=(1270, 40)),
        compose.check("auto_checkBox", selected=True, position=(1150, 40)),
        compose.word_button("CaiJinGain", "彩金", "gold", 160, 70, position=(110, 1020)),
        compose.word_button("CaiJinFiveOx", "中奖", "red", 160, 70, position=(290, 1020)),
        compose.word_button("menuBack", "菜单", "blue", 150, 70, position=(W - 110, H - 60)),
        layout.Image("menuBg",
                     compose.word_button("menuMusic", "设置", "blue", 140, 64, position=(95, 55)),
                     compose.word_button("menuExit", "退出", "red", 140, 64, position=(245, 55)),
                     image="oxtb_menu_bg.png", position=(W - 300, H + 10), anchor=(0.5, 0)),
    ]
    return compose.screen("OxTBMainScene", *children)


def jackpot_title(name, words, position=TITLE_AT):
    """A tab's title, where the frame's would stand."""
    return layout.Text(name, text=words, font="display", font_size=60, color=PALE_GOLD, outline=(BRONZE, 3),
                       size=(1200, 90), position=position)


def jackpot_layer():
    # The compare-all rules have two hands that win from the jackpot: ox-ox and five flowers.
    rules = ("摊牌为牛牛或五花牛的玩家，可从彩金池中赢取奖励：\n"
             "牛牛奖励一百，五花牛奖励三百。\n"
             "中奖名单记录最近的中奖玩家。")
    return compose.screen("CaiJingLayer", layout.Image(
        "CaiJingBg",
        layout.Group("CaiJingInfo", jackpot_title("CaiJingInfoTitle", "彩金规则"),
                     layout.Text("CaiJingRules", text=rules, font_size=40, size=(1300, 500), position=(766, 400),
                                 wrap=True),
                     size=(1532, 848), anchor=(0, 0), position=(0, 0)),
        layout.Image("CaiJingPlayerInfo",
                     jackpot_title("CaiJingPlayerTitle", "中奖名单",
                                   (TITLE_AT[0] - LIST_AT[0] + LIST_SIZE[0] / 2,
                                    TITLE_AT[1] - LIST_AT[1] + LIST_SIZE[1] / 2)),
                     layout.ListView("playerLisetView", size=(1320, 520), position=(20, 20), anchor=(0, 0), gap=4),
                     image="oxtb_jackpot_list_bg.png", position=LIST_AT, visible=False),
        layout.Button("CaiJingClose", normal="base_icon_close.png", pressed="base_icon_close_pressed.png",
                      position=(1500, 800), touch=True),
        image="oxtb_jackpot_bg.png", position=(W / 2, H / 2)))


pack.layout("OxTBMainScene.csb", main_scene())
pack.layout("CaiJingLayer.csb", jackpot_layer())

SOUNDS = {
    "OxTB_SEND_CARD.mp3": lambda: card_flick(seed=5),
    "OxTB_OX_WOMAN.mp3": lambda: cue("牛牛", "female"),
    "OxTB_OX_MAN.mp3": lambda: cue("牛牛", "male"),
    "OxTB_timeWarning.mp3": lambda: tick(),
    "OxTB_Click.mp3": lambda: click(),
    "OxTB_GAME_WIN.mp3": lambda: win(),
    "OxTB_GAME_LOST.mp3": lambda: lose(),
}
for name, make in SOUNDS.items():
    pack.sound(name, make)

pack.build()
