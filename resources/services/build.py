#!/usr/bin/python3
"""The two scrolling broadcast bars: the lobby's and the one that games show at the top of their tables."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import horizontal, radial, solid, vertical  # noqa: E402
from kit.palette import DUSK, GOLD, NIGHT, PALE_GOLD  # noqa: E402

HEIGHT = 76


def strip_plate(width, tone):
    """The bar's body: dark glass with a gold rim, brighter where the texts come in from the right."""
    def draw(p):
        r = HEIGHT / 2 - 2
        p.shadow(2, 4, width - 4, HEIGHT - 6, r, spread=6, alpha=0.08)
        p.box(2, 2, width - 4, HEIGHT - 6, r, vertical(2, HEIGHT - 6, tone, NIGHT),
              solid(GOLD, 0.8), 2)
        p.box(HEIGHT, 8, width - HEIGHT - 14, HEIGHT - 18, r - 6,
              horizontal(HEIGHT, width - HEIGHT - 14, "#07061a", "#15113a"))

    return Art(width, HEIGHT, draw, trim=False)


def horn_badge(symbol):
    """The bar's icon: a glowing gold disc with the horn or bell on it."""
    size = HEIGHT + 8

    def draw(p):
        c = size / 2
        p.disc(c, c, c - 2, radial(c, c - 6, c, PALE_GOLD, GOLD, "#9a6416"), solid("#4a2508"), 2)
        p.emoji(c, c + 1, symbol, size * 0.55)

    return Art(size, size, draw, trim=False)


pack = Package("services")
bars = pack.atlas("services_bars")
bars.add("services_bar_lobby.png", strip_plate(1180, DUSK))
bars.add("services_bar_game.png", strip_plate(1260, "#123a5c"))
bars.add("plaza_gg_icon_1.png", horn_badge("📢"))
bars.add("services_icon_bell.png", horn_badge("🔔"))


def bar(name, plate, icon, width):
    """The bar's root is as high as the strip; texts move inside "lanbaPanel", whose right edge is where each
    starts (the hidden "mMessage")."""
    strip_width = width - HEIGHT - 40
    return Group(
        name,
        Image("bg", image=plate, anchor=(0, 0), position=(0, 0)),
        Panel("lanbaPanel",
              Text("mMessage", text="", font_size=36, anchor=(0, 0.5), position=(strip_width, HEIGHT / 2 - 1),
                   size=(10, 40), visible=False),
              clip=True, anchor=(0, 0), position=(HEIGHT + 16, 0), size=(strip_width, HEIGHT)),
        Sprite("plaza_gg_icon_1", image=icon, position=(HEIGHT / 2, HEIGHT / 2 - 2)),
        size=(width, HEIGHT), anchor=(0.5, 0.5))


pack.layout("TrumpetNode.csb", bar("TrumpetNode", "services_bar_lobby.png", "plaza_gg_icon_1.png", 1180))
pack.layout("SystemMessager.csb", bar("SystemMessager", "services_bar_game.png", "services_icon_bell.png", 1260))

pack.build()
