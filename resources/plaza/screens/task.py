"""The task page: the player's tasks and all tasks, each a row with progress, time left and reward."""
from kit import compose
from kit.art import Art
from kit.canvas import solid, vertical
from kit.labels import stamp
from kit.layout import Image, ListView, Panel, PageView, Sprite, Text
from kit.palette import DUSK, GOLD, IVORY, PALE_GOLD, RED

ROW_W, ROW_H = 1500, 170


def row_plate():
    def draw(p):
        p.box(4, 4, ROW_W - 8, ROW_H - 8, 20, vertical(4, ROW_H - 8, DUSK, "#1d1650"), solid(GOLD, 0.4), 2)

    return Art(ROW_W, ROW_H, draw, trim=False)


def declare(pack):
    atlas = pack.atlas("plaza_task")
    atlas.add("plaza_task_row.png", row_plate())
    pack.picture("imgTask/imgTask_flag_finish.png", stamp("完成", colour="#1f9d55"))
    pack.picture("imgTask/imgTask_flag_fail.png", stamp("失败", colour=RED))

    pages = PageView("Bottom",
                     Panel("mine_lay", ListView("mine_listview", size=(ROW_W, 700), gap=10,
                                                position=(ROW_W / 2 + 20, 360)), size=(ROW_W + 40, 720),
                           anchor=(0, 0)),
                     Panel("all_lay", ListView("all_listview", size=(ROW_W, 700), gap=10,
                                               position=(ROW_W / 2 + 20, 360)), size=(ROW_W + 40, 720),
                           anchor=(0, 0)),
                     size=(ROW_W + 40, 720), position=(960, 420))
    top = Image("top",
                Text("task_title", text="任务", font="display", font_size=64, color=PALE_GOLD, position=(200, 70),
                     size=(300, 90)),
                compose.tab_button("btn_minetask", "我的任务", position=(760, 70)),
                compose.tab_button("btn_alltask", "全部任务", position=(1060, 70)),
                compose.word_button("btnClose", "返回", colour="red", width=180, height=80, position=(1760, 70)),
                image="base_bar_top.png", size=(1920, 140), anchor=(0, 1), position=(0, 1080))
    pack.layout("TaskScene.csb", compose.screen(
        "TaskScene",
        compose.dim("Panel", Image("task_bg", image="base_bg_night.jpg", anchor=(0, 0)), pages, top, opacity=255)))

    pack.layout("TaskItem.csb", compose.screen(
        "TaskItem",
        Image("row", image="plaza_task_row.png", anchor=(0, 0)),
        Text("titile", text="", font_size=42, color=PALE_GOLD, position=(60, 125), size=(700, 56), align="left",
             anchor=(0, 0.5)),
        Text("label_progress", text="进度", font_size=28, color=IVORY, position=(60, 60), size=(80, 40),
             anchor=(0, 0.5)),
        Text("txt1", text="0 / 0", font_size=32, color=GOLD, position=(150, 60), size=(200, 44), align="left",
             anchor=(0, 0.5)),
        Text("label_time", text="剩余", font_size=28, color=IVORY, position=(380, 60), size=(80, 40),
             anchor=(0, 0.5)),
        Text("txt2", text="", font_size=32, color=GOLD, position=(460, 60), size=(420, 44), align="left",
             anchor=(0, 0.5)),
        Text("label_reward", text="奖励", font_size=28, color=IVORY, position=(900, 60), size=(80, 40),
             anchor=(0, 0.5)),
        Text("txt3", text="0", font="display", font_size=36, color=GOLD, position=(980, 60), size=(220, 44),
             align="left", anchor=(0, 0.5)),
        # Between the reward and the buttons, inside the row.
        Sprite("flag", image="imgTask/imgTask_flag_finish.png", position=(1175, 85), visible=False),
        compose.word_button("btnAccpet", "接受", width=200, height=80, position=(1350, ROW_H / 2)),
        compose.word_button("btnLingQu", "领取", colour="green", width=200, height=80, position=(1350, ROW_H / 2),
                            visible=False),
        size=(ROW_W, ROW_H)), size=(ROW_W, ROW_H))
