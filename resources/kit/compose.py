"""Layout pieces made of the base package's shared frames, so that a screen is a few lines: a dim full-screen
panel, a framed dialog with its title and close button, buttons with their word, counters, fields, sliders.

Sizes are what the player sees; the pictures' shadow margins are added here."""
from . import layout
from .palette import BRONZE, INK, PALE_GOLD
from .widgets import button as button_art

DESIGN = (1920, 1080)
FRAME_MARGIN = 16  # the frame picture's margin round the visible frame, and its extra shadow below
_BUTTON_MARGIN = button_art(colour="gold").width - 250


def screen(name, *children, size=DESIGN):
    """The root of a full-screen layout."""
    return layout.Layer(name, *children, size=size, anchor=(0, 0))


def dim(name, *children, opacity=150, size=DESIGN, touch=True):
    """A full-screen panel that darkens what lies below and, by default, takes every touch."""
    return layout.Panel(name, *children, size=size, anchor=(0, 0),
                        background=layout.colour_background("#000000", opacity), touch=touch)


def framed(name, width, height, *children, title=None, close="Button_close", position=(960, 540)):
    """The dialog frame of the given visible size, with a title picture (a frame name) or a title text, and the
    round close button at its upper right corner. Children are placed in the visible frame's units, from its lower
    left corner, and become the frame's direct children."""
    w, h = width + 2 * FRAME_MARGIN, height + 2 * FRAME_MARGIN + 8
    parts = []
    for child in children:
        x, y = child.fields.get("position", (0, 0))
        parts.append(child.set(position=(x + FRAME_MARGIN, y + FRAME_MARGIN + 8)))
    if title and title.endswith(".png"):
        parts.append(layout.Image(f"{name}_title", image=title, position=(w / 2, h - FRAME_MARGIN - 75)))
    elif title:
        parts.append(layout.Text(f"{name}_title", text=title, font="display", font_size=64, color=PALE_GOLD,
                                 outline=(BRONZE, 3), size=(width - 160, 90), position=(w / 2, h - FRAME_MARGIN - 75)))
    if close:
        parts.append(layout.Button(close, normal="base_icon_close.png", pressed="base_icon_close_pressed.png",
                                   position=(w - FRAME_MARGIN - 14, h - FRAME_MARGIN - 18), touch=True))
    return layout.Image(name, *parts, image="base_frame.png", size=(w, h), position=position)


def word_button(name, words, colour="gold", width=250, height=88, font_size=None, **fields):
    """A button of one of the five colours with its word as text, stretched to the visible size."""
    outline = BRONZE if colour == "gold" else INK
    margin = _BUTTON_MARGIN / 2
    fields.setdefault("touch", True)
    return layout.Button(name, normal=f"base_button_{colour}.png", pressed=f"base_button_{colour}_pressed.png",
                         disabled=f"base_button_{colour}_disabled.png", text=words,
                         font_size=font_size or round(height * 0.44), outline=(outline, max(2, height // 30)),
                         size=(width + 2 * margin, height + 2 * margin + 2), **fields)


def tab_button(name, words, width=260, height=80, font_size=None, **fields):
    """A tab with its word: dark glass, and gold while it is the current one. A page marks its current tab by
    disabling it, so the disabled picture is the gold one and every page's current tab looks alike."""
    fields.setdefault("touch", True)
    return layout.Button(name, normal="base_tab.png", pressed="base_tab_selected.png",
                         disabled="base_tab_selected.png", text=words, font_size=font_size or round(height * 0.42),
                         outline=(INK, max(2, height // 30)), zoom=0, size=(width, height), **fields)


def counter(name, text, width=280, height=58, font_size=None, **fields):
    """The dark pill with a count or a notice in pale gold."""
    size = font_size or round(height * 0.5)
    return layout.Image(name, layout.Text(f"{name}_text", text=text, font_size=size, color=PALE_GOLD,
                                          size=(width - height, height), position=(width / 2, height / 2)),
                        image="base_pill.png", size=(width, height), **fields)


def field(name, placeholder="", width=830, height=84, font_size=36, password=False, max_length=0, **fields):
    """A text field on the dark entry box; the entry itself is named `name`, its box `name` + "_bg"."""
    entry = layout.TextField(name, placeholder=placeholder, font_size=font_size, password=password,
                             max_length=max_length, size=(width - 60, height), position=(width / 2, height / 2),
                             touch=True)
    return layout.Image(f"{name}_bg", entry, image="base_field.png", size=(width, height), **fields)


def slider(name, percent=0, width=830, **fields):
    return layout.Slider(name, track="base_slider_track.png", fill="base_slider_fill.png",
                         thumb="base_slider_thumb.png", percent=percent, size=(width, 26), touch=True, **fields)


def check(name, selected=False, **fields):
    return layout.CheckBox(name, off="base_check_off.png", on="base_check_on.png", selected=selected, touch=True,
                           **fields)


def loading_bar(name, percent=0, width=600, **fields):
    """A loading bar over its groove; the bar is named `name`, the groove `name` + "_bg"."""
    return layout.Image(f"{name}_bg", layout.LoadingBar(name, image="base_bar_fill.png", percent=percent,
                                                        size=(width, 30), position=(width / 2, 15)),
                        image="base_bar_track.png", size=(width, 30), **fields)


__all__ = ["screen", "dim", "framed", "page", "word_button", "counter", "field", "slider", "check", "loading_bar"]


def page(name, title, width=1600, height=880, *children, close="Button_close", position=(960, 520)):
    """A lobby page: the frame with a title ribbon across its upper edge and the close button. Children are placed
    in the visible frame from its lower left, as with `framed`."""
    frame_node = framed(name, width, height, *children, close=close, position=position)
    w, h = frame_node.fields["size"]
    ribbon = layout.Image(f"{name}_ribbon",
                          layout.Text(f"{name}_title", text=title, font="display", font_size=54, color=PALE_GOLD,
                                      outline=(BRONZE, 3), size=(420, 80), position=(240, 56)),
                          image="base_title_plate.png", size=(480, 112), position=(w / 2, h - FRAME_MARGIN))
    return frame_node.add(ribbon)
