#!/usr/bin/python3
# uses: FishFramework
"""The two trace fish games' folders ("ravivuru_res/", "zadaduzi_res/"), drawn as every fish table's folder is (seas,
wave, water, cannons, bullets, nets, lock flags, banners, the battery layout of the eight seats), each in a tone of
its own: sea green and violet."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403
from FishFramework import tables  # noqa: E402

pack = Package("tracefish")
GAMES = {"ravivuru_res/": "#2ec4b6", "zadaduzi_res/": "#9b5de5"}
for root, tone in GAMES.items():
    tables.draw_folder(pack, root, tone)
    tables.battery_layout(pack, root)

pack.build()
