#!/usr/bin/python3
"""The nine-line slot machine's package: the nine icons and their skeleton of clips, the reel screen with its
scrolling reels, pay lines and win frame, the dice double-up with the banker and his two companions, the bonus game's
ring of 24 lamps, the help pages, and the machine's sounds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import horizontal, radial, rgba, solid, vertical  # noqa: E402
from kit.palette import DISPLAY, GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("slotmachine")

W, H = 1920, 1080
# The reel window: five columns 305 apart round x 960, three rows 200 apart round y 570 (y up).
COLUMNS = [350, 655, 960, 1265, 1570]
ROWS = [770, 570, 370]
CELL_W, CELL_H = 290, 190
WINDOW = (195, 270, 1530, 600)  # left, bottom, width, height
LINES = [(1, 1, 1, 1, 1), (0, 0, 0, 0, 0), (2, 2, 2, 2, 2), (0, 1, 2, 1, 0), (2, 1, 0, 1, 2), (0, 0, 1, 0, 0),
         (2, 2, 1, 2, 2), (1, 2, 2, 2, 1), (1, 0, 0, 0, 1)]
LINE_COLOURS = ["#ff5252", "#ffb300", "#40c4ff", "#69f0ae", "#e040fb", "#ffd740", "#18ffff", "#ff6e40", "#b2ff59"]

# The icons in their order: name, word, emoji (or none for a seal), tone.
ICONS = [
    ("futou", "斧头", "🪓", "#8d4a2b"),
    ("yinqiang", "银枪", "🔱", "#3f5f8f"),
    ("dadao", "大刀", "🗡️", "#4f6070"),
    ("lu", "鲁", None, "#2e7d4f"),
    ("lin", "林", None, "#1f6f8b"),
    ("song", "宋", None, "#a03a2c"),
    ("titianxingdao", "替天行道", "🚩", "#7b2c8f"),
    ("zhongyitang", "忠义堂", "🏯", "#a0601c"),
    ("shuihuzhuan", "水浒传", "📜", "#b8860b"),
]
LAMP_RING = [8, 3, 1, 7, 0, 2, 8, 5, 3, 1, 0, 6, 8, 4, 2, 0, 3, 5, 8, 4, 1, 0, 2, 6]


def grey_of(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    v = int(0.3 * r + 0.59 * g + 0.11 * b)
    return f"#{v:02x}{v:02x}{v:02x}"


def icon(index, grey=False, scale=1.0):
    """An icon's tile: its colour, its emoji or its seal character, and its word along the bottom."""
    name, words, symbol, tone = ICONS[index]
    tone = grey_of(tone) if grey else tone
    wild = index == 8
    width, height = CELL_W - 20, CELL_H - 16

    def draw(p):
        p.c.scale(scale, scale)
        p.shadow(6, 6, width - 12, height - 12, 22, 8, 0.12)
        p.box(6, 6, width - 12, height - 12, 22, vertical(6, height - 12, tone, "#120c2e"),
              solid(PALE_GOLD if wild and not grey else "#d8c79a", 0.9 if wild else 0.5), 4 if wild else 2)
        p.gloss(6, 6, width - 12, height * 0.45, 22)
        if symbol:
            p.emoji(width / 2, height * 0.42, symbol, 84, grey=grey)
        else:
            p.disc(width / 2, height * 0.42, 58, solid("#f4e6c0" if not grey else "#cfcfcf"), solid("#5a3a12"), 4)
            p.text(width / 2, height * 0.42, words, 70, solid("#7a1b12" if not grey else "#444444"), DISPLAY)
        label = words if symbol else {"lu": "鲁智深", "lin": "林冲", "song": "宋江"}[name]
        p.text(width / 2, height - 30, label, 30, solid(IVORY if not grey else "#d0d0d0"), outline="#1b1030")
        if wild:
            p.text(width - 44, 30, "百搭", 22, solid("#7a1b12"), outline=PALE_GOLD, outline_width=3)

    return Art(width * scale, height * scale, draw)


def glow_frame(width=CELL_W, height=CELL_H, colour=GOLD):
    def draw(p):
        for spread, alpha in ((10, 0.15), (6, 0.3), (3, 0.6)):
            p.box(12 - spread, 12 - spread, width - 24 + 2 * spread, height - 24 + 2 * spread, 24 + spread, None,
                  solid(colour, alpha), spread)
        p.box(12, 12, width - 24, height - 24, 24, None, solid(PALE_GOLD), 5)

    return Art(width, height, draw, trim=False)




