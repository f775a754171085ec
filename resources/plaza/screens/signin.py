"""The seven-day sign-in and the monthly sign-in calendar."""
from kit import compose
from kit.art import Art
from kit.canvas import radial, solid, vertical
from kit.labels import stamp
from kit.layout import Image, Panel, Sprite, Text, TextAtlas
from kit.palette import DUSK, GOLD, IVORY, NIGHT, PALE_GOLD
from kit.scenery import emoji_icon


def day_card(day):
    def draw(p):
        p.box(4, 4, 192, 252, 18, vertical(4, 252, DUSK, NIGHT), solid(GOLD, 0.7), 3)
        p.text(100, 34, f"第{day}天", 34, solid(PALE_GOLD))
        p.emoji(100, 120, "💰" if day == 7 else "🪙", 80)

    return Art(200, 260, draw, trim=False)


def wan():
    def draw(p):
        p.text(24, 26, "万", 40, solid(GOLD), outline="#4a2508")

    return Art(48, 52, draw, trim=False)


def cell_mark(colour, width=90, height=50):
    def draw(p):
        p.box(3, 3, width - 6, height - 6, 10, None, solid(colour), 4)

    return Art(width, height, draw, trim=False)


def signed_mark():
    def draw(p):
        p.disc(26, 26, 22, radial(26, 22, 26, "#7fe08a", "#1f9d55"), solid(IVORY), 2)
        p.text(26, 26, "✓", 30, solid(IVORY))

    return Art(52, 52, draw, trim=False)


def declare(pack):
    atlas = pack.atlas("plaza_signin")
    for day in range(1, 8):
        atlas.add(f"plaza_signin_day{day}.png", day_card(day))
    atlas.add("plaza_signin_flag.png", stamp("已签"))
    atlas.add("plaza_signin_target.png", emoji_icon("🎁", 110))
    pack.picture("PlazaResources/imgSigninScene/signin_wan.png", wan())
    pack.picture("imgSigninPCScene/SigninPC_kuang.png", cell_mark(GOLD))
    pack.picture("imgSigninPCScene/SigninPC_signed.png", signed_mark())

    days = []
    for day in range(1, 8):
        x = 130 + (day - 1) * 230
        days.append(Panel(f"Panel_{day}",
                          Image(f"day_card_{day}", image=f"plaza_signin_day{day}.png", position=(100, 130)),
                          TextAtlas("gold", text="0", image="base_num_white.png", position=(90, 50), scale=0.8),
                          # On the coin's shoulder, clear of the day's name above and the reward below.
                          Sprite("flag", image="plaza_signin_flag.png", position=(148, 148), scale=0.85),
                          size=(200, 260), position=(x, 330)))
    frame = compose.framed("signin_bg", 1640, 620, *days,
                           Text("signin_tip", text="连续签到奖励越来越多，断签从第一天开始", font_size=32,
                                color=PALE_GOLD, position=(820, 160), size=(1000, 50)),
                           compose.word_button("Button_signin", "签到", width=300, height=96, position=(820, 70)),
                           title="每日签到")
    pack.layout("SigninScene.csb", compose.screen("SigninScene", compose.dim("Panel", frame)))

    # The monthly page: the calendar's cells are made by the code in "PanelCalenda" (99 by 53 units each).
    weekdays = [Text(f"week_{i}", text=w, font_size=30, color=PALE_GOLD, position=(50 + 99 * i, 345),
                     size=(90, 40)) for i, w in enumerate("日一二三四五六")]
    calendar = Panel("PanelCalenda", *weekdays, size=(700, 370), position=(560, 540))
    continuous = []
    for n in range(1, 8):
        continuous.append(Image(f"SigninContinu{n}",
                                Sprite("signed", image="imgSigninPCScene/SigninPC_signed.png", position=(100, 90),
                                       visible=False),
                                TextAtlas("NumLabel", text="0", image="base_num_white.png", position=(60, 30),
                                          scale=0.6),
                                Text(f"continu_day_{n}", text=f"连签{n}天", font_size=24, color=IVORY,
                                     position=(60, 95), size=(110, 36)),
                                image="base_panel.png", size=(120, 120), position=(1060 + ((n - 1) % 4) * 130,
                                                                                   680 - ((n - 1) // 4) * 140)))
    totals = []
    for n in range(1, 4):
        totals.append(Image(f"SigninTotal{n}",
                            Sprite("SiginTotalGet", image="plaza_signin_flag.png", position=(90, 40),
                                   visible=False),
                            image="plaza_signin_target.png", position=(1100 + (n - 1) * 190, 300)))
        totals.append(Text(f"SigninTotalText{n}", text="0", font_size=30, color=GOLD,
                           position=(1100 + (n - 1) * 190, 220), size=(160, 40)))
    # Each column of sums under its target's gift, clear of the frame's lower edge.
    sums = Panel("PanelContinue",
                 *(Text(f"TotalNumberText{n}", text="0", font_size=26, color=IVORY,
                        position=(90 + ((n - 1) % 3) * 190, 60 - ((n - 1) // 3) * 40), size=(170, 36))
                   for n in range(1, 7)),
                 size=(560, 100), position=(1290, 165))
    root = compose.screen(
        "SigninPCScene",
        compose.dim("Panel",
                    Image("signin_pc_bg", image="base_frame.png", size=(1800, 940), position=(960, 540)),
                    Text("UpText_Red", text="1月签到", font="display", font_size=60, color="#ff6a5a",
                         position=(560, 900), size=(400, 80)),
                    calendar, *continuous, *totals, sums,
                    Text("continu_title", text="连续签到奖励", font_size=32, color=PALE_GOLD, position=(1255, 790),
                         size=(400, 44)),
                    Text("total_title", text="累计签到奖励", font_size=32, color=PALE_GOLD, position=(1290, 420),
                         size=(400, 44)),
                    compose.word_button("ButtonSignin", "签到", width=280, height=90, position=(560, 160)),
                    compose.word_button("ButtonClose", "关闭", colour="red", width=200, height=80,
                                        position=(1720, 930))))
    pack.layout("SigninPCScene.csb", root)
