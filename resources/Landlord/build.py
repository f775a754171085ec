#!/usr/bin/python3
"""Landlord's package: the 800 x 480 table, drawn at twice its units so that it stays sharp stretched over the window;
the rows of buttons with their words, the top bar, seat badges and tips, the settlement window, the card-type effects
as frame animations, a tonal voice cue for each bid and play in both voices, the effect sounds and the music loop."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import effects  # noqa: E402
from kit.canvas import radial, rgba, solid, vertical  # noqa: E402
from kit.palette import DISPLAY, GOLD, IVORY, NIGHT, PALE_GOLD, RED  # noqa: E402
from kit.widgets import probe  # noqa: E402

pack = Package("landlord", density=2)
W, H = 800, 480


# --- composition helpers ---

def beside(*arts):
    """Equal cells side by side, each picture centred in its cell: the state strips of buttons and heads."""
    cell_w = max(a.width for a in arts)
    cell_h = max(a.height for a in arts)

    def draw(p):
        for i, a in enumerate(arts):
            p.c.save()
            p.c.translate(i * cell_w + (cell_w - a.width) / 2, (cell_h - a.height) / 2)
            a.draw(p)
            p.c.restore()

    return Art(cell_w * len(arts), cell_h, draw, trim=False)


def over(base, top, dx=0, dy=0):
    """`top` drawn centred on `base`, moved by (dx, dy)."""
    def draw(p):
        base.draw(p)
        p.c.save()
        p.c.translate((base.width - top.width) / 2 + dx, (base.height - top.height) / 2 + dy)
        top.draw(p)
        p.c.restore()

    return Art(base.width, base.height, draw, trim=False)


def states(words, colour, count, width=118, height=44):
    """A row button: normal, pressed and (with three) disabled, in one strip."""
    names = ["normal", "pressed", "disabled"][:count]
    return beside(*(button(words, "off" if s == "disabled" else colour, s, width, height) for s in names))


def icon_states(symbol, colour, count, radius=24):
    names = ["normal", "pressed", "disabled"][:count]
    return beside(*(icon_button(symbol, "off" if s == "disabled" else colour, radius, s) for s in names))


def nine(width, height, top, bottom, radius, edge=GOLD, alpha=0.92):
    """A rounded box that stretches by its corners."""
    def draw(p):
        p.box(2, 2, width - 4, height - 4, radius, vertical(0, height, rgba(top, alpha), rgba(bottom, alpha)),
              solid(edge, 0.8), 2)

    inset = radius + 4
    return Art(width, height, draw, scale9=(inset, inset, inset, inset))


# --- the table ---

def table_background():
    def draw(p):
        felt_table(W, H, bar=0, felt="green").draw(p)
        # A soft pool of light where the played cards land.
        p.box(0, 0, W, H, 0, radial(W / 2, H * 0.5, H * 0.55, rgba("#ffffff", 0.07), rgba("#ffffff", 0)))

    return Art(W, H, draw, opaque=True)


def table_overlay():
    def draw(p):
        p.text(W / 2, H * 0.44, "斗地主", 64, solid(PALE_GOLD, 0.10), outline=None)
        p.disc(W / 2, H * 0.44, 92, None, solid(GOLD, 0.12), 3)

    return Art(W, H, draw, trim=False)


pack.picture("ddz_background.jpg", table_background())
pack.picture("ddz_backgroud_jd.png", table_overlay())
pack.picture("ddz_DiScore.png", word("底分", 30, PALE_GOLD, outline=NIGHT))
pack.picture("ddz_BeiShu.png", word("倍数", 30, PALE_GOLD, outline=NIGHT))
pack.picture("ddz_BeishuNumber.png", digit_strip("0123456789.", 34, "gold"), density=1)

# --- rows of buttons ---

ROWS = {
    "ddz_rule_aux_change_desk.png": ("换桌", "blue", 2),
    "ddz_rule_aux_start.png": ("开始", "green", 2),
    "ddz_rule_aux_1point.png": ("1分", "gold", 3),
    "ddz_rule_aux_2point.png": ("2分", "gold", 3),
    "ddz_rule_aux_3point.png": ("3分", "gold", 2),
    "ddz_rule_aux_no_call.png": ("不叫", "blue", 3),
    "ddz_rule_aux_no_out.png": ("不出", "blue", 3),
    "ddz_rule_aux_reselect.png": ("重选", "blue", 3),
    "ddz_rule_aux_tip.png": ("提示", "green", 2),
    "ddz_rule_aux_out_card.png": ("出牌", "gold", 3),
    "ddz_rule_aux_double.png": ("加倍", "red", 3),
    "ddz_rule_aux_no_double.png": ("不加倍", "blue", 2),
}
for name, (words, colour, count) in ROWS.items():
    pack.picture(name, states(words, colour, count))

# --- the top bar ---

TOP_BAR = {
    "ddz_common_set_change.png": ("menu", "blue", 2),
    "ddz_common_set_chat.png": ("💬", "blue", 3),
    "ddz_common_set_trustee.png": ("🤖", "green", 3),
    "ddz_common_set_more.png": ("plus", "blue", 3),
    "ddz_common_set_voice.png": ("settings", "blue", 2),
    "ddz_common_set_exit.png": ("back", "red", 2),
}
for name, (symbol, colour, count) in TOP_BAR.items():
    pack.picture(name, icon_states(symbol, colour, count))


def signal_lights():
    def draw(p):
        for i, colour in enumerate(("#e0443e", "#f0b429", "#3ccf6e")):
            p.disc(2 + i * 32 + 15, 17, 11, radial(2 + i * 32 + 13, 14, 12, "#ffffff", colour), solid(NIGHT, 0.6), 2)

    return Art(98, 34, draw, trim=False)


def signal_bars(cell_w, cell_h, cells=4):
    def draw(p):
        for level in range(cells):
            for bar in range(4):
                bh = cell_h * (bar + 1) / 4
                lit = bar <= level
                p.box(level * cell_w + 2 + bar * (cell_w - 4) / 4, cell_h - bh, (cell_w - 4) / 4 - 1, bh, 1,
                      solid("#7de38f" if lit else "#3a4a5a"))

    return Art(cell_w * cells, cell_h, draw, trim=False)


def battery():
    # An empty shell: the charge is the percentage that the status box writes over it, which a drawn fill of its
    # own would contradict and hide.
    def draw(p):
        p.box(1, 3, 30, 14, 3, solid(NIGHT, 0.8), solid(IVORY), 2)
        p.box(31, 7, 3, 6, 1, solid(IVORY))

    return Art(36, 20, draw, trim=False)


pack.picture("ddz_common_set_signal_light.png", signal_lights())
pack.picture("ddz_common_set_back9.png", nine(320, 74, "#263a5c", "#101b30", 20))
pack.picture("ddz_common_set_infoback9.png", nine(96, 64, "#18263f", "#0b1322", 14, edge="#4a6a9a"))
pack.picture("ddz_common_set_exdBG.png", Art(2, 68, lambda p: p.box(0, 0, 2, 68, 0, solid(GOLD, 0.4)), trim=False))
pack.picture("ddz_common_set_gap.png", Art(2, 53, lambda p: p.box(0, 0, 2, 53, 0, solid(IVORY, 0.3)), trim=False))
pack.picture("ddz_common_set_battery.png", battery())
pack.picture("ddz_common_set_num.png", digit_strip("0123456789:", 16, "white"), density=1)
pack.picture("ddz_common_set_signal.png", signal_bars(18, 15))
pack.picture("ddz_common_set_signal_1.png", signal_bars(24, 17))
pack.picture("ddz_common_number.png", digit_strip("/0123456789", 19, "gold", cell=17), density=1)

# --- seats ---

HEADS = ("👨", "👩", "🤴", "👸", "👨‍🌾", "👩‍🌾", "🙂", "🙂")
pack.picture("ddz_pm_head.png", beside(*(portrait(h, 34) for h in HEADS)))
pack.picture("ddz_pm_farm_sign.png", stamp("农", "#2f8f4e", 16))
pack.picture("ddz_pm_lord_sign.png", stamp("地主", RED, 18))
pack.picture("ddz_pm_ready_tag.png", pill(76, 30, "准备", 18))
# The strip under a seat's name, as under every portrait of the tables.
pack.picture("ddz_pm_name_back.png", pill(104, 26))
pack.picture("ddz_common_dialog_back9.png", nine(365, 210, "#2b2a6e", "#141238", 24))
pack.picture("ddz_comm_net_tips_bg.png", nine(800, 72, "#141238", "#0a0820", 12, edge="#8a6d2a", alpha=0.85))


def trustee_handle():
    def draw(p):
        p.box(4, 6, 200, 60, 30, vertical(6, 60, "#2f8f4e", "#1c5a31"), solid(PALE_GOLD), 3)
        p.emoji(40, 36, "🤖", 38)
        p.text(126, 36, "托管中", 26, solid(IVORY), outline=NIGHT, fit=120)

    return Art(208, 72, draw, trim=False)


pack.picture("ddz_rule_aux_trustee.png", trustee_handle())

TIPS = {
    "ddz_tips_no_call.png": "不叫",
    "ddz_tips_1point.png": "1分",
    "ddz_tips_2point.png": "2分",
    "ddz_tips_3point.png": "3分",
    "ddz_tips_no_bigger_pre.png": "没有牌大过上家",
    "ddz_tips_no_out.png": "不出",
    "ddz_tips_callland.png": "叫地主",
    "ddz_tips_double.png": "加倍",
    "ddz_tips_no_double.png": "不加倍",
}
TIP_HEIGHT = 46


def tip_banner(words):
    """A seat's bid or pass: short enough to stand between the seat's name and the base score."""
    text_width = probe().measure(words, TIP_HEIGHT * 0.62, DISPLAY)[0]
    return banner(words, width=text_width + TIP_HEIGHT * 1.2, height=TIP_HEIGHT)


for name, words in TIPS.items():
    pack.picture(name, tip_banner(words))

# The own seat's clock stands just below the three bottom cards waiting face down in the middle: its picture, shadow
# included, stays under 63 units high so that the two never meet; its digits are cut to fit the smaller dial.
CLOCK_RADIUS = 17
pack.picture("ddz_rule_aux_clock.png", clock_face(CLOCK_RADIUS))
pack.picture("ddz_rule_aux_clock_shake.png", clock_face(CLOCK_RADIUS, shaking=True))
pack.picture("ddz_rule_aux_clock_num.png", digit_strip("0123456789", 24, "clock"))

# --- the settlement ---

pack.picture("ddz_settle_back9.png", nine(670, 410, "#2b2a6e", "#100e2e", 30))
pack.picture("ddz_settle_left_back9.png", nine(170, 220, "#3a3890", "#1c1a52", 16, edge="#6a62c8"))
pack.picture("ddz_settle_right_back9.png", nine(450, 220, "#3a3890", "#1c1a52", 16, edge="#6a62c8"))
pack.picture("ddz_settle_close.png", icon_button("close", "red", 22))
pack.picture("ddz_common_btn_blue.png", button(None, "blue", "normal", 120, 42))
pack.picture("ddz_settle_continue.png", button(None, "gold", "normal", 132, 44))
pack.picture("ddz_settle_win.png", result_banner("胜利", True, 300, 90))
pack.picture("ddz_settle_fail.png", result_banner("失败", False, 300, 90))
pack.picture("ddz_settle_line.png", divider(450, 4))
# The lord's sign stands just inside the score table's left edge, beside the lord's row: small enough to stay in.
pack.picture("ddz_settle_lord_man.png", emoji_icon("🤴", 20))
pack.picture("ddz_settle_lord_madam.png", emoji_icon("👸", 20))
FIGURES = {("man", "lord"): "🤴", ("man", "farmer"): "👨‍🌾", ("women", "lord"): "👸", ("women", "farmer"): "👩‍🌾"}
for (who, role), symbol in FIGURES.items():
    for result in ("win", "fail"):
        pack.picture(f"ddz_rule_aux_{who}_{role}_{result}.png", emoji_icon(symbol, 100, grey=result == "fail"))

# --- card-type effects: one atlas of frames ---

fx = pack.atlas("ddz_rule_aux_effect_anim")
for name, words in {"card_straight.png": "顺子", "card_linkpair.png": "连对", "card_airplane.png": "飞机",
                    "card_bomb.png": "炸弹", "card_rocket.png": "火箭"}.items():
    fx.add(name, title(words, 56))


def glow_band(i, frames, width=220, height=60):
    def draw(p):
        t = i / (frames - 1)
        p.box(0, height * 0.2, width, height * 0.6, height * 0.3,
              radial(width * t, height / 2, width * 0.6, rgba(PALE_GOLD, 0.8), rgba(GOLD, 0)))

    return Art(width, height, draw, trim=False)


for i in range(5):
    fx.add(f"linkPair{i + 1}.png", glow_band(i, 5))
for i in range(4):
    fx.add(f"airSmoking{i + 1}.png", Art(120, 50, lambda p, i=i: [
        p.disc(20 + k * 26 + i * 4, 25 + math.sin(k + i) * 5, 10 + k * 3, solid("#ffffff", 0.35 - k * 0.06))
        for k in range(4)], trim=False))
fx.add("airplane.png", emoji("✈️", 110, mirrored=True))
for i in range(2):
    fx.add(f"propeller{i + 1}.png", Art(30, 30, lambda p, i=i: p.line(
        [(15 - 13 * math.cos(i * 1.57), 15 - 13 * math.sin(i * 1.57)),
         (15 + 13 * math.cos(i * 1.57), 15 + 13 * math.sin(i * 1.57))], solid("#dddddd"), 4), trim=False))
fx.add("littleBombBody.png", emoji("💣", 70))
fx.add("rocketBody.png", emoji("🚀", 90).rotated(-45))


def flame(i, size=34):
    def draw(p):
        r = size * (0.3 + 0.07 * i)
        p.disc(size / 2, size / 2, r, radial(size / 2, size / 2, r, "#fff3a0", rgba("#ff6a00", 0.2)))

    return Art(size, size, draw, trim=False)


for i in range(3):
    fx.add(f"littleBombFire{i + 1}.png", flame(i))
    fx.add(f"rocketFire{i + 1}.png", flame(i, 44))
for i, frame in enumerate(effects.burst(6, 90, RED, seed=7)):
    fx.add(f"little_bomb{i + 1}.png", frame)
for i, frame in enumerate(effects.burst(6, 120, GOLD, seed=11)):
    fx.add(f"big_bomb{i + 1}.png", frame)
for i in range(5):
    fx.add(f"straight{i + 1}.png", stamp("春天", "#e0443e", 40 + i * 4))

# --- sounds ---

VOICES = {"man": "male", "woman": "female"}
LINES = {
    "ddz_bujiao.mp3": "不叫", "ddz_1fen.mp3": "一分", "ddz_2fen.mp3": "两分", "ddz_3fen.mp3": "三分",
    "ddz_jiabei.mp3": "加倍", "ddz_bujiabei.mp3": "不加倍", "ddz_buyao.mp3": "不要", "ddz_yaobuqi.mp3": "要不起",
    "ddz_jiaodizhu.mp3": "叫地主", "ddz_qiangdizhu.mp3": "抢地主",
    "ddz_wojiu1zhangpaile.mp3": "我就一张牌了", "ddz_wojiu2zhangpaile.mp3": "我就两张牌了",
    "ddz_3tiao.mp3": "三条", "ddz_shunzi.mp3": "顺子", "ddz_liandui.mp3": "连对", "ddz_3shun.mp3": "三顺",
    "ddz_feiji.mp3": "飞机", "ddz_3dai1.mp3": "三带一", "ddz_3dai2.mp3": "三带一对", "ddz_4dai2.mp3": "四带二",
    "ddz_zhadan.mp3": "炸弹", "ddz_huojian.mp3": "火箭", "ddz_xiaowang.mp3": "小王", "ddz_dawang.mp3": "大王",
    "ddz_haha.mp3": "哈哈", "ddz_shouqibucuo.mp3": "手气不错",
}
RANKS = {"a": "尖", "2": "二", "3": "三", "4": "四", "5": "五", "6": "六", "7": "七", "8": "八", "9": "九",
         "10": "十", "j": "钩", "q": "圈", "k": "凯"}
for key, spoken in RANKS.items():
    LINES[f"ddz_{key}.mp3"] = spoken
    LINES[f"ddz_{key}{key}.mp3"] = "对" + spoken
for folder, voice in VOICES.items():
    for name, line in LINES.items():
        pack.sound(f"{folder}/{name}", lambda line=line, voice=voice: cue(line, voice))

EFFECTS = {
    "ddz_anim_shunzi.mp3": lambda: whoosh(True),
    "ddz_anim_liandui.mp3": lambda: chime(("E6", "G6", "B6")),
    "ddz_anim_feiji.mp3": lambda: whoosh(False),
    "ddz_anim_zhadan.mp3": lambda: boom(1),
    "ddz_anim_huojian.mp3": lambda: boom(2),
    "ddz_anim_double.mp3": lambda: chime(("C6", "C7")),
    "ddz_attack.mp3": lambda: zap(),
    "ddz_alarm.mp3": lambda: warning(),
    "ddz_waring.mp3": lambda: tick(),
    "ddz_win.mp3": lambda: win(),
    "ddz_fail.mp3": lambda: lose(),
}
for name, make in EFFECTS.items():
    pack.sound(f"sound/{name}", make)
# The card kit's count badge over a side seat's hand, its warning glow when three or fewer are left, the digits on
# it, and the flick of each dealt card.
pack.picture("ddz_common_card_bg.png", badge(colour="#23305a", radius=20))
pack.picture("ddz_comm_card_num_bg_light.png", badge(colour="#e8891c", radius=20))
pack.picture("ddz_comm_card_num_bg_dark.png", badge(colour="#c21f2a", radius=20))
pack.picture("ddz_common_card_num.png", digit_strip("0123456789", 26, "white"), density=1)
pack.sound("ddz_deal.mp3", lambda: card_flick(seed=7))
pack.sound("sound/ddz_back_music.mp3", lambda: music_loop("D4", 96, ("I", "IV", "V", "I")))

pack.build()
