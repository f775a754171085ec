"""The lobby: the main panel with the player's bar and the bottom menu, the paged game grid, the room lists of
every game, the table carousel, the room and table password panels, the table lock, the grouping overlay and the
room's player list. "GAME_CONFIG.plist" lists the games of the grid and the two bottom menus."""
from kit import *  # noqa: F401,F403
import json

from kit import compose, plist, scenery
from kit.canvas import radial, solid, vertical
from kit.palette import GOLD, IVORY, NIGHT, PALE_GOLD, TILES, rgba

H = 1080

# Every game the lobby names: lobby name, shown name, emoji, tile colour.
GAMES = [
    ("dzshowhand", "德州扑克", "🃏", "jade"), ("sanshun", "炸金花", "🌸", "violet"), ("zhang13", "十三张", "🎴", "indigo"),
    ("fivestars", "五星宏辉", "⭐", "amber"), ("wenzhoutwo", "百人牌九", "🎲", "sea"), ("twobeef", "二人牛牛", "🐃", "slate"),
    ("oxnewfour", "抢庄牛牛", "🐂", "amber"), ("dazezire", "百人牛牛", "🐮", "amber"), ("pengpengcar", "碰碰车", "🚗", "red"),
    ("gangbattle28", "二八杠", "🀄", "rose"), ("baccaratnew", "百家乐", "🎰", "indigo"),
    ("razadidudovoza", "飞禽走兽", "🦅", "jade"), ("landlord", "斗地主", "👑", "red"), ("xzddsparrow", "血战到底", "🔥", "rose"),
    ("ersparrow", "二人麻将", "🀅", "jade"), ("gobang", "五子棋", "⚫", "slate"), ("xlchsparrow", "血流成河", "🀇", "red"),
    ("oxtb", "通比牛牛", "🐄", "violet"), ("lgnhfish", "龙宫渔场", "🐉", "sea"), ("derovezo", "珊瑚渔场", "🦈", "sea"),
    ("duzoredi", "火花渔场", "💥", "amber"), ("veveredi", "碧波渔场", "🐟", "jade"), ("zadaduzi", "潮汐渔场", "🐙", "sea"),
    ("davudavorev", "九线拉霸", "🍒", "violet"), ("ravivuru", "远洋渔场", "🐠", "sea"), ("forestkingdom", "森林转盘", "🦁", "indigo"),
    ("jxh", "吉祥会", "🔔", "rose"),
]

MENU = [("btnMore", "更多", "✨"), ("btnBank", "银行", "🏦"), ("btnSign", "签到", "📅"), ("btnTask", "任务", "📜"),
        ("btnBenefit", "福利", "🎁"), ("btnActivity", "抽奖", "🎡"), ("btnStore", "商城", "🛍"),
        ("btnMoreBack", "返回", "↩"), ("btnRank", "排行", "🏆"), ("btnShare", "分享", "📣"), ("btnHelp", "帮助", "❓"),
        ("btnSet", "设置", "⚙")]

OCCUPANCY = [("Man", "满", "#d9482f"), ("Ji", "挤", "#e07b12"), ("Mang", "忙", "#d9b12f"), ("Liang", "良", "#2fb37a"),
             ("Xian", "闲", "#1aa6c9")]

TILE = (360, 510)
PORTRAITS = "🦊🐼🐯🐰🐻🐨🐸🐵🦁🐷🐶🐱"


def at(x, y):
    """A point of the look picture at 1920 x 1080 (y down) in layout units (y up)."""
    return (x, H - y)


def menu_icon(words, symbol, radius=56):
    """A round medallion with its word under it, as the bottom menu shows it."""
    margin = 10
    width, height = 2 * (radius + margin) + 40, 2 * (radius + margin) + 52

    def draw(p):
        x, y = width / 2, radius + margin
        p.shadow(x - radius, y - radius, 2 * radius, 2 * radius, radius, margin, 0.07)
        p.disc(x, y, radius, vertical(y - radius, 2 * radius, "#5b49c4", NIGHT),
               vertical(y - radius, 2 * radius, PALE_GOLD, GOLD), radius * 0.075)
        p.disc(x, y - radius * 0.25, radius * 0.8,
               radial(x, y - radius * 0.4, radius * 0.8, rgba("#ffffff", 0.18), rgba("#ffffff", 0)))
        p.emoji(x, y, symbol, radius * 1.1)
        p.text(x, height - 24, words, 32, solid(PALE_GOLD), outline="#1a1040", outline_width=2)

    return Art(width, height, draw, trim=False)


