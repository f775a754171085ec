"""The property shop: the member cards and the items with their pictures, the shop's list of them, a row and the
purchase dialog."""
from kit import compose, plist
from kit.art import Art
from kit.canvas import radial, solid, vertical
from kit.layout import Image, ListView, Panel, Sprite, Text, TextField
from kit.palette import DUSK, GOLD, IVORY, NIGHT, PALE_GOLD
from kit.widgets import medal

# Property ID -> (picture, name, price unit, description, symbol).
CARDS = [
    (22, "红钻会员卡", "红", "#d2232a", "红钻会员：每日签到奖励翻倍，专属红色昵称。"),
    (23, "黄钻会员卡", "黄", "#e0a020", "黄钻会员：房间内优先入座，专属黄色昵称。"),
    (24, "蓝钻会员卡", "蓝", "#2f7de1", "蓝钻会员：防踢出房间，专属蓝色昵称。"),
    (25, "紫钻会员卡", "紫", "#7b3fd1", "紫钻会员：尊享全部会员权益，专属紫色昵称。"),
]
ITEMS = [
    (1, "汽车", "🚗"), (2, "臭蛋", "🥚"), (3, "鼓掌", "👏"), (4, "香吻", "💋"), (5, "啤酒", "🍺"), (6, "蛋糕", "🎂"),
    (7, "钻戒", "💍"), (8, "暴打", "👊"), (9, "炸弹", "💣"), (10, "香烟", "🚬"), (11, "别墅", "🏡"), (12, "砖头", "🧱"),
    (13, "鲜花", "💐"), (14, "双倍积分", "✖️"), (15, "四倍积分", "🔢"), (16, "负分清零", "🧹"), (17, "逃跑清零", "🏃"),
    (18, "小喇叭", "📢"), (19, "大喇叭", "📣"), (20, "防踢卡", "🛡️"), (21, "附身卡", "👻"),
]
ROW_W, ROW_H = 1400, 150


def card_picture(word, tone):
    def draw(p):
        p.box(6, 6, 148, 108, 14, vertical(6, 108, tone, NIGHT), solid(GOLD), 3)
        p.emoji(50, 60, "💎", 56)
        p.text(112, 60, word, 44, solid(PALE_GOLD))

    return Art(160, 120, draw, trim=False)


def item_picture(symbol):
    def draw(p):
        p.disc(60, 60, 54, radial(60, 48, 60, DUSK, NIGHT), solid(GOLD), 3)
        p.emoji(60, 60, symbol, 64)

    return Art(120, 120, draw, trim=False)


def row_plate():
    def draw(p):
        p.box(4, 4, ROW_W - 8, ROW_H - 8, 20, vertical(4, ROW_H - 8, DUSK, "#1d1650"), solid(GOLD, 0.4), 2)

    return Art(ROW_W, ROW_H, draw, trim=False)


def declare(pack):
    store_cards, store_items = [], []
    for pid, name, word, tone, text in CARDS:
        picture = f"shop_card_{pid}.png"
        pack.picture(f"imgShopScene/{picture}", card_picture(word, tone))
        store_cards.append([picture, name, "金币 (折扣", text])
    for pid, name, symbol in ITEMS:
        picture = f"shop_item_{pid}.png"
        pack.picture(f"imgShopScene/{picture}", item_picture(symbol))
        store_items.append([picture, name, "金币 (折扣", f"{name}：在游戏房间里赠送给其他玩家。"])
    pack.file("shop.plist", plist.dumps({"store": [store_cards, store_items]}))
    atlas = pack.atlas("plaza_shop")
    atlas.add("plaza_shop_row.png", row_plate())
    atlas.add("plaza_shop_coin.png", medal("🪙", radius=34))

    # The tabs stand on the list's upper edge, from its left end.
    tabs = [compose.tab_button(f"Button_{n}", words, position=(960 - ROW_W / 2 + 130 + 280 * (n - 1), 720))
            for n, words in ((1, "会员"), (2, "道具"), (3, "背包"))]
    lists = [Panel(f"Panel_{k}", ListView("ListView", size=(ROW_W, 640), gap=10, position=(ROW_W / 2, 320)),
                   size=(ROW_W, 640), position=(960, 360)) for k in range(3)]
    top = Image("shop_top",
                Text("shop_title", text="商城", font="display", font_size=64, color=PALE_GOLD, position=(240, 70),
                     size=(300, 90)),
                Image("shop_coin_icon", image="plaza_shop_coin.png", position=(1120, 70)),
                Text("coin", text="0", font="display", font_size=44, color=GOLD, position=(1340, 70),
                     size=(360, 70), align="left"),
                compose.word_button("Button_close", "返回", colour="red", width=180, height=80,
                                    position=(1760, 70)),
                image="base_bar_top.png", size=(1920, 140), anchor=(0, 1), position=(0, 1080))
    bottom = Panel("bottom", *tabs, *lists, size=(1920, 940), anchor=(0, 0))
    pack.layout("ShopScene.csb", compose.screen(
        "ShopScene",
        compose.dim("Panel", Image("shop_bg", image="base_bg_night.jpg", anchor=(0, 0)), bottom, top, opacity=255)))

    pack.layout("ShopItem.csb", compose.screen(
        "ShopItem",
        Image("row", image="plaza_shop_row.png", anchor=(0, 0)),
        Sprite("icon", image="imgShopScene/shop_card_22.png", position=(120, ROW_H / 2)),
        Text("name", text="", font_size=42, color=PALE_GOLD, position=(420, 100), size=(400, 56), align="left"),
        Text("intro", text="", font_size=32, color=IVORY, position=(520, 45), size=(600, 50), align="left"),
        compose.word_button("btnBuy", "购买", width=200, height=80, position=(1250, ROW_H / 2)),
        size=(ROW_W, ROW_H)), size=(ROW_W, ROW_H))

    # The title takes the frame's upper band (down to about 580); the item sits below it, its words to the right
    # of its picture.
    dialog = compose.framed(
        "bg", 1100, 700,
        Sprite("propIcon", image="imgShopScene/shop_card_22.png", position=(160, 480)),
        Text("name", text="", font_size=44, color=PALE_GOLD, position=(280, 510), size=(760, 60), align="left",
             anchor=(0, 0.5)),
        Text("money", text="", font_size=32, color=GOLD, position=(280, 450), size=(760, 50), align="left",
             anchor=(0, 0.5)),
        Text("intro", text="", font_size=30, color=IVORY, position=(550, 370), size=(1000, 60), wrap=True),
        Text("label_id", text="玩家ID", font_size=34, color=PALE_GOLD, position=(170, 270), size=(200, 50)),
        compose.field("TextField_nickName", "输入玩家ID", width=700, position=(650, 270)),
        Text("label_num", text="数量", font_size=34, color=PALE_GOLD, position=(170, 165), size=(200, 50)),
        compose.field("TextField_num", "输入购买数量", width=700, position=(650, 165)),
        compose.word_button("btnBuy", "购买", width=260, position=(550, 55)),
        title="购买道具", close="btnClose")
    pack.layout("shopBuy.csb", compose.screen("shopBuy", compose.dim("shopBuy_dim", dialog)))

    pack.layout("PackageItem.csb", compose.screen(
        "PackageItem", Image("row", image="plaza_shop_row.png", anchor=(0, 0)),
        Text("name", text="", font_size=40, position=(400, ROW_H / 2), size=(500, 60)), size=(ROW_W, ROW_H)),
        size=(ROW_W, ROW_H))