icons = pack.atlas("davudavorev_icons")
for index, (name, *_rest) in enumerate(ICONS):
    icons.add(f"DavudAvorev_icon_{name}.png", icon(index))
    icons.add(f"DavudAvorev_icon_{name}_gray.png", icon(index, grey=True))
icons.add("DavudAvorev_icon_glow.png", glow_frame())
icons.add("DavudAvorev_kuang.png", glow_frame(colour="#ffe082"))

# --- the icons' skeleton: four clips an icon, at 60 frames a second ---
cells = Skeleton("DavudavorevPartOneAnim", ["davudavorev_icons.plist"], fps=60)
cells.bone("root").bone("glow", "root", "DavudAvorev_icon_glow.png", opacity=0, z=0) \
    .bone("icon", "root", "DavudAvorev_icon_shuihuzhuan.png", z=1)
for index, (name, *_rest) in enumerate(ICONS):
    picture, grey = f"DavudAvorev_icon_{name}.png", f"DavudAvorev_icon_{name}_gray.png"
    # The reel stops on the icon: it drops in from above and settles.
    cells.animation(f"{name}Anim", 24, loop=False).key("icon", 0, "out", y=90, opacity=60, image=picture) \
        .key("icon", 14, "inout", y=-8).key("icon", 24, image=picture)
    cells.animation(f"{name}Gray", 12, loop=False).key("icon", 0, "out", image=picture) \
        .key("icon", 12, scale=0.96, image=grey)
    cells.animation(f"{name}Lottery1", 30, loop=False).key("icon", 0, "inout", image=picture) \
        .key("icon", 6, "inout", rotation=-7, scale=1.08).key("icon", 14, "inout", rotation=7, scale=1.1) \
        .key("icon", 22, "inout", rotation=-4, scale=1.06).key("icon", 30)
    cells.animation(f"{name}Lottery2", 96, loop=False) \
        .key("icon", 0, "inout", image=picture).key("icon", 24, "inout", scale=1.14).key("icon", 48, "inout") \
        .key("icon", 72, "inout", scale=1.14).key("icon", 96) \
        .key("glow", 0, "inout", opacity=0).key("glow", 24, "inout", opacity=255).key("glow", 48, "inout", opacity=60) \
        .key("glow", 72, "inout", opacity=255).key("glow", 96, opacity=0)
pack.skeleton("DavudavorevPartOneAnim/DavudavorevPartOneAnim.ExportJson", cells)

kuang = Skeleton("DavudAvorevShakeKuang", ["davudavorev_icons.plist"], fps=60)
kuang.bone("root").bone("frame", "root", "DavudAvorev_kuang.png")
kuang.animation("play", 40).key("frame", 0, "inout", opacity=255).key("frame", 20, "inout", opacity=120, scale=1.04) \
    .key("frame", 40, opacity=255)
pack.skeleton("DavudAvorevShakeKuang/DavudAvorevShakeKuang.ExportJson", kuang)

# --- the reel screen ---


def reel_screen():
    left, bottom, ww, wh = WINDOW
    top = H - bottom - wh

    def draw(p):
        p.box(0, 0, W, H, 0, vertical(0, H, "#2a1c6e", "#0d0a2a"))
        for i in range(40):
            x, y = (i * 263) % W, (i * 151) % 360
            p.disc(x, y + 10, 3 + i % 4, solid(PALE_GOLD, 0.08 + (i % 5) * 0.03))
        # The machine's cabinet round the reel window, and the window's dark glass.
        p.shadow(left - 40, top - 40, ww + 80, wh + 80, 40, 20, 0.2)
        p.box(left - 40, top - 40, ww + 80, wh + 80, 40, vertical(top - 40, wh + 80, "#c9962e", "#6b3f10"),
              solid(PALE_GOLD), 4)
        p.box(left - 8, top - 8, ww + 16, wh + 16, 18, solid("#0a0620"), solid("#3b2a0c"), 3)
        for k in range(1, 5):
            x = left + k * ww / 5
            p.line([(x, top), (x, top + wh)], solid(PALE_GOLD, 0.35), 3)
        # The pay lines' numbers on both sides of the window.
        for j, rows in enumerate(LINES):
            for side, x in ((0, left - 22), (4, left + ww + 22)):
                y = H - ROWS[rows[side]] + (j % 3 - 1) * 26
                p.disc(x, y, 14, solid(LINE_COLOURS[j]), solid("#1b1030"), 2)
                p.text(x, y, str(j + 1), 18, solid("#1b1030"))
        # The top and bottom bars.
        p.box(0, 0, W, 180, 0, vertical(0, 180, "#3a2a8a", "#1b1250"))
        p.line([(0, 180), (W, 180)], solid(PALE_GOLD, 0.8), 3)
        p.box(0, H - 215, W, 215, 0, vertical(H - 215, 215, "#1b1250", "#2d2170"))
        p.line([(0, H - 215), (W, H - 215)], solid(PALE_GOLD, 0.8), 3)
        p.title(W / 2, 50, "九线拉霸", 66)

    return Art(W, H, draw, opaque=True)


