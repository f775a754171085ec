#!/usr/bin/python3
# uses: plaza
"""The suit table's package: the felt with its five areas, the drawn card's parts in this table's suit order, the
grid's suit pictures and value tags, the round pictures, the phase banners and clock digits, the buttons, and the
table's sounds: chips, the start chime, the warning tick, a voice cue for every card and three music loops."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import cards  # noqa: E402
from kit.canvas import radial, solid, vertical  # noqa: E402
from kit.palette import DARK_WOOD, GOLD, INK, IVORY, NIGHT, PALE_GOLD, RED, WOOD  # noqa: E402

pack = Package("fivestars")

W, H = 1920, 1080
# Areas 0-4 in the records' order: name, glyph, colour, what a stake brings back.
AREAS = (("黑桃", "♠", INK, "1赔3.8"), ("红桃", "♥", RED, "1赔3.8"), ("梅花", "♣", INK, "1赔3.8"),
         ("方块", "♦", RED, "1赔3.8"), ("大小王", "🃏", None, "1赔20"))
AREA_BUTTONS = ("Btn_HeiTao_2", "Btn_HongTao_3", "Btn_MeiHua_4", "Btn_FangKuai_5", "Btn_Wang_6")
AREA_HISTORY = ("Txt_Bet_HeiTao", "Txt_Bet_HongTao", "Txt_Bet_MeiHua", "Txt_Bet_FangPian", "Txt_Bet_Wang")
AREA_W, AREA_H = 262, 330
AREA_Y = 245
AREA_X = tuple(480 + AREA_W / 2 + i * (AREA_W + 12) for i in range(5))
SHOW_AT = (250, 700)
GRID = (470, 430, 1400, 565)  # left, bottom, width, height
TAG_W, TAG_H = 70, 58
VALUES = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "小王", "大王")
ROUND_EMOJI = ("🐉", "🐯", "🦁", "🐼", "🦊", "🐰", "🐲", "🦄", "🐬", "🦅", "🐘", "🐧", "🐢", "🐝", "🦋", "🐠",
               "🐴", "🐑", "🐵", "🐔")


def background():
    """A dark room with a blue felt board, a wooden rim, and the darker wells of the grid and the card."""
    def draw(p):
        p.box(0, 0, W, H, 0, radial(W / 2, H * 0.45, W * 0.6, "#2a1410", "#0c0503"))
        p.box(18, 86, W - 36, H - 100, 40, vertical(86, H - 100, WOOD, DARK_WOOD), solid("#2a1406"), 3)
        p.box(34, 102, W - 68, H - 132, 30, radial(W / 2, H * 0.5, W * 0.55, "#2c6fb0", "#0d2c5a"),
              solid(GOLD, 0.8), 4)
        left, bottom, gw, gh = GRID
        p.box(left, H - bottom - gh, gw, gh, 22, solid(NIGHT, 0.42), solid(PALE_GOLD, 0.35), 2)
        p.box(60, H - 900, 380, 380, 26, solid(NIGHT, 0.35), solid(PALE_GOLD, 0.3), 2)
        p.text(left + gw / 2, H - bottom - gh - 22, "开奖记录", 26, solid(PALE_GOLD, 0.8))

    return Art(W, H, draw, opaque=True)


def area(name, glyph, colour, odds):
    """An area button: a felt panel with the suit large, its name and its odds."""
    def draw(p):
        p.shadow(6, 6, AREA_W - 12, AREA_H - 12, 24, 10, 0.06)
        p.box(6, 6, AREA_W - 12, AREA_H - 12, 24, vertical(6, AREA_H, "#f9f3e2", "#d9cfb4"), solid(GOLD), 4)
        if colour is None:
            p.emoji(AREA_W / 2, AREA_H / 2 + 6, glyph, 96)
        else:
            p.text(AREA_W / 2, AREA_H / 2 + 6, glyph + "\ufe0e", 120, solid(colour))
        p.text(AREA_W / 2, 34, name, 32, solid(INK))
        p.text(AREA_W / 2, AREA_H - 30, odds, 24, solid("#6a4a1a"))

    return Art(AREA_W, AREA_H, draw, trim=False)


def area_pressed(name, glyph, colour, odds):
    base = area(name, glyph, colour, odds)

    def draw(p):
        base.draw(p)
        p.box(6, 6, AREA_W - 12, AREA_H - 12, 24, solid(GOLD, 0.25), solid(PALE_GOLD), 5)

    return Art(AREA_W, AREA_H, draw, trim=False)


def area_off(name, glyph, colour, odds):
    base = area(name, glyph, colour, odds)

    def draw(p):
        base.draw(p)
        p.box(6, 6, AREA_W - 12, AREA_H - 12, 24, solid("#1a2030", 0.35))

    return Art(AREA_W, AREA_H, draw, trim=False)


def suit_badge(glyph, colour):
    """A grid entry's suit: a small ivory disc with the suit."""
    def draw(p):
        p.disc(30, 30, 27, vertical(3, 54, IVORY, "#e8dcc0"), solid(GOLD), 2)
        if colour is None:
            p.emoji(30, 30, glyph, 34)
        else:
            p.text(30, 31, glyph + "\ufe0e", 38, solid(colour))

    return Art(60, 60, draw, trim=False)


