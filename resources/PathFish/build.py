#!/usr/bin/python3
# uses: FishFramework
"""The three path-table fish games' folders ("veveredi_res/", "derovezo_res/", "duzoredi_res/"), drawn as every fish
table's folder is (seas, wave, water, cannons, bullets, nets, lock flags, banners, the battery layout), each in a tone
of its own: gold, blue and red; and the tool panel that the fish games share."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import solid, vertical  # noqa: E402
from kit.palette import IVORY, NIGHT, PALE_GOLD, lighter  # noqa: E402
from FishFramework import tables  # noqa: E402

pack = Package("pathfish")
W, H = tables.W, tables.H
GAMES = {"veveredi_res/": "#f0b03c", "derovezo_res/": "#2f9be1", "duzoredi_res/": "#e2474b"}
for root, tone in GAMES.items():
    tables.draw_folder(pack, root, tone)
    tables.battery_layout(pack, root)

# --- the tool panel that the fish games share: the player's strip and the switches on the left edge, the buttons
# on the right, and the exit, settings, rate and reminder panels.
ui = pack.atlas("fishlayout_ui")
# The panel's exchange buttons are small enough to stand side by side in the strip's corner pocket.
exchange_in = pack.button("Button_ok", "上分", "green", atlas=ui, prefix="fishlayout_in_", width=54, height=40)
exchange_out = pack.button("Button_cancel", "下分", "blue", atlas=ui, prefix="fishlayout_out_", width=54, height=40)
leave = pack.button("Button_ok", "离开", "red", atlas=ui, prefix="fishlayout_leave_", width=220, height=76)
stay = pack.button("Button_cancel", "继续", "green", atlas=ui, prefix="fishlayout_stay_", width=220, height=76)
close = pack.button("Button_ok", "确定", "gold", atlas=ui, prefix="fishlayout_close_", width=220, height=76)
defaults = pack.button("Button_reduction", "恢复默认", "blue", atlas=ui, prefix="fishlayout_", width=220,
                       height=76)
understood = pack.button("reminder_ok", "知道了", "gold", atlas=ui, prefix="fishlayout_", width=220, height=76)
for name, symbol, colour in (("exit", "back", "red"), ("ratio", "menu", "blue"), ("setting", "settings", "blue")):
    for state in ("normal", "pressed"):
        ui.add(f"fishlayout_{name}{'' if state == 'normal' else '_pressed'}.png", icon_button(symbol, colour, 26, state))
for name, words in (("lock", "锁定"), ("auto", "自动")):
    for on in (False, True):
        def toggle(words=words, on=on):
            width, height = 56, 44

            def draw(p):
                tone = "#1f9d55" if on else "#3a4a66"
                p.box(2, 2, width - 4, height - 4, height / 2 - 2, vertical(0, height, lighter(tone, 0.2), tone),
                      solid(PALE_GOLD if on else "#9aa4b8"), 3)
                p.text(width / 2, height / 2, words, 22, solid(IVORY))
            return Art(width, height, draw, trim=False)
        ui.add(f"fishlayout_{name}_{'on' if on else 'off'}.png", toggle())
ui.add("fishlayout_box_off.png", check_box(False, 48))
ui.add("fishlayout_box_on.png", check_box(True, 48))
ui.add("fishlayout_strip.png", panel_box(118, 112, 16, 0.55))
ui.add("fishlayout_score_digits.png", digit_strip("0123456789", 22, "white", cell=14))


def icon(name, x, y, tag_name):
    return Button(tag_name, normal=f"fishlayout_{name}.png", pressed=f"fishlayout_{name}_pressed.png",
                  position=(x, y))


def toggle_box(name, kind, x, y):
    return CheckBox(name, off=f"fishlayout_{kind}_off.png", on=f"fishlayout_{kind}_on.png", position=(x, y))


def setting(name, words, x, y, selected=True):
    return Group(f"{name}_row", Text(f"{name}_label", text=words, font_size=32, size=(170, 50), position=(-30, 0),
                                     align="left"),
                 CheckBox(name, off="fishlayout_box_off.png", on="fishlayout_box_on.png", selected=selected,
                          position=(100, 0)),
                 position=(x, y))


FRAME_W, FRAME_H = 720, 460
pack.picture("fishlayout/frame.png", frame(FRAME_W, FRAME_H))


def frame_image(name, title_words, *children, visible=False, size=(FRAME_W, FRAME_H)):
    width, height = size
    return Panel(name, Image(f"{name}_bg", Text(f"{name}_title", text=title_words, font_size=44, size=(width, 70),
                                                 position=(width / 2, height - 50), color=PALE_GOLD),
                             *children, image="fishlayout/frame.png", position=(W / 2, H / 2)),
                 background=colour_background(NIGHT, 140), size=(W, H), anchor=(0, 0), visible=visible)


pack.layout("FishLayout.csb", Layer(
    "root",
    # The panel keeps to the four pockets that no seat reaches, lock badges and win bars included: below the left
    # seat, the strip with the name, the coins and the exchange buttons; above it, the lock and auto-fire switches;
    # in the top right corner the exit and the settings; between the right seat and the bottom right one, the rate
    # help.
    Panel("PanelButtom",
          Image("strip", Text("nickName", text="玩家", font_size=20, size=(110, 26), position=(59, 94)),
                TextAtlas("currSccoreAtlas", text="0", image="fishlayout_score_digits.png", position=(59, 68)),
                exchange_in.set(position=(31, 26)), exchange_out.set(position=(87, 26)),
                image="fishlayout_strip.png", position=(60, 58)),
          icon("exit", W - 36, 726, "Button_exit"), icon("setting", W - 104, 726, "Button_setting"),
          icon("ratio", W - 50, 230, "Button_ratio"),
          toggle_box("CheckBox_lock", "lock", 30, 573), toggle_box("CheckBox_auto_fire", "auto", 88, 573),
          size=(W, H), anchor=(0, 0)),
    frame_image("Panel_exit", "离开游戏",
                Text("Text_exit", text="确定要离开游戏吗？鱼分将退回到金币。", font_size=32, size=(600, 120),
                     position=(FRAME_W / 2, 260), wrap=True),
                leave.set(position=(FRAME_W / 2 - 150, 90)), stay.set(position=(FRAME_W / 2 + 150, 90))),
    frame_image("Panel_setting", "设置",
                # The water comes last: the games without a water switch leave its place out.
                setting("CheckBox_music", "音乐", 190, 330), setting("CheckBox_effect", "音效", 190, 260),
                setting("CheckBox_autoupscore", "自动上分", 190, 190), setting("CheckBox_shotred", "击中闪红", 480, 330),
                setting("CheckBox_shake", "震屏", 480, 260), setting("CheckBox_water", "水波", 480, 190, False),
                close.set(position=(FRAME_W / 2 + 150, 70)), defaults.set(position=(FRAME_W / 2 - 150, 70)),
                size=(FRAME_W, FRAME_H)),
    Panel("Panel_ratio", Image("fl_ratio_back", image="imgFishLayout/fl_ratio_back2.png", position=(W / 2, H / 2)),
          size=(W, H), anchor=(0, 0), visible=False),
    frame_image("Panel_reminder", "温馨提示",
                Text("Text_reminder", text="点击海面发射炮弹，按住连续发射；捕获的鱼越大，奖励越多。", font_size=30,
                     size=(600, 160), position=(FRAME_W / 2, 250), wrap=True),
                understood.set(position=(FRAME_W / 2, 90))),
    size=(W, H), anchor=(0, 0)), size=(W, H))

pack.build()
