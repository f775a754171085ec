#!/usr/bin/python3
# uses: plaza
"""Golden flower's package: the 1920 x 1080 table for five; the seats with their boxes, bubbles, clocks and flags,
the chips of five denominations, the betting panel, the end panel and the menu as layouts, the showdown banners and
the comparison's armature, a tonal voice cue for every line in both voices, the effect sounds and the music loop."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import BRONZE, GOLD, INK, IVORY, PALE_GOLD, RED  # noqa: E402

pack = Package("goldenflower")
W, H = 1920, 1080
ui = pack.atlas("jss_ui")

# Each view seat is placed by the middle of its three cards. The code deals the cards, which stand on their lower
# left corner, 40 apart round the chip point "pos%d" + (45, 50), and sets the seat's flag at "pos%d" + (170, 170):
# so the chip point lies half a card below and left of the middle, and the flag comes to the upper right of the
# hand. The comparison flies both hands to the middle of the table (y 540 to 673), which no seat's box reaches into.
# The result numbers rise 300 from 100 below the seat's node, which stands at the middle of the cards, save for the
# two top seats: theirs stands LIFT below the middle, so that their numbers stop over their boxes and clear of the
# message bar along the top (50 high, its middle at y 1047). Seat 2 is the player's, at the bottom; play goes round
# 2, 3, 4, 0, 1.
CARD_W, CARD_H = 97, 133
CHIP_POINT = (-CARD_W / 2, -CARD_H / 2)
CHIP_OFFSET = (45, 50)
HANDS = {0: (640, 800), 1: (450, 440), 2: (960, 330), 3: (1470, 440), 4: (1280, 800)}
PANELS = {0: (355, 800), 1: (170, 440), 2: (620, 110), 3: (1750, 440), 4: (1565, 800)}
# The clocks of the others stand beside their hands; the player's shows by the start button before a hand, and the
# code moves it to the left of his cards while it is his turn.
CLOCKS = {0: (835, 800), 1: (450, 590), 2: (1180, 460), 3: (1470, 590), 4: (1085, 800)}
# The bubbles stand over the player panels, their tails on the panel.
BUBBLES = {0: (355, 950), 1: (170, 590), 2: (510, 257), 3: (1750, 590), 4: (1565, 950)}
BOX_W, BOX_H, BOX_DROP = 240, 200, 20
LIFT = {0: 80, 4: 80}


def nine(width, height, top, bottom, radius, edge=GOLD, alpha=0.92, line=3):
    def draw(p):
        p.box(line, line, width - 2 * line, height - 2 * line, radius,
              vertical(0, height, rgba(top, alpha), rgba(bottom, alpha)), solid(edge, 0.85), line)

    inset = radius + 6
    return Art(width, height, draw, scale9=(inset, inset, inset, inset))


def bubble(words, colour):
    """A speech bubble with its word, its tail down and to the left."""
    def draw(p):
        p.shadow(6, 6, 198, 84, 36, 6, 0.08)
        p.box(6, 6, 198, 84, 36, vertical(6, 84, IVORY, "#f1e2b8"), solid(colour), 4.5)
        p.polygon([(75, 87), (105, 87), (84, 111)], solid("#f1e2b8"), solid(colour), 4.5)
        p.box(72, 82, 36, 8, 0, solid("#f1e2b8"))
        p.text(105, 48, words, 42, solid(colour), outline=None, fit=174)

    return Art(210, 117, draw)


def flag(words, colour):
    """A small ribbon on the upper right of a seat's cards: looked, gave up, comparing, lost."""
    def draw(p):
        p.box(2, 2, 108, 42, 14, vertical(2, 42, colour, rgba(colour, 0.85)), solid(PALE_GOLD), 2.5)
        p.text(56, 23, words, 24, solid(IVORY), outline=INK, outline_width=2.5, fit=98)

    return Art(112, 46, draw)


def seat_box():
    def draw(p):
        p.box(3, 3, BOX_W - 6, BOX_H - 6, 24, solid("#000000", 0.2), solid(PALE_GOLD, 0.4), 3)

    return Art(BOX_W, BOX_H, draw, scale9=(30, 30, 30, 30))


