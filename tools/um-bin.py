#!/usr/bin/python3
"""Writes the masked resource that names the log-on server: um-bin.py HOST PORT [OUT] [MASK].

Byte 0 is a one-byte mask; every later byte is the text "ip:HOST\nloginPort:PORT\n" combined with it by exclusive or.
"""
import sys


def main() -> int:
    if len(sys.argv) < 3 or not sys.argv[2].isdigit():
        print(__doc__, file=sys.stderr)
        return 2
    host, port = sys.argv[1], sys.argv[2]
    out = sys.argv[3] if len(sys.argv) > 3 else "um.bin"
    mask = int(sys.argv[4], 0) & 0xFF if len(sys.argv) > 4 else 0x5A
    plain = f"ip:{host}\nloginPort:{port}\n".encode()
    with open(out, "wb") as file:
        file.write(bytes([mask]) + bytes(b ^ mask for b in plain))
    return 0


if __name__ == "__main__":
    sys.exit(main())