def value_tags():
    """The grid's value tags in one strip, 70 x 58 each, A to K and the two jokers."""
    def draw(p):
        for i, words in enumerate(VALUES):
            x = i * TAG_W
            p.box(x + 4, 5, TAG_W - 8, TAG_H - 10, 10, solid(NIGHT, 0.75), solid(PALE_GOLD, 0.6), 2)
            p.text(x + TAG_W / 2, TAG_H / 2, words, 30 if len(words) < 2 else 24 if words == "10" else 20,
                   solid(PALE_GOLD if i < 13 else GOLD))

    return Art(TAG_W * len(VALUES), TAG_H, draw, trim=False)


def round_picture(index):
    """Between rounds, at the card's place: a framed plate with the round's animal and a word of luck."""
    def draw(p):
        p.shadow(8, 8, 284, 364, 22, 12, 0.08)
        p.box(8, 8, 284, 364, 22, vertical(8, 364, "#3b2a8a", NIGHT), solid(GOLD), 4)
        p.box(22, 22, 256, 336, 16, None, solid(PALE_GOLD, 0.35), 2)
        p.emoji(150, 160, ROUND_EMOJI[index], 140)
        p.text(150, 300, "好运来", 40, vertical(280, 40, PALE_GOLD, GOLD))
        p.text(150, 340, "请准备下注", 22, solid(IVORY, 0.8))

    return Art(300, 380, draw, trim=False)


def stencil():
    def draw(p):
        p.box(0, 0, 340, 8, 0, solid("#ffffff"))

    return Art(340, 8, draw, trim=False)


def head_coin():
    def draw(p):
        p.disc(22, 22, 19, radial(22, 18, 20, PALE_GOLD, GOLD), solid("#8a5a10"), 2)
        p.text(22, 23, "金", 20, solid("#6a3a00"))

    return Art(44, 44, draw, trim=False)


def top_strip():
    def draw(p):
        p.box(0, 0, W, 86, 0, vertical(0, 86, "#2b2170", NIGHT))
        p.box(0, 84, W, 3, 0, solid(GOLD, 0.7))

    return Art(W, 90, draw, trim=False)


def menu_plate():
    """The top menu's drop-down, under the button that opens it."""
    def draw(p):
        p.box(4, 4, 172, 300, 22, vertical(4, 300, "#2b2170", NIGHT), solid(GOLD), 3)

    return Art(180, 310, draw, trim=False)


# --- pictures ---
pack.picture("wxhh_bg.jpg", background())
for index, (name, glyph, colour, odds) in enumerate(AREAS):
    pack.picture(f"wxhh_area_{index}.png", area(name, glyph, colour, odds))
    pack.picture(f"wxhh_area_{index}_pressed.png", area_pressed(name, glyph, colour, odds))
    pack.picture(f"wxhh_area_{index}_off.png", area_off(name, glyph, colour, odds))
for file, (_, glyph, colour, _) in zip(("wxhh_black.png", "wxhh_hongtao.png", "wxhh_meihua.png", "wxhh_FK.png",
                                        "wxhh_wang.png"), AREAS):
    pack.picture(file, suit_badge(glyph, colour))
pack.picture("wxhh_game_cardTag.png", value_tags())
for index in range(20):
    pack.picture(f"wxhh_game_{index}.png", round_picture(index))
