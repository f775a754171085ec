"""The lottery wheel: the wheel turns as the draw button, with its ten sector labels on it."""
import math

from kit import compose
from kit.layout import Button, Image, Panel, PageView, Text
from kit.palette import GOLD, IVORY, PALE_GOLD
from kit.wheels import pointer, wheel

RADIUS = 330
SECTORS = 10


def declare(pack):
    atlas = pack.atlas("plaza_lottery")
    atlas.add("plaza_lottery_wheel.png", wheel([" "] * SECTORS, radius=RADIUS))
    atlas.add("plaza_lottery_pointer.png", pointer(110))
    atlas.add("plaza_lottery_hub.png", compose_hub())

    size = 2 * (RADIUS + 10)
    labels = []
    for n in range(1, SECTORS + 1):
        angle = math.pi / 2 - (n - 1) * 2 * math.pi / SECTORS
        x, y = size / 2 + RADIUS * 0.68 * math.cos(angle), size / 2 + RADIUS * 0.68 * math.sin(angle)
        labels.append(Text(f"txt{n}", text="1W", font="display", font_size=44, color=PALE_GOLD,
                           outline=("#4a2508", 3), position=(x, y), size=(120, 60),
                           rotation=(n - 1) * 360 / SECTORS))
    spin = Button("btnLottery", *labels, normal="plaza_lottery_wheel.png", position=(620, 470), zoom=-0.05,
                  touch=True)
    info = PageView("PageView", Panel(
        "Panel_1",
        Text("label_time", text="今日游戏时长", font_size=36, color=PALE_GOLD, position=(250, 330), size=(400, 50)),
        Text("Text_gametime", text="0分钟", font="display", font_size=56, color=GOLD, position=(250, 260),
             size=(400, 70)),
        Text("label_times", text="剩余抽奖次数", font_size=36, color=PALE_GOLD, position=(250, 170), size=(400, 50)),
        Text("Text_times", text="0", font="display", font_size=56, color=GOLD, position=(250, 100), size=(400, 70)),
        size=(500, 400), anchor=(0, 0)), size=(500, 400), position=(1450, 480))
    bottom = Panel("bottom", spin,
                   Image("lottery_pointer", image="plaza_lottery_pointer.png", position=(620, 470 + RADIUS + 20),
                         rotation=180),
                   Image("lottery_hub", image="plaza_lottery_hub.png", position=(620, 470)),
                   Image("lottery_board", image="base_panel.png", size=(560, 460), position=(1450, 480)),
                   info,
                   Text("lottery_rule", text="每玩满30分钟可获得一次抽奖机会", font_size=32, color=IVORY,
                        position=(1450, 200), size=(600, 50)),
                   size=(1920, 940), anchor=(0, 0))
    top = Image("top",
                Text("lottery_title", text="幸运转盘", font="display", font_size=64, color=PALE_GOLD,
                     position=(240, 70), size=(400, 90)),
                compose.word_button("Button_1", "规则", colour="blue", width=180, height=80, position=(1540, 70)),
                compose.word_button("btnClose", "返回", colour="red", width=180, height=80, position=(1760, 70)),
                image="base_bar_top.png", size=(1920, 140), anchor=(0, 1), position=(0, 1080))
    pack.layout("ActivityScene.csb", compose.screen(
        "ActivityScene",
        compose.dim("Panel", Image("lottery_bg", image="base_bg_night.jpg", anchor=(0, 0)), bottom, top,
                    opacity=255)))


def compose_hub():
    from kit.art import Art
    from kit.canvas import radial, solid

    def draw(p):
        p.disc(70, 70, 64, radial(70, 56, 70, PALE_GOLD, GOLD, "#9a6416"), solid("#4a2508"), 4)
        p.text(70, 70, "抽奖", 40, solid("#4a2508"))

    return Art(140, 140, draw, trim=False)