def scroll_tile():
    """One column of the spinning reel, shown at 1.3 times this size: the icons' colours smeared by the speed into
    soft bands with no edge, so that what shows round a still cell reads as motion and not as another row of icons.
    Two of these stacked stay taller than the reel window wherever the pair stands in its scroll."""
    tw, th = 232, 700
    bands = 7

    def draw(p):
        p.box(0, 0, tw, th, 0, vertical(0, th, "#1d1450", "#120c36"))
        for i in range(bands):
            y = i * th / bands
            tone = ICONS[(i * 2) % 9][3]
            p.box(14, y, tw - 28, th / bands, 0,
                  vertical(y, th / bands, rgba(tone, 0), rgba(tone, 0.5), rgba(tone, 0.5), rgba(tone, 0)))
        for x in (tw * 0.3, tw * 0.5, tw * 0.7):
            p.line([(x, 0), (x, th)], vertical(0, th, rgba(IVORY, 0.04), rgba(IVORY, 0.12), rgba(IVORY, 0.04)), 5)
        for x in (4, tw - 4):
            p.line([(x, 0), (x, th)], solid(PALE_GOLD, 0.25), 3)

    return Art(tw, th, draw, opaque=True)


def pay_line(j):
    """A pay line across the reel window. The picture stands at the screen's centre, which lies below the window's
    centre: it reaches twice that distance below the window, clear, so that its line lies on the cells."""
    left, bottom, ww, wh = WINDOW
    below = 2 * (bottom + wh / 2 - H / 2)

    def draw(p):
        points = [(COLUMNS[c] - left, H - ROWS[r] - (H - bottom - wh)) for c, r in enumerate(LINES[j])]
        points = [(0, points[0][1])] + points + [(ww, points[-1][1])]
        p.line(points, solid("#1b1030", 0.6), 16)
        p.line(points, solid(LINE_COLOURS[j]), 9)
        for x, y in points[1:-1]:
            p.disc(x, y, 10, solid(LINE_COLOURS[j]), solid(IVORY), 2)

    return Art(ww, wh + below, draw, trim=False)


pack.picture("DavudAvorev_mainBg.jpg", reel_screen())
pack.picture("DavudAvorev_scrollBg.png", scroll_tile())
for j in range(9):
    pack.picture(f"wartermarginani_line_{j}.png", pay_line(j))

ui = pack.atlas("davudavorev_ui")
BUTTONS = [("Button_Auto", 0, "自动", "blue", (1655, 100)), ("Button_Bibei", 1, "比倍", "red", (1420, 100)),
           ("Button_Start", 2, "开始", "gold", (1150, 100)), ("Button_add", 6, "上分", "green", (150, 100)),
           ("Button_sub", 7, "下分", "blue", (375, 100)), ("Button_add_single", 8, "押注", "green", (610, 100)),
           ("Button_sub_single", 9, "清注", "blue", (840, 100))]
nodes = {}
for name, tag, words, colour, position in BUTTONS:
    width, height = (280, 120) if name == "Button_Start" else (200, 96)
    nodes[name] = pack.button(name, words, colour, atlas=ui, prefix="DavudAvorev_", width=width, height=height) \
        .set(tag=tag, position=position)
ui.add("DavudAvorev_BtnAuto.png", button("自动", "blue", "normal", 200, 96))
ui.add("DavudAvorev_BtnAutoPress.png", button("停止", "red", "normal", 200, 96))
ui.add("DavudAvorev_AutoEnable.png", badge("自动中", "#2f9e44", 30))
ui.add("DavudAvorev_AutoDisable.png", badge("手动", "#5b5b7a", 30))
ui.add("DavudAvorev_BtnMusic.png", icon_button("sound", "blue", 40))
ui.add("DavudAvorev_BtnMusicDisable.png", icon_button("sound", "off", 40))
ui.add("DavudAvorev_BtnHelp.png", icon_button("?", "blue", 40))
ui.add("DavudAvorev_BtnExit.png", icon_button("back", "red", 40))
ui.add("DavudAvorev_counter.png", pill(300, 56))
ui.add("DavudAvorev_winPic.png", frame(720, 300, title="得分", title_size=56))
pack.picture("DavudAvorev_winNum.png", digit_strip("0123456789", 90, "win"))
# The help layer's return button, normal and pressed.
pack.picture("DavudAvorev_BtnReturnPress.png", icon_button("back", "red", 44))
pack.picture("DavudAvorev_BtnReturn.png", icon_button("back", "red", 44, "pressed"))


