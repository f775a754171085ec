#!/usr/bin/python3
# uses: plaza
"""Golden flower's package: the 1280 x 720 table for five, drawn at one and a half times its units; the seats with
their boxes, bubbles, clocks and flags, the chips of five denominations, the betting panel, the end panel and the
menu as layouts, the showdown banners and the comparison's armature, a tonal voice cue for every line in both
voices, the effect sounds and the music loop."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import BRONZE, GOLD, INK, IVORY, NIGHT, PALE_GOLD, RED  # noqa: E402

pack = Package("goldenflower", density=1.5)
W, H = 1280, 720
ui = pack.atlas("jss_ui")

# Where each view seat sits: the centre of its three cards (the chip point), its player panel, its clock and its
# bubble. Seat 2 is the player's, at the bottom; play goes round 2, 3, 4, 0, 1.
CARDS = {0: (430, 540), 1: (330, 330), 2: (640, 200), 3: (950, 330), 4: (850, 540)}
PANELS = {0: (210, 555), 1: (105, 330), 2: (420, 72), 3: (1175, 330), 4: (1070, 555)}
CLOCKS = {0: (560, 580), 1: (330, 440), 2: (440, 200), 3: (950, 440), 4: (720, 580)}
BUBBLES = {0: (210, 652), 1: (90, 460), 2: (810, 215), 3: (1125, 455), 4: (1070, 652)}
CHIP_OFFSET = (45, 50)


def nine(width, height, top, bottom, radius, edge=GOLD, alpha=0.92, line=2):
    def draw(p):
        p.box(line, line, width - 2 * line, height - 2 * line, radius,
              vertical(0, height, rgba(top, alpha), rgba(bottom, alpha)), solid(edge, 0.85), line)

    inset = radius + 4
    return Art(width, height, draw, scale9=(inset, inset, inset, inset))


def bubble(words, colour):
    """A speech bubble with its word, pointing down to the seat."""
    def draw(p):
        p.shadow(4, 4, 132, 56, 24, 4, 0.08)
        p.box(4, 4, 132, 56, 24, vertical(4, 56, IVORY, "#f1e2b8"), solid(colour), 3)
        p.polygon([(50, 58), (70, 58), (56, 74)], solid("#f1e2b8"), solid(colour), 3)
        p.box(48, 55, 24, 5, 0, solid("#f1e2b8"))
        p.text(70, 32, words, 28, solid(colour), outline=None, fit=116)

    return Art(140, 78, draw)


def flag(words, colour):
    """A small ribbon over a seat's cards: looked, gave up, comparing, lost."""
    def draw(p):
        p.box(2, 2, 96, 36, 12, vertical(2, 36, colour, rgba(colour, 0.85)), solid(PALE_GOLD), 2)
        p.text(50, 20, words, 20, solid(IVORY), outline=INK, outline_width=2, fit=86)

    return Art(100, 40, draw)


def seat_box():
    def draw(p):
        p.box(3, 3, 194, 134, 18, solid("#000000", 0.2), solid(PALE_GOLD, 0.4), 2)

    return Art(200, 140, draw, scale9=(22, 22, 22, 22))


def marker():
    def draw(p):
        p.box(4, 4, 202, 142, 18, None, solid("#ff4438"), 6)
        p.box(10, 10, 190, 130, 14, None, solid("#ffd0c8", 0.6), 2)
        p.text(105, 75, "点此比牌", 24, solid("#ffffff"), outline="#8a1010", outline_width=3)

    return Art(210, 150, draw)


def player_plate():
    def draw(p):
        p.box(2, 2, 196, 116, 18, vertical(2, 116, rgba("#1f2a52", 0.92), rgba("#0b1030", 0.92)), solid(GOLD, 0.8),
              2)

    return Art(200, 120, draw, scale9=(22, 22, 22, 22))


def info_box():
    def draw(p):
        p.box(2, 2, 236, 186, 18, vertical(2, 186, rgba("#0b1030", 0.8), rgba("#000000", 0.8)), solid(GOLD, 0.7), 2)

    return Art(240, 190, draw, scale9=(22, 22, 22, 22))


def table():
    def draw(p):
        felt_table(W, H, bar=0, felt="green").draw(p)
        p.text(W / 2, H * 0.47, "炸金花", 70, solid(PALE_GOLD, 0.08), outline=None)
        p.disc(W / 2, H * 0.47, 120, None, solid(GOLD, 0.1), 3)

    return Art(W, H, draw, opaque=True)


