"""The settings page, the help page and the reward pop-up."""
from kit import compose
from kit.canvas import solid, vertical
from kit.layout import Image, Text
from kit.palette import DUSK, GOLD, IVORY, NIGHT, PALE_GOLD
from kit.art import Art


def tagged(node, name, tag):
    """Gives the node of that name below `node` the tag the code tests."""
    for child in node.walk():
        if child.name == name:
            child.set(tag=tag)
    return node


def help_picture(width=1180, height=520):
    """The help picture: the lobby's four corners and what each one is for."""
    rows = [("🎴", "选择游戏", "在大厅点选游戏，再选房间入座"), ("🏦", "银行", "存取金币、赠送好友，需先设银行密码"),
            ("🎁", "福利", "签到、抽奖、救济金和任务都能领金币"), ("🛒", "商城", "购买VIP卡与道具，在房间里还能送礼")]

    def draw(p):
        p.box(0, 0, width, height, 24, vertical(0, height, DUSK, NIGHT), solid(GOLD, 0.6), 2)
        for i, (symbol, title, text) in enumerate(rows):
            y = 70 + i * 120
            p.emoji(80, y, symbol, 64)
            # The canvas counts down from the top: the heading stands above its line.
            p.text(150, y - 22, title, 40, solid(PALE_GOLD), anchor="left")
            p.text(150, y + 26, text, 30, solid(IVORY), anchor="left")

    return Art(width, height, draw, trim=False)


def declare(pack):
    atlas = pack.atlas("plaza_settings")
    atlas.add("plaza_settings_help.png", help_picture())

    setting = compose.framed(
        "setting_bg", 1000, 640,
        Text("Text_nickname_label", text="昵称", font_size=40, color=PALE_GOLD, position=(200, 480), size=(200, 60)),
        Text("Text_nickname", text="", font_size=40, position=(560, 480), size=(520, 60), align="left"),
        Text("Text_music", text="背景音乐", font_size=40, color=PALE_GOLD, position=(240, 350), size=(260, 60)),
        compose.check("CheckBox_music", selected=True, position=(560, 350), tag=448),
        Text("Text_effect", text="游戏音效", font_size=40, color=PALE_GOLD, position=(240, 230), size=(260, 60)),
        compose.check("CheckBox_effect", selected=True, position=(560, 230), tag=449),
        compose.word_button("Button_logout", "切换账号", colour="red", width=320, position=(500, 90), tag=443),
        title="设置")
    tagged(setting, "Button_close", 777)
    pack.layout("SettingScene.csb", compose.screen("SettingScene", compose.dim("Panel", setting)))

    help_frame = compose.framed(
        "help_bg", 1240, 700,
        Image("help_picture", image="plaza_settings_help.png", position=(620, 330)),
        title="帮助")
    pack.layout("HelpScene.csb", compose.screen("HelpScene", compose.dim("Panel", help_frame)))

    # The pop-up lets touches through to its own listener, which closes it on any touch.
    hint = compose.framed(
        "hint_bg", 760, 420,
        Image("hint_coin", image="base_coin.png", position=(220, 200), scale=1.6),
        Text("coin", text="0", font="display", font_size=72, color=GOLD, position=(460, 200), size=(420, 100)),
        Text("hint_words", text="恭喜获得金币", font_size=36, color=IVORY, position=(380, 70), size=(600, 50)),
        title="恭喜", close=None)
    pack.layout("HintScene.csb", compose.screen("HintScene", compose.dim("Panel", hint, touch=False)))
