"""The personal page: the account's data with twelve faces and the sex switch, and the two password pages."""
from kit import compose
from kit.art import Art
from kit.canvas import solid
from kit.layout import CheckBox, Image, ListView, Panel, PageView, Sprite, Text
from kit.palette import GOLD, IVORY, PALE_GOLD
from kit.scenery import frame_for_portrait, portrait

# Face n is the lobby's portrait n + 1: the same animals in the same order.
FACES = list(zip("🦊🐼🐯🐰🐻🐨🐸🐵🦁🐷🐶🐱", ["#5b49c4", "#2f7de1", "#d2732a", "#d1557a", "#7b3fd1", "#1f9d55",
                                             "#8a5226", "#3e54c4", "#2c8f3c", "#a0522d", "#c28a1e", "#d1557a"]))
PAGE_W, PAGE_H = 1600, 760


def chosen_ring():
    return frame_for_portrait(62, GOLD)


def declare(pack):
    atlas = pack.atlas("plaza_personal")
    for i, (animal, tone) in enumerate(FACES):
        atlas.add(f"plaza_face_{i}.png", portrait(animal, 56, tone))
    atlas.add("plaza_face_ring.png", chosen_ring())
    atlas.add("plaza_personal_top.png", top_plate())

    # A face is chosen when its box is enabled; its "on" picture is the ring round it.
    faces = [Panel(f"Panel_{i}",
                   CheckBox("CheckBox", off=f"plaza_face_{i}.png", on="plaza_face_ring.png", selected=True,
                            position=(70, 70), touch=False),
                   size=(140, 140), touch=True)
             for i in range(12)]
    info_rows = []
    fields = [("账号", "account"), ("昵称", "nickname"), ("游戏ID", "id"), ("手机", "phone"), ("邮箱", "email"),
              ("姓名", "name"), ("魅力", "magic"), ("经验", "experienceNum"), ("地址", "address"), ("QQ", "qq"),
              ("支付宝", "alipay")]
    for i, (label, name) in enumerate(fields):
        column, row = i % 2, i // 2
        x, y = 40 + column * 520, 440 - row * 62
        info_rows += [Text(f"label_{name}", text=label, font_size=30, color=PALE_GOLD, position=(x, y),
                           size=(130, 44), anchor=(0, 0.5), align="left"),
                      Text(name, text="", font_size=30, color=IVORY, position=(x + 140, y), size=(360, 44),
                           anchor=(0, 0.5), align="left")]
    info = Panel("PanelInfo", *info_rows,
                 Text("label_sex", text="性别", font_size=30, color=PALE_GOLD, position=(40, 40), size=(130, 44),
                      anchor=(0, 0.5), align="left"),
                 compose.check("CheckBox_sex_boy", position=(230, 40)),
                 Text("word_boy", text="男", font_size=30, color=IVORY, position=(290, 40), size=(60, 44)),
                 compose.check("CheckBox_sex_girl", position=(390, 40)),
                 Text("word_girl", text="女", font_size=30, color=IVORY, position=(450, 40), size=(60, 44)),
                 compose.word_button("Button_idCopy", "复制ID", colour="blue", width=180, height=64,
                                     position=(900, 40)),
                 size=(1060, 480), position=(1010, 400))
    data = Panel("Panel_0",
                 ListView("ListView", *faces, size=(300, PAGE_H - 60), gap=8, position=(190, PAGE_H / 2 + 20)),
                 info,
                 compose.word_button("Button_ok", "保存", width=260, height=88, position=(1010, 90)),
                 size=(PAGE_W, PAGE_H), anchor=(0, 0))

    def password_page(index, title):
        return Panel(f"Panel_{index}",
                     Text(f"pass_title_{index}", text=title, font="display", font_size=48, color=PALE_GOLD,
                          position=(PAGE_W / 2, 640), size=(600, 70)),
                     compose.field("TextField_pass_1", "请输入原密码", password=True, max_length=32,
                                   position=(PAGE_W / 2, 520)),
                     compose.field("TextField_pass_2", "请输入新密码", password=True, max_length=32,
                                   position=(PAGE_W / 2, 400)),
                     compose.field("TextField_pass_3", "请再次输入新密码", password=True, max_length=32,
                                   position=(PAGE_W / 2, 280)),
                     compose.word_button("Button_ok", "确认修改", width=300, height=88,
                                         position=(PAGE_W / 2, 120)),
                     size=(PAGE_W, PAGE_H), anchor=(0, 0))

    # The fields' boxes are named after them; the page code looks the fields up as direct children.
    pages = PageView("PageView", data, password_page(1, "修改登录密码"), password_page(2, "修改银行密码"),
                     size=(PAGE_W, PAGE_H), position=(960, 420))
    tabs = [compose.tab_button(f"Button_{n}", words, position=(560 + 300 * (n - 1), 880))
            for n, words in ((1, "个人资料"), (2, "登录密码"), (3, "银行密码"))]
    panel = compose.dim("Panel",
                        Image("personal_bg", image="base_bg_night.jpg", anchor=(0, 0)),
                        Sprite("top", Text("personal_title", text="个人中心", font="display", font_size=60,
                                           color=PALE_GOLD, position=(240, 70), size=(400, 90)),
                               image="plaza_personal_top.png", position=(960, 1010)),
                        *tabs, pages,
                        compose.word_button("Button_close", "返回", colour="red", width=180, height=80,
                                            position=(1760, 1010)),
                        opacity=255)
    pack.layout("PersonalScene.csb", compose.screen("PersonalScene", panel))


def top_plate():
    from kit.scenery import top_bar
    return top_bar(1920, 140)
