#!/usr/bin/python3
# uses: plaza
"""The banker-grab ox tables (kinds 27 and 20): the felt, the seat panels, the grab, bet, prompt and open buttons,
the ox badges of every type, the countdown and selector digits, the settlement digits, the win, lose and gold
animations, a tonal cue for each type and the table's sounds."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import compose, layout, skeleton  # noqa: E402
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD, RED  # noqa: E402

pack = Package("oxbankergrab")
W, H = 1920, 1080

# The classic rules' types (kind 27); kind 20's wild rules share 0-10 and give 11 a meaning of their own.
TYPES = {0: "没牛", 1: "牛一", 2: "牛二", 3: "牛三", 4: "牛四", 5: "牛五", 6: "牛六", 7: "牛七", 8: "牛八", 9: "牛九",
         10: "牛牛", 11: "四花牛", 12: "五花牛", 13: "五小牛", 14: "炸弹"}
# Jokers wild: a hand whose cards other than its jokers alone add up to a multiple of ten.
WILD_ELEVEN = "王牛"


def table(words):
    def draw(p):
        felt_table(W, H, bar=0, felt="green").draw(p)
        p.disc(W / 2, H * 0.55, 250, None, solid(GOLD, 0.14), 4)
        p.text(W / 2, H * 0.55, words, 96, solid(PALE_GOLD, 0.12), outline=None)

    return Art(W, H, draw, opaque=True)


def plate(width, height, alpha=0.55):
    def draw(p):
        p.box(2, 2, width - 4, height - 4, height / 2 - 2, solid(NIGHT, alpha), solid(GOLD, 0.7), 2)

    return Art(width, height, draw, trim=False)


def seat_frame(radius=62):
    def draw(p):
        p.disc(radius + 4, radius + 4, radius, None, vertical(0, 2 * radius, PALE_GOLD, GOLD), 6)

    return Art(2 * radius + 8, 2 * radius + 8, draw, trim=False)


def raise_strip():
    """Four bet faces side by side: a quarter, a half, three quarters and all of the maximum."""
    names = ("gold", "green", "blue", "red")
    faces = [button(None, colour, "normal", 220, 96) for colour in names]
    cell_w = max(f.width for f in faces)
    cell_h = max(f.height for f in faces)

    def draw(p):
        for i, face in enumerate(faces):
            p.c.save()
            p.c.translate(i * cell_w + (cell_w - face.width) / 2, (cell_h - face.height) / 2)
            face.draw(p)
            p.c.restore()

    return Art(cell_w * 4, cell_h, draw, trim=False)


def selector(cells=4, cell=64):
    """Four boxes that sum the raised cards: three for the cards, the last for what a joker brings."""
    width, height = cells * cell + 24, cell + 20

    def draw(p):
        p.box(2, 2, width - 4, height - 4, 18, solid(NIGHT, 0.75), solid(GOLD, 0.8), 2)
        for i in range(cells):
            p.box(12 + i * cell + 4, 14, cell - 8, cell - 8, 8, solid("#ffffff", 0.08), solid(PALE_GOLD, 0.5), 2)

    return Art(width, height, draw, trim=False)


def badge_plate():
    def draw(p):
        p.box(4, 4, 182, 62, 31, vertical(4, 62, "#3a2a7e", "#140e3a"), solid(GOLD), 3)

    return Art(190, 70, draw, trim=False)


def type_word(kind, words):
    colour = PALE_GOLD if kind >= 10 else (IVORY if kind > 0 else "#a9adb8")
    return word(words, 42 if len(words) < 3 else 36, colour, font="display", outline=NIGHT)


ox = pack.atlas("frnn_ox")
ox.add("frnn_ox.png", badge("牛", RED, 20))
ox.add("cm_ox_bg.png", badge_plate())
for kind, words in TYPES.items():
    ox.add(f"cm_ox_{kind}.png", type_word(kind, words))
ox.add("cm_ox_wild_11.png", type_word(11, WILD_ELEVEN))

fx = pack.atlas("frnn_fx")
fx.add("frnn_fx_win.png", result_banner("胜利", True, 560, 170))
fx.add("frnn_fx_lose.png", result_banner("失败", False, 560, 170))
fx.add("frnn_fx_gold.png", coin(34))
pack.skeleton("win.ExportJson", skeleton.pop("win", "frnn_fx_win.png", ["frnn_fx.plist"]))
pack.skeleton("lose.ExportJson", skeleton.pop("lose", "frnn_fx_lose.png", ["frnn_fx.plist"]))
pack.skeleton("gold.ExportJson", skeleton.spin("gold", "frnn_fx_gold.png", ["frnn_fx.plist"], seconds=0.6))

table_parts = pack.atlas("frnn_table")
table_parts.add("frnn_seat_plate.png", plate(250, 64))
table_parts.add("frnn_seat_frame.png", seat_frame())
table_parts.add("frnn_ready.png", pill(110, 44, "准备", 24))
table_parts.add("frnn_banker.png", stamp("庄", RED, 34))
table_parts.add("frnn_chip.png", chip("100", 30))
table_parts.add("frnn_wait_bg.png", plate(520, 80, 0.7))
table_parts.add("frnn_menu_bg.png", plate(330, 110, 0.85))
table_parts.add("frnn_rule_bg.png", frame(900, 560, title="游戏规则", title_size=52))

pack.picture("frnn_table_bg.jpg", table("抢庄牛牛"))
pack.picture("frnn_two_table_bg.jpg", table("二人牛牛"))
pack.picture("frnn_aux_raise_golds01.png", raise_strip())
pack.picture("frnn_chip_num.png", digit_strip("+0123456789.", 40, "gold"), density=1)
pack.picture("frnn_lose_num.png", digit_strip("-0123456789.", 40, "white"), density=1)
pack.picture("frnn_aux_clock.png", clock_face(56))
pack.picture("frnn_aux_clock_num.png", digit_strip("0123456789", 26, "white"), density=1)
pack.picture("frnn_aux_selector.png", selector())
pack.picture("frnn_aux_selector_num.png", digit_strip("0123456789", 22, "gold"), density=1)
pack.picture("frnn_prompt_not_Ox.png", banner("没有牛", height=70))


def seat_panel(name, position, seat):
    return layout.Panel(
        name,
        layout.Image("Image_3", image="frnn_seat_plate.png", position=(215, 65)),
        layout.Image("head_bg", layout.Sprite("Sprite_Gender", image="imgPlazaScene/plaza_head_1.png",
                                               position=(66, 66)),
                     image="frnn_seat_frame.png", position=(66, 65)),
        layout.Text("Text_Name", text="", font_size=28, size=(200, 36), position=(240, 84), align="left"),
        layout.Text("Text_Score", text="", font_size=26, color=PALE_GOLD, size=(200, 32), position=(240, 46),
                    align="left"),
        layout.Image("Sprite_Prepare", image="frnn_ready.png", position=(66, 8), visible=False, z=2),
        size=(350, 130), position=position, anchor=(0.5, 0.5))


def chip_spot(name, position):
    return layout.Image(name, layout.Text("AtlasLabel_1", text="", font_size=30, color=PALE_GOLD, size=(160, 40),
                                          position=(160, 30), align="left"),
                        image="frnn_chip.png", position=position)


# What the classic rules do, as the table judges a hand: the special hands rank above ox-ox, the bomb highest.
RULES = ("每局先抢庄，闲家按最高下注的四分之一到全部下注。\n"
         "五张牌中三张之和为十的倍数即为有牛，余下两张定点数。\n"
         "没牛至牛六一倍，牛七至牛九两倍，牛牛及以上三倍。\n"
         "四花牛：五张都是十或花牌，且至少一张十。\n"
         "五花牛：五张都是花牌（J、Q、K）。\n"
         "五小牛：五张都不大于六，点数之和不超过十。\n"
         "炸弹：四张同点。\n"
         "从大到小：炸弹、五小牛、五花牛、四花牛、牛牛。")


def scene(name, background, rule):
    # Seat panels stand beside the hands: top (below the banker marker's place), right, the player's lower left, and
    # left. Each seat's chip, where its bet and then its result show, lies by that seat's hand and panel: under the top
    # hand, under the right hand, over the right end of the player's hand, and under the left panel. The amounts read
    # to the right of their chips, and a bet of six figures still ends short of the next hand's cards.
    children = [
        layout.Image("Image_bg", image=background, position=(W / 2, H / 2)),
        seat_panel("Panel_infor_1", (900, 900), 0),
        seat_panel("Panel_infor_2", (1720, 700), 1),
        seat_panel("Panel_infor_3", (200, 130), 2),
        seat_panel("Panel_infor_0", (200, 700), 3),
        chip_spot("Sprite_imgChip_1", (1090, 650)),
        chip_spot("Sprite_imgChip_2", (1560, 420)),
        chip_spot("Sprite_imgChip_3", (1000, 360)),
        chip_spot("Sprite_imgChip_0", (125, 570)),
        layout.Image("Sprite_Bank", image="frnn_banker.png", position=(W / 2, H / 2)),
        layout.Image("Sprite_imgPlayer", layout.Text("Text_PlayerMove", text="等待玩家抢庄", font_size=36,
                                                     color=PALE_GOLD, size=(480, 60), position=(260, 40)),
                     image="frnn_wait_bg.png", position=(W / 2, H * 0.42), visible=False),
        compose.word_button("Button_Stare", "开始", "green", 260, 90, position=(W / 2, 300)),
        compose.word_button("Button_call", "抢庄", "gold", 240, 90, position=(W / 2 - 160, 300)),
        compose.word_button("Button_uncall", "不抢", "blue", 240, 90, position=(W / 2 + 160, 300)),
        compose.word_button("Button_6", "摊牌", "gold", 220, 86, position=(1560, 180)),
        compose.word_button("Button_5", "提示", "green", 220, 86, position=(1560, 290)),
        layout.Image("Panel_exit_sound",
                     compose.word_button("Button_exit", "退出", "red", 140, 64, position=(90, 55)),
                     compose.word_button("Button_sound", "设置", "blue", 140, 64, position=(240, 55)),
                     layout.Image("image_exit_sound", image="frnn_menu_bg.png", position=(165, 55), z=-1),
                     image="frnn_menu_bg.png", position=(W - 200, H * 1.01), anchor=(0.5, 0)),
        compose.word_button("Button_btSys", "菜单", "blue", 150, 70, position=(W - 110, H - 60)),
    ]
    if rule:
        children += [
            compose.word_button("Button_caijin", "彩金", "gold", 150, 70, position=(110, H - 60)),
            compose.word_button("Button_rule", "规则", "green", 150, 70, position=(110, H - 60)),
            layout.Image("Panel_Rule",
                         layout.Text("Text_rule", text=RULES, font_size=30, size=(820, 380), position=(466, 290),
                                     wrap=True),
                         compose.word_button("Button_ruleClose", "关闭", "red", 180, 70, position=(466, 70)),
                         image="frnn_rule_bg.png", position=(W / 2, H / 2), visible=False, z=300),
        ]
    return compose.screen(name, layout.Panel("Panel_Back", *children, size=(W, H), anchor=(0, 0)))


pack.layout("fourbeef_MainScene.csb", scene("fourbeef_MainScene", "frnn_table_bg.jpg", True))
pack.layout("TwoBeefMainScene.csb", scene("TwoBeefMainScene", "frnn_two_table_bg.jpg", False))

for kind, words in TYPES.items():
    pack.sound(f"frnn_OX_NUM_M_{kind}.mp3", lambda words=words: cue(words, "male"))
SOUNDS = {
    "frnn_GAME_END.mp3": lambda: win(),
    "frnn_GAME_LOST.mp3": lambda: lose(),
    "frnn_SEND_CARD.mp3": lambda: card_flick(seed=3),
    "frnn_TIME_WARIMG.mp3": lambda: tick(),
    "frnn_GAME_START.mp3": lambda: chime(("C6", "E6", "G6")),
    "frnn_ADD_SCORE.mp3": lambda: chips(seed=2),
    "frnn_cheerful.mp3": lambda: music_loop("G4", 100, ("I", "V", "vi", "IV")),
}
for name, make in SOUNDS.items():
    pack.sound(name, make)

pack.build()
