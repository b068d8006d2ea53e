#!/usr/bin/env python3
"""Reads the matrix drawn on delartal-plan's cards back as a person reads it,
for every divider 0 to 9999: the diodes stand on the lines, and the tick
boxes by the diodes, that the divider's digits name in the label row, and a
digit's mark where the matrix has no line stands over that place.

Usage: check_drawings.py [--crlf] PATH_TO_DELARTAL_PLAN [RUNNER ...], as
end_to_end_support.py describes. Prints one line per check and a closing
'N passed, M failed'.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from drawing_reading import differences, read_drawing, svg_marks  # noqa: E402
from end_to_end_support import COMMAND, check, summary  # noqa: E402

CARD = re.compile(r'<p class="divider">Delartal <strong>(\d+)</strong></p>.*?(<svg .*?</svg>)',
                  re.S)


def main():
    boards = "".join(f"{n}\n" for n in range(10000)).encode()
    done = subprocess.run(COMMAND + ["-r", "-v", "1", "-f", "html"], input=boards,
                          capture_output=True, timeout=600)
    cards = CARD.findall(done.stdout.decode())
    check("a card for every divider 0 to 9999, in order",
          done.returncode == 0 and [int(n) for n, _ in cards] == list(range(10000)),
          f"status {done.returncode}, {len(cards)} cards")
    wrong = []
    for divider, svg in cards:
        said = differences(int(divider), read_drawing(svg_marks(svg)))
        if said:
            wrong.append(f"{divider}: " + "; ".join(said))
    check("every card's drawing shows its divider's digits, read by where its marks stand",
          cards and not wrong, f"{len(wrong)} drawings, first " + "\n".join(wrong[:3]))
    return summary()


if __name__ == "__main__":
    sys.exit(main())
