#!/usr/bin/python3
"""Five-in-a-row's package: the wooden board and its stones, the two player panels with their clocks, the table's
buttons, the question and teaching-fee dialogs, the move list with its small board, the result panel with its
light, falling leaves, petals and butterfly, and the game's eight sounds."""
# uses: plaza
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import boards, compose  # noqa: E402
from kit.canvas import radial, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, PALE_GOLD  # noqa: E402

pack = Package("gobang")

W, H = 1920, 1080
CELL = 73
# Point (x, y) of the board stands at (448 + 73 x, 1048 - 73 y), y up.
BOARD_CENTRE = (448 + 7 * CELL, 1048 - 7 * CELL)
LEFT_X, RIGHT_X = 210, 1710


def table_room():
    def draw(p):
        p.box(0, 0, W, H, 0, radial(W / 2, H / 2, W * 0.7, "#5a3a1c", "#1c1008"))
        for x0 in (0, W - 420):
            p.box(x0 + 10, 10, 400, H - 20, 30, solid("#000000", 0.25), solid(PALE_GOLD, 0.25), 2)

    return Art(W, H, draw, opaque=True)


def select_mark(size=66):
    def draw(p):
        d = size * 0.28
        for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
            x, y = 4 + sx * (size - 8), 4 + sy * (size - 8)
            dx, dy = (d if sx == 0 else -d), (d if sy == 0 else -d)
            p.line([(x + dx, y), (x, y), (x, y + dy)], solid("#ff3b30"), 5)

    return Art(size, size, draw, trim=False)


def red_point(radius=9):
    def draw(p):
        p.disc(radius + 2, radius + 2, radius, radial(radius, radius, radius * 1.4, "#ff8a80", "#d50000"),
               solid("#ffffff", 0.9), 2)

    return Art(2 * radius + 4, 2 * radius + 4, draw)


pack.picture("gobang_bg.jpg", table_room())
# The lowest row of points stands 26 units above the screen's bottom edge and the highest 32 below its top: a margin
# and a stone radius of 26 keep the whole board and every stone on its edges on the screen.
STONE_RADIUS = 26
pack.picture("gobang_board.png", boards.go_board(15, CELL, margin=STONE_RADIUS))
# Inside the move list's frame, with room to spare above and below.
pack.picture("gobang_manualBoard.png", boards.go_board(15, 58, margin=40))

main = pack.atlas("gobang_main")
main.add("gobang_black.png", boards.stone(True, STONE_RADIUS))
main.add("gobang_white.png", boards.stone(False, STONE_RADIUS))
main.add("gobang_select.png", select_mark())
main.add("gobang_RedPoint.png", red_point())
main.add("gobang_MusicOpen.png", icon_button("sound", "blue", 40))
main.add("gobang_MusicClose.png", icon_button("sound", "off", 40))
main.add("gobang_exit.png", icon_button("back", "red", 40))
main.add("gobang_panel.png", panel_box(340, 360))
main.add("gobang_strip.png", panel_box(340, 130))
main.add("gobang_ready.png", badge("准备", "#2f9e44", 34))
main.add("gobang_coin.png", coin(16))
BUTTONS = [("btn_ready", "准备", "gold", (LEFT_X, 300)), ("btn_chessMenual", "棋谱", "blue", (LEFT_X, 170)),
           ("btn_regret", "悔棋", "green", (RIGHT_X, 305)), ("btn_peace", "和棋", "blue", (RIGHT_X, 195)),
           ("btn_lost", "认输", "red", (RIGHT_X, 85))]
buttons = [pack.button(name, words, colour, atlas=main, prefix="gobang_", width=230, height=90)
           .set(position=position) for name, words, colour, position in BUTTONS]


def player(n, x):
    base = f"Player{n}"
    return Image(base,
                 Sprite(f"{base}_head", image="imgPlazaScene/plaza_head_1.png", position=(170, 270)),
                 # Inside the panel's upper right corner, beside the face.
                 Image(f"{base}_ready", image="gobang_ready.png", position=(287, 300), scale=(0.8, 0.8)),
                 Text(f"{base}NickName", text="玩家", font_size=34, size=(300, 46), position=(170, 180),
                      color=IVORY),
                 Image(f"{base}Coin", image="gobang_coin.png", position=(60, 130)),
                 Text(f"{base}Score", text="0", font_size=32, size=(230, 44), position=(190, 130), color=PALE_GOLD),
                 Sprite(f"{base}Chess", image="gobang_black.png", position=(105, 60), scale=(0.8, 0.8)),
                 Text(f"{base}ChessText", text="黑棋", font_size=32, size=(140, 44), position=(215, 60), color=IVORY),
                 image="gobang_panel.png", position=(x, 760))


