"""The recharge store: six goods, a free amount, the WeChat and Alipay channels and the recharge-card layer."""
from kit import *  # noqa: F401,F403
from kit import compose
from kit.canvas import radial, solid, vertical
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD, rgba

CHANNELS = {"Wechat": ("微信支付", "💬", "#2fb35a", "#0d5a2a"), "Alipay": ("支付宝", "💳", "#2f8ae0", "#0b3c7a")}
GOODS = [(6, "🪙"), (30, "💰"), (68, "💰"), (128, "💎"), (328, "💎"), (648, "👑")]


def channel_button(key, chosen):
    """A channel's choice: bright and rimmed in gold when chosen, dim otherwise."""
    words, symbol, top, bottom = CHANNELS[key]
    width, height = 380, 110

    def draw(p):
        p.shadow(6, 6, width - 12, height - 12, 28, 8, 0.06)
        if chosen:
            p.box(6, 6, width - 12, height - 12, 28, vertical(6, height, top, bottom), solid(PALE_GOLD), 4)
        else:
            p.box(6, 6, width - 12, height - 12, 28, vertical(6, height, "#3a3566", "#1a1540"), solid(GOLD, 0.35), 2)
        p.emoji(70, height / 2, symbol, 54, alpha=1.0 if chosen else 0.55)
        p.text(230, height / 2, words, 44, solid(IVORY if chosen else rgba(IVORY, 0.55)), outline="#102010"
               if chosen else None, outline_width=2 if chosen else None)

    return Art(width, height, draw, trim=False)


def goods_card(symbol, lit=False):
    """A goods entry: a coin pile on a glow, in a framed card; the price and the gold are the button's texts."""
    width, height = 440, 300

    def draw(p):
        p.shadow(8, 8, width - 16, height - 16, 30, 10, 0.07)
        p.box(8, 8, width - 16, height - 16, 30, vertical(8, height, "#4a3aa8" if lit else "#3a2f8a", NIGHT),
              solid(GOLD, 0.9), 3)
        p.disc(width / 2, 150, 84, radial(width / 2, 150, 84, rgba(PALE_GOLD, 0.55), rgba(PALE_GOLD, 0)))
        p.emoji(width / 2, 150, symbol, 96)
        p.box(26, height - 82, width - 52, 56, 22, solid("#000000", 0.35))

    return Art(width, height, draw, trim=False)


def declare(pack):
    art = pack.atlas("plaza_store")
    for n, (_, symbol) in enumerate(GOODS, 1):
        art.add(f"plaza_store_goods_{n}.png", goods_card(symbol))
        art.add(f"plaza_store_goods_{n}_pressed.png", goods_card(symbol, lit=True))
    for key in CHANNELS:
        pack.picture(f"imgGoldPayStore/Plaza_GoldPayStore_{key}.png", channel_button(key, True))
        pack.picture(f"imgGoldPayStore/Plaza_GoldPayStore_{key}Press.png", channel_button(key, False))

    goods = []
    for n, (price, _) in enumerate(GOODS, 1):
        x, y = 250 + (n - 1) % 3 * 470, 500 - (n - 1) // 3 * 320
        goods.append(Button(
            f"Goods{n}_Button",
            Text(f"Goods{n}_Text1", text=f"{price}元", font="display", font_size=44, color=PALE_GOLD,
                 outline=("#4a2508", 3), size=(380, 60), position=(220, 252)),
            Text(f"Goods{n}_Text2", text="", font_size=30, color=IVORY, size=(380, 50), position=(220, 52)),
            normal=f"plaza_store_goods_{n}.png", pressed=f"plaza_store_goods_{n}_pressed.png", zoom=0,
            position=(x, y), touch=True))
    card_layer = compose.dim("TiYanKaLayer", compose.framed(
        "card_frame", 900, 520,
        compose.field("TiYanKaTextField", "请输入卡号", 720, position=(450, 330), max_length=32),
        compose.field("TiYanKaPass", "请输入卡密", 720, password=True, position=(450, 220), max_length=32),
        compose.word_button("TiYanKaSure", "兑换", "gold", 260, 90, position=(280, 80)),
        compose.word_button("TiYanKaCancel", "取消", "blue", 260, 90, position=(620, 80)),
        title="充值卡兑换", close=None), opacity=140).set(visible=False)
    store = compose.page(
        "Sprite_Bg", "商城", 1700, 900,
        Image("gold_box", Sprite("gold_coin", image="base_coin.png", position=(40, 36)),
              Text("Text_Gold", text="0", font_size=38, color=IVORY, size=(300, 56), position=(220, 36)),
              image="base_pill.png", size=(400, 72), position=(260, 800)),
        Button("Button_Wechat", normal="imgGoldPayStore/Plaza_GoldPayStore_Wechat.png", zoom=0,
               position=(820, 800), touch=True),
        Button("Button_Alipay", normal="imgGoldPayStore/Plaza_GoldPayStore_AlipayPress.png", zoom=0,
               position=(1220, 800), touch=True),
        ScrollView("ScrollView_Store", *goods, size=(1440, 640), inner_size=(1440, 660), position=(130, 110),
                   anchor=(0, 0), touch=True),
        compose.field("TextField_Gold", "输入充值金额(元)", 560, position=(560, 60), max_length=8),
        compose.word_button("Button_Sure", "充值", "gold", 240, 84, position=(1010, 60)),
        compose.word_button("Button_Experiment", "充值卡", "blue", 240, 84, position=(1330, 60)))
    pack.layout("GoldPayStoreScene.csb", compose.screen(
        "GoldPayStoreScene", compose.dim("Panel", store, opacity=160), card_layer))
