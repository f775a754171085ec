#!/usr/bin/python3
"""The lobby's package: every screen of the lobby flow and its pages. Each module in screens/ declares one screen's
pictures, layouts and sounds in a function `declare(pack)`, so that screens are added without touching this file."""
import importlib.util
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, ".."))

from kit import Package  # noqa: E402

pack = Package("plaza")
for name in sorted(os.listdir(os.path.join(here, "screens"))):
    if not name.endswith(".py") or name.startswith("_"):
        continue
    found = importlib.util.spec_from_file_location(f"plaza_{name[:-3]}", os.path.join(here, "screens", name))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    module.declare(pack)
pack.build()