def strip(n, x):
    base = f"scrollPlayer{n}"
    return Image(base,
                 Text(f"{base}_timeLabel", text="局时", font_size=28, size=(100, 40), position=(80, 90),
                      color=PALE_GOLD),
                 Text(f"{base}_time", text="00 : 00", font_size=32, size=(200, 44), position=(220, 90),
                      color=IVORY),
                 Text(f"{base}_moveLabel", text="步时", font_size=28, size=(100, 40), position=(80, 40),
                      color=PALE_GOLD),
                 Panel(f"{base}_moveBox", size=(200, 46), position=(220, 40),
                       background=colour_background("#f3e3c0", 230)),
                 Text(f"{base}_move", text="00 : 00", font_size=32, size=(200, 44), position=(220, 40),
                      color="#000000", z=1),
                 image="gobang_strip.png", position=(x, 440))


pack.layout("GoBangMainScene.csb", Layer(
    "root",
    Image("bg", image="gobang_bg.jpg", anchor=(0, 0)),
    Image("board", image="gobang_board.png", position=BOARD_CENTRE),
    player(1, LEFT_X), player(2, RIGHT_X), strip(1, LEFT_X), strip(2, RIGHT_X),
    Button("btnExit", normal="gobang_exit.png", position=(60, 1020)),
    Button("btn_music", normal="gobang_MusicOpen.png", position=(1860, 1020)),
    *buttons,
    # Between the opponent's panel and clocks, clear of the board's stones.
    Text("PlayerOutLineTime", text="对家离线倒计时0", font_size=34, size=(340, 46), position=(RIGHT_X, 540),
         color=PALE_GOLD, outline={"color": [27, 16, 8], "width": 3}),
    size=(W, H), anchor=(0, 0)))

# --- the question and fee dialogs ---
dialogs = pack.atlas("gobang_dialogs")
dialogs.add("gobang_dialogFrame.png", frame(900, 460))
sure = pack.button("buttonSure", "确定", "gold", atlas=dialogs, prefix="gobang_dialog_", width=230, height=90)
cancel = pack.button("buttonCancle", "取消", "blue", atlas=dialogs, prefix="gobang_dialog_", width=230, height=90)
pack.layout("GoBangDialogHelper.csb", compose.screen(
    "root",
    compose.dim("dialogDim",
                Image("dialogBg",
                      Text("dialogText", text="", font_size=40, size=(760, 200), position=(450, 290), color=IVORY,
                           wrap=True),
                      sure.set(position=(290, 100)), cancel.set(position=(610, 100)),
                      image="gobang_dialogFrame.png", position=(960, 540)))))

teach_sure = pack.button("buttonSure", "确定", "gold", atlas=dialogs, prefix="gobang_teach_", width=230, height=90)
teach_cancel = pack.button("buttonCancel", "取消", "blue", atlas=dialogs, prefix="gobang_teach_", width=230, height=90)
pack.layout("GoBangTeachScene.csb", compose.screen(
    "root",
    compose.dim("teachDim",
                Image("teachBg",
                      Text("teachTitle", text="教导费", font="display", font_size=56, size=(600, 76),
                           position=(450, 390), color=PALE_GOLD),
                      Text("teachSetText1", text="您设置了教导费", font_size=38, size=(700, 54), position=(450, 300),
                           color=IVORY),
                      compose.field("teachTextField", placeholder="0", width=500, height=84, max_length=12,
                                    position=(450, 205)),
                      teach_sure.set(position=(290, 80)), teach_cancel.set(position=(610, 80)),
                      image="gobang_dialogFrame.png", position=(960, 540)))))

# --- the result panel and its animations ---
over = pack.atlas("gobang_over")
over.add("gobang_overFrame.png", frame(1000, 640))
over.add("gobang_leaf.png", emoji("🍂", 90))
over.add("gobang_petal.png", emoji("🌸", 80))
over.add("gobang_butterfly.png", emoji("🦋", 110))
over_sure = pack.button("buttonSure", "确定", "gold", atlas=over, prefix="gobang_over_", width=260, height=96)
pack.picture("GoBangGameOver/gobang_flashlight.png", light_beam(440, 440))
pack.picture("GoBangGameOver/gobang_flashdark.png", light_beam(440, 440, colour="#6a7080"))
pack.picture("GoBangGameOver/gobang_endWinShow.png", result_banner("胜利", True))
pack.picture("GoBangGameOver/gobang_endLoseShow.png", result_banner("失败", False))
pack.picture("GoBangGameOver/gobang_endPeace.png", result_banner("和棋", True))