def dot(on):
    def draw(p):
        p.disc(14, 14, 11, solid(GOLD if on else "#55507a"))

    return Art(28, 28, draw, trim=False)


def status_badge(word_text, colour):
    def draw(p):
        p.disc(34, 34, 30, vertical(4, 60, colour, "#1a1040"), solid(PALE_GOLD, 0.9), 3)
        p.text(34, 34, word_text, 32, solid(IVORY))

    return Art(68, 68, draw, trim=False)


def row_plate(width=1500, height=150):
    def draw(p):
        p.box(4, 4, width - 8, height - 8, 28, vertical(4, height, "#3a2f8a", "#16113f"), solid(GOLD, 0.7), 3)

    return Art(width, height, draw, scale9=(40, 40, 40, 40), trim=False)


def carousel_table(people):
    """A table of the carousel: felt seen from above, its chair count written on the rim."""
    table = scenery.seat_table(0, 150)

    def draw(p):
        table.draw(p)
        c = table.width / 2
        p.text(c, c - 50, f"{people}人桌", 34, solid(PALE_GOLD), outline="#1a1040", outline_width=2)

    return Art(table.width, table.height, draw, trim=False)


def chair_button(state):
    def draw(p):
        tone = ("#2fb37a", "#0b4a33") if state == "normal" else ("#6d7a94", "#1f2636")
        p.disc(50, 50, 46, vertical(4, 92, *tone), solid(PALE_GOLD), 4)
        p.text(50, 50, "坐", 40, solid(IVORY))

    return Art(100, 100, draw, trim=False)


# The table's eight places round a 540-wide node, as (x, y) from its lower left.
PLACES = [(270, 500), (470, 420), (520, 270), (470, 120), (270, 40), (70, 120), (20, 270), (70, 420)]


