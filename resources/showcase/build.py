#!/usr/bin/python3
"""The kit's showcase: a lobby, a card table and a sheet of parts, built as layouts from the base package and a
few pictures of its own. It is drawn on request (target pack_showcase) to see the kit's finish, and is not part of
the pack."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit import cards, compose, palette  # noqa: E402

pack = Package("showcase")
art = pack.atlas("showcase")
H = 1080


def at(x, y):
    """A point of the look pictures (y down from the top) in layout units (y up)."""
    return (x, H - y)


def words(name, text, x, y, size, colour=palette.IVORY, **fields):
    return Text(name, text=text, font_size=size, color=colour, position=at(x, y), size=(len(text) * size * 1.1, size * 1.5),
                **fields)


def pill_node(name, text, x, y, width, size=32):
    return Image(name, Text(f"{name}_text", text=text, font_size=size, color=palette.PALE_GOLD,
                            position=(width / 2, size * 0.9), size=(width - 20, size * 1.5)),
                 image="base_pill.png", size=(width, size * 1.8), position=at(x, y))


def card_sprite(name, card, x, y, scale=1.0):
    """A card built from the card atlas's parts the way the card sprite builds it (anchor at the lower left)."""
    if card in (0x00, 0xFF):
        return Sprite(name, image="card_back_normal.png", anchor=(0, 0), position=(x, y), scale=scale * 1.5384616)
    suit, value = card & 0xF0, card & 0x0F
    letter = "r" if suit in (0x00, 0x20) else "b"
    suit_frame = f"card_type_{cards.SUIT_NAMES[suit]}.png"
    return Sprite(name, Sprite(f"{name}_num", image=f"card_num_{letter}{value}.png", position=(24, 113)),
                  Sprite(f"{name}_suit", image=suit_frame, position=(24, 80), scale=0.5),
                  Sprite(f"{name}_big", image=suit_frame, position=(65, 36)),
                  image="card_backgroud.png", anchor=(0, 0), position=(x, y), scale=scale)


def code(text):
    suits = {"♦": 0x00, "♣": 0x10, "♥": 0x20, "♠": 0x30}
    ranks = {"A": 1, "J": 11, "Q": 12, "K": 13}
    rank = text[:-1]
    return suits[text[-1]] | (ranks[rank] if rank in ranks else int(rank))


# Pictures of the showcase's own ------------------------------------------------------------------------------
games = [("斗地主", "👑", "red"), ("百人牛牛", "🐮", "amber"), ("炸金花", "🌸", "violet"), ("远洋渔场", "🐠", "sea")]
for i, (name, symbol, tone) in enumerate(games):
    art.add(f"showcase_tile_{i}.png", game_tile(name, symbol, tone))
menu = [("更多", "✨"), ("银行", "🏦"), ("签到", "📅"), ("任务", "📜"), ("福利", "🎁"), ("抽奖", "🎡"), ("商城", "🛍")]
for i, (_, symbol) in enumerate(menu):
    art.add(f"showcase_menu_{i}.png", medal(symbol, 56))
art.add("showcase_home.png", medal("🏠", 44))
art.add("showcase_banker.png", medal("🐼", 56))
art.add("showcase_title.png", title("游戏大厅", 88))
art.add("showcase_dot_on.png", badge(colour=palette.GOLD, radius=11))
art.add("showcase_dot_off.png", badge(colour="#55507a", radius=11))
for badge_words in ("牛牛", "牛八", "没牛", "牛五"):
    art.add(f"showcase_badge_{badge_words}.png", title(badge_words, 62))
for i, symbol in enumerate("🐟🐡🐢🦀🐙🦈"):
    art.add(f"showcase_fish_{i}.png", emoji(symbol, 104))
recharge = pack.button("Button_recharge", "充值", "gold", atlas=art, prefix="showcase_", width=220, height=80)
banker = pack.button("Button_banker", "申请上庄", "gold", atlas=art, prefix="showcase_", width=270)

# The lobby ---------------------------------------------------------------------------------------------------
lobby = Layer("Lobby", Image("bg", image="base_bg_night.jpg", anchor=(0, 0)), size=(1920, H), anchor=(0, 0))
lobby.add(Image("top", image="base_bar_top.png", size=(1920, 140), anchor=(0, 1), position=(0, H)),
          Image("head", image="base_avatar_1.png", position=at(95, 72)),
          words("name", "金色狐狸", 260, 48, 36),
          words("id", "ID 100001", 260, 98, 28, palette.PALE_GOLD, opacity=204),
          pill_node("gold", "1,280,000", 520, 72, 280),
          Image("title", image="showcase_title.png", position=at(960, 70)),
          pill_node("online", "386人在线", 1480, 72, 240, 28),
          recharge.set(position=at(1760, 72)),
          pill_node("notice", "欢迎来到游戏大厅，祝您游戏愉快！", 960, 192, 1100, 28))
for i in range(4):
    lobby.add(Image(f"game_{i}", image=f"showcase_tile_{i}.png", position=at(120 + i * 432 + 192, 262 + 270)))
    lobby.add(Image(f"dot_{i}", image="showcase_dot_on.png" if i == 0 else "showcase_dot_off.png",
                    position=at(870 + i * 60, 850)))
lobby.add(Image("bottom", image="base_bar_bottom.png", size=(1940, 130), anchor=(0, 0), position=(-10, 0)))
for i, (name, _) in enumerate(menu):
    lobby.add(Image(f"menu_{i}", image=f"showcase_menu_{i}.png", position=at(240 + i * 240, 955)),
              words(f"menu_{i}_name", name, 240 + i * 240, 1044, 32, palette.PALE_GOLD))
