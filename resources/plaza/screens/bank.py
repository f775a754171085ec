"""The bank: its page with five tabs (save, take, give, charm exchange, records), the keypad, the record row, the
password creation and log-on pages and the password reset page that shows the web service's page."""
from kit import *  # noqa: F401,F403
from kit import compose
from kit.canvas import radial, solid, vertical
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD, rgba

TABS = [("Button_1", "存入"), ("Button_2", "取出"), ("Button_3", "赠送"), ("Button_4", "魅力兑换"), ("Button_5", "记录")]
QUICK = ["1百", "1千", "1万", "10万", "100万", "全部"]
BODY = (1560, 640)  # the page view's pages


def balance_box(symbol):
    """The balance strip: a dark pill with a coin or a vault on its left end."""
    width, height = 420, 72

    def draw(p):
        p.box(2, 2, width - 4, height - 4, height / 2 - 2, solid("#000000", 0.45), solid(GOLD, 0.6), 2)
        p.disc(height / 2, height / 2, height / 2 - 6, radial(height / 2, height / 2, height / 2, PALE_GOLD, GOLD,
                                                              "#9a6416"), solid("#4a2508"), 2)
        p.emoji(height / 2, height / 2 + 1, symbol, height * 0.5)

    return Art(width, height, draw, trim=False)


def top_plate(width=1760, height=210):
    """The bank's head: a deep glass band with a gold rim, the vault on its left."""
    def draw(p):
        p.shadow(6, 6, width - 12, height - 12, 34, 10, 0.07)
        p.box(6, 6, width - 12, height - 12, 34, vertical(6, height, "#3a2f8a", NIGHT), solid(GOLD, 0.85), 3)
        p.box(18, 14, width - 36, height * 0.32, 26, vertical(14, height * 0.32, rgba("#ffffff", 0.12),
                                                              rgba("#ffffff", 0)))
        p.disc(118, height / 2, 74, radial(118, height / 2, 74, "#ffe9a8", GOLD, "#7a4a10"), solid("#4a2508"), 3)
        p.emoji(118, height / 2 + 2, "🏦", 78)
        p.title(330, height / 2, "银行", 76)

    return Art(width, height, draw, trim=False)


def row_plate(width=1480, height=72, lit=True):
    def draw(p):
        tone = "#3a2f8a" if lit else "#221a5a"
        p.box(2, 2, width - 4, height - 4, 16, vertical(2, height, tone, "#16113f"), solid(GOLD, 0.35), 1.5)

    return Art(width, height, draw, scale9=(20, 20, 20, 20), trim=False)


def entry(box_name, field_name, placeholder, width=700, password=False, position=(0, 0), max_length=0):
    """An entry box named as the bank's code finds it: the box, and the field inside it."""
    return Image(box_name, TextField(field_name, placeholder=placeholder, font_size=36, password=password,
                                     max_length=max_length, size=(width - 60, 84), position=(width / 2, 42),
                                     touch=True),
                 image="base_field.png", size=(width, 84), position=position)


def amount_page(index, verb, amount_button, extra=(), ok_colour="gold"):
    """One of the three amount pages: the amount (a button that opens the keypad), the slider between minus and
    plus, six quick amounts and the confirm button."""
    w, h = BODY
    quick = [compose.word_button(f"btn{n}", QUICK[n - 1], "blue", 200, 80, position=(170 + (n - 1) * 244, 300))
             for n in range(1, 7)]
    return Panel(
        f"Panel_{index}",
        Text(f"label_{index}", text=f"{verb}金额", font_size=38, color=PALE_GOLD, size=(240, 60),
             position=(190, 560)),
        Button(amount_button,
               Text("save_coin_num", text="0", font_size=44, color=IVORY, size=(560, 70), position=(330, 42)),
               normal="base_field.png", size=(660, 84), position=(670, 560), touch=True, zoom=0),
        Text(f"hint_{index}", text="点击输入", font_size=28, color="#b9a777", size=(200, 50),
             position=(1110, 560)),
        Button("Button_reduce", normal="base_icon_minus.png", pressed="base_icon_minus_pressed.png",
               position=(190, 430), touch=True),
        compose.slider("slider", width=1000, position=(780, 430)),
        Button("Button_increase", normal="base_icon_plus.png", pressed="base_icon_plus_pressed.png",
               position=(1370, 430), touch=True),
        *quick,
        *extra,
        compose.word_button("Button_ok", verb, ok_colour, 300, 96, position=(w / 2, 70)),
        size=BODY, anchor=(0, 0), touch=True)


