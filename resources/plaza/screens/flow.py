"""The road from start-up to the log-on scene: the splash picture, the lobby's update screen (also the lobby's
loading screen), the loading screen before a game, and the two manifests of the lobby's package."""
import json

from kit import Art, Image, Slider, Sprite, Text, compose, night, title
from kit.canvas import radial, solid, vertical
from kit.palette import BRONZE, DUSK, GOLD, IVORY, NIGHT, PALE_GOLD, rgba
from kit.scenery import emoji

# The version the pack ships. The download server answers with it until it is given a newer one.
SHIPPED_VERSION = "1.0.0"


def _splash():
    """A bright dawn over the night: the title in the middle and a pale plate low down, where the black line
    "版本号校验中.." is written over it."""
    sky = night(lights=60, seed=11)
    name = title("欢乐游戏大厅", 170)

    def draw(p):
        sky.draw(p)
        p.disc(960, 420, 760, radial(960, 420, 760, rgba(PALE_GOLD, 0.5), rgba(GOLD, 0.16), rgba(DUSK, 0)))
        p.c.save()
        p.c.translate(960 - name.width / 2, 300 - name.height / 2)
        name.draw(p)
        p.c.restore()
        p.text(960, 460, "好友相约 · 欢乐对局", 52, solid(IVORY), outline=BRONZE)
        for i, symbol in enumerate(("🃏", "🀄", "🎲", "🐟", "🎰")):
            x = 360 + i * 300
            p.disc(x, 640, 96, solid("#000000", 0.28), solid(PALE_GOLD, 0.75), 4)
            p.emoji(x, 640, symbol, 104)
        # Where the black line of the version check is written, 1/5 of the height above the lower edge.
        p.shadow(560, 806, 800, 116, 58)
        p.box(560, 806, 800, 116, 58, vertical(806, 116, PALE_GOLD, "#f6d88a"), solid(GOLD), 4)
        p.gloss(560, 806, 800, 116, 58)

    return Art(1920, 1080, draw, opaque=True)


def _update_background():
    sky = night(lights=80, seed=12, centre=DUSK, rim=NIGHT)

    def draw(p):
        sky.draw(p)
        p.disc(960, 640, 520, radial(960, 640, 520, rgba(PALE_GOLD, 0.22), rgba(PALE_GOLD, 0)))

    return Art(1920, 1080, draw, opaque=True)


def _logo():
    """The lobby's emblem over the bar: a ring of gold with the four suits."""
    def draw(p):
        p.disc(170, 170, 150, solid(NIGHT, 0.85), solid(GOLD), 10)
        p.disc(170, 170, 118, radial(170, 130, 130, rgba(PALE_GOLD, 0.5), rgba(DUSK, 0.9)))
        for (dx, dy), symbol in zip(((-48, -40), (48, -40), (-48, 50), (48, 50)), ("♠", "♥", "♣", "♦")):
            colour = "#ff5a5a" if symbol in "♥♦" else IVORY
            p.text(170 + dx, 170 + dy, symbol, 76, solid(colour), outline=BRONZE)

    return Art(340, 340, draw)


def _manifest(version):
    return json.dumps({"version": version, "packageUrl": "plaza/", "remoteManifestUrl": "plaza/project.manifest",
                       "remoteVersionUrl": "plaza/version.manifest", "assets": {}}, indent=2) + "\n"


def _progress(name):
    """The update's progress: a slider that only the code moves."""
    return Slider(name, track="base_slider_track.png", fill="base_slider_fill.png", thumb="base_slider_thumb.png",
                  percent=0, size=(1100, 26), position=(960, 250))


def declare(pack):
    pack.picture("flash.jpg", _splash())
    pack.picture("imgUpgradeScene/upgrade_bg.jpg", _update_background())
    pack.picture("imgUpgradeScene/upgrade_logo.png", _logo())
    pack.picture("imgUpgradeScene/upgrade_title.png", title("欢乐游戏大厅", 120))
    pack.picture("imgUpgradeScene/upgrade_mascot.png", emoji("🃏", 150))

    pack.layout("UpgradeScene.csb", compose.screen(
        "UpgradeScene",
        Image("upgrade_bg", image="imgUpgradeScene/upgrade_bg.jpg", anchor=(0, 0)),
        Sprite("upgrade_logo_1", image="imgUpgradeScene/upgrade_logo.png", position=(960, 640)),
        Sprite("upgrade_title", image="imgUpgradeScene/upgrade_title.png", position=(960, 400)),
        _progress("Slider"),
        Text("Text_tip", text="", font_size=40, color=PALE_GOLD, size=(1200, 60), position=(960, 190)),
        Text("upgrade_notice", text="抵制不良游戏 拒绝盗版游戏 注意自我保护 谨防受骗上当", font_size=26, color=IVORY,
             size=(1200, 40), position=(960, 50), opacity=170)))

    pack.layout("LoadingScene.csb", compose.screen(
        "LoadingScene",
        Image("Panel_loading",
              Sprite("loading_mascot", image="imgUpgradeScene/upgrade_mascot.png", position=(960, 560)),
              Sprite("game_title", image="imgUpgradeScene/upgrade_title.png", position=(960, 800)),
              _progress("LoadingBar"),
              Text("Text_loading", text="正在加载游戏资源...", font_size=40, color=PALE_GOLD, size=(1200, 60),
                   position=(960, 190)),
              image="imgUpgradeScene/upgrade_bg.jpg", anchor=(0, 0), size=(1920, 1080))))

    # The lobby's package as the pack ships it, before and after its base content was first installed.
    pack.file("project_base_plaza.manifest", _manifest(SHIPPED_VERSION))
    pack.file("project_update_plaza.manifest", _manifest(SHIPPED_VERSION))