def marker():
    def draw(p):
        p.box(5, 5, 250, 200, 24, None, solid("#ff4438"), 8)
        p.box(13, 13, 234, 184, 18, None, solid("#ffd0c8", 0.6), 3)
        p.text(130, 105, "点此比牌", 36, solid("#ffffff"), outline="#8a1010", outline_width=4)

    return Art(260, 210, draw)


def player_plate():
    def draw(p):
        p.box(3, 3, 294, 174, 26, vertical(3, 174, rgba("#1f2a52", 0.92), rgba("#0b1030", 0.92)), solid(GOLD, 0.8),
              3)

    return Art(300, 180, draw, scale9=(32, 32, 32, 32))


def info_box():
    def draw(p):
        p.box(3, 3, 354, 279, 26, vertical(3, 279, rgba("#0b1030", 0.8), rgba("#000000", 0.8)), solid(GOLD, 0.7), 3)

    return Art(360, 285, draw, scale9=(32, 32, 32, 32))


def table():
    def draw(p):
        felt_table(W, H, bar=0, felt="green").draw(p)
        p.text(W / 2, H * 0.47, "炸金花", 105, solid(PALE_GOLD, 0.08), outline=None)
        p.disc(W / 2, H * 0.47, 180, None, solid(GOLD, 0.1), 4)

    return Art(W, H, draw, opaque=True)


def word_picture(words, colour, width=225, height=90):
    return button(words, colour, "normal", width, height)


# --- the table's pictures, taken by the code as files ---

pack.picture("jss_table.jpg", table())
BUBBLE_WORDS = {"genzhu": ("跟注", "#1f7a45"), "jiazhu": ("加注", "#c8601a"), "qipai": ("弃牌", "#6b6f7a"),
                "lookCard": ("看牌", "#2a5fd0"), "kaiCard": ("开牌", RED)}
for key, (words, colour) in BUBBLE_WORDS.items():
    pack.picture(f"res/bombGoldFlower_icon_{key}.png", word(words, 51, colour))
FLAGS = {"lookCard": ("已看牌", "#2a5fd0"), "giveupCard": ("已弃牌", "#6b6f7a"), "comparevs": ("比牌中", "#c8601a"),
         "compareLose": ("比牌输", "#8a1010")}
for key, (words, colour) in FLAGS.items():
    pack.picture(f"res/icon_{key}.png", flag(words, colour))
# The five chips, 1, 10, 100, 1000 and 10000 cells: the code writes the value on them.
for k, colour in enumerate(("#2f7de1", "#1f9d55", "#d2232a", "#7b3fd1", "#e07b12"), start=1):
    pack.picture(f"res/bombGoldFlower_{k}.png", chip("", 35, colour))
pack.picture("res/bombGoldFlower_end_winNum.png", digit_strip("+0123456789.", 56, "win"))
# The lose label shows a minus where the win label shows its plus.
pack.picture("res/bombGoldFlower_end_LostNum.png", digit_strip("-0123456789.", 56, "lose"))
pack.picture("res/bombGoldFlower_wait_compareCard.png", banner("等待对方选择比牌…", height=105))
# The showdown's ribbon, 100 over the middle, leaves the top seats' bets in sight.
pack.picture("res/bombGoldFlower_systemOpen.png", result_banner("系统开牌", True, 560, 170))
pack.picture("bombGoldFlower_playerOpen.png", result_banner("玩家开牌", True, 560, 170))
pack.picture("res/bombGoldFlower_icon_compare_win.png", stamp("赢", "#e8891c", 52))
pack.picture("res/bombGoldFlower_icon_compare_lose.png", stamp("输", "#4a5a7a", 52))
pack.picture("res/bombGoldFlower_btnCompare.png", word_picture("比牌", "red", 195, 84))
pack.picture("res/bombGoldFlower_btnOpen.png", word_picture("开牌", "red", 195, 84))

# --- frames of the layouts ---

