#!/usr/bin/python3
# uses: plaza
"""The ox table's package: the felt with its four betting areas, the chips with their values, the hand badges, the
win and lose glows, the panels' frames, and the table's effect sounds, voice cues and music loop."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import rgba, solid, vertical  # noqa: E402
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("oxtable")

AREA_W, AREA_H = 340, 260
# The win and lose glows are stretched over their area by 2.0 x 2.3, so they are drawn that much smaller.
GLOW_SCALE = (2.0, 2.3)
GLOW_W, GLOW_H = AREA_W + 24, AREA_H + 24
AREA_WORDS = ("天", "地", "玄", "黄")
CHIPS = (("100", 100), ("1千", 1000), ("1万", 10000), ("10万", 100000), ("100万", 1000000), ("500万", 5000000))
TYPES = ("没牛", "牛一", "牛二", "牛三", "牛四", "牛五", "牛六", "牛七", "牛八", "牛九", "牛牛")


def area(words):
    """A betting area: a dark felt panel with a gold line and its name large and faint."""
    def draw(p):
        p.box(4, 4, AREA_W - 8, AREA_H - 8, 22, solid("#0b3d24", 0.55), solid(PALE_GOLD, 0.55), 3)
        p.text(AREA_W / 2, AREA_H / 2 + 6, words, 160, solid(PALE_GOLD, 0.10), outline=None)

    return Art(AREA_W, AREA_H, draw, trim=False)


def glow(colour):
    def draw(p):
        p.c.scale(1 / GLOW_SCALE[0], 1 / GLOW_SCALE[1])
        for spread, alpha in ((10, 0.18), (6, 0.3), (3, 0.55)):
            p.box(12 - spread, 12 - spread, AREA_W + 2 * spread, AREA_H + 2 * spread, 22 + spread, None,
                  solid(colour, alpha), spread)
        p.box(12, 12, AREA_W, AREA_H, 22, solid(colour, 0.14), solid(colour), 4)

    return Art(GLOW_W / GLOW_SCALE[0], GLOW_H / GLOW_SCALE[1], draw, trim=False)


def panel(width, height, words):
    return frame(width, height, title=words, title_size=52)


for index, words in enumerate(AREA_WORDS, 1):
    pack.picture(f"JETTON_AREA_{index}.png", area(words))
pack.picture("JETTON_AREA_WIN.png", glow("#ffd54a"), density=2.3)
pack.picture("JETTON_AREA_LOSE.png", glow("#ff5a4e"), density=2.3)
pack.picture("ox_table_bg.jpg", felt_table(1920, 1080, bar=150, felt="green"))
# The chips that lie on the table share one texture, so that thousands of them draw in a few calls. They are
# shown at 0.35 x 1.556 of this size.
pack.atlas("oxtable_chips", {f"dazezireRes/money_{index}.png": chip(words, 54) for index, (words, _) in enumerate(CHIPS, 1)})
for index, (words, _) in enumerate(CHIPS, 1):
    pack.picture(f"dazezireRes/chip_{index}.png", chip(words, 58))
    pack.picture(f"dazezireRes/chip_{index}_off.png", chip(words, 58, disabled=True))
pack.picture("potentiometerTrack_new.png", sparkle(150))
for index, words in enumerate(TYPES):
    pack.picture(f"niu{index}.png", word(words, 64, PALE_GOLD if index else IVORY, outline=NIGHT))
for name, words, colour in (("applyBakle_nor", "申请上庄", "gold"), ("noapplyBakle_nor", "我要下庄", "red"),
                            ("cancel", "取消申请", "blue"), ("grab", "抢庄", "green")):
    pack.picture(f"dazezireRes/dazezire_{name}.png", button(words, colour, "normal", 300, 96))
    pack.picture(f"dazezireRes/dazezire_{name}_off.png", button(words, "off", "normal", 300, 96))
pack.picture("dazezire_btnBeilv.png", button("赔率", "blue", "normal", 150, 64))
pack.picture("dazezire_btnRule.png", button("规则", "blue", "normal", 150, 64))
for name, words, colour in (("history", "走势", "green"), ("close", "关闭", "red"), ("set", "设置", "blue"),
                            ("exit", "退出", "red"), ("ok", "确定", "gold")):
    pack.picture(f"dazezireRes/dazezire_btn_{name}.png", button(words, colour, "normal", 170, 72))
pack.picture("dazezireRes/dazezire_back.png", icon_button("back", "blue", 40))
pack.picture("dazezireRes/dazezire_frame_queue.png", panel(760, 700, "上庄列表"))
pack.picture("dazezireRes/dazezire_frame_history.png", panel(1240, 720, "走势"))
pack.picture("dazezireRes/dazezire_frame_result.png", panel(760, 520, "本局结算"))
pack.picture("dazezireRes/dazezire_frame_rule.png", panel(1100, 760, "游戏规则"))
pack.picture("dazezireRes/dazezire_frame_beilv.png", panel(900, 700, "赔率"))
pack.picture("dazezireRes/dazezire_frame_menu.png", frame(300, 300))
pack.picture("dazezireRes/dazezire_flag_1.png", stamp("胜", "#2f9e44", 26))
pack.picture("dazezireRes/dazezire_flag_3.png", stamp("负", "#c92a2a", 26))
pack.picture("dazezireRes/dazezire_row.png", pill(640, 64))
pack.picture("dazezireRes/dazezire_box.png", pill(360, 70))
# The clock is shown at 1.5 times this size.
pack.picture("dazezire_rule_aux_clock.png", clock_face(32))
pack.picture("dazezire_rule_aux_clock_shake.png", clock_face(32, shaking=True))
pack.picture("dazezire_ruleText.png", word("天地玄黄各与庄家比牌  牌型大者胜  牛牛十倍", 30, PALE_GOLD, outline=NIGHT))


pack.sound("Sound/button.mp3", click())
pack.sound("Sound/GAME_START_BT.mp3", chime(("C5", "E5", "G5", "C6")))
pack.sound("Sound/DISPATCH_CARD_BT.mp3", card_flick())
pack.sound("Sound/TIME_WARIMG_BT.mp3", tick())
pack.sound("Sound/PlaseBet_BT.mp3", chips())
pack.sound("Sound/END_WIN_BT.mp3", win())
pack.sound("Sound/END_LOST_BT.mp3", lose())
pack.sound("Sound/END_DRAW_BT.mp3", chime(("E5", "E5")))
for index, words in enumerate(TYPES):
    pack.sound(f"Sound/OX_NUM_M_{index}.mp3", cue(words, "male"))
for index in range(11, 15):
    pack.sound(f"Sound/OX_NUM_M_{index}.mp3", cue("牛牛", "male"))
pack.sound("Sound/BACK_GROUND_BT.mp3", lambda: music_loop("D4", 88, ("I", "IV", "vi", "V")))
# --- layouts ---

def label(name, text, size, position, colour=IVORY, width=320, align="centre", **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 16), position=position, color=colour,
                align=align, **fields)


def chip_button(index):
    return Button(f"btn{index}", tag=6 + index, normal=f"dazezireRes/chip_{index}.png",
                  disabled=f"dazezireRes/chip_{index}_off.png", position=(640 + (index - 1) * 140, 75), zoom=-0.1)


pack.layout("dazezire_bottomLayer.csb", Layer(
    "root",
    Button("btnBack", tag=1, normal="dazezireRes/dazezire_back.png", position=(70, 1015)),
    Button("btnHistory", tag=2, normal="dazezireRes/dazezire_btn_history.png", position=(1800, 1015)),
    Button("btnStore", tag=3, normal="dazezireRes/dazezire_btn_set.png", position=(1800, 1015), visible=False),
    # Each 30 below the one above it.
    Button("btnBeilv", tag=13, normal="dazezire_btnBeilv.png", position=(1800, 917)),
    Button("btnRule", tag=14, normal="dazezire_btnRule.png", position=(1800, 823)),
    Image("ruleText", image="dazezire_ruleText.png", position=(960, 980)),
    Group("JettonPanel",
          Button("btnApply", tag=4, normal="dazezireRes/dazezire_applyBakle_nor.png",
                 disabled="dazezireRes/dazezire_applyBakle_nor_off.png", position=(1700, 75)),
          *(chip_button(index) for index in range(1, 7))),
    Group("playerPanel",
          Image("dazezire_box_4", image="imgPlazaScene/plaza_head_1.png", position=(95, 75)),
          Image("coinBox", image="dazezireRes/dazezire_box.png", position=(355, 75)),
          label("nikeName", "", 26, (355, 100), PALE_GOLD),
          label("coinNum", "0", 34, (355, 62), IVORY)),
    Group("dazezire_banker",
          Image("imgbox", image="imgPersonalScene/personal_figure_1.png", position=(1300, 845)),
          label("nikeName", "无人坐庄", 28, (1375, 890), PALE_GOLD, width=300, align="left", anchor=(0, 0.5)),
          label("bankerCoin", "0", 26, (1375, 845), IVORY, width=300, align="left", anchor=(0, 0.5)),
          label("bankerWin", "0", 26, (1375, 802), PALE_GOLD, width=300, align="left", anchor=(0, 0.5))),
    size=(1920, 1080), anchor=(0, 0)))


def dim_panel(name, *children, **fields):
    return Panel(name, *children, background=colour_background("#000000", 150), size=(1920, 1080), anchor=(0, 0),
                 touch=True, **fields)


def text_lines(lines, top, size=30, x=0, width=900):
    return [label(f"line{i}", line, size, (x, top - i * (size + 18)), IVORY, width=width) for i, line in
            enumerate(lines)]


BEILV = ["没牛：一倍", "牛一：一倍    牛二：二倍    牛三：三倍", "牛四：四倍    牛五：五倍    牛六：六倍",
         "牛七：七倍    牛八：八倍    牛九：九倍", "牛牛、王牌牛牛：十倍"]
RULES = ["每局发五手牌：庄家一手，天、地、玄、黄各一手。", "三张牌之和为十的倍数即为有牛，余下两张定牛几。",
         "大小王可作任意点数，当作十点凑成牛牛为王牌牛。", "各门与庄家比牌，牌型大者胜；同牌型比最大的牌与花色。",
         "下注上限为本局可下注额度的十分之一，庄家与区域也各有上限。"]
pack.layout("DaZezireRuleLayer.csb", Layer(
    "root",
    dim_panel("Panel_Beilv",
              Image("bg", image="dazezireRes/dazezire_frame_beilv.png", position=(960, 540)),
              *text_lines(BEILV, 700, 36, 960),
              Button("Button_beilvClose", tag=15, normal="dazezireRes/dazezire_btn_close.png", position=(960, 270)),
              visible=False),
    dim_panel("Panel_Rule",
              Image("bg", image="dazezireRes/dazezire_frame_rule.png", position=(960, 540)),
              *text_lines(RULES, 760, 30, 960, 1000),
              Button("Button_ruleClose", tag=16, normal="dazezireRes/dazezire_btn_close.png", position=(960, 240)),
              visible=False),
    size=(1920, 1080), anchor=(0, 0)))

pack.layout("dazezireApplyBankerLayer.csb", Layer(
    "root",
    Group("bg",
          Image("frame", image="dazezireRes/dazezire_frame_queue.png", position=(380, 350)),
          label("tip", "申请上庄必须大于0筹码", 28, (380, 545), PALE_GOLD, width=640),
          ListView("mListView", size=(660, 340), position=(380, 340), gap=6),
          Button("btn", tag=4, normal="dazezireRes/dazezire_applyBakle_nor.png", disabled="dazezireRes/dazezire_applyBakle_nor_off.png",
                 position=(210, 95)),
          Button("btnQiang", tag=6, normal="dazezireRes/dazezire_grab.png",
                 disabled="dazezireRes/dazezire_grab_off.png", position=(550, 95)),
          position=(960, 540), size=(760, 700)),
    size=(1920, 1080), anchor=(0, 0)))

pack.layout("SingleListLayer.csb", Layer(
    "root",
    Image("bg", image="dazezireRes/dazezire_row.png", position=(330, 32)),
    label("bankerName", "", 28, (40, 32), IVORY, width=360, align="left", anchor=(0, 0.5)),
    label("bankerScore", "0", 28, (620, 32), PALE_GOLD, width=220, align="right", anchor=(1, 0.5)),
    size=(660, 64), anchor=(0, 0)), size=(660, 64))

pack.layout("dazezireResultLayer.csb", Layer(
    "root",
    dim_panel("ResultPanel",
              Image("bg", image="dazezireRes/dazezire_frame_result.png", position=(960, 540)),
              label("selfJettonTitle", "本局下注", 32, (820, 640), PALE_GOLD, width=200),
              label("selfWinTitle", "我的输赢", 32, (820, 560), PALE_GOLD, width=200),
              label("bankerWinTitle", "庄家输赢", 32, (820, 480), PALE_GOLD, width=200),
              label("selfJetton", "0", 36, (1060, 640), IVORY, width=280),
              label("selfWin", "0", 36, (1060, 560), IVORY, width=280),
              label("bankerWin", "0", 36, (1060, 480), IVORY, width=280),
              Button("btnClose", normal="dazezireRes/dazezire_btn_ok.png", position=(960, 360)),
              visible=False),
    size=(1920, 1080), anchor=(0, 0)))

pack.layout("dazezire_hitstoryLayer.csb", Layer(
    "root",
    dim_panel("hitstoryPanel",
              Group("bg",
                    Image("frame", image="dazezireRes/dazezire_frame_history.png", position=(620, 360)),
                    *(label(f"area{k}", words, 34, (75, 525 - 150 * k + 20), PALE_GOLD, width=80)
                      for k, words in enumerate(AREA_WORDS)),
                    ScrollView("mScorllView", size=(1100, 600), position=(670, 320), direction="horizontal",
                               inner_size=(1100, 600), touch=False),
                    position=(340, 180), size=(1240, 720), anchor=(0, 0))),
    size=(1920, 1080), anchor=(0, 0)))

pack.layout("dazezire_exitLayer.csb", Layer(
    "root",
    Panel("menuPanel",
          Image("bg", image="dazezireRes/dazezire_frame_menu.png", position=(150, 150)),
          Button("btnSet", tag=1, normal="dazezireRes/dazezire_btn_set.png", position=(150, 200)),
          Button("btnExit", tag=2, normal="dazezireRes/dazezire_btn_exit.png", position=(150, 100)),
          position=(40, 640), size=(300, 300), anchor=(0, 0)),
    size=(1920, 1080), anchor=(0, 0)))

pack.build()
