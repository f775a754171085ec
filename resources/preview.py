#!/usr/bin/python3
"""Draws a contact sheet of a package of the pack: its layouts as the client shows them, then every picture and
frame with its name, then its sounds.

    resources/preview.py base -o base.png                      # after a build, from the repository root
    resources/preview.py base --pack build/release/pack -o base.png
    resources/preview.py --layout DialogScene.csb -o dialog.png
    resources/preview.py --skeleton base_coin_bounce.ExportJson -o coin.png
    resources/preview.py base --screens shots/                  # each layout of a package as a picture
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import preview  # noqa: E402


def package_files(parser, args, folder):
    """The files a package wrote, from its list beside the pack."""
    index = args.index or os.path.join(os.path.dirname(os.path.abspath(folder)), "resources", "index")
    manifest = os.path.join(index, f"{args.package}.files")
    if not os.path.exists(manifest):
        parser.error(f"{manifest} not found; build the pack first")
    with open(manifest, encoding="utf-8") as f:
        return [line for line in f.read().split("\n") if line]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("package", nargs="?", help="the package whose files to show")
    parser.add_argument("--pack", default=None, help="the pack directory (default: build/release/pack or "
                                                     "build/sanitize/pack, whichever exists)")
    parser.add_argument("--index", default=None, help="the packages' indexes (default: beside the pack)")
    parser.add_argument("--extra", action="append", default=[], help="a further folder to take files from")
    parser.add_argument("--layout", help="draw only this layout, at its design size")
    parser.add_argument("--screens", help="draw every layout of the further folders into this folder")
    parser.add_argument("--skeleton", help="draw frames of this animation file side by side")
    parser.add_argument("--animation", help="the animation to draw (default: the first)")
    parser.add_argument("--width", type=int, default=1920)
    parser.add_argument("-o", "--output")
    args = parser.parse_args()
    folder = args.pack
    if folder is None:
        candidates = ["build/release/pack", "build/sanitize/pack"]
        folder = next((c for c in candidates if os.path.isdir(c)), None)
        if folder is None:
            parser.error("no pack found; build first or give --pack")
    pack = preview.Pack(folder, *args.extra)
    if args.screens:
        # Every layout of the named package, or else of the further folders, as a picture of its own.
        if args.package:
            layouts = [f for f in package_files(parser, args, folder) if f.endswith(".csb")]
        else:
            layouts = sorted(n for extra in args.extra for n in os.listdir(extra) if n.endswith(".csb"))
        os.makedirs(args.screens, exist_ok=True)
        for name in layouts:
            target = os.path.join(args.screens, os.path.basename(name).replace(".csb", ".png"))
            preview.render_layout(pack, name, args.width).write_to_png(target)
            print(target)
        return
    if not args.output:
        parser.error("give -o FILE")
    if args.skeleton:
        preview.skeleton_strip(pack, args.skeleton, args.animation).write_to_png(args.output)
        return
    if args.layout:
        preview.render_layout(pack, args.layout, args.width).write_to_png(args.output)
        return
    if not args.package:
        parser.error("name a package or a layout")
    files = package_files(parser, args, folder)
    preview.contact_sheet(pack, files, args.width, f"{args.package}: {len(files)} files").write_to_png(args.output)


if __name__ == "__main__":
    main()
