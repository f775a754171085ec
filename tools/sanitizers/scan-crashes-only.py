#!/usr/bin/env python3
"""Says whether every test of CTest's last run that failed failed only in LeakSanitizer's exit-time thread scan.

That scan now and then crashes on the threads of the software GL driver ("Tracer caught signal 11"), after the test
itself has run to its end and passed. Exit status 0 when every failed test's output shows that crash, 1 otherwise
(any other failure, or no failed test at all). Usage: scan-crashes-only.py TESTING_TEMPORARY_DIR
"""
import pathlib
import re
import sys

SCAN_CRASH = "LeakSanitizer has encountered a fatal error"
GTEST_FAILURE = re.compile(r"^\[  FAILED  \]", re.MULTILINE)


def outputs(log: str) -> dict[str, str]:
    """Each test's output in LastTest.log, by name."""
    found = {}
    for match in re.finditer(r'^"([^"\n]+)" start time: [^\n]*\nOutput:\n-+\n(.*?)<end of output>', log, re.S | re.M):
        found[match.group(1)] = match.group(2)
    return found


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    failed = [line.split(":", 1)[1].strip() for line in (folder / "LastTestsFailed.log").read_text().splitlines() if ":" in line]
    if not failed:
        return 1
    by_name = outputs((folder / "LastTest.log").read_text(errors="replace"))
    for name in failed:
        output = by_name.get(name)
        if output is None or SCAN_CRASH not in output or GTEST_FAILURE.search(output):
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