pack.picture("wxhh_kong.png", stencil())
pack.picture("wxhh_card_back.png", cards.face(0x00, 213))
pack.picture("wxhh_intime.png", banner("下注时间", width=300, height=72))
pack.picture("wxhh_game_scene_end.png", banner("开奖时间", width=300, height=72))
pack.picture("wxhh_game_scene_free.png", banner("空闲时间", width=300, height=72))
pack.picture("wxhh_num_time.png", digit_strip("0123456789", 96, "clock"))
pack.picture("wxhh_clock_plate.png", plate(220, 130))
pack.picture("wxhh_coin.png", head_coin())
pack.picture("wxhh_top.png", top_strip())
pack.picture("wxhh_menu.png", menu_plate())
pack.picture("wxhh_pill.png", pill(240, 44))
pack.picture("wxhh_pill_small.png", pill(200, 38))
for name, words, colour, width in (("turn", "换筹码", "gold", 240), ("ctn", "续押", "green", 170),
                                   ("get", "撤回", "red", 170)):
    pack.picture(f"wxhh_btn_{name}.png", button(words, colour, "normal", width, 84))
    pack.picture(f"wxhh_btn_{name}_pressed.png", button(words, colour, "pressed", width, 84))
    pack.picture(f"wxhh_btn_{name}_off.png", button(words, "off", "normal", width, 84))
pack.picture("wxhh_btn_down.png", icon_button("menu", "blue", 36))
pack.picture("wxhh_btn_music.png", icon_button("settings", "blue", 36))
pack.picture("wxhh_btn_return.png", icon_button("back", "red", 36))
# The drawn card's parts, named for this table's card sprite.
pack.atlas("wxhh_card", {f"FiveStars_{name}": art for name, art in card_parts().items()}, density=cards.PART_DENSITY)

# --- sounds ---
pack.sound("wxhh_ADD_GOLD.mp3", chips())
pack.sound("wxhh_GAME_START.mp3", chime(("C5", "E5", "G5", "C6")))
pack.sound("wxhh_TIME_WARIMG.mp3", tick())
for index, (key, tempo, progression) in enumerate((("C4", 84, ("I", "vi", "IV", "V")),
                                                   ("F4", 92, ("I", "IV", "V", "I")),
                                                   ("G4", 76, ("vi", "IV", "I", "V")))):
    pack.sound(f"wxhh_BACK_GROUND{index}.mp3", lambda key=key, tempo=tempo, progression=progression:
               music_loop(key, tempo, progression))
SPOKEN = ("A", "二", "三", "四", "五", "六", "七", "八", "九", "十", "J", "Q", "K")
for file_suit, spoken_suit in (("Spade", "黑桃"), ("Heart", "红桃"), ("Club", "梅花"), ("Diamond", "方块")):
    for value in range(1, 14):
        pack.sound(f"wxhh_{file_suit}{value}.mp3", cue(spoken_suit + SPOKEN[value - 1], "female"))
pack.sound("wxhh_14.mp3", cue("小王", "female"))
pack.sound("wxhh_15.mp3", cue("大王", "female"))


# --- the scene ---
def label(name, text, size, position, colour=IVORY, width=260, align="centre", **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 14), position=position, color=colour,
                align=align, **fields)


def left_label(name, text, size, position, colour=IVORY, width=260):
    return label(name, text, size, position, colour, width, "left", anchor=(0, 0.5))


def area_nodes():
    nodes = []
    for index, (x, name) in enumerate(zip(AREA_X, AREA_BUTTONS)):
        nodes.append(Button(name, tag=123 + index, normal=f"wxhh_area_{index}.png",
                            pressed=f"wxhh_area_{index}_pressed.png", disabled=f"wxhh_area_{index}_off.png",
                            position=(x, AREA_Y), zoom=-0.02))
    return nodes


def area_texts():
    """Over each area: everybody's total at the top, the player's own at the bottom."""
    nodes = []
    for index, x in enumerate(AREA_X):
        nodes.append(Image(f"allPill{index}", image="wxhh_pill_small.png", position=(x, AREA_Y + 80)))
        nodes.append(label(f"Txt_Bet_Data{index + 1}", "0", 26, (x, AREA_Y + 80), PALE_GOLD, 190))
        nodes.append(Image(f"ownPill{index}", image="wxhh_pill_small.png", position=(x, AREA_Y - 92)))
        nodes.append(label(f"Txt_Bet_Data{index + 1}{index + 1}", "0", 26, (x, AREA_Y - 92), GOLD, 190))
    return nodes


