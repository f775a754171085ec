"""The log-on screen: the title with its glint, the three ways in, the account log-on panel with its list of
remembered accounts, the registration panel, one row of that list, and the screen's music."""
from kit import Art, Button, CheckBox, Image, ListView, Panel, Text, TextField, colour_background, compose
from kit import music_loop, night, sparkle, title
from kit.canvas import radial, solid, vertical
from kit.palette import GOLD, IVORY, PALE_GOLD, rgba
from kit.widgets import button as button_art
from kit.widgets import icon_button, panel_box

FIELD_W, FIELD_H = 700, 84
LABEL_W = 210
# While a field has the keyboard the scene stands this much higher: the ground and the dimming reach as far below
# the screen, and every panel, its close button included, stays below the top edge less this.
RAISE = 220
DESIGN_W, DESIGN_H = 1920, 1080


def _way_in(words, symbol, colour, state):
    """A main button: the glossy pill with an emoji badge at its left and its words."""
    body = button_art(None, colour, state, 460, 132)

    def draw(p):
        body.draw(p)
        sink = 2 if state == "pressed" else 0
        x, y, h = body.width * 0.0 + 17, 17 + sink, 132
        p.disc(x + h * 0.62, y + h / 2, h * 0.36, solid("#ffffff", 0.22), solid(PALE_GOLD, 0.7), 2)
        p.emoji(x + h * 0.62, y + h / 2, symbol, h * 0.42)
        p.text(x + h * 1.15 + (460 - h * 1.15) / 2, y + h / 2, words, 54, solid(IVORY), outline="#1c1c28",
               fit=460 - h * 1.5)

    return Art(body.width, body.height, draw, trim=False)


def _glint_spark():
    """A slanted band of light that sweeps across the title."""
    def draw(p):
        for i, alpha in enumerate((0.18, 0.45, 0.85, 0.45, 0.18)):
            x = 26 + i * 8
            p.polygon([(x, 0), (x + 10, 0), (x - 14, 120), (x - 24, 120)], solid("#ffffff", alpha))

    return Art(80, 120, draw)


def _down_arrow(state):
    def draw(p):
        fill = "#ffe08a" if state == "normal" else "#e8891c"
        p.disc(36, 36, 32, solid("#000000", 0.45), solid(GOLD, 0.8), 3)
        p.polygon([(20, 28), (52, 28), (36, 48)], vertical(28, 20, fill, "#e8891c"))

    return Art(72, 72, draw)


def _list_back(width=200, height=200, radius=20):
    """The drop-down's ground: opaque, so that the form below does not show through its rows."""
    def draw(p):
        p.box(1.5, 1.5, width - 3, height - 3, radius, vertical(0, height, "#2a2166", "#120c3a"),
              solid(GOLD, 0.7), 2)

    inset = radius + 2
    return Art(width, height, draw, scale9=(inset,) * 4, trim=False)


def _background():
    base = night(lights=90, seed=6)

    def draw(p):
        base.draw(p)
        p.disc(960, 300, 620, radial(960, 300, 620, rgba(PALE_GOLD, 0.16), rgba(PALE_GOLD, 0)))

    return Art(1920, 1080, draw, opaque=True)


def _dim(name, frame):
    """A panel's full-screen dimming, reaching below the screen as far as the scene rises."""
    return compose.dim(name, frame, size=(DESIGN_W, DESIGN_H + RAISE)).set(position=(0, -RAISE), visible=False)


def _field_row(label_name, label, field_name, placeholder, y, password=False, max_length=0, box_name=None,
               height=FIELD_H):
    """A label and its entry box; the entry is `field_name`, its box `box_name` (by default the entry's + "_bg")."""
    entry = TextField(field_name, placeholder=placeholder, font_size=36, password=password, max_length=max_length,
                      size=(FIELD_W - 60, height), position=(FIELD_W / 2, height / 2), touch=True)
    return [
        Text(label_name, text=label, font_size=40, color=PALE_GOLD, align="right", size=(LABEL_W, height),
             position=(60 + LABEL_W / 2, y)),
        Image(box_name or f"{field_name}_bg", entry, image="base_field.png", size=(FIELD_W, height),
              position=(60 + LABEL_W + 30 + FIELD_W / 2, y)),
    ]


