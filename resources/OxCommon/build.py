#!/usr/bin/python3
"""What the seat ox tables share: the twelve faces of the seat panels."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from kit import *  # noqa: E402,F403

pack = Package("oxcommon")

FACES = ("👨", "👩", "🧔", "👱‍♀️", "👴", "👵", "🧑", "👧", "👦", "🧑‍🦰", "👨‍🦳", "👩‍🦱")
TONES = ("#5b49c4", "#c2416b", "#2f8f4e", "#e07b12", "#2a5fd0", "#7b3fd1")
for i, symbol in enumerate(FACES, 1):
    pack.picture(f"imgPlazaScene/plaza_head_{i}.png", portrait(symbol, 54, TONES[i % len(TONES)]))

pack.build()