def declare(pack):
    art = pack.atlas("plaza_lobby")
    tiles = pack.atlas("plaza_lobby_tiles")

    # Pictures the code loads by name -----------------------------------------------------------------------
    pack.picture("imgPlazaScene/plaza_bg.jpg", night())
    # The tables list's top bar is 140 high: the rim begins below it.
    pack.picture("imgTable/imgTable_table_bg.png", felt_table(felt="purple", top=150))
    pack.picture("imgPlazaScene/plaza_title.png", title("游戏大厅", 88))
    pack.picture("item_bg.jpg", frame(TILE[0], TILE[1], *TILES["slate"]))
    pack.picture("page_point_null.jpg", dot(False))
    pack.picture("page_point_full.jpg", dot(True))
    pack.picture("imgPlazaScene/plaza_activity_light.png", sparkle(48))
    pack.picture("imgPlazaScene/plaza_tool_btnToTaoBao.png", game_tile("商城", "🛍", "rose", *TILE))
    for name, words, symbol in MENU:
        pack.picture(f"imgPlazaScene/plaza_tool_{name}.png", menu_icon(words, symbol))
    for level in range(0, 10):
        pack.picture(f"imgPlazaScene/plaza_vip_{level}.png", vip_badge(level))
    for n, symbol in enumerate(PORTRAITS, start=1):
        pack.picture(f"imgPersonalScene/personal_figure_{n}.png", portrait(symbol, 56))
        # The same faces at the tables' seats, which every game takes from here.
        pack.picture(f"imgPlazaScene/plaza_head_{n}.png", portrait(symbol, 54))
    for name, words, symbol, tone in GAMES:
        pack.picture(f"imgPlazaScene/{name}/game_{name}.png", game_tile(words, symbol, tone, *TILE))
        pack.picture(f"imgPlazaScene/{name}/game_{name}_bright.png", game_tile(words, symbol, tone, *TILE, bright=True))
        pack.picture(f"imgPlazaScene/{name}/room_title.png", title(words, 80))
        pack.picture(f"imgPlazaGameRoomItem/imgPlazaGameRoomItem_{name}.png", emoji_icon(symbol, 80))
    for suffix, words, colour in OCCUPANCY:
        pack.picture(f"imgPlazaGameRoomItem/imgPlazaGameRoomItem_{suffix}.png", status_badge(words, colour))
    for people in range(1, 9):
        pack.picture(f"imgTable/imgTable_table_{people}_people.png", carousel_table(people))
    girls, boys = "👩👧👱🧕", "👨👦🧔👴"
    for place in range(1, 9):
        for n in range(1, 5):
            pack.picture(f"imgTable/pos{place}/B{n}_0{place}.png", portrait(boys[n - 1], 46))
            pack.picture(f"imgTable/pos{place}/G{n}_0{place}.png", portrait(girls[n - 1], 46, "#c4498a"))

    # Frames of the layouts ----------------------------------------------------------------------------------
    art.add("plaza_lobby_row.png", row_plate())
    art.add("plaza_lobby_chair.png", chair_button("normal"))
    art.add("plaza_lobby_chair_pressed.png", chair_button("pressed"))
    art.add("plaza_lobby_head_ring.png", scenery.frame_for_portrait(62))
    art.add("plaza_lobby_arrow_left.png", arrow("left", 90))
    art.add("plaza_lobby_arrow_right.png", arrow("right", 90))
    art.add("plaza_lobby_back.png", icon_button("back", "blue"))
    art.add("plaza_lobby_copy.png", pill(120, 48, "复制", 26))
    art.add("plaza_lobby_grouping.png", emoji_icon("⏳", 120))
    tiles.add("plaza_lobby_top.png", scenery.top_bar())
    tiles.add("plaza_lobby_bottom.png", scenery.bottom_bar())
    recharge = pack.button("btnPay", "充值", "gold", atlas=art, prefix="plaza_lobby_", width=220, height=80)
    quick = pack.button("Button_quick", "快速开始", "green", atlas=art, prefix="plaza_lobby_", width=260, height=88)
    players = pack.button("btnList", "玩家列表", "blue", atlas=art, prefix="plaza_lobby_", width=260, height=88)
    shop = pack.button("Button_shop", "商城", "gold", atlas=art, prefix="plaza_lobby_", width=200, height=88)
    lock = pack.button("Button_Lock", "桌子加锁", "red", atlas=art, prefix="plaza_lobby_", width=260, height=88)
    go = pack.button("Button_EnterByIndex", "进入", "gold", atlas=art, prefix="plaza_lobby_", width=160, height=72)

    pack.layout("PlazaScene.csb", plaza_scene(recharge, quick, players, shop, lock, go))
    pack.layout("PlazaGameRoomItem.csb", room_row())
    pack.layout("Table.csb", table_node())
    pack.layout("RoomPWD.csb", password_panel())
    pack.layout("TableSetLockLayer.csb", lock_layer())
    pack.layout("GroupingScene.csb", grouping_overlay())
    pack.layout("RoomListLayer.csb", player_list())
    pack.layout("roomItem.csb", player_row())

    # Every game ships its package's manifest at the version of the pack; a newer one comes from the download server.
    for name, *_ in GAMES:
        pack.file(f"project_{name}.manifest", json.dumps({
            "version": "1.0.0", "packageUrl": f"{name}/", "remoteManifestUrl": f"{name}/project.manifest",
            "remoteVersionUrl": f"{name}/version.manifest", "assets": {}}, indent=2) + "\n")

    # Only games that the client can start are listed; the rest of the lobby's names keep their room lists.
    pack.file("GAME_CONFIG.plist", plist.dumps({
        # Only kinds that have an engine in the client.
        "GameList": [200, 6, 27, 20, 1003, 104, 14, 122, 2010, 2007, 2009, 2030, 401, 11, 2043, 2013, 614, 123, 108, 120],
        "btnList": ["btnMore", "btnBank", "btnSign", "btnTask", "btnBenefit", "btnActivity", "btnStore", "btnPay"],
        "bntMoreList": ["btnMoreBack", "btnRank", "btnShare", "btnHelp", "btnSet"],
    }))


def words_node(name, text, x, y, size, colour=IVORY, width=None, **fields):
    return Text(name, text=text, font_size=size, color=colour, position=at(x, y),
                size=(width or max(len(text), 4) * size * 1.1, size * 1.5), **fields)


def pill_node(name, text, x, y, width, size=32):
    return Image(name, Text(f"{name}_text", text=text, font_size=size, color=PALE_GOLD,
                            position=(width / 2, size * 0.9), size=(width - 20, size * 1.5)),
                 image="base_pill.png", size=(width, size * 1.8), position=at(x, y))


