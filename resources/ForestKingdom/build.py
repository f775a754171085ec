#!/usr/bin/python3
"""The forest wheel's package: the 3D board (the forest floor, the lights, the gem, the clouds under the pointer,
the pointer, 24 coloured bases and the ring's 24 animal bases), the four animals of rigid parts with their standby,
spin and dance clips, the prize modes' models, every texture they swap, the interface "ForestUIManager.csb" on a
1280 x 720 design, the lightning frames, "AnimalData.lua" and the 36 sounds."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from kit.canvas import solid, vertical  # noqa: E402
from kit.models import (Animation, Model, box, cone, cylinder, disc, plane, quaternion, quaternion_product,  # noqa: E402
                        sample_lion, sphere)
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD  # noqa: E402

pack = Package("forest", density=1.5)
W, H = 1280, 720

RED, GREEN, YELLOW = "#e03131", "#2f9e44", "#f2c12e"
COLOURS = (("r", RED), ("g", GREEN), ("y", YELLOW))


def flat(colour, width=64, height=64, alpha=1.0, opaque=True):
    return Art(width, height, lambda p: p.box(0, 0, width, height, 0, solid(colour, alpha)), opaque=opaque,
               trim=False)


def regions(*colours, size=128):
    """A texture of square regions side by side, left to right and top to bottom, two by two."""
    half = size / 2

    def draw(p):
        for index, colour in enumerate(colours):
            p.box((index % 2) * half, (index // 2) * half, half, half, 0, solid(colour))
    return Art(size, size, draw, opaque=True, trim=False)


QUARTERS = ((0, 0, 0.5, 0.5), (0.5, 0, 1, 0.5), (0, 0.5, 0.5, 1), (0.5, 0.5, 1, 1))


# ---- the board

def ring_of(mesh_at, count, radius, y=0):
    parts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        parts.append(mesh_at().moved(radius * math.sin(a), y, radius * math.cos(a)))
    return parts[0].merged(*parts[1:])


def forest_floor():
    grass, bark, leaves, stone = QUARTERS
    floor = disc(1100, 48).mapped(*grass)
    trees = []
    for i in range(18):
        a = 2 * math.pi * (i + 0.5) / 18
        x, z = 900 * math.sin(a), 900 * math.cos(a)
        trees.append(cylinder(22, 120, 8).moved(x, 60, z).mapped(*bark))
        trees.append(cone(90, 220, 10).moved(x, 120, z).mapped(*leaves))
    track = cylinder(660, 8, 48).moved(0, 4, 0).mapped(*stone)
    model = Model()
    model.part("scene", floor.merged(track, *trees))
    return model


def simple(name, mesh):
    model = Model()
    model.part(name, mesh)
    return model


pack.file("animal_scene.c3b", forest_floor().encode())
pack.picture("animal_scene.jpg", regions("#2b6b33", "#6b4226", "#1f5a2a", "#8a7f6a"))
pack.file("scene_light_di.c3b", simple("di", cylinder(500, 12, 48).moved(0, 8, 0)).encode())
pack.picture("scene_light_di.jpg", flat("#3b2a5a"))
pack.file("scene_light_flash.c3b", simple("flash", ring_of(lambda: sphere(10, 4, 8), 48, 505, 22)).encode())
FLASH = ("#ffe9a8", "#ff6b6b", "#51cf66", "#ffd43b", "#74c0fc", "#e599f7")
pack.picture("scene_light_flash.png", flat(FLASH[0]))
for index, colour in enumerate(FLASH):
    pack.picture(f"light_flash_{index}.png", flat(colour))
pack.file("scene_baoshi.c3b", simple("gem", sphere(34, 4, 8).scaled(1, 1.5, 1).moved(0, 260, 0)).encode())
for name, colour in (("b", "#4dabf7"), ("g", "#40c057"), ("r", "#fa5252"), ("y", "#fcc419"), ("p", "#be4bdb")):
    pack.picture(f"scene_baoshi_{name}.jpg", flat(colour))


def cloud(alpha):
    def draw(p):
        for r, a in ((150, 0.25), (120, 0.45), (90, alpha)):
            p.disc(150, 150, r, solid("#dff3ff", a))
    return Art(300, 300, draw, trim=False)


# The clouds' nodes stand 267 and 277 below the board's origin; their meshes lie just above the floor.
pack.file("point_yun_d.c3b", simple("yun", disc(260, 32).moved(0, 289, 0)).encode())
pack.file("point_yun_u.c3b", simple("yun", disc(200, 32).moved(0, 281, 0)).encode())
pack.picture("point_yun_d.png", cloud(0.6))
pack.picture("point_yun_u.png", cloud(0.8))
pack.file("point_base.c3b", simple("base", cylinder(120, 40, 32).moved(0, 20, 0)).encode())
pack.picture("point_y.jpg", regions(GOLD, "#b8860b", PALE_GOLD, "#8a5a00"))
pointer = Model()
pointer.part("point", box(36, 24, 300).moved(0, 62, 150).mapped(*QUARTERS[0]).merged(
    cone(40, 70, 4).turned("x", 90).moved(0, 62, 335).mapped(*QUARTERS[2]),
    cylinder(56, 50, 16).moved(0, 60, 0).mapped(*QUARTERS[1])))
pack.file("point_model.c3b", pointer.encode())
pack.file("color_base.c3b", simple("base", cylinder(40, 22, 20).merged(disc(40, 20).moved(0, 11, 0))).encode())
for name, colour in COLOURS:
    pack.picture(f"color_base_{name}.jpg", flat(colour))
pack.file("animal_base.c3b", simple("base", cylinder(58, 24, 24).moved(0, -12, 0)).encode())
pack.picture("animal_base.jpg", flat("#c9a46a"))


# ---- the animals: rigid parts, each facing +z and standing on y = 0

def quadruped(body, head, leg, ears, tail, extra=()):
    """A body, a head with its ears, four legs and a tail; `extra` adds parts (name, mesh, parent, at)."""
    fur, belly, face, dark = QUARTERS
    model = Model()
    model.part("root")
    bw, bh, bl = body
    model.part("body", box(bw, bh, bl).mapped(*fur).merged(box(bw - 10, 10, bl - 20).moved(0, -bh / 2, 0)
                                                           .mapped(*belly)), parent="root", at=(0, leg + bh / 2, 0))
    model.part("head", box(head, head, head * 0.85).mapped(*face).merged(
        sphere(head * 0.09, 4, 8).moved(-head * 0.24, head * 0.15, head * 0.43).mapped(*dark),
        sphere(head * 0.09, 4, 8).moved(head * 0.24, head * 0.15, head * 0.43).mapped(*dark),
        box(head * 0.2, head * 0.15, 4).moved(0, -head * 0.05, head * 0.45).mapped(*dark), *ears),
        parent="body", at=(0, bh / 2, bl / 2 + head * 0.3))
    for name, sx, sz in (("leg_fl", -1, 1), ("leg_fr", 1, 1), ("leg_bl", -1, -1), ("leg_br", 1, -1)):
        model.part(name, cylinder(bw * 0.16, leg, 8).moved(0, -leg / 2, 0).mapped(*fur).merged(
            cylinder(bw * 0.18, 8, 8).moved(0, -leg, 3).mapped(*dark)), parent="body",
            at=(sx * bw * 0.32, -bh / 2 + 4, sz * bl * 0.36))
    model.part("tail", tail, parent="body", at=(0, bh * 0.2, -bl / 2), turn=("x", -140))
    for name, mesh, parent, at in extra:
        model.part(name, mesh, parent=parent, at=at)
    return model


def clips(model, height):
    moves = Animation(model, frames=152)
    for frame, rise in ((0, 0), (30, 3), (60, 0)):
        moves.key("body", frame, at=(0, model.rest("body")[1] + rise, 0))
    for frame, swing in ((0, 0), (30, 25), (60, 0)):
        moves.key("tail", frame, turn=quaternion_product(quaternion("z", swing), quaternion("x", -140)))
    for step in range(5):
        moves.key("root", 61 + step * 7.5, turn=("y", 90 * step))
    for i, frame in enumerate(range(92, 153, 15)):
        up = i % 2 if frame not in (92, 152) else 0
        moves.key("root", frame, at=(0, height * 0.25 * up, 0), turn=("y", 25 * (1 if i % 2 else -1) * (frame not in (92, 152))))
        moves.key("head", frame, turn=("x", -15 * up))
        for leg, sign in (("leg_fl", 1), ("leg_br", 1), ("leg_fr", -1), ("leg_bl", -1)):
            moves.key(leg, frame, turn=("x", 35 * sign * (1 if up else -1) if frame not in (92, 152) else 0))
    return moves


fur, belly, face, dark = QUARTERS
panda = quadruped((80, 66, 120), 60, 40,
                  (sphere(12, 4, 8).moved(-22, 30, 0).mapped(*dark), sphere(12, 4, 8).moved(22, 30, 0).mapped(*dark)),
                  sphere(10, 4, 8).moved(0, -8, 0).mapped(*belly))
monkey = quadruped((54, 56, 84), 50, 66,
                   (disc(12, 10).turned("x", 90).moved(-28, 6, 0).mapped(*belly),
                    disc(12, 10).turned("x", 90).moved(28, 6, 0).mapped(*belly)),
                   cylinder(4, 110, 6).moved(0, -55, 0).mapped(*fur))
rabbit = quadruped((52, 50, 80), 44, 30,
                   (box(10, 56, 6).moved(-10, 48, 0).mapped(*belly), box(10, 56, 6).moved(10, 48, 0).mapped(*belly)),
                   sphere(13, 4, 8).moved(0, -6, 0).mapped(*belly))
lion, lion_moves = sample_lion()

ANIMALS = (
    ("lion", lion, lion_moves, regions("#dc943d", "#f7dba3", "#ecb35c", "#381f12")),
    ("panda", panda, clips(panda, 140), regions("#f4f4f0", "#ffffff", "#f8f8f4", "#1c1c1c")),
    ("monkey", monkey, clips(monkey, 150), regions("#8b5a2b", "#e3b98a", "#d9a36b", "#2b1a0d")),
    ("rabbit", rabbit, clips(rabbit, 110), regions("#d9d4cc", "#ffe3ec", "#eee9e2", "#4a3b3b")),
)
for name, model, moves, skin in ANIMALS:
    pack.file(f"animal_{name}.c3b", model.encode())
    pack.file(f"animal_{name}_ani.c3b", moves.encode())
    pack.picture(f"animal_{name}.png", skin)


def mane():
    def draw(p):
        for r, colour in ((64, "#8a3b12"), (48, "#b5551c"), (30, "#d07a2a")):
            p.disc(64, 64, r, solid(colour))
    return Art(128, 128, draw, opaque=True, trim=False)


pack.picture("animal_lion_mane.png", mane())
records = []
for kind, (name, _, _, _) in enumerate(ANIMALS):
    second = '"animal_lion_mane.png"' if kind == 0 else '""'
    records.append(f'    {{kind = {kind}, file = "animal_{name}.c3b", texture_0 = "animal_{name}.png", '
                   f'texture_1 = {second}, animate = "animal_{name}_ani.c3b", frameRate = 30,\n'
                   '     standby_start = 0, standby_end = 60, spins_start = 61, spins_end = 91, '
                   'dance_start = 92, dance_end = 152},')
pack.file("AnimalData.lua", "-- The animals' models and clips, one record a kind.\nanimal_datas = {\n" +
          "\n".join(records) + "\n}\n")

# ---- the prize modes

pack.file("shexian_zhuanpan.c3b", simple("pan", cylinder(150, 10, 32)).encode())
pack.picture("shexian_zhuanpan.jpg", regions("#5f3dc4", "#7950f2", "#9775fa", "#4c2f9e"))
pack.file("shexian_guangquan.c3b", simple("halo", cylinder(190, 6, 40).moved(0, 10, 0)).encode())
for name, colour in COLOURS:
    pack.picture(f"shexian_guangquan_{name}.jpg", flat(colour))
pack.file("shexian.c3b", simple("beam", cylinder(60, 500, 20).moved(0, 250, 0)).encode())


def beam(colour, frame):
    def draw(p):
        p.box(0, 0, 64, 64, 0, solid(colour, 0.35))
        y = 16 * frame
        p.box(0, y, 64, 16, 0, solid("#ffffff", 0.6))
    return Art(64, 64, draw, trim=False)


pack.picture("shexian_0.png", flat("#ffffff", alpha=0.25, opaque=False))
for name, colour in (("R", RED), ("G", GREEN), ("Y", YELLOW)):
    for step in range(4):
        pack.picture(f"shexian_{name}_{step + 1:02d}.png", beam(colour, step))
crown = Model()
crown.part("crown", cylinder(90, 50, 20).merged(*(cone(22, 60, 6).moved(80 * math.sin(2 * math.pi * i / 6), 50,
                                                                     80 * math.cos(2 * math.pi * i / 6))
                                                for i in range(6))))
pack.file("bonus_model.c3b", crown.encode())
pack.picture("bonus_model.jpg", flat(GOLD))
pack.file("tv_model.c3b", simple("tv", box(260, 190, 70)).encode())
pack.picture("tv_model.jpg", flat("#343a40"))
# The number panel stands on the screen's front: the node's half turn brings +z round to the camera, which looks from
# -z.
pack.file("tv_model_number.c3b", simple("number", box(220, 150, 4).moved(0, 0, 37)).encode())
pack.picture("tv_model_number.jpg", flat("#111111"))


def number(n):
    def draw(p):
        p.box(0, 0, 128, 96, 0, solid("#101820"))
        p.text(64, 50, str(n), 70, solid("#ffd43b"), outline=NIGHT)
    return Art(128, 96, draw, opaque=True, trim=False)


for n in range(1, 12):
    pack.picture(f"tv_model_number_{n}.png", number(n))


def bolt(frame):
    def draw(p):
        glow = 0.5 + 0.08 * frame
        points = [(60, 0), (40, 80), (70, 80), (30, 200), (100, 60), (66, 60), (90, 0)]
        p.polygon([(x, 200 - y) for x, y in points], solid("#fff3bf", glow), solid("#74c0fc", 0.9), 4)
    return Art(130, 200, draw, trim=False)


pack.atlas("forest_fx", {f"shandian{index:03d}.png": bolt(index) for index in range(1, 7)})

# ---- the interface

ANIMAL_NAMES = ("lion", "panda", "monkey", "rabbit")
ANIMAL_WORDS = {"lion": "狮", "panda": "熊", "monkey": "猴", "rabbit": "兔"}
ANIMAL_TONES = {"lion": "#e8590c", "panda": "#343a40", "monkey": "#8b5a2b", "rabbit": "#f783ac"}
ITEM_W, ITEM_H = 150, 112


def bet_item(colour, pressed):
    def draw(p):
        p.box(3, 3, ITEM_W - 6, ITEM_H - 6, 16, vertical(0, ITEM_H, colour, "#20123a"),
              solid(PALE_GOLD if pressed else "#f8e7b0", 0.9), 4 if pressed else 2)
    return Art(ITEM_W, ITEM_H, draw, trim=False)


def animal_badge(name):
    def draw(p):
        p.disc(30, 30, 28, solid(ANIMAL_TONES[name]), solid(IVORY), 3)
        p.text(30, 32, ANIMAL_WORDS[name], 30, solid(IVORY), outline=NIGHT)
    return Art(60, 60, draw, trim=False)


def side_item(words, colour, pressed):
    def draw(p):
        p.box(3, 3, ITEM_W - 6, ITEM_H - 6, 16, vertical(0, ITEM_H, colour, "#20123a"),
              solid(PALE_GOLD if pressed else "#f8e7b0", 0.9), 4 if pressed else 2)
        p.text(ITEM_W / 2, 44, words, 40, solid(IVORY), outline=NIGHT)
    return Art(ITEM_W, ITEM_H, draw, trim=False)


for name, colour in COLOURS:
    pack.picture(f"BetItem/forest_ui_bet_item_{name}.png", bet_item(colour, False))
    pack.picture(f"BetItem/forest_ui_bet_item_{name}_2.png", bet_item(colour, True))
for name in ANIMAL_NAMES:
    pack.picture(f"BetItem/forest_ui_bet_item_{name}.png", animal_badge(name))
for name, words, colour in (("xian", "闲", "#1971c2"), ("he", "和", "#2b8a3e"), ("zhuang", "庄", "#c92a2a")):
    pack.picture(f"BetItem/forest_ui_bet_item_{name}.png", side_item(words, colour, False))
    pack.picture(f"BetItem/forest_ui_bet_item_{name}_2.png", side_item(words, colour, True))
CHIP_VALUES = ((100, "100"), (1000, "1千"), (10000, "1万"), (100000, "10万"), (500000, "50万"))
for index, (value, words) in enumerate(CHIP_VALUES):
    pack.picture(f"Chip/chip_{index}_0.png", chip(words, 36))
    pack.picture(f"Chip/chip_{index}_1.png", chip(words, 42))
    pack.picture(f"Chip/chip_{index}_2.png", chip(words, 36, disabled=True))
UI = "ui/imgForestUIManager/"
# The side reel's badges pass behind a window this wide, as high as the reel's own window.
REEL_OPENING = 72
REEL_RIM = 4


def plate(width, height, radius):
    """A panel over the board: opaque, so that the nearest animals, the gem and the pointer never show through it
    wherever the camera stands, with a fine gold edge."""
    def draw(p):
        p.box(1, 1, width - 2, height - 2, radius, solid("#0c1410"), solid(GOLD, 0.6), 2)

    return Art(width, height, draw, scale9=(radius + 1,) * 4, trim=False)


def reel_window(width, height):
    """The rim of the side reel's window, drawn over the reel: its opening is the reel's clip, so a badge passing
    in or out is cut under the rim, never in the open."""
    outer_w, outer_h = width + 2 * REEL_RIM, height + 2 * REEL_RIM

    def draw(p):
        p.box(REEL_RIM / 2, REEL_RIM / 2, outer_w - REEL_RIM, outer_h - REEL_RIM, 10, None, solid(GOLD, 0.85),
              REEL_RIM)

    return Art(outer_w, outer_h, draw, trim=False)


pack.picture(UI + "forest_ui_sound.png", icon_button("sound", "green", 30))
pack.picture(UI + "forest_ui_sound_2.png", icon_button("sound", "off", 30))
pack.picture(UI + "forest_ui_back.png", icon_button("back", "blue", 30))
pack.picture(UI + "forest_ui_gotobet.png", button("下注", "gold", "normal", 150, 64))
pack.picture(UI + "forest_ui_clear.png", button("清除", "red", "normal", 110, 50))
pack.picture(UI + "forest_ui_repeat.png", button("续押", "green", "normal", 110, 50))
pack.picture(UI + "forest_ui_clear_off.png", button("清除", "off", "normal", 110, 50))
pack.picture(UI + "forest_ui_repeat_off.png", button("续押", "off", "normal", 110, 50))
pack.picture(UI + "forest_ui_bet_panel.png", frame(820, 470, title="下注", title_size=34))
pack.picture(UI + "forest_ui_top.png", plate(420, 100, 24))
pack.picture(UI + "forest_ui_time.png", clock_face(40))
pack.picture(UI + "forest_ui_record.png", plate(560, 70, 34))
pack.picture(UI + "forest_ui_reel.png", reel_window(REEL_OPENING, 78))
pack.picture(UI + "forest_ui_result.png", frame(900, 440, title="本局结果", title_size=36))
pack.picture(UI + "forest_ui_exit.png", frame(520, 260, title="提示", title_size=34))
pack.picture(UI + "forest_ui_ok.png", button("确定", "gold", "normal", 150, 60))
pack.picture(UI + "forest_ui_cancel.png", button("取消", "red", "normal", 150, 60))
pack.picture(UI + "forest_ui_zhuang.png", stamp("庄", "#c92a2a", 28))
pack.picture(UI + "forest_ui_xian.png", stamp("闲", "#1971c2", 28))
pack.picture(UI + "forest_ui_he.png", stamp("和", "#2b8a3e", 28))
for name, colour in COLOURS + (("a", "#7048e8"), ("p", "#f08c00")):
    pack.picture(UI + f"forest_ui_back_{name}.png", Art(60, 60, lambda p, c=colour: p.box(2, 2, 56, 56, 12, solid(c)),
                                                         trim=False))
pack.picture(UI + "forest_ui_all.png", word("全", 34, PALE_GOLD, outline=NIGHT))
pack.picture(UI + "forest_ui_crown.png", word("冠", 26, GOLD, outline=NIGHT))
pack.picture(UI + "forest_ui_songdeng.png", word("送灯", 18, PALE_GOLD, outline=NIGHT))
pack.picture(UI + "forest_ui_shandian.png", word("闪", 26, "#74c0fc", outline=NIGHT))
pack.picture(UI + "forest_num_gold.png", digit_strip("0123456789", 30, "gold"))
pack.picture(UI + "forest_num_small.png", digit_strip("0123456789", 20, "gold"))
pack.picture(UI + "forest_num_time.png", digit_strip("0123456789", 40, "gold"))


def label(name, text, size, position, colour=IVORY, width=200, **fields):
    return Text(name, text=text, font_size=size, size=(width, size + 12), position=position, color=colour,
                **fields)


def digits(name, text, image, position, **fields):
    return TextAtlas(name, text=text, image=UI + image, position=position, **fields)


def bet_grid():
    rows = []
    colour_rows = ("y", "g", "r")
    animal_columns = ("rabbit", "lion", "monkey", "panda")
    for row in range(3):
        for column in range(5):
            x, y = 100 + column * 155, 330 - row * 118
            if column < 4:
                animal = ANIMAL_NAMES.index(animal_columns[column])
                colour = {"y": 2, "g": 1, "r": 0}[colour_rows[row]]
                tag = 8000 + animal * 3 + colour
                normal = f"BetItem/forest_ui_bet_item_{colour_rows[row]}.png"
                picture = f"BetItem/forest_ui_bet_item_{animal_columns[column]}.png"
            else:
                side = ("xian", "he", "zhuang")[row]
                tag = 9000 + {"zhuang": 0, "xian": 1, "he": 2}[side]
                normal = f"BetItem/forest_ui_bet_item_{side}.png"
                picture = "BetItem/forest_ui_bet_item_lion.png"
            rows.append(Group(f"bet_{row}_{column}", Button(
                "Button", tag=tag, normal=normal, pressed=normal.replace(".png", "_2.png"), zoom=0).add(
                Image("Image_animal", image=picture, position=(42, 68), visible=column < 4),
                digits("AtlasLabel_beilv", "0", "forest_num_gold.png", (112, 82)),
                label("totalCaption", "总", 14, (24, 36), PALE_GOLD, 20),
                digits("AtlasLabel_zong", "0", "forest_num_small.png", (82, 36)),
                label("ownCaption", "我", 14, (24, 16), "#9be15d", 20),
                digits("AtlasLabel_wo", "0", "forest_num_small.png", (82, 16))), position=(x, y)))
    return rows


def record_row(index, x):
    children = [Image(f"Image_animal_{name}", image=f"BetItem/forest_ui_bet_item_{name}.png", position=(30, 34),
                      scale=(0.8, 0.8), visible=False) for name in ANIMAL_NAMES]
    backs = [Image(f"Image_back_{name}", image=UI + f"forest_ui_back_{name}.png", position=(30, 34), z=-1,
                   visible=False) for name in ("r", "g", "y", "a", "p")]
    return Panel(f"record_{index}", *backs, *children,
                 Image("Panel_allAnimal", image=UI + "forest_ui_all.png", position=(30, 34), visible=False),
                 Image("Image_huangguan", image=UI + "forest_ui_crown.png", position=(50, 50), visible=False),
                 digits("AtlasLabel_number", "", "forest_num_gold.png", (30, 46), visible=False),
                 Image("Image_songdeng", image=UI + "forest_ui_songdeng.png", position=(28, 20), visible=False),
                 Image("Image_shandian", image=UI + "forest_ui_shandian.png", position=(50, 50), visible=False),
                 *(Image(f"Image_type_{name}", image=UI + f"forest_ui_{name}.png", position=(52, 12),
                         scale=(0.4, 0.4), visible=False) for name in ("zhuang", "xian", "he")),
                 size=(60, 68), position=(x, 6), anchor=(0, 0), visible=False)


def result_entry(index):
    children = [Image(f"Image_animal_{name}", image=f"BetItem/forest_ui_bet_item_{name}.png", position=(0, 20),
                      scale=(1.4, 1.4), visible=False) for name in ANIMAL_NAMES]
    backs = [Image(f"Image_back_{name}", image=UI + f"forest_ui_back_{name}.png", position=(0, 20), scale=(1.6, 1.6),
                   z=-1, visible=False) for name in ("r", "g", "y")]
    return Group(f"record_{index}", *backs, *children,
                 *(Image(f"Image_type_{name}", image=UI + f"forest_ui_{name}.png", position=(0, -40), visible=False)
                   for name in ("zhuang", "xian", "he")),
                 label("Text_beilv", "X0", 28, (0, -50), PALE_GOLD, 140), position=(W / 2, 350), visible=False)


pack.layout("ForestUIManager.csb", Layer(
    "root",
    Panel("Panel_main",
          Group("time", Image("face", image=UI + "forest_ui_time.png", position=(0, 0)),
                digits("AtlasLabel_1", "0", "forest_num_time.png", (-11, 0)),
                digits("AtlasLabel_0", "0", "forest_num_time.png", (11, 0)), position=(140, 660)),
          Group("topcenter",
                Image("bg", image=UI + "forest_ui_top.png", position=(0, 0)),
                Panel("Panel_zxh",
                      Image("Image_zhuang", image=UI + "forest_ui_zhuang.png", position=(65, 39)),
                      Image("Image_xian", image=UI + "forest_ui_xian.png", position=(65, 117)),
                      Image("Image_he", image=UI + "forest_ui_he.png", position=(65, 195)),
                      size=(130, 78), position=(-205, -39), anchor=(0, 0), clip=True),
                Image("reelWindow", image=UI + "forest_ui_reel.png", position=(-140, 0)),
                label("bonusCaption", "彩金", 20, (-20, 24), PALE_GOLD, 80),
                digits("AtlasLabel_bouns", "", "forest_num_gold.png", (80, 24)),
                label("scoreCaption", "分数", 20, (-20, -20), PALE_GOLD, 80),
                digits("AtlasLabel_score", "", "forest_num_gold.png", (80, -20)),
                position=(W / 2 + 60, 660)),
          Button("Button_back", tag=1011, normal=UI + "forest_ui_back.png", position=(48, 672)),
          Button("Button_sound", tag=1012, normal=UI + "forest_ui_sound.png", position=(1232, 672)),
          Button("Button_gotobet", tag=1010, normal=UI + "forest_ui_gotobet.png", position=(1180, 60)),
          Panel("Panel_record",
                Image("bg", image=UI + "forest_ui_record.png", position=(280, 38)),
                *(record_row(i, 8 + i * 68) for i in range(8)),
                size=(560, 76), position=(W / 2, 58)),
          Panel("Panel_bet",
                Image("bg", image=UI + "forest_ui_bet_panel.png", position=(410, 235)),
                Panel("Panel", *bet_grid(), size=(820, 400), position=(0, 60), anchor=(0, 0)),
                Group("chips", *(Group(f"chip_{i}", Button("Button", tag=1100 + i, normal=f"Chip/chip_{i}_0.png",
                                                           pressed=f"Chip/chip_{i}_1.png",
                                                           disabled=f"Chip/chip_{i}_2.png", zoom=0),
                                       position=(100 + i * 98, 0)) for i in range(5)), position=(0, 54)),
                Button("Button_quxiao", tag=1016, normal=UI + "forest_ui_clear.png",
                       disabled=UI + "forest_ui_clear_off.png", position=(628, 54)),
                Button("Button_xuya", tag=1015, normal=UI + "forest_ui_repeat.png",
                       disabled=UI + "forest_ui_repeat_off.png", position=(744, 54)),
                size=(820, 470), position=(W / 2 - 410, 120), anchor=(0, 0), visible=False),
          size=(W, H), anchor=(0, 0)),
    Panel("Panel_result",
          Image("bg", image=UI + "forest_ui_result.png", position=(W / 2, 330)),
          label("scoreCaption", "本局得分", 28, (W / 2 - 90, 160), PALE_GOLD, 180),
          label("Text_score", "0", 34, (W / 2 + 90, 160), GOLD, 220),
          *(result_entry(k) for k in range(11)),
          size=(W, H), anchor=(0, 0), visible=False),
    Panel("Panel_exit",
          Image("bg", image=UI + "forest_ui_exit.png", position=(W / 2, H / 2)),
          label("question", "确定要离开游戏吗？", 32, (W / 2, H / 2 + 10), IVORY, 420),
          Button("Button_cancel", tag=1014, normal=UI + "forest_ui_cancel.png", position=(W / 2 - 110, H / 2 - 80)),
          Button("Button_ok", tag=1013, normal=UI + "forest_ui_ok.png", position=(W / 2 + 110, H / 2 - 80)),
          size=(W, H), anchor=(0, 0), visible=False, touch=True),
    size=(W, H), anchor=(0, 0)), size=(W, H))

# ---- the sounds

ANIMAL_CUES = ("狮子", "熊猫", "猴子", "兔子")
COLOUR_CUES = ("红", "绿", "黄")
SOUNDS = {
    "Start.mp3": chime(("C5", "E5", "G5", "C6")),
    "Wait.mp3": lambda: music_loop("D4", 96, ("I", "V", "vi", "IV")),
    "Rotate_Loop.mp3": spin_loop(14, 2.0),
    "zhuang.mp3": cue("庄"), "xian.mp3": cue("闲"), "he.mp3": cue("和"),
    "color_r.mp3": cue("红色"), "color_g.mp3": cue("绿色"), "color_y.mp3": cue("黄色"),
    "prize_bonus.mp3": fanfare(), "prize_light.mp3": chime(("E5", "A5", "E6")), "prize_double.mp3": zap(0.6),
    "Win_1.mp3": win(), "Win_2.mp3": fanfare(), "S_Aninmal.mp3": chime(("G4", "C5", "E5", "G5")),
    "Bonus.mp3": coins(10), "Win_4.mp3": win(), "KJ_Back.mp3": fanfare(), "Pre_1.mp3": whoosh(True),
    "lightning.mp3": boom(),
}
for animal, words in zip(("lion", "panda", "monkey", "rabbit"), ANIMAL_CUES):
    SOUNDS[f"ani_{animal}.mp3"] = cue(words)
    for prefix, colour in zip(("r", "g", "y"), COLOUR_CUES):
        SOUNDS[f"{prefix}_{animal}.mp3"] = cue(colour + words)
for path, sound in SOUNDS.items():
    pack.sound("ForestKingdom/" + path, sound)

pack.build()
