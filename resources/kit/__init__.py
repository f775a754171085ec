"""The drawing, layout, animation and sound kit from which every package of the resource pack is built.

    from kit import *            # Package, the art functions, the layout nodes, the sound recipes
"""
from . import (boards, cards, compose, effects, fish, labels, layout, scenery, skeleton, sound, tokens,  # noqa: F401
               plist, wheels, widgets)
from .art import Art, art  # noqa: F401
from .cards import card_parts, deck, face  # noqa: F401
from .labels import arrow, badge, banner, result_banner, ribbon, stamp, title, word  # noqa: F401
from .layout import (Button, CheckBox, Group, Image, Layer, ListView, LoadingBar, PageView, Panel,  # noqa: F401
                     ScrollView, Slider, Sprite, Text, TextAtlas, TextField, colour_background, image_background)
from .layout import Skeleton as SkeletonNode  # noqa: F401
from .package import Package  # noqa: F401
from .palette import BUTTONS, CHIPS, TILES  # noqa: F401
from .scenery import (area_glow, die, emoji, emoji_icon, felt_table, game_tile, light_beam, night,  # noqa: F401
                      plate, portrait, sparkle, vip_badge)
from .skeleton import Skeleton  # noqa: F401
from .sound import (boom, bubbles, card_flick, chime, chips, click, coins, cue, dice, fanfare, lose,  # noqa: F401
                    music_loop, shot, spin_loop, tick, warning, whoosh, win, zap)
from .tokens import chip, clock_face, coin, digit_strip  # noqa: F401
from .widgets import (button, check_box, dim, divider, fill_bar, frame, icon_button, medal, panel_box,  # noqa: F401
                      pill, spinner, tab, text_field, thumb, title_plate, toast_background, track)