def _logon_panel(buttons):
    width, height = 1100, 640
    left = 60 + LABEL_W + 30
    account = _field_row("logon_name_1", "账号", "TextField_account", "请输入账号", 470, max_length=31)
    password = _field_row("logon_name_2", "密码", "TextField_password", "请输入密码", 350, password=True,
                          max_length=32)
    select = Button("btnSelect", normal="logon_select.png", pressed="logon_select_pressed.png",
                    disabled="logon_select_pressed.png", tag=18, position=(left + FIELD_W - 46, 470), touch=True)
    # One row high until rows are added; the scene grows it to five rows at most, and the ground with it.
    rows = ListView("mListView", size=(FIELD_W - 20, 96), position=(FIELD_W / 2, 5 * 96 + 10), anchor=(0.5, 1),
                    bounce=True)
    remembered = Panel("Panel",
                       Image("Panel_bg", image="logon_list_bg.png", size=(FIELD_W, 5 * 96 + 20),
                             position=(FIELD_W / 2, (5 * 96 + 20) / 2)),
                       rows,
                       Text("tip", text="暂无记住的账号", font_size=36, color=PALE_GOLD, size=(FIELD_W - 40, 80),
                            position=(FIELD_W / 2, 5 * 96 + 20 - 58)),
                       size=(FIELD_W, 5 * 96 + 20), anchor=(0.5, 1), position=(left + FIELD_W / 2, 470 - 46), z=5,
                       touch=True)
    frame = compose.framed(
        "logonView_bg", width, height,
        *account, *password, select,
        CheckBox("CheckBox_savepass", off="base_check_off.png", on="base_check_on.png", selected=True,
                 position=(left + 28, 240), touch=True),
        Text("Text_savepass", text="记住密码", font_size=36, color=IVORY, align="left", size=(240, 60),
             position=(left + 80 + 120, 240)),
        buttons["Button_register_logon"].set(tag=4, position=(width / 2 - 190, 100), touch=True),
        buttons["Button_logon"].set(tag=3, position=(width / 2 + 190, 100), touch=True),
        remembered,
        title="账号登录", close="btnClose", position=(DESIGN_W / 2, 500 + RAISE))
    for child in frame.children:
        if child.name == "btnClose":
            child.set(tag=5)
    return _dim("Panel_logon", frame)


def _register_panel(buttons):
    # Low enough that, raised, the title and the close button still show.
    width, height = 1240, 790
    top, spacing, field_h = 610, 86, 78
    rows = [
        ("logon_name_1", "账号", "TextField_account", "6位以上字母或数字", {"max_length": 31}, 11, None),
        ("logon_name_2", "密码", "TextField_password", "6位以上密码", {"password": True, "max_length": 32}, 12, None),
        ("logon_name_3", "手机号", "TextField_phone", "11位手机号", {"max_length": 11}, 13, None),
        ("logon_name_4", "身份证", "TextField_id", "18位身份证号", {"max_length": 18}, 14, None),
        ("logon_name_6", "真实姓名", "TextField_realName", "请输入真实姓名", {"max_length": 16}, 15, None),
        ("logon_name_7", "QQ号", "TextField_qq", "请输入QQ号", {"max_length": 15}, 16, None),
        ("logon_name_5", "邀请码", "TextField_inv", "选填", {"max_length": 16}, 17, "inv_input_box_5"),
    ]
    parts = []
    for i, (label_name, label, field_name, placeholder, options, tag, box) in enumerate(rows):
        y = top - i * spacing
        label_node, box_node = _field_row(label_name, label, field_name, placeholder, y, box_name=box,
                                          height=field_h, **options)
        box_node.children[0].set(tag=tag)
        parts += [label_node, box_node]
    # Beside the field's box, inside the frame: the box's width at scale 2 holds the whole hint.
    hint_w = 96
    hint_x = 60 + LABEL_W + 30 + FIELD_W + 12 + hint_w
    for name, y in (("Text_ZhanhaoTip", top), ("Text_PasswordTip", top - spacing)):
        # Drawn at scale 2, so the font is half the size it shows at.
        parts.append(Text(name, text="长度不能小于6", font_size=13, color="#ff8a7a", size=(hint_w, 40), scale=2,
                          position=(hint_x, y), visible=False))
    # Above the frame's gold border and below the last shown row.
    parts += [
        buttons["btnReset"].set(tag=6, position=(width / 2 - 190, 76), touch=True),
        buttons["Button_register"].set(tag=7, position=(width / 2 + 190, 76), touch=True),
    ]
    frame = compose.framed("regist_view_bg", width, height, *parts, title="注册账号", close="btnClose",
                           position=(DESIGN_W / 2, 426 + RAISE))
    for child in frame.children:
        if child.name == "btnClose":
            child.set(tag=8)
    return _dim("Panel_register", frame)