def plaza_scene(recharge, quick, players, shop, lock, go):
    main = Panel("Panel_main", size=(1920, H), anchor=(0, 0))
    player = Group("PlayerInfo",
                  Sprite("playerHead", image="imgPersonalScene/personal_figure_1.png", position=(95, 72)),
                  Button("Button_head", normal="plaza_lobby_head_ring.png", position=(95, 72), touch=True,
                         opacity=0),
                  Text("Text_nickname", text="", font_size=36, color=IVORY, align="left", anchor=(0, 0.5),
                       position=(190, 96), size=(300, 54)),
                  Text("playerId", text="", font_size=28, color=PALE_GOLD, align="left", anchor=(0, 0.5),
                       position=(190, 46), size=(260, 42)),
                  Button("Button_Copy", normal="plaza_lobby_copy.png", position=(420, 46), touch=True),
                  Image("plaza_gold_bg", Text("text_goldnum", text="0", font_size=34, color=PALE_GOLD,
                                              position=(140, 29), size=(260, 50)),
                        image="base_pill.png", size=(280, 58), position=(640, 72)),
                  size=(800, 140), anchor=(0, 0), position=(0, H - 140))
    room_info = Group("RoomInfo",
                     Button("btnBack", normal="plaza_lobby_back.png", position=(80, 70), touch=True),
                     size=(400, 140), anchor=(0, 0), position=(0, H - 140), visible=False)
    bottom = Image("plaza_bottom_bg", image="plaza_lobby_bottom.png", size=(1940, 130), anchor=(0, 0),
                   position=(-10, 0))
    for i in range(8):
        bottom.add(Panel(f"Panel_{i + 1}", size=(10, 10), position=(250 + i * 240, 105)))
    main.add(Image("plaza_top", image="plaza_lobby_top.png", size=(1920, 140), anchor=(0, 1), position=(0, H)),
             player, room_info,
             pill_node("Text_online_bg", "", 1480, 72, 260, 28),
             Text("Text_online", text="0人在线", font_size=28, color=PALE_GOLD, position=at(1480, 72),
                  size=(240, 44)),
             recharge.set(position=at(1760, 72), touch=True),
             Button("btnVip", normal="imgPlazaScene/plaza_vip_0.png", position=at(1250, 72), touch=True),
             Group("trumpetPos", position=at(960, 192)),
             bottom)
    games = Panel("Panel_games",
                  PageView("PageView", direction="horizontal", size=(1840, 600), anchor=(0.5, 0.5),
                           position=(960, 560), touch=True),
                  size=(1920, H), anchor=(0, 0))
    rooms = Panel("Panel_rooms", size=(1920, H), anchor=(0, 0), visible=False)
    for name, *_ in GAMES:
        rooms.add(ListView(f"ListView_{name}", direction="vertical", size=(1560, 720), anchor=(0.5, 0.5),
                           position=(960, 470), gap=20, touch=True, visible=False))
    # The carousel is as tall as a table shown at one and a half times its size, chairs and all, so that none is cut.
    tables = Panel("Panel_tables",
                   PageView("PageView", direction="horizontal", size=(1200, 860), anchor=(0.5, 0.5),
                            position=(960, 540), touch=True),
                   Button("Button_toLeft", normal="plaza_lobby_arrow_left.png", position=(220, 540), touch=True),
                   Button("Button_toRight", normal="plaza_lobby_arrow_right.png", position=(1700, 540), touch=True),
                   quick.set(position=(1700, 90), touch=True),
                   players.set(position=(1420, 90), touch=True),
                   shop.set(position=(1170, 90), touch=True),
                   lock.set(position=(230, 90), touch=True),
                   Image("EnterByIndexBg",
                         TextField("EnterTextField", placeholder="桌号", font_size=34, max_length=4,
                                   size=(150, 60), position=(95, 42), touch=True),
                         go.set(position=(280, 42), touch=True),
                         image="base_field.png", size=(380, 84), position=(620, 90)),
                   size=(1920, H), anchor=(0, 0), visible=False)
    return Layer("PlazaScene",
                 Sprite("plaza_bg", image="imgPlazaScene/plaza_bg.jpg", anchor=(0, 0), position=(0, 0)),
                 games, rooms, tables, main,
                 Group("plaza_title_bg",
                       Sprite("plaza_title", image="imgPlazaScene/plaza_title.png", position=(300, 60)),
                       size=(600, 120), position=at(960, 70)),
                 size=(1920, H), anchor=(0, 0))