def counter(name, label, value, x):
    return Group(f"{name}Box",
                 Image(f"{name}Pill", image="DavudAvorev_counter.png", position=(0, 0)),
                 Text(f"{name}Label", text=label, font_size=26, size=(200, 36), position=(0, 46), color=PALE_GOLD),
                 Text(name, text=value, font_size=34, size=(280, 48), position=(0, 0), color=IVORY),
                 position=(x, 936))


def cell_node(row, column):
    return SkeletonNode(f"ArmatureNode{row + 1}{column + 1}",
                        file="DavudavorevPartOneAnim/DavudavorevPartOneAnim.ExportJson",
                        animation="shuihuzhuanAnim",
                        position=(COLUMNS[column] - WINDOW[0], ROWS[row] - WINDOW[1]))


left, bottom, ww, wh = WINDOW
pack.layout("DavudAvorevMainScene.csb", Layer(
    "root",
    Image("bg", image="DavudAvorev_mainBg.jpg", anchor=(0, 0)),
    Panel("Panel_Scroll", position=(left, bottom), size=(ww, wh), anchor=(0, 0), clip=True),
    Panel("Panel_Anim", *(cell_node(r, c) for r in range(3) for c in range(5)), position=(left, bottom),
          size=(ww, wh), anchor=(0, 0), clip=True),
    Group("MainBg",
          counter("Text_Gold", "上分", "0", 330),
          counter("Text_ThreadNum", "线数", "9", 730),
          counter("Text_Place", "单线押注", "0", 1130),
          counter("Text_TotalPlace", "总押注", "0", 1530),
          Text("Text_Tips", text="请先上分!", font_size=40, size=(900, 56), position=(960, 200), color=PALE_GOLD,
               outline={"color": [27, 16, 48], "width": 3}),
          Button("Button_Return", tag=5, normal="DavudAvorev_BtnExit.png", position=(80, 1010)),
          Button("Button_Help", tag=3, normal="DavudAvorev_BtnHelp.png", position=(1720, 1010)),
          Button("Button_Music", tag=4, normal="DavudAvorev_BtnMusic.png", position=(1840, 1010)),
          *nodes.values(),
          Sprite("Sprite_Auto", image="DavudAvorev_AutoDisable.png", position=(1845, 100)),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_Win",
          Group("WinPic",
                Image("WinFrame", image="DavudAvorev_winPic.png", position=(0, 0)),
                TextAtlas("WinAtlas", text="0", image="DavudAvorev_winNum.png", position=(0, -20)),
                Text("WinHint", text="点击收分", font_size=28, size=(300, 40), position=(0, -115), color=PALE_GOLD),
                position=(360, 150)),
          position=(600, 420), size=(720, 300), anchor=(0, 0), touch=True),
    size=(W, H), anchor=(0, 0)))

# --- the dice double-up ---


def robe(width, tone):
    def draw(p):
        p.polygon([(width * 0.2, 20), (width * 0.8, 20), (width, 260), (0, 260)], vertical(20, 240, tone, "#1b1030"),
                  solid(PALE_GOLD, 0.6), 3)
        p.box(width * 0.35, 20, width * 0.3, 240, 8, solid(PALE_GOLD, 0.25))

    return Art(width, 270, draw)


def cup():
    def draw(p):
        p.polygon([(40, 10), (140, 10), (170, 150), (10, 150)], vertical(10, 140, "#c0392b", "#5e120c"),
                  solid(PALE_GOLD), 4)
        p.box(0, 140, 180, 26, 10, solid("#8a5a14"), solid(PALE_GOLD), 3)
        p.text(90, 80, "骰", 54, solid(PALE_GOLD), DISPLAY)

    return Art(180, 170, draw)


people = pack.atlas("davudavorev_people")
people.add("DavudAvorev_boss_robe.png", robe(300, "#8e1b1b"))
people.add("DavudAvorev_thin_robe.png", robe(180, "#1f5f8b"))
people.add("DavudAvorev_fat_robe.png", robe(330, "#2e7d4f"))
people.add("DavudAvorev_cup.png", cup())
people.add("DavudAvorev_table.png", Art(520, 70, lambda p: p.box(4, 4, 512, 62, 20, vertical(4, 62, "#7a4a1a", "#3a200a"),
                                                               solid(PALE_GOLD), 3)))
