"""The ranking page and its rows: medals for the first three places, dark and light rows by turns."""
from kit import compose
from kit.art import Art
from kit.canvas import solid, vertical
from kit.layout import Button, Image, ListView, Panel, Sprite, Text
from kit.palette import DUSK, GOLD, IVORY, NIGHT, PALE_GOLD
from kit.widgets import medal

ROW_W, ROW_H = 1500, 110


def row_plate(top, bottom):
    def draw(p):
        p.box(4, 4, ROW_W - 8, ROW_H - 8, 18, vertical(4, ROW_H - 8, top, bottom), solid(GOLD, 0.35), 2)

    return Art(ROW_W, ROW_H, draw, trim=False)


def declare(pack):
    pack.picture("imgRankScene/PlazaRank_bg.png", row_plate(DUSK, "#231b5a"))
    pack.picture("imgRankScene/PlazaRank_blackBg.png", row_plate("#141232", NIGHT))
    for place, symbol in ((1, "🥇"), (2, "🥈"), (3, "🥉")):
        pack.picture(f"imgRankScene/PlazaRank_Rank{place}.png", medal(symbol, radius=42))

    header = Panel("rank_head",
                   *(Text(f"rank_head_{i}", text=words, font_size=34, color=PALE_GOLD, position=(x, 30),
                          size=(300, 50)) for i, (words, x) in enumerate(
                              (("名次", 110), ("昵称", 520), ("金币", 1000), ("魅力", 1340)))),
                   size=(ROW_W, 60), position=(800, 720))
    pack.layout("PlazaRankScene.csb", compose.screen(
        "PlazaRankScene",
        compose.dim("Panel_dim", opacity=170),
        compose.page("rank_top", "排行榜", 1600, 880, header,
                     close="btn_back"),
        ListView("rank_listView", size=(ROW_W, 620), gap=8, position=(960, 420)),
    ))

    pack.layout("RankListItem.csb", compose.screen(
        "RankListItem",
        Panel("Panel",
              Sprite("Sprite_Bg", image="imgRankScene/PlazaRank_bg.png", position=(ROW_W / 2, ROW_H / 2)),
              Text("list_rank", text="", font="display", font_size=44, color=GOLD, position=(110, ROW_H / 2),
                   size=(120, 70)),
              Text("list_name", text="", font_size=38, color=IVORY, position=(520, ROW_H / 2), size=(520, 60)),
              Text("list_gold", text="", font="display", font_size=40, color=GOLD, position=(1000, ROW_H / 2),
                   size=(380, 60)),
              # The charm, on a counter pill: it is a figure to read, not a button to press.
              Button("list_button", normal="base_pill.png", text="0", font_size=36, text_color=PALE_GOLD,
                     size=(200, 64), position=(1340, ROW_H / 2), touch=False),
              size=(ROW_W, ROW_H), anchor=(0, 0)),
        size=(ROW_W, ROW_H)), size=(ROW_W, ROW_H))