def area_history():
    """Under each area: how often its suit came up in the grid's rounds."""
    nodes = []
    for index, (x, name) in enumerate(zip(AREA_X, AREA_HISTORY)):
        nodes.append(label(f"historyCaption{index}", f"{AREAS[index][0]}出现", 22, (x - 30, 54), PALE_GOLD, 140))
        nodes.append(label(name, "0", 26, (x + 60, 54), IVORY, 60))
    return nodes


pack.layout("VQScene_fivestars.csb", Layer(
    "root",
    Image("bg", image="wxhh_bg.jpg", position=(W / 2, H / 2)),
    Panel("Panel_TopLabe",
          Image("topStrip", image="wxhh_top.png", position=(W / 2, 43)),
          Image("Img_Head", image="imgPlazaScene/plaza_head_1.png", position=(60, 43), scale=(0.62, 0.62)),
          left_label("Txt_UserName", "", 26, (112, 60), PALE_GOLD, 220),
          Image("Img_Gold", image="wxhh_coin.png", position=(132, 24), scale=(0.7, 0.7)),
          left_label("Txt_Gold", "0", 26, (152, 24), IVORY, 220),
          label("thisGradeCaption", "本局成绩", 24, (520, 43), PALE_GOLD, 120),
          Image("thisGradePill", image="wxhh_pill.png", position=(700, 43)),
          label("Txt_ThisGrade", "0", 26, (700, 43), IVORY, 220),
          label("sumGradeCaption", "总成绩", 24, (900, 43), PALE_GOLD, 120),
          Image("sumGradePill", image="wxhh_pill.png", position=(1070, 43)),
          label("Txt_SumGrade", "0", 26, (1070, 43), IVORY, 220),
          label("turnCaption", "局数", 24, (1260, 43), PALE_GOLD, 80),
          Image("turnPill", image="wxhh_pill_small.png", position=(1390, 43)),
          label("Txt_ThisTurn", "0", 26, (1390, 43), IVORY, 180),
          size=(W, 86), position=(0, H - 86), anchor=(0, 0)),
    Panel("Panel_PlayerData",
          Sprite("Sp_BetTime", image="wxhh_game_scene_free.png", position=(250, 940)),
          *area_history(),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_Show",
          Sprite("Sp_leftShow1", image="wxhh_card_back.png", position=SHOW_AT),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_Bet_Number",
          Image("clockPlate", image="wxhh_clock_plate.png", position=(250, 432)),
          TextAtlas("Atl_Bet_Time1", text="0", image="wxhh_num_time.png", position=(222, 432)),
          TextAtlas("Atl_Bet_Time2", text="0", image="wxhh_num_time.png", position=(278, 432)),
          label("chipCaption", "每注", 24, (250, 352), PALE_GOLD, 120),
          label("Atl_Bet_Number", "1000", 34, (250, 318), GOLD, 220),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_Button",
          Button("Btn_Turn_1", tag=122, normal="wxhh_btn_turn.png", pressed="wxhh_btn_turn_pressed.png",
                 disabled="wxhh_btn_turn_off.png", position=(250, 250), zoom=-0.05),
          Button("Btn_Ctn_8", tag=131, normal="wxhh_btn_ctn.png", pressed="wxhh_btn_ctn_pressed.png",
                 disabled="wxhh_btn_ctn_off.png", position=(160, 135), zoom=-0.05),
          Button("Btn_Get_7", tag=132, normal="wxhh_btn_get.png", pressed="wxhh_btn_get_pressed.png",
                 disabled="wxhh_btn_get_off.png", position=(340, 135), zoom=-0.05),
          *area_nodes(),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_Bets", *area_texts(), size=(W, H), anchor=(0, 0)),
    Panel("Panel_Excel", size=(W, H), anchor=(0, 0)),
    # The menu rests with only its button below the top edge, and drops 210 to show the rest.
    Panel("Panel_TopList",
          Image("menuPlate", image="wxhh_menu.png", position=(90, 160)),
          Button("Btn_Return", tag=84, normal="wxhh_btn_return.png", position=(90, 255)),
          Button("Btn_Music", tag=83, normal="wxhh_btn_music.png", position=(90, 165)),
          Button("Btn_Down", tag=82, normal="wxhh_btn_down.png", position=(90, 43)),
          size=(180, 310), position=(W - 200, H - 86), anchor=(0, 0)),
    size=(W, H), anchor=(0, 0)))

pack.build()
