#!/usr/bin/python3
# uses: plaza
"""The baccarat table's package: the felt with its eight areas and their highlights, the chips, the banker panel,
the queue, the history grid, the points and result panels, the rules, the pull-down menu of "Baccart_MainScene.csb",
and the table's sounds and music."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import solid  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("baccarat")

# Areas 0-7: highlight sprite, words, what it pays, centre, size.
AREAS = (
    ("Sprite_2", "闲", "1:1", (500, 440), (600, 210)),
    ("Sprite_4", "平", "1:8", (960, 440), (300, 210)),
    ("Sprite_7", "庄", "1:1", (1420, 440), (600, 210)),
    ("Sprite_1", "闲天王", "1:2", (680, 655), (330, 180)),
    ("Sprite_6", "庄天王", "1:2", (1240, 655), (330, 180)),
    ("Sprite_5", "同点平", "1:32", (960, 655), (210, 180)),
    ("Sprite_3", "闲对子", "1:11", (330, 655), (330, 180)),
    ("Sprite_8", "庄对子", "1:11", (1590, 655), (330, 180)),
)
CHIPS = ((1, 100, "100"), (10, 1000, "1千"), (50, 10000, "1万"), (100, 100000, "10万"), (500, 1000000, "100万"),
         (1000, 5000000, "500万"), (5000, 10000000, "1000万"))
TEXT_GREEN = "#9acd32"


def area_art(words, pays, width, height):
    def draw(p):
        p.box(4, 4, width - 8, height - 8, 24, solid("#0b3d24", 0.5), solid(PALE_GOLD, 0.6), 3)
        p.text(width / 2, height / 2 + 16, words, min(height * 0.3, 64), solid(PALE_GOLD, 0.3), outline=None)
        p.text(width / 2, height / 2 - 30, pays, 22, solid(PALE_GOLD, 0.45), outline=None)

    return Art(width, height, draw, trim=False)


def glow_art(width, height):
    def draw(p):
        for spread, alpha in ((8, 0.2), (4, 0.4)):
            p.box(10 - spread, 10 - spread, width + 2 * spread, height + 2 * spread, 24 + spread, None,
                  solid("#ffd54a", alpha), spread)
        p.box(10, 10, width, height, 24, solid("#ffd54a", 0.18), solid("#ffd54a"), 4)

    return Art(width + 20, height + 20, draw, trim=False)


def halo(radius, alpha):
    def draw(p):
        c = radius + 6
        p.disc(c, c, radius + 4, None, solid("#ffe066", alpha), 6)

    return Art(2 * radius + 12, 2 * radius + 12, draw, trim=False)


def grain():
    def draw(p):
        p.disc(4, 4, 4, solid("#ffffff"))

    return Art(8, 8, draw, trim=False)


pack.picture("jj30_bg.jpg", felt_table(1920, 1080, bar=150, felt="green"))
for name, words, pays, _, (width, height) in AREAS:
    pack.picture(f"jj30_area_{name}.png", area_art(words, pays, width, height))
    pack.picture(f"jj30_light_{name}.png", glow_art(width, height))
# Every chip, on the buttons and on the table, in one texture: thousands draw in a few calls.
frames = {}
for picture, value, words in CHIPS:
    frames[f"jj30_chouma{picture}.png"] = chip(words, 40)
    frames[f"jj30_btn_chip{picture}.png"] = chip(words, 52)
    frames[f"jj30_btn_chip{picture}_off.png"] = chip(words, 52, disabled=True)
pack.atlas("baccarat_chips", frames)
pack.picture("jj30_guangquan1.png", halo(56, 0.9))
pack.picture("jj30_guangquan2.png", halo(56, 0.45))
pack.picture("jj30_grain.png", grain())
pack.picture("jj30_tip_bet.png", word("请下注", 72, PALE_GOLD, outline=NIGHT))
pack.picture("jj30_zhuangying.png", stamp("庄赢", "#c92a2a", 50))
pack.picture("jj30_xianying.png", stamp("闲赢", "#1c7ed6", 50))
pack.picture("jj30_ping.png", stamp("平", "#2f9e44", 50))
for points in (8, 9):
    pack.picture(f"jj30_tianwang{points}.png", word(f"天王{points}点", 44, GOLD, outline=NIGHT))
pack.picture("jj30_dishu.png", digit_strip("012345678", 48, "gold"))
pack.picture("jj30_calculatepoint.png", digit_strip("0123456789", 40, "gold"))
# The area totals draw these at 0.6, 70 above and below the area's centre: the areas are tall enough to hold them.
pack.picture("jj30_chip_num.png", digit_strip("0123456789.", 52, "gold"))
pack.picture("jj30_chip_Luse.png", digit_strip("0123456789.", 52, "win"))
pack.picture("jj30_setting_gou.png", stamp("●", "#cdad50", 20))
pack.picture("jj30_yes.png", stamp("胜", "#2f9e44", 20))
pack.picture("jj30_setting_no.png", stamp("负", "#c92a2a", 20))
pack.picture("jj30_btn_applybanker.png", button("申请上庄", "gold", "normal", 260, 84))
pack.picture("jj30_btn_cancelbanke.png", button("取消申请", "red", "normal", 260, 84))
pack.picture("jj30_btn_rule.png", button("规则", "blue", "normal", 140, 70))
pack.picture("jj30_btn_menu.png", icon_button("menu", "blue", 40))
pack.picture("jj30_btn_setting.png", button("设置", "blue", "normal", 150, 60))
pack.picture("jj30_btn_exit.png", button("退出", "red", "normal", 150, 60))
pack.picture("jj30_btn_list_tab.png", button("上庄列表", "green", "normal", 200, 56, size=26))
pack.picture("jj30_left.png", icon_button("back", "green", 26))
pack.picture("jj30_right.png", icon_button("forward", "green", 26))
pack.picture("jj30_left_off.png", icon_button("back", "off", 26))
pack.picture("jj30_right_off.png", icon_button("forward", "off", 26))
pack.picture("jj30_box.png", pill(440, 190))
pack.picture("jj30_history.png", pill(430, 200))
pack.picture("jj30_cap.png", pill(300, 140))
pack.picture("jj30_menu_bg.png", frame(200, 270))
pack.picture("jj30_list_bg.png", frame(380, 260, title="上庄列表", title_size=30))
pack.picture("jj30_rule_bg.png", frame(1100, 700, title="游戏规则", title_size=48))
pack.picture("jj30_result_bg.png", frame(1200, 360))
pack.picture("jj30_points_bg.png", pill(1500, 110))
pack.picture("jj30_clock.png", clock_face(50))

pack.sound("jj30_BACK_GROUND.mp3", lambda: music_loop("D4", 88, ("I", "IV", "vi", "V")))
pack.sound("jj30_GAME_START.MP3", chime(("C5", "E5", "G5", "C6")))
pack.sound("jj30_ADD_GOLD.mp3", chips())
pack.sound("jj30_ADD_GOLD_EX.mp3", chips(seed=2))
pack.sound("jj30_DISPATCH_CARD_BACCART.mp3", card_flick())
pack.sound("jj30_END_WIN.mp3", win())
pack.sound("jj30_END_LOST.mp3", lose())
pack.sound("jj30_END_DRAW_BACCART.mp3", chime(("E5", "E5")))
pack.sound("jj30_Data_zw.mp3", chime(("G5", "C6")))
pack.sound("jj30_Data_xw.mp3", chime(("C5", "G5")))
pack.sound("jj30_Data_ping.mp3", chime(("E5", "G5", "E5")))


def label(name, text, size, position, colour=IVORY, width=320, align="centre", **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 16), position=position, color=colour,
                align=align, **fields)


def left_label(name, text, size, position, colour=IVORY, width=300):
    return label(name, text, size, position, colour, width, "left", anchor=(0, 0.5))


RULES = ("每局闲、庄各发两张牌，按规则补第三张牌。",
         "点数以个位计，10、J、Q、K 为 0 点。",
         "闲、庄：点数大者胜，赔 1:1；平：点数相同，赔 1:8。",
         "闲天王、庄天王：以 8 或 9 点胜出，赔 1:2。",
         "同点平：两家牌数相同且逐张同点，赔 1:32。",
         "闲对子、庄对子：首两张牌同点，赔 1:11。")

pack.layout("Baccart_MainScene.csb", Layer(
    "root",
    Panel(
        "Panel_over",
        Image("Back_sppite", image="jj30_bg.jpg", position=(960, 540)),
        Panel("Panel_1",
              *(Image(f"area_{name}", image=f"jj30_area_{name}.png", position=at) for name, _, _, at, _ in AREAS),
              *(Sprite(name, image=f"jj30_light_{name}.png", position=at, visible=False)
                for name, _, _, at, _ in AREAS),
              size=(1920, 1080), anchor=(0, 0)),
        Panel("Panel_3",
              Image("bankerBox", image="jj30_box.png", position=(240, 960)),
              Sprite("jj30_mm_17", image="imgPersonalScene/personal_figure_1.png", position=(100, 960), scale=0.8),
              left_label("Text_5", "系统坐庄", 28, (180, 1010), PALE_GOLD, 260),
              left_label("applyCaption", "上庄条件", 22, (180, 970), IVORY, 110),
              left_label("applyBankerScore", "0", 22, (290, 970), IVORY, 160),
              left_label("winCaption", "成绩", 22, (180, 935), IVORY, 110),
              left_label("bankerWin", "0", 22, (290, 935), GOLD, 160),
              left_label("scoreCaption", "金币", 22, (180, 900), IVORY, 110),
              left_label("bankerScore", "0", 22, (290, 900), IVORY, 160),
              size=(1920, 1080), anchor=(0, 0)),
        Group("clock_bg",
              Image("clockFace", image="jj30_clock.png", position=(0, 0)),
              label("ptiCkerTime", "空闲时间:", 26, (0, -70), PALE_GOLD, 200),
              label("pClock", "00", 40, (0, 0), IVORY, 100),
              position=(960, 980), visible=False),
        Button("Applbanker_Button", normal="jj30_btn_applybanker.png", position=(1180, 1010)),
        Button("Button_rule", tag=56, normal="jj30_btn_rule.png", position=(700, 1010)),
        Panel("Panel_2",
              Sprite("Sprite_11",
                     Sprite("Sprite_12", image="imgPersonalScene/personal_figure_1.png", position=(60, 75),
                            scale=0.7),
                     left_label("Text_2", "", 26, (130, 105), PALE_GOLD, 230),
                     left_label("Text_4", "0", 30, (130, 55), IVORY, 230),
                     image="jj30_box.png", position=(230, 85), scale=0.85),
              *(Button(f"Jectton_Button_{index}", tag=518 + index, normal=f"jj30_btn_chip{picture}.png",
                       disabled=f"jj30_btn_chip{picture}_off.png", position=(510 + (index - 1) * 108, 80), zoom=-0.05)
                for index, (picture, _, _) in enumerate(CHIPS, 1)),
              Sprite("Sprite_9",
                     label("capCaption0", "闲可下", 20, (60, 105), IVORY, 100),
                     label("capCaption1", "平可下", 20, (60, 70), IVORY, 100),
                     label("capCaption2", "庄可下", 20, (60, 35), IVORY, 100),
                     left_label("Text_7", "0", 20, (115, 105), GOLD, 170),
                     left_label("Text_7_0", "0", 20, (115, 70), GOLD, 170),
                     left_label("Text_7_1", "0", 20, (115, 35), GOLD, 170),
                     image="jj30_cap.png", position=(1335, 85)),
              Sprite("Sprite_10",
                     label("rowPlayer", "闲", 22, (30, 160), PALE_GOLD, 40),
                     label("rowBanker", "庄", 22, (30, 115), PALE_GOLD, 40),
                     label("rowTie", "平", 22, (30, 70), PALE_GOLD, 40),
                     label("Text_player_count", "0", 20, (378, 160), IVORY, 90),
                     label("Text_banker_count", "0", 20, (378, 115), IVORY, 90),
                     label("Text_tie_count", "0", 20, (378, 70), IVORY, 90),
                     Button("Button_1", tag=511, normal="jj30_right.png", disabled="jj30_right_off.png",
                            position=(390, 25)),
                     Button("Button_2", tag=512, normal="jj30_left.png", disabled="jj30_left_off.png",
                            position=(40, 25)),
                     image="jj30_history.png", position=(1700, 105)),
              size=(1920, 200), anchor=(0, 0)),
        # The queue rests above the top edge with only its tab showing, and slides down to 62 % of the height.
        Panel("Panel_Applice",
              Image("Bank_Applice", image="jj30_list_bg.png", position=(190, 281)),
              ListView("ListView_bank", size=(340, 150), position=(190, 233), gap=4),
              Button("Bank_button", tag=131, normal="jj30_btn_list_tab.png", position=(190, 80)),
              size=(380, 410), position=(1320, 929), anchor=(0, 0)),
        Panel("Panel_exit_sound",
              Image("image_exit_sound",
                    Button("Button_17", tag=542, normal="jj30_btn_menu.png", position=(100, 40)),
                    Button("Button_18", tag=543, normal="jj30_btn_setting.png", position=(100, 200)),
                    Button("Button_19", tag=544, normal="jj30_btn_exit.png", position=(100, 120)),
                    image="jj30_menu_bg.png", position=(1812, 1069), anchor=(0.5, 0.25)),
              size=(1920, 1080), anchor=(0, 0)),
        Panel("Panel_rule",
              Image("ruleBg", image="jj30_rule_bg.png", position=(960, 540)),
              *(left_label(f"rule_{index}", line, 28, (470, 710 - index * 70), IVORY, 980)
                for index, line in enumerate(RULES)),
              Button("btnCloseRule", tag=63, normal="jj30_btn_exit.png", position=(960, 260)),
              size=(1920, 1080), anchor=(0, 0), visible=False),
        size=(1920, 1080), anchor=(0, 0)),
    size=(1920, 1080), anchor=(0, 0)))

pack.build()