def room_row():
    return Panel("PlazaGameRoomItem",
                 Panel("Panel_7",
                       Image("bg", image="plaza_lobby_row.png", size=(1500, 150), anchor=(0, 0)),
                       Sprite("Sprite_ico", image="imgPlazaGameRoomItem/imgPlazaGameRoomItem_landlord.png",
                              position=(110, 75), scale=0.8),
                       Text("roomName", text="", font_size=42, color=IVORY, align="left", anchor=(0, 0.5),
                            position=(230, 75), size=(460, 60)),
                       Sprite("status", image="imgPlazaGameRoomItem/imgPlazaGameRoomItem_Xian.png",
                              position=(760, 75)),
                       # Each figure has its word above it.
                       Text("peopleNum_label", text="在线人数", font_size=26, color=IVORY, position=(900, 104),
                            size=(160, 40)),
                       Text("peopleNum", text="0", font_size=36, color=PALE_GOLD, position=(900, 56),
                            size=(160, 50)),
                       Text("condtitionalNum_label", text="入场金币", font_size=26, color=IVORY,
                            position=(1100, 104), size=(220, 40)),
                       Text("condtitionalNum", text="0", font_size=36, color=PALE_GOLD, position=(1100, 56),
                            size=(220, 50)),
                       compose.word_button("btnEnter", "进入", "gold", width=200, height=84,
                                           position=(1350, 75)),
                       size=(1500, 150), anchor=(0, 0)),
                 size=(1500, 150), anchor=(0, 0))


def table_node():
    panel = Panel("Panel_1", size=(540, 540), anchor=(0, 0))
    root = Group("Table",
                Sprite("tableType", image="imgTable/imgTable_table_4_people.png", position=(270, 270)),
                Text("tableNum", text="001", font_size=44, color=PALE_GOLD, position=(270, 250), size=(160, 60)),
                panel, size=(540, 540), anchor=(0.5, 0.5))
    for i, (x, y) in enumerate(PLACES, start=1):
        panel.add(Button(f"btn{i}", normal="plaza_lobby_chair.png", pressed="plaza_lobby_chair_pressed.png",
                         disabled="plaza_lobby_chair_pressed.png", position=(x, y), touch=True))
        root.add(Sprite(f"sprite{i}", image=f"imgTable/pos{i}/B1_0{i}.png", position=(x, y), opacity=0))
    return root


def password_panel():
    return compose.screen("RoomPWD", compose.dim(
        "Panel_PWD",
        compose.framed("passBG", 1000, 480,
                       Text("passTip", text="请输入密码", font_size=44, color=IVORY, position=(500, 360),
                            size=(700, 70)),
                       Group("passTextBox",
                             compose.field("inputTextField", "请输入密码", width=760, password=True,
                                           position=(380, 42)),
                             size=(760, 84), position=(500, 240)),
                       compose.word_button("ButtonOk", "确定", "gold", position=(500, 90)),
                       close="Btn_close")).set(visible=False))


def lock_layer():
    return compose.screen("TableSetLockLayer", compose.dim(
        "SetLockPanel",
        compose.framed("SetLockBg", 1000, 520,
                       Text("SetLockText1", text="请输入桌子密码", font_size=40, color=IVORY, position=(500, 400),
                            size=(860, 64)),
                       compose.field("lockText", "桌子密码", width=760, max_length=32, password=True,
                                     position=(500, 270)),
                       compose.word_button("Button_Sure", "确定", "gold", position=(320, 100)),
                       compose.word_button("Button_Cancel", "取消", "blue", position=(680, 100)),
                       close="Button_Close"),
    ), size=(1920, H)).set(visible=False)


def grouping_overlay():
    return compose.screen("GroupingScene", compose.dim(
        "Panel_group",
        Image("group_icon", image="plaza_lobby_grouping.png", position=(960, 640)),
        Text("txt", text="系统正在进行分组...15s", font_size=48, color=IVORY, position=(960, 460), size=(1000, 70)),
        compose.word_button("btnClose", "取消", "red", position=(960, 300))))


def player_list():
    return compose.screen("RoomListLayer", compose.dim(
        "RoomListPanel",
        compose.page("bg", "玩家列表", 1100, 760,
                     Text("head_name", text="昵称", font_size=34, color=PALE_GOLD, position=(200, 680),
                          size=(300, 50)),
                     Text("head_money", text="金币", font_size=34, color=PALE_GOLD, position=(560, 680),
                          size=(300, 50)),
                     Text("head_table", text="桌号", font_size=34, color=PALE_GOLD, position=(900, 680),
                          size=(200, 50)),
                     ListView("mListView", direction="vertical", size=(1040, 620), anchor=(0.5, 0),
                              position=(550, 30), touch=True),
                     close="Button_1")))


def player_row():
    return Panel("roomItem",
                 Image("bg", image="base_panel.png", size=(1040, 70), anchor=(0, 0)),
                 Text("nickName", text="", font_size=32, color=IVORY, position=(180, 35), size=(320, 50)),
                 Text("money", text="", font_size=32, color=PALE_GOLD, position=(540, 35), size=(300, 50)),
                 Text("table", text="", font_size=32, color=IVORY, position=(880, 35), size=(160, 50)),
                 size=(1040, 70), anchor=(0, 1))


