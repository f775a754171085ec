#!/usr/bin/python3
"""Checks the built resource pack: no file written by two packages, no layout or animation naming a missing
atlas or picture. Exits 1 and lists the problems if there are any."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit.check import problems  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--pack", required=True)
    parser.add_argument("--index", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    found = problems(args.pack, args.index)
    for problem in found:
        print(f"pack: {problem}", file=sys.stderr)
    if found:
        sys.exit(1)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("checked\n")


if __name__ == "__main__":
    main()