def word_picture(words, colour, width=150, height=60):
    return button(words, colour, "normal", width, height)


# --- the table's pictures, taken by the code as files ---

pack.picture("jss_table.jpg", table())
BUBBLE_WORDS = {"genzhu": ("跟注", "#1f7a45"), "jiazhu": ("加注", "#c8601a"), "qipai": ("弃牌", "#6b6f7a"),
                "lookCard": ("看牌", "#2a5fd0"), "kaiCard": ("开牌", RED)}
for key, (words, colour) in BUBBLE_WORDS.items():
    pack.picture(f"res/bombGoldFlower_icon_{key}.png", word(words, 34, colour))
FLAGS = {"lookCard": ("已看牌", "#2a5fd0"), "giveupCard": ("已弃牌", "#6b6f7a"), "comparevs": ("比牌中", "#c8601a"),
         "compareLose": ("比牌输", "#8a1010")}
for key, (words, colour) in FLAGS.items():
    pack.picture(f"res/icon_{key}.png", flag(words, colour))
# The five chips, 1, 10, 100, 1000 and 10000 cells: the code writes the value on them.
for k, colour in enumerate(("#2f7de1", "#1f9d55", "#d2232a", "#7b3fd1", "#e07b12"), start=1):
    pack.picture(f"res/bombGoldFlower_{k}.png", chip("", 26, colour))
pack.picture("res/bombGoldFlower_end_winNum.png", digit_strip("+0123456789.", 44, "win"))
# The lose label shows a minus where the win label shows its plus.
pack.picture("res/bombGoldFlower_end_LostNum.png", digit_strip("-0123456789.", 44, "lose"))
pack.picture("res/bombGoldFlower_wait_compareCard.png", banner("等待对方选择比牌…", height=70))
pack.picture("res/bombGoldFlower_systemOpen.png", result_banner("系统开牌", True, 460, 140))
pack.picture("bombGoldFlower_playerOpen.png", result_banner("玩家开牌", True, 460, 140))
pack.picture("res/bombGoldFlower_icon_compare_win.png", stamp("赢", "#e8891c", 46))
pack.picture("res/bombGoldFlower_icon_compare_lose.png", stamp("输", "#4a5a7a", 46))
pack.picture("res/bombGoldFlower_btnCompare.png", word_picture("比牌", "red", 130, 56))
pack.picture("res/bombGoldFlower_btnOpen.png", word_picture("开牌", "red", 130, 56))

# --- frames of the layouts ---

ui.add("jss_seat_box.png", seat_box())
ui.add("jss_red_box.png", marker())
ui.add("jss_bubble.png", Art(140, 78, lambda p: bubble("", GOLD).draw(p)))
ui.add("jss_player.png", player_plate())
ui.add("jss_ready.png", stamp("准备", "#2f8f4e", 34))
ui.add("jss_clock.png", clock_face(30))
ui.add("jss_info.png", info_box())
ui.add("jss_end_frame.png", nine(760, 560, "#2b2a6e", "#100e2e", 30, line=3))
ui.add("jss_end_row.png", nine(660, 70, "#3a3890", "#1c1a52", 14, edge="#6a62c8"))
ui.add("jss_win_flag.png", stamp("赢", "#e8891c", 28))
ui.add("jss_option_bg.png", nine(680, 150, "#1f2a52", "#0b1030", 22))
ui.add("jss_amount.png", nine(220, 46, "#0b1030", "#000000", 18))
pack.picture("jss_clock_num.png", digit_strip("0123456789", 30, "clock"))



