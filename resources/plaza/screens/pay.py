"""The older pay page with its two channel pages, and the withdraw page that shows the web service's page."""
from kit import *  # noqa: F401,F403
from kit import compose
from kit.canvas import solid, vertical
from kit.palette import GOLD, NIGHT, PALE_GOLD, rgba


def head_plate(width=1700, height=170):
    def draw(p):
        p.shadow(6, 6, width - 12, height - 12, 30, 10, 0.07)
        p.box(6, 6, width - 12, height - 12, 30, vertical(6, height, "#3a2f8a", NIGHT), solid(GOLD, 0.85), 3)
        p.emoji(110, height / 2, "💰", 80)
        p.title(300, height / 2, "充值", 70)

    return Art(width, height, draw, trim=False)


def channel_page(name, words, visible=True):
    return Panel(
        name,
        Text(f"{name}_title", text=words, font="display", font_size=48, color=PALE_GOLD, size=(800, 70),
             position=(760, 520)),
        Text(f"{name}_l1", text="充值账号", font_size=36, color=PALE_GOLD, size=(220, 56), position=(260, 420)),
        compose.field("account_text", "请输入账号", 800, position=(820, 420), max_length=32),
        Text(f"{name}_l2", text="确认账号", font_size=36, color=PALE_GOLD, size=(220, 56), position=(260, 310)),
        compose.field("confirm_text", "请再次输入账号", 800, position=(820, 310), max_length=32),
        Text(f"{name}_l3", text="充值金额", font_size=36, color=PALE_GOLD, size=(220, 56), position=(260, 200)),
        compose.field("pay_text", "请输入充值金额(元)", 800, position=(820, 200), max_length=8),
        compose.word_button("btn_ok", "确认充值", "gold", 320, 92, position=(760, 70)),
        size=(1520, 600), anchor=(0, 0), position=(90, 110), visible=visible)


def declare(pack):
    art = pack.atlas("plaza_pay")
    art.add("plaza_pay_head.png", head_plate())
    pack.picture("none.jpg", Art(8, 8, lambda p: p.box(0, 0, 8, 8, 2, solid("#000000", 0.01)), trim=False))
    top = Image(
        "pay_top",
        Button("btn_back", normal="base_icon_back.png", pressed="base_icon_back_pressed.png", position=(1600, 85),
               touch=True),
        compose.word_button("pay_wechat", "微信支付", "green", 280, 88, position=(820, 85)),
        compose.word_button("pay_zhifubao", "支付宝", "blue", 280, 88, position=(1150, 85)),
        image="plaza_pay_head.png", position=(960, 960))
    body = Image("pay_body", channel_page("pay_wechat_layout", "微信支付"),
                 channel_page("pay_zhifubao_layout", "支付宝支付", visible=False),
                 image="base_frame.png", size=(1700 + 32, 720 + 40), position=(960, 440))
    pack.layout("PayScene.csb", compose.screen("PayScene", compose.dim("Panel", top, body, opacity=170)))

    pack.layout("ExchangeScene.csb", compose.screen("ExchangeScene", compose.dim(
        "Panel_bg", compose.framed(
            "Panel", 1400, 860,
            Panel("Panel_webview", size=(1320, 700), position=(700, 400),
                  background=colour_background("#0b0826", 220)),
            title="兑换提现"))))