FACES = {"boss": "🧔", "boss_laugh": "😆", "boss_lose": "😫", "thin": "🧑", "thin_cheer": "🤩", "thin_happy": "😄",
         "thin_sad": "😢", "fat": "👨", "fat_cheer": "🥳", "fat_happy": "😁", "fat_sad": "😭"}
for name, symbol in FACES.items():
    people.add(f"DavudAvorev_face_{name}.png", emoji(symbol, 150))

boss = Skeleton("DavudAvorevBoss", ["davudavorev_people.plist"], fps=60)
boss.bone("root").bone("body", "root", "DavudAvorev_boss_robe.png", y=-40, z=0) \
    .bone("face", "root", "DavudAvorev_face_boss.png", y=150, z=1) \
    .bone("table", "root", "DavudAvorev_table.png", y=-190, z=2) \
    .bone("cup", "root", "DavudAvorev_cup.png", y=-115, z=3)
boss.animation("BossNormal", 120).key("face", 0, "inout", image="DavudAvorev_face_boss.png") \
    .key("face", 60, "inout", y=6).key("face", 120).key("cup", 0)
boss.animation("BossShake", 90, loop=False).key("face", 0, image="DavudAvorev_face_boss.png") \
    .key("cup", 0, "inout").key("cup", 10, "inout", x=-30, y=40, rotation=-16) \
    .key("cup", 20, "inout", x=30, y=60, rotation=16).key("cup", 30, "inout", x=-30, y=40, rotation=-16) \
    .key("cup", 40, "inout", x=30, y=60, rotation=16).key("cup", 50, "inout", x=-30, y=40, rotation=-16) \
    .key("cup", 60, "inout", x=30, y=60, rotation=16).key("cup", 75, "out", x=0, y=20).key("cup", 90)
boss.animation("BossOpen", 100, loop=False).key("face", 0, image="DavudAvorev_face_boss.png") \
    .key("cup", 0, "out").key("cup", 18, "inout", x=150, y=70, rotation=24) \
    .key("cup", 78, "inout", x=150, y=70, rotation=24) \
    .key("cup", 96).key("cup", 100).event(18, "open").event(96, "close")
boss.animation("BossLaugh", 90, loop=False).key("face", 0, "inout", image="DavudAvorev_face_boss_laugh.png") \
    .key("face", 15, "inout", y=14, scale=1.06).key("face", 30, "inout").key("face", 45, "inout", y=14, scale=1.06) \
    .key("face", 60, "inout").key("face", 89, image="DavudAvorev_face_boss_laugh.png") \
    .key("face", 90, image="DavudAvorev_face_boss.png")
boss.animation("BossLose", 90, loop=False).key("face", 0, "inout", image="DavudAvorev_face_boss_lose.png") \
    .key("face", 10, "inout", x=-10, rotation=-6).key("face", 20, "inout", x=10, rotation=6) \
    .key("face", 30, "inout", x=-10, rotation=-6).key("face", 40, "inout").key("face", 90)
pack.skeleton("DavudAvorevBoss/DavudAvorevBoss.ExportJson", boss)


def companion(name, title, who):
    s = Skeleton(title, ["davudavorev_people.plist"], fps=60)
    s.bone("root").bone("body", "root", f"DavudAvorev_{who}_robe.png", y=-60, z=0) \
        .bone("face", "root", f"DavudAvorev_face_{who}.png", y=130, z=1)
    s.animation("normal", 120).key("face", 0, "inout", image=f"DavudAvorev_face_{who}.png") \
        .key("face", 60, "inout", y=5).key("face", 120)
    s.animation("hecai", 40).key("face", 0, "inout", image=f"DavudAvorev_face_{who}_cheer.png") \
        .key("face", 20, "inout", y=22, rotation=-5).key("face", 40)
    s.animation("happy", 60, loop=False).key("face", 0, "out", image=f"DavudAvorev_face_{who}_happy.png") \
        .key("face", 20, "inout", y=40, scale=1.1).key("face", 40, "inout").key("face", 60)
    s.animation("sad", 60, loop=False).key("face", 0, "inout", image=f"DavudAvorev_face_{who}_sad.png") \
        .key("face", 30, "inout", y=-18, rotation=8).key("face", 60, y=-14, rotation=6)
    pack.skeleton(f"{title}/{title}.ExportJson", s)


companion("thin", "DavudAvorevLeftThin", "thin")
companion("fat", "DavudAvorevRightFat", "fat")