def seat(n):
    """The nodes of view seat n - 1, placed on the table; "pos%d" lies where the chips fly from and the cards sit
    around it."""
    s = n - 1
    cx, cy = CARDS[s]
    px, py = PANELS[s]
    kx, ky = CLOCKS[s]
    bx, by = BUBBLES[s]
    plate = Image(f"FileNode_{n}",
                  Image("image", image="imgPlazaScene/plaza_head_1.png", scale=(0.67, 0.67), position=(44, 64)),
                  Text("nickName", text="", font_size=20, size=(110, 30), position=(142, 84), align="left",
                       color=IVORY),
                  Image("coin", image="base_coin.png", scale=(0.45, 0.45), position=(98, 44)),
                  Text("gold", text="", font_size=17, size=(88, 28), position=(160, 44), align="left",
                       color=PALE_GOLD),
                  Text("address", text="", font_size=6, size=(160, 20), position=(100, 16), color=IVORY),
                  image="jss_player.png", size=(200, 120), position=(px, py), visible=False)
    return Group(
        f"Player{n}",
        Image(f"box{n}", image="jss_seat_box.png", size=(200, 140), position=(cx, cy - 12), visible=False),
        Image(f"redBox{n}", image="jss_red_box.png", position=(cx, cy - 10), visible=False),
        Group(f"pos{n}", position=(cx - CHIP_OFFSET[0], cy - CHIP_OFFSET[1])),
        Group(f"result{n}", position=(cx, cy)),
        Text(f"gold{n}", text="", font_size=18, size=(150, 26), position=(cx + 14, cy - 62), color=PALE_GOLD,
             outline=(INK, 2)),
        Sprite(f"jetton{n}", image="res/bombGoldFlower_1.png", scale=(0.5, 0.5), position=(cx - 70, cy - 62),
               visible=False),
        plate,
        Image(f"ready{n}", image="jss_ready.png", position=(cx, cy), visible=False),
        Image(f"clock{n}", TextAtlas(f"clockNum{n}", text="10", image="jss_clock_num.png", position=(38, 33)),
              image="jss_clock.png", position=(kx, ky), visible=False),
        Image(f"buble{n}", Image(f"icon{n}", image="res/bombGoldFlower_icon_genzhu.png", position=(70, 45)),
              image="jss_bubble.png", position=(bx, by), scale=(0, 0)),
        position=(0, 0))


def caption(name, words, row):
    y = 166 - 34 * row
    return Group(f"{name}_cell",
                 Text(f"{name}_caption", text=words, font_size=19, size=(80, 30), position=(54, y), color=PALE_GOLD,
                      align="right"),
                 Text(name, text="", font_size=21, size=(130, 30), position=(168, y), color=IVORY, align="left"))


info = Image("info", caption("guodiJetton", "锅底", 0), caption("limlitJetton", "底分", 1),
             caption("currentAllJetton", "当前注", 2), caption("didiJetton", "顶注", 3),
             caption("currentJetton", "总注", 4),
             image="jss_info.png", size=(240, 190), position=(140, 112))

start = pack.button("btnStart", "开始", "green", atlas=ui, prefix="jss_", width=170, height=62,
                    position=(640, 290), zoom=-0.05, touch=True)
leave = pack.button("btnleave", "离开", "blue", atlas=ui, prefix="jss_", width=130, height=54,
                    position=(80, 680), touch=True)
show_end = pack.button("btnEnd", "结算", "gold", atlas=ui, prefix="jss_", width=110, height=48,
                       position=(80, 622), zoom=-0.05, touch=True, visible=False)
pot = [Group(f"postion{k}", position=(535 + 60 * (k - 1), 400)) for k in range(1, 6)]

