#!/usr/bin/python3
# uses: plaza
"""The bumper-car table's package: the wheel of 32 cars round the eight betting areas, its highlight, the chips,
the banker and player panels, the banker queue, the phase pictures and countdown digits, the history strip and the
result panel, and the table's effect sounds and music."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402
from kit.scenery import bottom_bar  # noqa: E402

pack = Package("bumpercar")

# The four cars, big (areas 1-4) and small (areas 5-8): symbol, name, tone, big multiple.
CARS = (("🏎️", "赛车", "#d6336c", 39), ("🚓", "警车", "#1c7ed6", 29), ("🚕", "出租", "#f08c00", 19),
        ("🚙", "越野", "#2f9e44", 9))
AREA_OF_SLOT = (8, 1, 5, 2, 6, 3, 7, 4)  # by slot mod 8
SLOTS = ([(x, 674.17) for x in (-244.63, -97.63, 47.26, 191.56, 338.03, 482.92, 626.80, 772.20, 916.07, 1060.04,
                                1206.69)] +
         [(1206.69, y) for y in (559.19, 444.92, 329.50, 215.23, 99.96)] +
         [(x, -13.15) for x in (1206.77, 1060.04, 916.07, 772.20, 626.80, 482.92, 338.03, 193.15, 47.26, -97.63,
                                -244.63)] +
         [(-244.63, y) for y in (99.96, 215.23, 329.50, 444.92, 559.19)])
CAR_W, CAR_H = 132, 104
AREA_W, AREA_H = 280, 180
AREA_POINTS = [(30 + 300 * i, 420) for i in range(4)] + [(30 + 300 * i, 215) for i in range(4)]


def car_of(area):
    return CARS[(area - 1) % 4], area <= 4


def car_tile(area):
    (symbol, name, tone, _), big = car_of(area)

    def draw(p):
        p.box(4, 4, CAR_W - 8, CAR_H - 8, 18, vertical(4, CAR_H, "#fdfbf0", "#d9d2b8"), solid(tone), 5)
        p.emoji(CAR_W / 2, CAR_H / 2 - 8, symbol, 56 if big else 38)
        p.text(CAR_W / 2, CAR_H - 20, name if big else f"小{name}", 20, solid(tone), outline=None)

    return Art(CAR_W, CAR_H, draw)


def area_art(area):
    (symbol, name, tone, multiple), big = car_of(area)
    multiple = multiple if big else 4

    def draw(p):
        p.box(4, 4, AREA_W - 8, AREA_H - 8, 22, vertical(4, AREA_H, rgba(tone, 0.9), rgba(tone, 0.5)),
              solid(PALE_GOLD), 4)
        p.emoji(AREA_W / 2, AREA_H / 2, symbol, 84 if big else 56, alpha=0.55)
        # The totals sit at the middle of the top and the bottom: the words keep to the corners.
        p.text(44, 28, f"×{multiple}", 28, solid(PALE_GOLD), outline=NIGHT)
        p.text(AREA_W - 46, AREA_H - 26, name if big else f"小{name}", 22, solid(IVORY), outline=NIGHT)

    return Art(AREA_W, AREA_H, draw)


def glow(width, height, colour="#fff3a0"):
    def draw(p):
        for spread, alpha in ((9, 0.2), (5, 0.45), (2, 0.9)):
            p.box(10 - spread / 2, 10 - spread / 2, width - 20 + spread, height - 20 + spread, 20, None,
                  solid(colour, alpha), spread)
        p.box(10, 10, width - 20, height - 20, 18, solid(colour, 0.18), None)

    return Art(width, height, draw)


pack.picture("BCar_bg.jpg", felt_table(1920, 1080, bar=0, felt="green"))
# The cars, the areas and the chips that lie on them share one texture, so that thousands of chips draw in a few
# calls.
table_frames = {}
for area in range(1, 9):
    table_frames[f"BCar_car_{area}.png"] = car_tile(area)
    table_frames[f"BCar_area_{area}.png"] = area_art(area)
pack.picture("BCar_JettonArea_TouchBg.png", glow(CAR_W + 24, CAR_H + 24))
# Stretched 2.2 x 1.9 over its area.
pack.picture("BCar_JArea_TouchBg.png", glow(AREA_W / 2.2 + 8, AREA_H / 1.9 + 8), density=2.2)
pack.picture("BCar_JettonNode_Bg.png", Art(1250, 430, lambda p: p.box(4, 4, 1242, 422, 30, solid("#06251a", 0.55),
                                                                       solid(PALE_GOLD, 0.5), 3)))
CHIPS = (("100", 100, "100"), ("1千", 1000, "1k"), ("1万", 10000, "1w"), ("10万", 100000, "10w"),
         ("100万", 1000000, "100w"), ("500万", 5000000, "500w"))
for words, value, key in CHIPS:
    table_frames[f"Btn_BCar_Jetton{key}_1.png"] = chip(words, 50)
    pack.picture(f"BCar_chip_{key}.png", chip(words, 54))
    pack.picture(f"BCar_chip_{key}_off.png", chip(words, 54, disabled=True))
pack.atlas("bumpercar_table", table_frames)
pack.picture("BCar_chip_marker.png", Art(140, 140, lambda p: [p.disc(70, 70, 58 + s / 2, None, solid("#fff3a0", a), s)
                                                               for s, a in ((12, 0.2), (8, 0.4), (4, 0.85))]))
pack.picture("BCar_bottom.png", bottom_bar(1920, 130))
pack.picture("BCar_pill.png", pill(300, 56))
pack.picture("BCar_banker.png", pill(1000, 64))
pack.picture("BCar_info.png", pill(300, 50))
pack.picture("BCar_list_bg.png", frame(230, 540, title="上庄列表", title_size=30))
pack.picture("BCar_timer.png", pill(360, 120))
pack.picture("BCar_record.png", pill(850, 96))
pack.picture("btn_applybanker.png", button("申请上庄", "gold", "normal", 230, 80))
pack.picture("btn_applybanker_off.png", button("申请上庄", "off", "normal", 230, 80))
pack.picture("btn_cancelbanker.png", button("取消申请", "blue", "normal", 230, 80))
pack.picture("btn_cancelbanker_off.png", button("取消申请", "off", "normal", 230, 80))
pack.picture("btn_downBanker.png", button("我要下庄", "red", "normal", 230, 80))
pack.picture("btn_downBanker1.png", button("我要下庄", "red", "pressed", 230, 80))
pack.picture("btn_downBanker_off.png", button("我要下庄", "off", "normal", 230, 80))
pack.picture("BCar_exit.png", icon_button("back", "blue", 40))
pack.picture("ppc_set.png", icon_button("settings", "blue", 44))
pack.picture("game_scene_Intime.png", word("下注时间", 40, PALE_GOLD, outline=NIGHT))
pack.picture("game_scene_end.png", word("开奖时间", 40, "#ffd54a", outline=NIGHT))
pack.picture("game_scene_free.png", word("休息时间", 40, IVORY, outline=NIGHT))
pack.picture("time_ppc.png", digit_strip("0123456789", 102, "gold", cell=66))
pack.picture("chip_Luse.png", digit_strip("0123456789.", 40, "gold"))
pack.picture("ppc_chip_num.png", digit_strip("0123456789.", 40, "white"))
pack.picture("kTagHistoryLeft_1.png", arrow("left", 54))
pack.picture("kTagHistoryRight_1.png", arrow("right", 54))


def history_tags():
    def draw(p):
        for i, (symbol, name, tone, _) in enumerate(CARS):
            p.box(80 * i + 4, 3, 72, 60, 12, solid("#fdfbf0"), solid(tone), 3)
            p.emoji(80 * i + 40, 33, symbol, 40)

    return Art(320, 66, draw, trim=False)


pack.picture("Game_pengpengtag.png", history_tags())


def score_panel():
    def draw(p):
        p.box(0, 0, 700, 420, 30, vertical(0, 420, "#23307a", "#0b1434"), solid(GOLD), 5)
        p.text(350, 52, "本局结算", 44, solid(PALE_GOLD), outline=NIGHT)
        p.text(130, 168 + 0, "玩家", 34, solid(IVORY), outline=NIGHT)
        p.text(130, 168 + 110, "庄家", 34, solid(IVORY), outline=NIGHT)
        p.text(350, 110, "输赢", 26, solid(PALE_GOLD), outline=None)
        p.text(490, 110, "返还", 26, solid(PALE_GOLD), outline=None)

    return Art(700, 420, draw)


pack.picture("ScoreInfo_ppc.png", score_panel())

pack.sound("PlaseBet_PPC.mp3", chime(("E5", "G5", "C6")))
pack.sound("GAME_START_PPC.mp3", whoosh(True))
pack.sound("ADD_GOLD_PPC.mp3", chips())
pack.sound("ADD_GOLD_EX_PPC.mp3", coins(8))
pack.sound("DISPATCH_CARD_PPC.mp3", spin_loop(14, 1.2))
pack.sound("DISPATCH_CARD_PPC_2.mp3", chime(("C5", "G5")))
pack.sound("TIME_WARIMG_PPC.mp3", tick())
pack.sound("END_LOST_PPC.mp3", lose())
pack.sound("END_WIN1_PPC.mp3", win())


def midi_loop():
    """A standard MIDI file of one track: a bright four-chord loop with a bass and a tune, for the synthesiser."""
    def number(value):
        out = [value & 0x7F]
        value >>= 7
        while value:
            out.insert(0, 0x80 | (value & 0x7F))
            value >>= 7
        return bytes(out)

    beat = 480
    events = [(0, bytes([0xFF, 0x51, 3]) + (577000).to_bytes(3, "big")),  # 104 beats a minute
              (0, bytes([0xC0, 0])), (0, bytes([0xC1, 33])), (0, bytes([0xB0, 7, 70])), (0, bytes([0xB1, 7, 80]))]
    chords = ((65, 69, 72), (72, 76, 79), (74, 77, 81), (70, 74, 77))  # F, C, Dm, Bb
    tune = (77, 76, 74, 72, 76, 74, 72, 69, 74, 72, 69, 67, 70, 69, 67, 65)
    notes = []
    for bar, chord in enumerate(chords * 2):
        start = bar * 4 * beat
        for pitch in chord:
            notes.append((start, 4 * beat - 20, 0, pitch - 12, 52))
        notes.append((start, 2 * beat, 1, chord[0] - 36, 80))
        notes.append((start + 2 * beat, 2 * beat, 1, chord[0] - 36, 72))
        for step in range(4):
            pitch = tune[(bar * 4 + step) % len(tune)]
            notes.append((start + step * beat, beat - 40, 0, pitch, 74))
    timed = []
    for start, length, channel, pitch, velocity in notes:
        timed.append((start, bytes([0x90 | channel, pitch, velocity])))
        timed.append((start + length, bytes([0x80 | channel, pitch, 0])))
    timed.sort(key=lambda event: event[0])
    track, now = bytearray(), 0
    for at, data in events + timed:
        track += number(at - now) + data
        now = at
    track += number(32 * beat - now) + bytes([0xFF, 0x2F, 0])
    return (b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big") +
            beat.to_bytes(2, "big") + b"MTrk" + len(track).to_bytes(4, "big") + bytes(track))


pack.file("BGM_PPC.mid", midi_loop())


# --- layouts ---

def label(name, text, size, position, colour=IVORY, width=300, **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 14), position=position, color=colour,
                outline=("#081028", 2), **fields)


def cars():
    nodes = []
    for n, (x, y) in enumerate(SLOTS, 1):
        nodes.append(Sprite(f"Card_Bg{(n - 1) % 8}_{n}", image=f"BCar_car_{AREA_OF_SLOT[n % 8]}.png", position=(x, y)))
    return nodes


def areas():
    nodes = []
    for index, at in enumerate(AREA_POINTS):
        nodes.append(Sprite(f"BCarLayer_JArea{index}",
                            Sprite("BCar_JArea_TouchBg", image="BCar_JArea_TouchBg.png",
                                   position=(AREA_W / 2, AREA_H / 2), scale=(2.2, 1.9), visible=False),
                            image=f"BCar_area_{index + 1}.png", position=at))
    return nodes


CHIP_BUTTONS = (("Btn_BCar_J100", 277, "100"), ("Btn_BCar_J1k", 276, "1k"), ("Btn_BCar_J1w", 275, "1w"),
                ("Btn_BCar_J10w", 274, "10w"), ("Btn_BCar_J100w", 273, "100w"), ("Btn_BCar_J500w", 272, "500w"))

pack.layout("DideviRadIrarazScene.csb", Layer(
    "root",
    Image("bg", image="BCar_bg.jpg", position=(960, 540)),
    Group("LayerCircleCar",
         *cars(),
         Group("BCar_JArea_Node", Image("BCar_JettonNode_Bg", image="BCar_JettonNode_Bg.png", position=(480, 318)),
              *areas()),
         Sprite("BCar_Banker_Bg",
                Sprite("Banker_Info_Bg_1", label("Banker_Nickname", "系统坐庄", 28, (150, 25), IVORY, 280),
                       image="BCar_info.png", position=(170, 32)),
                Sprite("Banker_Info_Bg_2", label("Banker_Gold", "0", 28, (150, 25), "#ffd800", 280),
                       image="BCar_info.png", position=(500, 32)),
                Sprite("Banker_Info_Bg_3", label("Banker_Score", "0", 28, (150, 25), "#0cd123", 280),
                       image="BCar_info.png", position=(830, 32)),
                image="BCar_banker.png", position=(480, 575)),
         tag=150, position=(400, 245)),
    Sprite("BCar_Bottom_Bg",
           Sprite("BCar_MyGold", label("Label_Text", "0", 32, (150, 28), "#ffd800", 280), image="BCar_pill.png",
                  position=(470, 65)),
           label("Label_BCar_Nickname", "", 30, (170, 65), IVORY, 260),
           *(Button(name, tag=tag, normal=f"BCar_chip_{key}.png", disabled=f"BCar_chip_{key}_off.png",
                    position=(760 + 125 * index, 65), zoom=-0.08) for index, (name, tag, key) in enumerate(CHIP_BUTTONS)),
           Button("Btn_BCar_JContinue", normal="BCar_chip_100.png", position=(1560, 65), visible=False),
           image="BCar_bottom.png", position=(960, 65)),
    Button("Btn_BCar_Exit", tag=87, normal="BCar_exit.png", position=(70, 1015)),
    Button("Btn_BCar_ApplyBanker", tag=88, normal="btn_applybanker.png", disabled="btn_applybanker_off.png",
           position=(1790, 1015), visible=False),
    Image("List_Banker_bg", ListView("List_Banker", size=(210, 440), position=(115, 245), gap=4),
          image="BCar_list_bg.png", position=(1795, 580)),
    Sprite("BCar_Timer_Bg", image="BCar_timer.png", position=(1290, 1010)),
    Sprite("BCar_Record_Bg", image="BCar_record.png", position=(640, 1010), visible=False),
    size=(1920, 1080), anchor=(0, 0)))

pack.build()