pack.layout("ShowcaseLobby.csb", lobby)

# The table ---------------------------------------------------------------------------------------------------
rng = random.Random(1)
table = Layer("Table", Image("bg", image="base_bg_table.jpg", anchor=(0, 0)), size=(1920, H), anchor=(0, 0))
table.add(Image("home", image="showcase_home.png", position=at(70, 66)),
          Image("banker", image="showcase_banker.png", position=at(660, 200)),
          pill_node("banker_name", "系统坐庄", 660, 290, 200, 24))
for k in range(5):
    table.add(card_sprite(f"deck_{k}", 0x00, 830 + k * 46, H - 135 - 140))
table.add(Sprite("clock", TextAtlas("clock_num", text="12", image="rule_aux_clock_num.png", position=(72, 67)),
                 image="rule_aux_clock.png", position=at(1290, 205)),
          words("clock_text", "下注时间", 1290, 295, 28))
hands = ["K♠ Q♥ 10♣ 7♦ 3♠", "9♥ 8♣ 3♦ 6♠ 2♥", "A♠ 2♦ 4♣ 8♥ 9♠", "J♦ 5♣ 5♥ 4♠ A♦"]
chip_values = ["100", "1千", "1万", "10万", "100万", "500万"]
for i, (door, hand, result) in enumerate(zip("天地玄黄", hands, ["牛牛", "牛八", "没牛", "牛五"])):
    x = 250 + i * 362
    area = Image(f"area_{i}", Text(f"area_{i}_door", text=door, font="display", font_size=170, opacity=36,
                                   color=palette.PALE_GOLD, size=(300, 220), position=(167, 135)),
                 image="base_panel.png", size=(334, 290), position=at(x + 167, 345 + 145))
    for n in range(9):
        area.add(Sprite(f"area_{i}_chip_{n}", image=f"base_chip_small_{rng.choice(chip_values)}.png",
                        position=(rng.uniform(50, 284), 290 - rng.uniform(95, 245))))
    table.add(area, pill_node(f"area_{i}_total", f"{rng.randint(20, 900) * 1100:,}", x + 167, 378, 220, 24))
    for k, face_text in enumerate(hand.split()):
        table.add(card_sprite(f"hand_{i}_{k}", code(face_text), x + 23 + k * 46, H - 660 - 140))
    table.add(Image(f"result_{i}", image=f"showcase_badge_{result}.png", position=at(x + 167, 812)))
table.add(Image("me", image="base_avatar_1.png", position=at(100, 1006)),
          pill_node("me_gold", "1,280,000", 320, 1006, 280),
          Image("chosen", image="base_light.png", position=at(780, 1000), scale=0.8))
for i, value in enumerate(chip_values):
    table.add(Image(f"chip_{i}", image=f"base_chip_{value}.png", position=at(640 + i * 140, 1000 if i == 1 else 1008)))
table.add(banker.set(position=at(1730, 1006)))
pack.layout("ShowcaseTable.csb", table)

# The parts ---------------------------------------------------------------------------------------------------
parts = Layer("Parts", Image("bg", image="base_bg_night.jpg", anchor=(0, 0)), size=(1920, H), anchor=(0, 0))
frame_w, frame_h = 852, 560
parts.add(Image("dialog",
                Image("dialog_title", image="base_title_tip.png", position=(frame_w / 2, frame_h - 100)),
                Text("dialog_text", text="确定退出房间?", font_size=46, size=(700, 200), position=(frame_w / 2, 310)),
                Button("dialog_ok", normal="base_dialog_Button_ok.png", position=(frame_w / 2, 110)),
                Button("dialog_close", normal="base_icon_close.png", position=(frame_w - 30, frame_h - 34)),
                image="base_frame.png", position=at(480, 350)))
for i, (colour, label) in enumerate(zip(BUTTONS, ["出牌", "提示", "不出", "弃牌", "跟注"])):
    parts.add(compose.word_button(f"button_{colour}", label, colour, position=at(1110 + i % 3 * 290,
                                                                                 150 + i // 3 * 130)))
parts.add(compose.field("field", "请输入账号", position=at(1400, 432)),
          compose.slider("slider", 63, position=at(1400, 553)),
          compose.check("check_off", position=at(1020, 625)),
          compose.check("check_on", True, position=at(1090, 625)),
          Button("tab_on", normal="base_tab_selected.png", text="好友", font_size=32,
                 outline=(palette.BRONZE, 2), position=at(1260, 625)),
          Button("tab_off", normal="base_tab.png", text="排行", font_size=30, text_color=palette.PALE_GOLD,
                 position=at(1490, 625)),
          compose.loading_bar("loading", 45, 240, position=at(1700, 625)))
for k, face_text in enumerate(["2♠", "A♥", "K♣", "Q♦", "J♠", "10♥", "9♣", "8♦", None]):
    frame = f"cards_large_{cards.name(code(face_text))}.png" if face_text else "cards_large_back.png"
    parts.add(Image(f"card_{k}", image=frame, anchor=(0, 1), position=at(80 + k * 78, 680 if k == 3 else 720)))
for i, value in enumerate(chip_values):
    parts.add(Image(f"chip_{i}", image=f"base_chip_{value}.png", scale=60 / 56, position=at(1055 + i * 140, 750)))
for i in range(6):
    parts.add(Image(f"fish_{i}", image=f"showcase_fish_{i}.png", position=at(1055 + i * 140, 920)))
pack.layout("ShowcaseParts.csb", parts)

pack.build()