def falling(name, picture, columns, seconds):
    """Pieces falling down the given columns, the panel's side margins, so that they never cross its banner, names
    or scores."""
    count = len(columns)
    s = Skeleton(name, ["gobang_over.plist"], fps=30)
    s.bone("root")
    for k, x in enumerate(columns):
        s.bone(f"p{k}", "root", picture, x=x, y=300, opacity=0, z=k)
    frames = int(seconds * 30)
    a = s.animation("play", frames)
    for k, x in enumerate(columns):
        start = (k * 7) % (frames // 2)
        a.key(f"p{k}", 0, opacity=0).key(f"p{k}", start, "inout", x=x, y=320, opacity=0) \
            .key(f"p{k}", start + 10, "inout", opacity=255) \
            .key(f"p{k}", frames - 1, x=x + (-40 if x > 0 else 40), y=-320, rotation=180 if k % 2 else -180,
                 opacity=0)
    return s


# The panel is 1000 wide; its names and scores reach 370 either side of its centre, its banner 262. The leaves are
# drawn at 0.6 of their size, the petals at full size.
pack.skeleton("luoye/gobang_luoye.ExportJson",
              falling("gobang_luoye", "gobang_leaf.png", (-760, 700, -680, 760, -720, 680, -700), 3))
pack.skeleton("huaban/gobang_huaban.ExportJson",
              falling("gobang_huaban", "gobang_petal.png", (-440, 420, -410, 450, -430, 410, -450, 440, -420), 3))
butterfly = Skeleton("gobang_hudie", ["gobang_over.plist"], fps=30)
butterfly.bone("root").bone("wings", "root", "gobang_butterfly.png")
butterfly.animation("fly", 60).key("wings", 0, "inout", scale=1).key("wings", 15, "inout", y=14, scale=0.85) \
    .key("wings", 30, "inout", scale=1).key("wings", 45, "inout", y=-8, scale=0.9).key("wings", 60)
pack.skeleton("hudie/gobang_hudie.ExportJson", butterfly)


def result_player(n, x):
    base = f"Player{n}"
    return Group(base,
                 Sprite(f"{base}portrait", image="imgPlazaScene/plaza_head_1.png", position=(0, 60)),
                 Text("NickName", text="玩家", font_size=34, size=(300, 46), position=(0, -20), color=IVORY),
                 Text("Gold", text="0", font_size=44, size=(300, 56), position=(0, -80), color=PALE_GOLD),
                 position=(x, 250))


pack.layout("GoBangGameOverScene.csb", compose.screen(
    "root",
    compose.dim("overDim",
                Image("overBg",
                      Sprite("light", image="GoBangGameOver/gobang_flashlight.png", position=(520, 520)),
                      Sprite("gameOverTypePic", image="GoBangGameOver/gobang_endWinShow.png", position=(520, 520)),
                      result_player(1, 300), result_player(2, 740),
                      Text("versus", text="VS", font="display", font_size=60, size=(120, 80), position=(520, 290),
                           color=GOLD),
                      over_sure.set(position=(520, 70)),
                      SkeletonNode("hudie_armature", file="hudie/gobang_hudie.ExportJson", animation="fly",
                                   position=(880, 600)),
                      image="gobang_overFrame.png", position=(960, 520)))))

# --- the move list ---
manual = pack.atlas("gobang_manual")
# The small board's points are fixed by the move list's code, its wood reaching from y 25 to 953: the frame
# takes the screen's whole height to hold it.
manual.add("gobang_manualFrame.png", frame(1800, 1064))
# The rows say black moves in black and white ones in white: they stand on wood, as the stones do.
manual.add("gobang_listBox.png", frame(520, 700, top="#dcae68", bottom="#b8843f", radius=20))
refresh = pack.button("manualRefresh", "刷新", "green", atlas=manual, prefix="gobang_", width=220, height=86)
close = pack.button("manualClose", "关闭", "red", atlas=manual, prefix="gobang_", width=220, height=86)
pack.layout("GoBangManualScene.csb", compose.screen(
    "root",
    Panel("manualBg",
          Image("manualFrame", image="gobang_manualFrame.png", position=(960, 540)),
          Text("manualTitle", text="棋谱", font="display", font_size=60, size=(400, 80), position=(1480, 960),
               color=PALE_GOLD),
          Image("manualBoard", image="gobang_manualBoard.png", position=(312 + 7 * 58, 895 - 7 * 58)),
          Image("manualListBox", image="gobang_listBox.png", position=(1480, 560)),
          ListView("manualListView", size=(480, 660), position=(1480, 560), gap=30),
          refresh.set(position=(1360, 130)), close.set(position=(1600, 130)),
          size=(W, H), anchor=(0, 0), background=colour_background("#000000", 150), touch=True)))

# --- sounds ---
pack.sound("gobang_musicBg.mp3", lambda: music_loop("D4", 72, ("I", "vi", "IV", "V")))
pack.sound("gobang_musicStart.mp3", chime(("C5", "E5", "G5")))
pack.sound("gobang_musicDeny.mp3", warning())
pack.sound("gobang_musicWin.mp3", win())
pack.sound("gobang_musicLost.mp3", lose())
pack.sound("gobang_musicPlaceChess.mp3", card_flick(3))
pack.sound("gobang_musicButton.mp3", click())
pack.sound("gobang_musicClockWarning.mp3", tick(1.2))

pack.build()
