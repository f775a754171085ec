#!/usr/bin/python3
"""The shared basics: fonts, the common widgets, the dialog, waiting sign and mask screens, the toast, the card
sprite's atlas, whole cards, chips, digit strips, backgrounds, avatars, the click and a few cues, one music loop."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import cards, compose, effects, scenery, skeleton, sound, widgets  # noqa: E402

pack = Package("base")
pack.fonts()

# Common widgets -------------------------------------------------------------------------------------------------
ui = pack.atlas("base_common")
for colour in BUTTONS:
    for state in widgets.STATES:
        suffix = "" if state == "normal" else f"_{state}"
        ui.add(f"base_button_{colour}{suffix}.png", button(colour=colour, state=state))
for symbol, colour in [("close", "red"), ("back", "blue"), ("settings", "blue"), ("help", "blue"), ("plus", "green"),
                       ("minus", "red"), ("menu", "blue"), ("sound", "blue"), ("check", "green")]:
    glyph = "?" if symbol == "help" else symbol
    ui.add(f"base_icon_{symbol}.png", icon_button(glyph, colour))
    ui.add(f"base_icon_{symbol}_pressed.png", icon_button(glyph, colour, state="pressed"))
ui.add("base_frame.png", frame(820, 520))  # stretches; compose.framed sizes it
ui.add("base_panel.png", panel_box())
ui.add("base_plate.png", plate())
ui.add("base_title_plate.png", title_plate())
ui.add("base_title_tip.png", title("提示", 68))
ui.add("base_field.png", text_field())
ui.add("base_slider_track.png", track())
ui.add("base_slider_fill.png", fill_bar())
ui.add("base_slider_thumb.png", thumb())
ui.add("base_bar_track.png", track(600, 30))
ui.add("base_bar_fill.png", fill_bar(600, 30, "green"))
ui.add("base_check_off.png", check_box(False))
ui.add("base_check_on.png", check_box(True))
ui.add("base_tab.png", tab())
ui.add("base_tab_selected.png", tab(selected=True))
ui.add("base_pill.png", pill())
ui.add("base_badge_dot.png", badge())
ui.add("base_badge_new.png", badge("新"))
ui.add("base_ribbon_hot.png", ribbon("热门"))
ui.add("base_waiting.png", spinner())
ui.add("base_dim.png", dim())
ui.add("base_divider.png", divider())
ui.add("base_coin.png", coin())
ui.add("base_light.png", light_beam())
ui.add("base_sparkle.png", sparkle())
ui.add("base_bar_top.png", scenery.top_bar(64, 140))
ui.add("base_bar_bottom.png", scenery.bottom_bar(64, 130))
ok = pack.button("Button_ok", "确定", "gold", atlas=ui, prefix="base_dialog_")
pack.button("Button_cancel", "取消", "blue", atlas=ui, prefix="base_dialog_")

avatars = pack.atlas("base_avatars")
for i, (animal, tone) in enumerate(zip("🦊🐼🐯🐰🐱🐶🐻🐨", ["#5b49c4", "#2f7de1", "#d2732a", "#d1557a", "#7b3fd1",
                                                              "#1f9d55", "#8a5226", "#3e54c4"]), 1):
    avatars.add(f"base_avatar_{i}.png", portrait(animal, 54, tone))
avatars.add("base_avatar_ring.png", scenery.frame_for_portrait())

# Cards: the card sprite's parts, and whole cards small and large -------------------------------------------------
pack.atlas("card", card_parts(), density=cards.PART_DENSITY)
whole = pack.atlas("cards")
for size, width in (("small", 99), ("large", 190)):
    for card in deck() + [0x00]:
        whole.add(f"cards_{size}_{cards.name(card)}.png", face(card, width))

chip_atlas = pack.atlas("base_chips")
for value in CHIPS:
    chip_atlas.add(f"base_chip_{value}.png", chip(value, 56))
    chip_atlas.add(f"base_chip_{value}_disabled.png", chip(value, 56, disabled=True))
    chip_atlas.add(f"base_chip_small_{value}.png", chip(value, 30))

# Files that code loads by name -----------------------------------------------------------------------------------
pack.picture("showTextBg.jpg", toast_background())
pack.picture("rule_aux_clock.png", clock_face())
pack.picture("rule_aux_clock_shake.png", clock_face(shaking=True))
pack.picture("rule_aux_clock_num.png", digit_strip("0123456789", 52, "clock"))
pack.picture("base_num_gold.png", digit_strip("0123456789", 56, "gold"))
pack.picture("base_num_white.png", digit_strip("0123456789", 40, "white"))
pack.picture("base_num_win.png", digit_strip("+,-./0123456789", 56, "win"))
pack.picture("base_num_lose.png", digit_strip("+,-./0123456789", 56, "lose"))
pack.picture("base_bg_night.jpg", night())
pack.picture("base_bg_table.jpg", felt_table())

# Screens of the dialog, waiting and mask services ---------------------------------------------------------------
pack.layout("DialogScene.csb", compose.screen(
    "DialogScene",
    compose.dim("Panel_dialog", compose.framed(
        "bg", 820, 520,
        Text("Text_content", text="确定退出房间?", font_size=46, size=(700, 220), wrap=True, position=(410, 280)),
        ok.set(position=(410, 90), touch=True),
        title="base_title_tip.png", close="Button_close"))))

pack.layout("WaitingScene.csb", compose.screen(
    "WaitingScene",
    compose.dim("Panel",
                Sprite("waiting", image="base_waiting.png", position=(960, 560)),
                Text("Text_waiting", text="请稍候…", font_size=30, color="#fff3c4", position=(960, 460),
                     size=(400, 50)),
                opacity=90)))

# The mask is invisible and swallows every touch while it is there.
pack.layout("MaskScene.csb", compose.screen("MaskScene", compose.dim("Panel", opacity=0)))

# Shared effects: frames for flipbooks, and two ready animations ------------------------------------------------
fx = pack.atlas("base_effects")
for name, frames in (("coin_spin", effects.coin_spin()), ("burst", effects.burst()), ("twinkle", effects.twinkle())):
    for i, picture in enumerate(frames, 1):
        fx.add(f"base_{name}_{i:02d}.png", picture)
pack.skeleton("base_coin_spin.ExportJson", skeleton.flipbook(
    "base_coin_spin", [f"base_coin_spin_{i:02d}.png" for i in range(1, 9)], ["base_effects.plist"], fps=16))
pack.skeleton("base_burst.ExportJson", skeleton.flipbook(
    "base_burst", [f"base_burst_{i:02d}.png" for i in range(1, 11)], ["base_effects.plist"], fps=24, loop=False))

# An animation: a coin that bounces, with a sparkle when it lands -------------------------------------------------
bounce = Skeleton("base_coin_bounce", atlases=["base_common.plist"], fps=30)
bounce.bone("root")
bounce.bone("coin", "root", "base_coin.png", z=1)
bounce.bone("sparkle", "root", "base_sparkle.png", y=-20, z=2)
clip = bounce.animation("bounce", 30, loop=True)
clip.key("coin", 0, "out", y=0).key("coin", 12, "in", y=60).key("coin", 24, "out", y=0, scale_x=1.15, scale_y=0.85)
clip.key("coin", 30, y=0)
clip.key("sparkle", 0, "step", opacity=0).key("sparkle", 24, "out", opacity=255, scale=0.6)
clip.key("sparkle", 30, opacity=0, scale=1.3, rotation=45)
clip.event(24, "land")
pack.skeleton("base_coin_bounce.ExportJson", bounce)

# Sounds ---------------------------------------------------------------------------------------------------------
pack.sound("PlazaMusic/button_touch.mp3", click())
pack.sound("PlazaMusic/plazaBg.mp3", lambda: music_loop("D4", 80, ("I", "vi", "IV", "V"), 2))
pack.sound("BaseSound/click_soft.mp3", click(0.8))
pack.sound("BaseSound/chime.mp3", chime())
pack.sound("BaseSound/coins.mp3", coins())
pack.sound("BaseSound/chips.mp3", sound.chips())
pack.sound("BaseSound/card.mp3", card_flick())
pack.sound("BaseSound/win.mp3", win())
pack.sound("BaseSound/lose.mp3", lose())
pack.sound("BaseSound/tick.mp3", tick())
pack.sound("BaseSound/warning.mp3", warning())
pack.sound("BaseSound/whoosh.mp3", whoosh())
pack.sound("BaseSound/welcome_female.mp3", cue("欢迎来到游戏大厅", "female"))
pack.sound("BaseSound/welcome_male.mp3", cue("欢迎来到游戏大厅", "male"))

pack.build()
