#!/usr/bin/env python3
"""Reads the matrix drawn on delartal-plan's cards back as a person reads it,
for every divider 0 to 9999: the diodes stand on the lines, and the tick
boxes by the diodes, that the divider's digits name in the label row, and a
digit's mark where the matrix has no line stands over that place. A
radio's change cards are read the same way: the diodes that stay, those to
fit and those to take out, struck through, each on its line with its tick
box.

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
from drawing_reading import change_differences, differences, read_change, read_drawing, \
    svg_marks  # noqa: E402
from end_to_end_support import COMMAND, check, summary  # noqa: E402

CARD = re.compile(r'<p class="divider">Delartal <strong>(\d+)</strong></p>.*?(<svg .*?</svg>)',
                  re.S)
CHANGE = re.compile(r'<p class="divider">Delartal (\d+) → <strong>(\d+)</strong></p>.*?(<svg .*?</svg>)',
                    re.S)


def changes():
    """Boards changed into others across the matrix, each position's change card
    read back by where its marks stand."""
    pairs = [(now, (now * 37 + 11) % 2000) for now in range(0, 2000, 3)]
    radio = "plats;kort;frekvens\n" + "".join(
        f"{at};{now};{140.4 + wanted * 0.0125:.4f}\n" for at, (now, wanted) in enumerate(pairs))
    done = subprocess.run(COMMAND + ["--radio", "-", "-v", "1", "-f", "html"],
                          input=radio.encode(), capture_output=True, timeout=600)
    cards = CHANGE.findall(done.stdout.decode())
    wanted = [(now, wanted) for now, wanted in pairs if now != wanted]
    check("a change card for every position that changes, in order",
          done.returncode == 0 and [(int(a), int(b)) for a, b, _ in cards] == wanted,
          f"status {done.returncode}, {len(cards)} cards of {len(wanted)}")
    wrong = []
    for now, after, svg in cards:
        said = change_differences(int(now), int(after), read_change(svg_marks(svg)))
        if said:
            wrong.append(f"{now} to {after}: " + "; ".join(said))
    check("every change card shows its stays, fits and removals on their lines, each with its "
          "tick box", cards and not wrong, f"{len(wrong)} drawings, first " + "\n".join(wrong[:3]))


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
    changes()
    return summary()


if __name__ == "__main__":
    sys.exit(main())