def dice_room():
    def draw(p):
        p.box(0, 0, W, H, 0, radial(W / 2, H * 0.45, W * 0.7, "#6a1f1f", "#1e0a14"))
        for x in (60, W - 60):
            p.line([(x, 0), (x, 60)], solid(PALE_GOLD, 0.4), 3)
            p.disc(x, 84, 26, radial(x, 84, 26, "#ffcc66", "#b5371f"), solid("#5e120c"), 2)
        # The rope of results across the top.
        p.line([(150, 200), (1770, 200)], solid("#c9962e"), 6)
        p.box(660, 735, 600, 150, 30, solid("#000000", 0.35), solid(PALE_GOLD, 0.5), 2)

    return Art(W, H, draw, opaque=True)


pack.picture("DavudAvorev_Game2_bg.jpg", dice_room())
for face_value in range(1, 7):
    pack.picture(f"DavudAvorev_Game2_UpAngle/DavudAvorev_Game2_UpAngle{face_value}.png", die(face_value, 56))
    pack.picture(f"DavudAvorev_Game2_FrontAngle/DavudAvorev_Game2_FrontAngle{face_value}.png", die(face_value, 130))


def result_card(words, tone):
    def draw(p):
        p.box(3, 3, 74, 94, 12, vertical(3, 94, "#fffaf0", "#e8dcc0"), solid(tone), 4)
        p.text(40, 50, words, 44, solid(tone), DISPLAY)

    return Art(80, 100, draw)


pack.picture("DavudAvorevPart2/DavudAvorev_Game2_SmallCard.png", result_card("小", "#1f6f8b"))
pack.picture("DavudAvorevPart2/DavudAvorev_Game2_MildCard.png", result_card("和", "#2e7d4f"))
pack.picture("DavudAvorevPart2/DavudAvorev_Game2_LargeCard.png", result_card("大", "#a03a2c"))
pack.picture("DavudAvorevPart2/DavudAvorev_Game2_betGold.png", chip("押", 46))
pack.picture("DavudAvorevPart2/DavudAvorev_Game2_winGold.png", emoji_icon("💰", 80))
game2 = pack.atlas("davudavorev_game2")
GUESSES = [("Button_Small", 2, "小 (2倍)", "blue", 560), ("Button_Mild", 1, "和 七点 (6倍)", "green", 960),
           ("Button_Large", 0, "大 (2倍)", "red", 1360)]
guess_nodes = [pack.button(name, words, colour, atlas=game2, prefix="DavudAvorev_", width=330, height=104)
               .set(tag=tag, position=(x, 120), visible=False) for name, tag, words, colour, x in GUESSES]
collect = pack.button("Button_GetScore", "收分", "gold", atlas=game2, prefix="DavudAvorev_", width=230, height=96) \
    .set(tag=4, position=(1790, 330))
go_on = pack.button("Button_Start_continue", "继续", "green", atlas=game2, prefix="DavudAvorev_", width=230,
                    height=96).set(tag=3, position=(1790, 210))
go_on.name = "Button_Start"


def dice_text(name, label, x):
    return Group(f"{name}Box",
                 Image(f"{name}Pill", image="DavudAvorev_counter.png", position=(0, 0)),
                 Text(f"{name}Label", text=label, font_size=26, size=(200, 36), position=(0, 52), color=PALE_GOLD),
                 Text(name, text="0", font_size=36, size=(280, 50), position=(0, 0), color=IVORY),
                 position=(x, 1000))


pack.layout("DavudAvorevGame2Layer.csb", Layer(
    "root",
    Panel("Game2Bg",
          Image("bgPicture", image="DavudAvorev_Game2_bg.jpg", anchor=(0, 0)),
          Group("Rope", *(Sprite(f"RopeCard{k}", image="DavudAvorevPart2/DavudAvorev_Game2_SmallCard.png",
                                 position=(240 + (k - 1) * 103, H - 200), visible=False) for k in range(1, 16)),
                size=(W, H), anchor=(0, 0)),
          SkeletonNode("LeftThin", tag=1, file="DavudAvorevLeftThin/DavudAvorevLeftThin.ExportJson",
                       animation="normal", position=(430, 470)),
          SkeletonNode("RightFat", tag=2, file="DavudAvorevRightFat/DavudAvorevRightFat.ExportJson",
                       animation="normal", position=(1470, 470)),
          SkeletonNode("BossAnim", tag=0, file="DavudAvorevBoss/DavudAvorevBoss.ExportJson", animation="BossNormal",
                       position=(960, 560)),
          Sprite("dice1", image="DavudAvorev_Game2_UpAngle/DavudAvorev_Game2_UpAngle1.png", position=(925, 430),
                 visible=False, z=5),
          Sprite("dice2", image="DavudAvorev_Game2_UpAngle/DavudAvorev_Game2_UpAngle2.png", position=(995, 430),
                 visible=False, z=5),
          Sprite("bigDice1", image="DavudAvorev_Game2_FrontAngle/DavudAvorev_Game2_FrontAngle1.png",
                 position=(870, 270), visible=False, z=5),
          Sprite("bigDice2", image="DavudAvorev_Game2_FrontAngle/DavudAvorev_Game2_FrontAngle2.png",
                 position=(1050, 270), visible=False, z=5),
          dice_text("Text_Gold", "上分", 420),
          dice_text("Text_Bet", "押注", 960),
          dice_text("Text_Win", "赢分", 1500),
          size=(W, H), anchor=(0, 0), touch=True),
    *guess_nodes, collect, go_on,
    size=(W, H), anchor=(0, 0)))

