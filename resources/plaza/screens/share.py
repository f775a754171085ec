"""The share page: five platforms and the share settings that the page reads."""
from kit import compose
from kit.art import Art
from kit.canvas import radial, solid
from kit.layout import Button, Text
from kit.palette import GOLD, IVORY, PALE_GOLD
from kit.scenery import emoji_icon
from kit import plist

PLATFORMS = (("Button_weichat", "微信好友", "💬", "#1fa34a"), ("Button_weichatmoment", "朋友圈", "🌐", "#2c8f3c"),
             ("Button_qq", "QQ好友", "🐧", "#2f7de1"), ("Button_qzone", "QQ空间", "⭐", "#e0a020"),
             ("Button_sina", "新浪微博", "📣", "#d2232a"))


def platform_icon(symbol, tone, pressed=False):
    size = 170

    def draw(p):
        c = size / 2
        p.disc(c, c, c - 8, radial(c, c - 20, c, tone if not pressed else "#444444", "#101018"), solid(GOLD), 4)
        p.emoji(c, c, symbol, size * 0.48)

    return Art(size, size, draw, trim=False)


def app_icon():
    def draw(p):
        p.disc(96, 96, 90, radial(96, 80, 96, PALE_GOLD, GOLD, "#9a6416"), solid("#4a2508"), 4)
        p.emoji(96, 96, "🃏", 110)

    return Art(192, 192, draw, trim=False)


def declare(pack):
    atlas = pack.atlas("plaza_share")
    for name, words, symbol, tone in PLATFORMS:
        atlas.add(f"plaza_share_{name}.png", platform_icon(symbol, tone))
        atlas.add(f"plaza_share_{name}_pressed.png", platform_icon(symbol, tone, pressed=True))
    pack.picture("icon.jpg", app_icon())
    pack.file("ShareSDKConfig.xml", plist.dumps({
        "title": "一起来玩牌",
        "text": "好友都在这里斗地主、拼十、炸金花，快来和我一起玩！",
        "link": "http://127.0.0.1/quenmarix",
        "imageUrl": "http://127.0.0.1/quenmarix/icon.png",
    }))

    buttons = []
    for i, (name, words, symbol, tone) in enumerate(PLATFORMS):
        x = 130 + i * 230
        buttons.append(Button(name, Text(f"{name}_word", text=words, font_size=30, color=IVORY, position=(85, -28),
                                         size=(220, 44)),
                              normal=f"plaza_share_{name}.png", pressed=f"plaza_share_{name}_pressed.png",
                              position=(x, 230), touch=True))
    frame = compose.framed("Sprite_bg", 1200, 480, *buttons,
                           Text("share_tip", text="分享给好友，可领取分享奖励", font_size=34, color=PALE_GOLD,
                                position=(600, 40), size=(900, 50)),
                           title="分享")
    pack.layout("ShareScene.csb", compose.screen("ShareScene", compose.dim("Panel", frame)))