pack.layout("jss_GameScene.csb", Layer(
    "root",
    Image("bg", image="jss_table.jpg", anchor=(0, 0)),
    Panel("GamePanel", info, Group("startCardPos", position=(640, 545)), *pot,
          *(seat(n) for n in range(1, 6)), start, leave, show_end,
          size=(W, H), anchor=(0, 0), background=colour_background("#000000", 0)),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the betting panel: a row of decisions, and the raise's amounts ---

ROW = [("btnGiveUp", "弃牌", "blue"), ("btnLook", "看牌", "green"), ("btnCompare", "比牌", "red"),
       ("btnFllow", "跟注", "gold"), ("btnAdd", "加注", "gold")]
row = [pack.button(name, words, colour, atlas=ui, prefix="jss_", width=124, height=56,
                   position=(70 + 138 * i, 36), touch=True) for i, (name, words, colour) in enumerate(ROW)]
options = [pack.button(f"btn{k}", f"+{k}注", "gold", atlas=ui, prefix="jss_", width=110, height=52,
                       position=(80 + 124 * (k - 1), 40), touch=True) for k in range(1, 4)]
pack.layout("jss_JettonLayer.csb", Layer(
    "root",
    Group("btnPanel", *row, position=(560, 20)),
    Image("bg",
          Image("amount", Text("cellScore", text="0", font_size=26, size=(200, 40), position=(110, 23),
                               color=PALE_GOLD), image="jss_amount.png", size=(220, 46), position=(120, 112)),
          *options,
          pack.button("btnReset", "重置", "blue", atlas=ui, prefix="jss_", width=96, height=48, position=(450, 40),
                      touch=True),
          pack.button("btnSure", "确定", "green", atlas=ui, prefix="jss_", width=96, height=48, position=(560, 40),
                      touch=True),
          pack.button("btnCancel", "取消", "red", atlas=ui, prefix="jss_", width=96, height=48, position=(560, 112),
                      touch=True),
          image="jss_option_bg.png", size=(680, 150), position=(900, 95), visible=False),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the end panel: one row a chair ---

rows = [Image(f"row_{n}",
              Text(f"name_{n}", text="", font_size=26, size=(260, 40), position=(150, 35), color=IVORY),
              Text(f"cost_{n}", text="", font_size=26, size=(160, 40), position=(380, 35)),
              Text(f"score_{n}", text="", font_size=28, size=(180, 40), position=(560, 35)),
              image="jss_end_row.png", size=(660, 70), position=(330, 360 - 80 * (n - 1)))
        for n in range(1, 6)]
pack.layout("jss_EndLayer.csb", Layer(
    "root",
    Image("frame",
          Text("title", text="本局结算", font="display", font_size=44, size=(400, 60), position=(380, 520),
               color=PALE_GOLD, outline=(BRONZE, 3)),
          Text("head_name", text="玩家", font_size=22, size=(200, 30), position=(200, 462), color=PALE_GOLD),
          Text("head_cost", text="赢得", font_size=22, size=(160, 30), position=(430, 462), color=PALE_GOLD),
          Text("head_score", text="输赢", font_size=22, size=(160, 30), position=(610, 462), color=PALE_GOLD),
          ListView("mListView", *rows, size=(660, 400), position=(380, 240), direction="vertical", bounce=False,
                   touch=False),
          Image("winFlag", image="jss_win_flag.png", position=(90, 440)),
          pack.button("btnBack", "收起", "gold", atlas=ui, prefix="jss_", width=150, height=54, position=(380, 8),
                      touch=True),
          image="jss_end_frame.png", size=(760, 560), position=(W / 2, H / 2 - 10)),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the menu ---

menu_item = {"menu": ("btnMenu", "menu", "blue"), "close": ("btnClose", "back", "red"),
             "music": ("btnMusic", "settings", "green")}
for key, (name, symbol, colour) in menu_item.items():
    ui.add(f"jss_menu_{key}.png", icon_button(symbol, colour, 30))
    ui.add(f"jss_menu_{key}_pressed.png", icon_button(symbol, colour, 30, "pressed"))
pack.layout("jss__MenuLayer.csb", Layer(
    "root",
    Button("btnClose", normal="jss_menu_close.png", pressed="jss_menu_close_pressed.png", position=(1230, 600),
           visible=False, touch=True),
    Button("btnMusic", normal="jss_menu_music.png", pressed="jss_menu_music_pressed.png", position=(1230, 520),
           visible=False, touch=True),
    Button("btnMenu", normal="jss_menu_menu.png", pressed="jss_menu_menu_pressed.png", position=(1230, 680),
           touch=True),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# --- the comparison's armature: two flashes meet and "VS" springs up between them ---

ui.add("jss_vs.png", title("VS", 110))
ui.add("jss_vs_flash.png", Art(260, 60, lambda p: p.box(0, 10, 260, 40, 20, radial(
    130, 30, 130, rgba("#fff3a0", 0.9), rgba(GOLD, 0))), trim=False))
vs = Skeleton("vs", ["jss_ui.plist"])
vs.bone("root").bone("left", "root", "jss_vs_flash.png", x=-200).bone("right", "root", "jss_vs_flash.png", x=200) \
    .bone("mark", "root", "jss_vs.png", z=2)
clip = vs.animation("vs", 30, loop=False)
clip.key("left", 0, "out", x=-200, opacity=0).key("left", 10, "inout", x=200).key("left", 30, opacity=120)
clip.key("right", 0, "out", x=200, opacity=0).key("right", 10, "inout", x=-200).key("right", 30, opacity=120)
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