def declare(pack):
    ui = pack.atlas("logon_ui")
    for state in ("normal", "pressed"):
        suffix = "" if state == "normal" else "_pressed"
        ui.add(f"logon_visitor{suffix}.png", _way_in("游客登录", "👤", "blue", state))
        ui.add(f"logon_account{suffix}.png", _way_in("账号登录", "🔑", "gold", state))
        ui.add(f"logon_wechat{suffix}.png", _way_in("微信登录", "💬", "green", state))
        ui.add(f"logon_select{suffix}.png", _down_arrow(state))
    ui.add("logon_item_bg.png", panel_box(FIELD_W - 40, 88, 18, 0.35))
    ui.add("logon_list_bg.png", _list_back())
    ui.add("logon_item_close.png", icon_button("close", "red", 26))
    ui.add("logon_item_close_pressed.png", icon_button("close", "red", 26, state="pressed"))

    buttons = {
        "Button_logon": pack.button("Button_logon", "登 录", "gold", atlas=ui, prefix="logon_", width=300),
        "Button_register_logon": pack.button("Button_register", "注册账号", "blue", atlas=ui, prefix="logon_panel_",
                                             width=300),
        "Button_register": pack.button("Button_register", "注 册", "gold", atlas=ui, prefix="logon_regist_",
                                       width=300),
        "btnReset": pack.button("btnReset", "重 置", "blue", atlas=ui, prefix="logon_", width=300),
    }

    pack.picture("imgLogonScene/logon_bg.jpg", _background())
    pack.picture("imgLogonScene/logon_title.png", title("欢乐游戏大厅", 150))
    pack.picture("imgCommon/effect/effectSpark.png", _glint_spark())
    pack.picture("imgCommon/effect/effectStart.png", sparkle(48))

    ways = [("btnVisitor", "logon_visitor", 0, 420), ("btnCount", "logon_account", 1, 960),
            ("btnWetChat", "logon_wechat", 2, 1500)]
    pack.layout("LogonScene.csb", compose.screen(
        "LogonScene",
        Image("logon_bg", image="imgLogonScene/logon_bg.jpg", anchor=(0, 0)),
        # The ground's mirror image below the screen, which shows while the scene is raised.
        Image("logon_bg_below", image="imgLogonScene/logon_bg.jpg", anchor=(0, 0), scale=(1, -1)),
        Image("logon_title", image="imgLogonScene/logon_title.png", position=(960, 720)),
        Text("logon_slogan", text="好友相约 · 欢乐对局", font_size=40, color=PALE_GOLD, size=(800, 60),
             position=(960, 560)),
        *[Button(name, normal=f"{frame}.png", pressed=f"{frame}_pressed.png", tag=tag, position=(x, 300), touch=True)
          for name, frame, tag, x in ways],
        Text("version", text="1.0.0", font_size=28, color=PALE_GOLD, align="right", size=(400, 40),
             position=(1700, 40), opacity=200),
        Text("logon_notice", text="抵制不良游戏 拒绝盗版游戏 注意自我保护 谨防受骗上当", font_size=26,
             color=IVORY, size=(1200, 40), position=(960, 40), opacity=170),
        _logon_panel(buttons),
        _register_panel(buttons)))

    pack.layout("LogonItem.csb", Panel(
        "LogonItem",
        Image("LogonItem_bg", image="logon_item_bg.png", position=((FIELD_W - 20) / 2, 48)),
        Text("count", text="demo", font_size=38, color=IVORY, align="left", size=(FIELD_W - 200, 80),
             position=(40 + (FIELD_W - 200) / 2, 48)),
        Button("btnClose", normal="logon_item_close.png", pressed="logon_item_close_pressed.png",
               position=(FIELD_W - 90, 48), touch=True),
        size=(FIELD_W - 20, 96), anchor=(0, 0), background=colour_background("#000000", 0), touch=True))

    pack.sound("PlazaMusic/logon_music.mp3", lambda: music_loop("G3", 76, ("I", "IV", "vi", "V"), 2, seed=3,
                                                                bright=0.4))
