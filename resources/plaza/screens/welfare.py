"""The welfare page: the relief gold, the claims left, and the clock to the next claim in picture digits."""
from kit import compose
from kit.layout import Image, Panel, Text, TextAtlas
from kit.palette import GOLD, IVORY, PALE_GOLD
from kit.scenery import emoji_icon


def declare(pack):
    atlas = pack.atlas("plaza_welfare")
    atlas.add("plaza_welfare_icon.png", emoji_icon("🧧", 220))

    # Hours, minutes and seconds as pairs of digits, a colon between the pairs.
    places = [730 + i * 56 + (i // 2) * 90 for i in range(6)]
    digits = [TextAtlas(f"AtlasLabel_time_{i}", text="0", image="base_num_gold.png", position=(x, 420))
              for i, x in enumerate(places)]
    colons = [Text(f"colon_{k}", text=":", font="display", font_size=64, color=GOLD,
                   position=((places[2 * k + 1] + places[2 * k + 2]) / 2, 425), size=(40, 80)) for k in range(2)]
    rows = []
    # The limit is the line below which relief may be claimed, not a daily cap.
    for i, (label, name) in enumerate((("金币低于此数可领", "Text_limit"), ("剩余次数", "Text_times"),
                                       ("每次领取", "Text_gold"))):
        x = 520 + i * 440
        rows += [Text(f"label_{name}", text=label, font_size=36, color=PALE_GOLD, position=(x, 300), size=(360, 50)),
                 Text(name, text="0", font="display", font_size=50, color=GOLD, position=(x, 240), size=(360, 70))]
    bottom = Panel("benefit_bottom",
                   Image("benefit_board", image="base_panel.png", size=(1500, 770), position=(960, 455)),
                   # The envelope stands above the clock's caption, clear of it.
                   Image("benefit_icon", image="plaza_welfare_icon.png", position=(960, 672), scale=0.9),
                   Text("benefit_clock_label", text="距离下次领取", font_size=36, color=IVORY,
                        position=(960, 520), size=(400, 50)),
                   *digits, *colons, *rows,
                   compose.word_button("Button_ok", "领取", width=300, height=96, position=(960, 120)),
                   size=(1920, 940), anchor=(0, 0))
    top = Image("benefit_top",
                Text("benefit_title", text="救济金", font="display", font_size=64, color=PALE_GOLD,
                     position=(240, 70), size=(400, 90)),
                compose.word_button("Button_close", "返回", colour="red", width=180, height=80,
                                    position=(1760, 70)),
                image="base_bar_top.png", size=(1920, 140), anchor=(0, 1), position=(0, 1080))
    pack.layout("BenefitScene.csb", compose.screen(
        "BenefitScene",
        compose.dim("Panel", Image("benefit_bg", image="base_bg_night.jpg", anchor=(0, 0)), bottom, top,
                    opacity=255)))