# --- the bonus game ---
RING = []
for i in range(9):
    RING.append((240 + i * 180, 975))
for i in range(3):
    RING.append((1680, 770 - i * 205))
for i in range(9):
    RING.append((1680 - i * 180, 160))
for i in range(3):
    RING.append((240, 365 + i * 205))
LAMP = (150, 110)
CENTRE_X = [1715 - 302 * k for k in (4, 3, 2, 1)]


def lit_frame():
    def draw(p):
        for spread, alpha in ((12, 0.2), (7, 0.4), (3, 0.8)):
            p.box(14 - spread, 14 - spread, LAMP[0] + 2 * spread, LAMP[1] + 2 * spread, 20 + spread, None,
                  solid("#fff176", alpha), spread)
        p.box(14, 14, LAMP[0], LAMP[1], 20, solid("#fff59d", 0.28), solid("#fffde7"), 5)

    return Art(LAMP[0] + 28, LAMP[1] + 28, draw, trim=False)


def bonus_room():
    def draw(p):
        p.box(0, 0, W, H, 0, radial(W / 2, H / 2, W * 0.65, "#3b1f7a", "#0c0824"))
        for i, (x, y) in enumerate(RING):
            top = H - y
            p.box(x - LAMP[0] / 2 - 6, top - LAMP[1] / 2 - 6, LAMP[0] + 12, LAMP[1] + 12, 20, solid("#000000", 0.4),
                  solid(PALE_GOLD, 0.6), 2)
        # The centre's window of four cells, and the panel for the figures above it.
        p.box(320, H - 740, 1280, 340, 26, solid("#0a0620"), solid(PALE_GOLD), 4)
        # The title stands clear of the top row of lamps and their light, between the figures.
        p.title(W / 2, 212, "小玛丽", 50)

    return Art(W, H, draw, opaque=True)


pack.picture("DavudAvorev_Game3_bg.jpg", bonus_room())
game3 = pack.atlas("davudavorev_game3")
for index in range(24):
    game3.add(f"DavudAvorev_lamp_{index}.png", icon(LAMP_RING[index], scale=LAMP[0] / (CELL_W - 20)))
game3.add("DavudAvorev_lamp_lit.png", lit_frame())
start = pack.button("Start", "开始", "gold", atlas=game3, prefix="DavudAvorev_Game3_", width=260, height=100) \
    .set(position=(960, 290))


def bonus_text(name, label, x, value="0"):
    return Group(f"{name}Box",
                 Text(f"{name}Label", text=label, font_size=26, size=(200, 36), position=(0, 38), color=PALE_GOLD),
                 Text(name, text=value, font_size=34, size=(260, 46), position=(0, 0), color=IVORY),
                 position=(x, 800))