ui.add("jss_seat_box.png", seat_box())
ui.add("jss_red_box.png", marker())
ui.add("jss_bubble.png", Art(210, 117, lambda p: bubble("", GOLD).draw(p)))
ui.add("jss_player.png", player_plate())
ui.add("jss_ready.png", stamp("准备", "#2f8f4e", 51))
ui.add("jss_clock.png", clock_face(45))
ui.add("jss_info.png", info_box())
ui.add("jss_end_frame.png", nine(1140, 800, "#2b2a6e", "#100e2e", 45, line=4))
ui.add("jss_end_row.png", nine(990, 72, "#3a3890", "#1c1a52", 18, edge="#6a62c8"))
ui.add("jss_win_flag.png", stamp("赢", "#e8891c", 42))
ui.add("jss_option_bg.png", nine(780, 230, "#1f2a52", "#0b1030", 30))
ui.add("jss_amount.png", nine(300, 66, "#0b1030", "#000000", 26))
pack.picture("jss_clock_num.png", digit_strip("0123456789", 45, "clock"))


def seat(n):
    """The nodes of view seat n - 1, in "Player%d" LIFT below the middle of the seat's cards (the result numbers
    rise from 100 below that point)."""
    s = n - 1
    hx, hy = HANDS[s]
    lift = LIFT.get(s, 0)

    def at(x, y):
        return (x - hx, y - hy + lift)

    def near(x, y):
        """A place given from the middle of the cards."""
        return (x, y + lift)

    corner = near(CHIP_POINT[0] - CHIP_OFFSET[0], CHIP_POINT[1] - CHIP_OFFSET[1])
    plate = Image(f"FileNode_{n}",
                  Image("image", image="imgPlazaScene/plaza_head_1.png", position=(66, 96)),
                  Text("nickName", text="", font_size=30, size=(165, 45), position=(213, 126), align="left",
                       color=IVORY),
                  Image("coin", image="base_coin.png", scale=(0.68, 0.68), position=(147, 66)),
                  Text("gold", text="", font_size=26, size=(132, 42), position=(240, 66), align="left",
                       color=PALE_GOLD),
                  Text("address", text="", font_size=9, size=(240, 30), position=(150, 24), color=IVORY),
                  image="jss_player.png", size=(300, 180), position=at(*PANELS[s]), visible=False)
    return Group(
        f"Player{n}",
        Image(f"box{n}", image="jss_seat_box.png", size=(BOX_W, BOX_H), position=near(0, -BOX_DROP), visible=False),
        Image(f"redBox{n}", image="jss_red_box.png", position=near(0, -BOX_DROP), visible=False),
        Group(f"pos{n}", position=corner),
        # The comparison's stamp: on the left of the cards, so that it leaves the flag and the bet in sight.
        Group(f"result{n}", position=near(-30, 5)),
        Text(f"gold{n}", text="", font_size=27, size=(180, 39), position=near(22, -95), color=PALE_GOLD,
             outline=(INK, 3)),
        Sprite(f"jetton{n}", image="res/bombGoldFlower_1.png", scale=(0.5, 0.5), position=near(-92, -95),
               visible=False),
        plate,
        Image(f"ready{n}", image="jss_ready.png", position=near(0, 0), visible=False),
        Image(f"clock{n}", TextAtlas(f"clockNum{n}", text="10", image="jss_clock_num.png", position=(51, 44)),
              image="jss_clock.png", position=at(*CLOCKS[s]), visible=False),
        Image(f"buble{n}", Image(f"icon{n}", image="res/bombGoldFlower_icon_genzhu.png", position=(105, 66)),
              image="jss_bubble.png", position=at(*BUBBLES[s]), scale=(0, 0)),
        position=(hx, hy - lift))


def caption(name, words, row):
    y = 249 - 51 * row
    return Group(f"{name}_cell",
                 Text(f"{name}_caption", text=words, font_size=28, size=(120, 45), position=(81, y), color=PALE_GOLD,
                      align="right"),
                 Text(name, text="", font_size=32, size=(195, 45), position=(252, y), color=IVORY, align="left"))


info = Image("info", caption("guodiJetton", "锅底", 0), caption("limlitJetton", "底分", 1),
             caption("currentAllJetton", "当前注", 2), caption("didiJetton", "顶注", 3),
             caption("currentJetton", "总注", 4),
             image="jss_info.png", size=(360, 285), position=(210, 170))

# Between the player's hand and the top of his result number's rise.
start = pack.button("btnStart", "开始", "green", atlas=ui, prefix="jss_", width=240, height=84,
                    position=(960, 460), zoom=-0.05, touch=True)