def record_header():
    return [Text(f"head_{name}", text=words, font_size=32, color=PALE_GOLD, size=(240, 50), position=(x, 30))
            for name, words, x in RECORD_COLUMNS]


RECORD_COLUMNS = [("date", "日期", 140), ("nickname", "赠送人", 400), ("receivename", "接收人", 660),
                  ("type", "类型", 880), ("money", "金额", 1100), ("severMoney", "实收", 1340)]


def declare(pack):
    art = pack.atlas("plaza_bank")
    art.add("plaza_bank_top.png", top_plate())
    art.add("plaza_bank_gold_box.png", balance_box("🪙"))
    art.add("plaza_bank_vault_box.png", balance_box("🏦"))
    art.add("plaza_bank_charm_box.png", balance_box("💖"))
    art.add("plaza_bank_row.png", row_plate())
    art.add("plaza_bank_row_dark.png", row_plate(lit=False))

    w, h = BODY
    take_extra = [entry("input_bg_0", "TextField_password", "请输入银行密码", password=True, position=(600, 192)),
                  compose.word_button("btnForget", "忘记密码", "blue", 220, 72,
                                      position=(1180, 192), tag=138)]
    give_extra = [entry("spriteCount", "TextField_account", "请输入对方游戏ID", width=560, position=(400, 192),
                        max_length=12),
                  entry("input_bg_0", "TextField_password", "银行密码", width=420, password=True,
                        position=(930, 192)),
                  compose.word_button("btnGiftForget", "忘记密码", "blue", 220, 72, position=(1340, 192), tag=156)]
    charm_page = Panel(
        "Panel_3",
        Text("charm_label", text="我的魅力值", font_size=36, color=PALE_GOLD, size=(260, 60), position=(260, 540)),
        Image("myCharmBg", Text("myCharmBgText", text="0", font_size=38, color=IVORY, size=(300, 60),
                                position=(240, 36)),
              image="plaza_bank_charm_box.png", position=(600, 540)),
        Text("count_label", text="可兑换次数", font_size=36, color=PALE_GOLD, size=(260, 60), position=(960, 540)),
        Image("exchangeCountBg", Text("exchangeCountText", text="0", font_size=38, color=IVORY, size=(300, 60),
                                      position=(240, 36)),
              image="plaza_bank_charm_box.png", position=(1300, 540)),
        entry("excCharm_bg", "excCharm_text", "请输入需要兑换的魅力值", width=900, position=(w / 2, 390), max_length=10),
        entry("bank_pwd_bg", "bank_pwd_text", "请输入银行密码", width=900, password=True, position=(w / 2, 270)),
        Text("charm_rule", text="1点魅力值可兑换金币，兑换后立即到账", font_size=30, color="#c9b783",
             size=(900, 50), position=(w / 2, 180)),
        compose.word_button("btn_exchange", "兑换", "gold", 300, 96, position=(w / 2, 70)),
        size=BODY, anchor=(0, 0), touch=True)
    records_page = Panel(
        "Panel_4",
        *[c.set(position=(c.fields["position"][0] + 40, 600)) for c in record_header()],
        ListView("mListView", size=(1480, 540), position=(40, 20), anchor=(0, 0), gap=6),
        size=BODY, anchor=(0, 0), touch=True)

    tabs = Group("btnPanel", *[compose.tab_button(name, words, 250, 84, position=(560 + i * 262, 48))
                               for i, (name, words) in enumerate(TABS)])
    top = Image(
        "top", tabs,
        Image("goldText", Sprite("coin", image="plaza_bank_gold_box.png", position=(210, 36)),
              Text("Text_goldcoin", text="0", font_size=38, color=IVORY, size=(300, 56), position=(240, 36)),
              image="base_pill.png", size=(420, 72), position=(830, 150)),
        Image("bankGoldText", Sprite("coin", image="plaza_bank_vault_box.png", position=(210, 36)),
              Text("Text_goldbank", text="0", font_size=38, color=IVORY, size=(300, 56), position=(240, 36)),
              image="base_pill.png", size=(420, 72), position=(1290, 150)),
        Button("Button_close", normal="base_icon_close.png", pressed="base_icon_close_pressed.png",
               position=(1690, 150), touch=True),
        image="plaza_bank_top.png", position=(960, 955))

    def banner(name, words, visible=True):
        return Panel(name, Text(f"{name}_text", text=words, font_size=32, color="#e3cf93",
                                size=(1400, 50), position=(780, 28)),
                     size=(1560, 56), anchor=(0, 0), position=(100, 690), visible=visible)

    bottom = Image(
        "bottom",
        banner("normalPanel", "银行金币安全存放，随时存取；赠送时需填写对方游戏ID与银行密码"),
        banner("charmPanel", "魅力值兑换金币：兑换后金币直接进入携带金币", visible=False),
        banner("transferPanel", "最近的赠送记录", visible=False),
        PageView("PageView", amount_page(0, "存入", "btnSaveNum"), amount_page(1, "取出", "btnGetNum", take_extra),
                 amount_page(2, "赠送", "btnGiftNum", give_extra, "green"), charm_page, records_page,
                 size=BODY, position=(100, 40), anchor=(0, 0), touch=True),
        image="base_frame.png", size=(1760 + 32, 760 + 40), position=(960, 430))
    pack.layout("BankScene.csb", compose.screen(
        "BankScene", compose.dim("Panel", top, bottom, opacity=170)))

    def key_at(d):
        """1 to 9 in three rows from the top, 0 in the middle of the last row."""
        return (380, 188) if d == 0 else (190 + (d - 1) % 3 * 190, 560 - (d - 1) // 3 * 124)

    digits = [compose.word_button(f"btn{d}", str(d), "blue", 150, 96, position=key_at(d)) for d in range(10)]
    keypad = compose.framed(
        "keyboard", 760, 820,
        Text("typeTxt", text="存入金币数目", font_size=40, color=PALE_GOLD, size=(600, 60), position=(380, 770)),
        Image("num_bg", Text("num", text="0", font_size=48, color=IVORY, size=(560, 70), position=(310, 42)),
              image="base_field.png", size=(620, 84), position=(380, 680)),
        *digits,
        compose.word_button("btnBack", "退格", "red", 150, 96, position=(190, 188)),
        compose.word_button("btnZero", "清零", "blue", 150, 96, position=(570, 188)),
        compose.word_button("btnCloseKeyBoard", "确定", "gold", 400, 96, position=(380, 70)),
        close=None, position=(960, 500))
    pack.layout("BankKeyBoardLayer.csb", compose.screen(
        "BankKeyBoardLayer", compose.dim("keyboard_dim", keypad, opacity=120)))

    pack.layout("BankTransRecoredItem.csb", Group(
        "BankTransRecoredItem",
        Panel("item", Image("bg", image="plaza_bank_row.png", size=(1480, 72), anchor=(0, 0)),
              *[Text(name, text=words, font_size=30, color=IVORY, size=(250, 50), position=(x, 36))
                for (name, _, x), words in zip(RECORD_COLUMNS, ["2026-1-1", "玩家", "玩家", "转出", "0", "0"])],
              size=(1480, 72), anchor=(0, 0)),
        size=(1480, 72), anchor=(0, 0)))

    pack.layout("BankCreatePassWordScene.csb", compose.screen("BankCreatePassWordScene", compose.dim(
        "Panel", compose.framed(
            "bg", 900, 560,
            Text("tip", text="首次使用银行，请设置银行密码", font_size=34, color=PALE_GOLD, size=(760, 56),
                 position=(450, 405)),
            compose.field("bankPass", "请输入银行密码", 700, password=True, position=(450, 310)),
            compose.field("bankPassSure", "请再次输入银行密码", 700, password=True, position=(450, 205)),
            compose.word_button("btnOk", "确定", "gold", 280, 92, position=(450, 80)),
            title="设置银行密码", close="btnClose"))))
    pack.layout("BankLoginScene.csb", compose.screen("BankLoginScene", compose.dim(
        "Panel", compose.framed(
            "bg", 900, 460,
            Text("tip", text="请输入银行密码以打开银行", font_size=34, color=PALE_GOLD, size=(760, 56),
                 position=(450, 300)),
            compose.field("bankPass", "银行密码", 700, password=True, position=(450, 200)),
            compose.word_button("btnOk", "登录银行", "gold", 300, 92, position=(450, 80)),
            title="银行登录", close="btnClose"))))
    pack.layout("ForgetpasswordScene.csb", compose.screen("ForgetpasswordScene", compose.dim(
        "Panel_bg", compose.framed(
            "Panel", 1400, 860,
            Panel("WebView", size=(1320, 700), position=(700, 400), background=colour_background("#0b0826", 220)),
            title="找回银行密码"))))