pack.layout("DavudAvorevGame3Layer.csb", Layer(
    "root",
    Panel("Panel_Touch", Image("bgPicture", image="DavudAvorev_Game3_bg.jpg", anchor=(0, 0)), size=(W, H),
          anchor=(0, 0), touch=True),
    Panel("Panel_Scroll", position=(320, 400), size=(1280, 340), anchor=(0, 0), clip=True),
    Panel("Panel_Anim", *(SkeletonNode(f"ArmatureNode{k + 1}", tag=k,
                                       file="DavudavorevPartOneAnim/DavudavorevPartOneAnim.ExportJson",
                                       animation="shuihuzhuanGray", position=(CENTRE_X[k], 570)) for k in range(4)),
          size=(W, H), anchor=(0, 0)),
    Group("Bg",
          # Two figures each side of the title, none under it.
          bonus_text("Times", "剩余次数", 480),
          bonus_text("score", "上分", 720),
          bonus_text("scoreWin", "赢分", 1200),
          bonus_text("scoreBet", "单线押注", 1440),
          Group("Panel_CaiDeng", *(Group(f"CaiDengBox{i + 1}",
                                         Image(f"CaiDengIcon{i + 1}", image=f"DavudAvorev_lamp_{i}.png"),
                                         position=RING[i]) for i in range(24)),
                *(Image(f"CaiDeng{i + 1}", image="DavudAvorev_lamp_lit.png", position=RING[i], visible=False, z=2)
                  for i in range(24)),
                size=(W, H), anchor=(0, 0)),
          TextAtlas("WinAtlas", text="0", image="DavudAvorev_winNum.png", position=(960, 570), visible=False, z=5),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_Start",
          Text("TextWarning", text="20秒后自动开始", font_size=36, size=(600, 50), position=(300, 165),
               color=PALE_GOLD, outline={"color": [27, 16, 48], "width": 3}),
          start.set(position=(300, 70)),
          position=(660, 205), size=(600, 200), anchor=(0, 0)),
    size=(W, H), anchor=(0, 0)))

# --- the help pages ---
HELP = [
    ("游戏说明", ["先点「上分」把金币换成上分，再点「押注」设定单线押注。", "每次开始押注九条线，总押注为单线押注的九倍。",
              "图标从最左列起连成三个、四个或五个即可得分，", "不成时也可从最右列起计算；水浒传可代替任何图标。"]),
    ("图标赔率", [f"{ICONS[i][1]}：三连 {t} 倍  四连 {f} 倍  五连 {v} 倍" for i, t, f, v in
              ((0, 2, 5, 20), (1, 3, 10, 40), (2, 5, 15, 60), (3, 7, 20, 100), (4, 10, 30, 160), (5, 15, 40, 200),
               (6, 20, 80, 400), (7, 50, 200, 1000))] + ["水浒传五连 2000 倍，全屏另有奖励。"]),
    ("比倍", ["中奖后可点「比倍」：押上得分，再从上分中补同样多。", "庄家摇骰，猜小、和（七点）或大。",
            "猜中小或大赢两倍，对子四倍；猜中七点赢六倍。", "猜中后可「继续」再比，或「收分」收入上分；猜错则失去押分。"]),
    ("小玛丽", ["一条线上从一端连出三个以上水浒传即得小玛丽次数。", "灯光绕 24 盏灯转动，停下的图标与中间四格相同即得奖。",
             "中间四格同样四个另奖 500 倍，三个且中间两格相同另奖 20 倍。", "灯停在水浒传上减少一次，次数用完返回主界面。"]),
]


def help_page(title_words, lines, number):
    pw, ph = 1600, 900

    def draw(p):
        p.box(0, 0, pw, ph, 36, vertical(0, ph, "#2a1c6e", "#0d0a2a"), solid(PALE_GOLD), 5)
        p.title(pw / 2, 90, title_words, 64)
        for i, line in enumerate(lines):
            p.text(pw / 2, 210 + i * 66, line, 34, solid(IVORY))
        p.text(pw / 2, ph - 60, f"第 {number} / 4 页  点击翻页", 28, solid(PALE_GOLD, 0.8))

    return Art(pw, ph, draw, opaque=True)


for number, (title_words, lines) in enumerate(HELP, 1):
    pack.picture(f"DavudAvorev_intro{number}.jpg", help_page(title_words, lines, number))

# --- sounds ---
S = "DavudAvorevSound/DavudAvorevSound_"
pack.sound(S + "btn.mp3", click())
pack.sound(S + "gundong.mp3", spin_loop(14, 1.4))
pack.sound(S + "Shake.mp3", chime(("E6", "G6")))
NOTES = ["C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6", "E6"]
for index, (name, *_rest) in enumerate(ICONS):
    pack.sound(f"{S}{name}.mp3", chime((NOTES[index], NOTES[(index + 2) % 9], NOTES[(index + 4) % 9])))
pack.sound(S + "yaosaizi.mp3", dice())
for total in range(2, 13):
    pack.sound(f"{S}{total}dian.mp3", cue(f"{'零一二三四五六七八九十'[total] if total <= 10 else '十' + '一二'[total - 11]}点", "male"))
pack.sound(S + "part2Win.mp3", win())
pack.sound(S + "part2Lose.mp3", lose())
pack.sound(S + "defen.mp3", coins())
pack.sound("DavudAvorevSound_RunCircle.mp3", tick(1.4))
pack.sound(S + "bg.mp3", lambda: music_loop("F4", 96, ("I", "V", "vi", "IV")))

pack.build()