leave = pack.button("btnleave", "离开", "blue", atlas=ui, prefix="jss_", width=195, height=81,
                    position=(120, 1020), touch=True)
show_end = pack.button("btnEnd", "结算", "gold", atlas=ui, prefix="jss_", width=165, height=72,
                       position=(115, 935), zoom=-0.05, touch=True, visible=False)
# The pot's stacks, one a denomination, between the player's hand and the comparison's place.
pot = [Group(f"postion{k}", position=(800 + 80 * (k - 1), 462)) for k in range(1, 6)]

pack.layout("jss_GameScene.csb", Layer(
    "root",
    Image("bg", image="jss_table.jpg", anchor=(0, 0)),
    Panel("GamePanel", info, Group("startCardPos", position=(W / 2 - CARD_W / 2, 775)), *pot,
          *(seat(n) for n in range(1, 6)), start, leave, show_end,
          size=(W, H), anchor=(0, 0), background=colour_background("#000000", 0)),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the betting panel: a row of decisions, and the raise's amounts ---

ROW = [("btnGiveUp", "弃牌", "blue"), ("btnLook", "看牌", "green"), ("btnCompare", "比牌", "red"),
       ("btnFllow", "跟注", "gold"), ("btnAdd", "加注", "gold")]
row = [pack.button(name, words, colour, atlas=ui, prefix="jss_", width=186, height=84,
                   position=(105 + 207 * i, 54), touch=True) for i, (name, words, colour) in enumerate(ROW)]
options = [pack.button(f"btn{k}", f"+{k}注", "gold", atlas=ui, prefix="jss_", width=140, height=72,
                       position=(90 + 150 * (k - 1), 62), touch=True) for k in range(1, 4)]
pack.layout("jss_JettonLayer.csb", Layer(
    "root",
    Group("btnPanel", *row, position=(840, 30)),
    Image("bg",
          Image("amount", Text("cellScore", text="0", font_size=39, size=(270, 60), position=(150, 34),
                               color=PALE_GOLD), image="jss_amount.png", size=(300, 66), position=(175, 168)),
          *options,
          pack.button("btnReset", "重置", "blue", atlas=ui, prefix="jss_", width=120, height=72, position=(540, 62),
                      touch=True),
          pack.button("btnSure", "确定", "green", atlas=ui, prefix="jss_", width=120, height=72, position=(690, 62),
                      touch=True),
          pack.button("btnCancel", "取消", "red", atlas=ui, prefix="jss_", width=120, height=72, position=(690, 168),
                      touch=True),
          image="jss_option_bg.png", size=(780, 230), position=(1490, 135), visible=False),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the end panel: one row a chair, the rows 80 apart as the code moves the win flag ---

ROW_GAP, ROW_H = 80, 72
LIST_Y, LIST_H = 400, 400
# The list stacks the rows from its top: the first row's middle, where the win flag stands for chair 0.
FIRST_ROW_Y = LIST_Y + LIST_H / 2 - ROW_H / 2
rows = [Image(f"row_{n}",
              Text(f"name_{n}", text="", font_size=39, size=(390, 60), position=(225, 36), color=IVORY),
              Text(f"cost_{n}", text="", font_size=39, size=(240, 60), position=(570, 36)),
              Text(f"score_{n}", text="", font_size=42, size=(270, 60), position=(840, 36)),
              image="jss_end_row.png", size=(990, ROW_H), position=(495, LIST_H - ROW_H / 2 - ROW_GAP * (n - 1)))
        for n in range(1, 6)]
pack.layout("jss_EndLayer.csb", Layer(
    "root",
    Image("frame",
          Text("title", text="本局结算", font="display", font_size=66, size=(600, 90), position=(570, 725),
               color=PALE_GOLD, outline=(BRONZE, 4)),
          Text("head_name", text="玩家", font_size=33, size=(300, 45), position=(300, 640), color=PALE_GOLD),
          Text("head_cost", text="赢得", font_size=33, size=(240, 45), position=(645, 640), color=PALE_GOLD),
          Text("head_score", text="输赢", font_size=33, size=(240, 45), position=(915, 640), color=PALE_GOLD),
          ListView("mListView", *rows, size=(990, LIST_H), position=(570, LIST_Y), direction="vertical",
                   bounce=False, gap=ROW_GAP - ROW_H, touch=False),
          Image("winFlag", image="jss_win_flag.png", position=(135, FIRST_ROW_Y)),
          pack.button("btnBack", "收起", "gold", atlas=ui, prefix="jss_", width=225, height=81, position=(570, 85),
                      touch=True),
          image="jss_end_frame.png", size=(1140, 800), position=(W / 2, H / 2)),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the menu: the code drops the menu button by 245 and shows the two others where it stood ---

menu_item = {"menu": ("btnMenu", "menu", "blue"), "close": ("btnClose", "back", "red"),
             "music": ("btnMusic", "settings", "green")}
for key, (name, symbol, colour) in menu_item.items():
    ui.add(f"jss_menu_{key}.png", icon_button(symbol, colour, 42))
    ui.add(f"jss_menu_{key}_pressed.png", icon_button(symbol, colour, 42, "pressed"))
pack.layout("jss__MenuLayer.csb", Layer(
    "root",
    Button("btnClose", normal="jss_menu_close.png", pressed="jss_menu_close_pressed.png", position=(1845, 1020),
           visible=False, touch=True),
    Button("btnMusic", normal="jss_menu_music.png", pressed="jss_menu_music_pressed.png", position=(1845, 898),
           visible=False, touch=True),
    Button("btnMenu", normal="jss_menu_menu.png", pressed="jss_menu_menu_pressed.png", position=(1845, 1020),
           touch=True),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the comparison's armature: two flashes meet and "VS" springs up between them ---

ui.add("jss_vs.png", title("VS", 165))
ui.add("jss_vs_flash.png", Art(390, 90, lambda p: p.box(0, 15, 390, 60, 30, radial(
    195, 45, 195, rgba("#fff3a0", 0.9), rgba(GOLD, 0))), trim=False))
vs = Skeleton("vs", ["jss_ui.plist"])
vs.bone("root").bone("left", "root", "jss_vs_flash.png", x=-300).bone("right", "root", "jss_vs_flash.png", x=300) \
    .bone("mark", "root", "jss_vs.png", z=2)
clip = vs.animation("vs", 30, loop=False)
clip.key("left", 0, "out", x=-300, opacity=0).key("left", 10, "inout", x=300).key("left", 30, opacity=120)
clip.key("right", 0, "out", x=300, opacity=0).key("right", 10, "inout", x=-300).key("right", 30, opacity=120)
clip.key("mark", 0, "out", scale=0).key("mark", 12, "inout", scale=1.3).key("mark", 18, "inout").key("mark", 30)
pack.skeleton("vs/vs.ExportJson", vs)

# --- sounds ---

LINES = {
    "Add": ["我跟你加注", "加注", "再加一注", "加到底"],
    "Call": ["跟注", "我跟", "跟了", "继续跟"],
    "Look": ["看牌", "我看看", "先看一眼"],
    "PK": ["比牌", "跟你比", "来比一比", "比就比"],
    "Quit": ["弃牌", "不跟了", "我放弃", "算了", "下把再来"],
    "Loss": ["输了"],
}
for folder, prefix, voice in (("Male", "b", "male"), ("Female", "g", "female")):
    for kind, lines in LINES.items():
        for i, line in enumerate(lines, start=1):
            pack.sound(f"music/{folder}/{prefix}_{kind}_0{i}.mp3", lambda line=line, voice=voice: cue(line, voice))

EFFECTS = {
    "jss_timewaring.mp3": lambda: tick(),
    "jss_start.mp3": lambda: chime(("C6", "E6", "G6")),
    "jss_addscore.mp3": lambda: chips(seed=3),
    "jss_sendcard.mp3": lambda: card_flick(seed=5),
    "jss_giveup.mp3": lambda: whoosh(False),
    "jss_end.mp3": lambda: chime(("G5", "C6")),
    "jss_win.mp3": lambda: win(),
    "jss_lose.mp3": lambda: lose(),
}
for name, make in EFFECTS.items():
    pack.sound(f"music/{name}", make)
pack.sound("music/jss_bgm.mp3", lambda: music_loop("F4", 88, ("I", "vi", "ii", "V")))

pack.build()
