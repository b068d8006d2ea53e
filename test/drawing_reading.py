"""The matrix drawing read back as a person reads it: by where its marks
stand, not by what the code meant them to be. Shared by the cards' test and
the page's.

A drawing is given as its marks, each a kind (its class: "line", "none",
"diode", "tick", "name", "stray", ...), its text and its box (x0, y0, x1,
y1), whether the boxes come from the SVG's own numbers or from a browser's
layout of it. The reading says which named lines hold a diode, which diode
each tick box sits by, and over which place without a line a mark stands;
expected_reading says the same from a divider's digits and the label row.
"""
import re
from collections import namedtuple

LABEL_ROW = "- - - L  K J I H  G F E D  C B A M"
# How a place without a line is named in the drawing.
NO_LINE = "\u2013"

Mark = namedtuple("Mark", "kind text x0 y0 x1 y1")
Reading = namedtuple("Reading", "names diodes ticks strays faults")


def centre(mark):
    return (mark.x0 + mark.x1) / 2, (mark.y0 + mark.y1) / 2


_ELEMENT = re.compile(r'<(line|polygon|rect|text) class="([^"]*)"([^>]*?)/?>(?:([^<]*)</text>)?')
_NUMBER = re.compile(r'([a-z0-9]+)="([^"]*)"')


def svg_marks(svg):
    """The marks of an SVG drawing, their boxes from its attributes; a text is
    the point it is anchored at."""
    marks = []
    for element, kind, attributes, content in _ELEMENT.findall(svg):
        a = dict(_NUMBER.findall(attributes))
        if element == "line":
            xs, ys = (float(a["x1"]), float(a["x2"])), (float(a["y1"]), float(a["y2"]))
        elif element == "polygon":
            points = [tuple(map(float, p.split(","))) for p in a["points"].split()]
            xs, ys = [p[0] for p in points], [p[1] for p in points]
        elif element == "rect":
            x, y = float(a["x"]), float(a["y"])
            xs, ys = (x, x + float(a["width"])), (y, y + float(a["height"]))
        else:
            xs, ys = (float(a["x"]),), (float(a["y"]),)
        marks.append(Mark(kind.split()[0], content, min(xs), min(ys), max(xs), max(ys)))
    return marks


def _nearest_wire(wires, x, y, faults, what):
    """The wire a mark at (x, y) stands on: among those whose height holds y,
    the nearest, and clearly nearer than the next one."""
    beside = sorted((abs(centre(w)[0] - x), i) for i, w in enumerate(wires)
                    if w.y0 <= y <= w.y1)
    if not beside:
        faults.append(f"{what} at ({x:g}, {y:g}) stands on no line")
        return None
    if len(beside) > 1 and beside[0][0] * 2 >= beside[1][0]:
        faults.append(f"{what} at ({x:g}, {y:g}) stands between two lines")
        return None
    return beside[0][1]


def read_drawing(marks):
    """What the drawing shows, wire by wire in reading order: each row of
    lines from the top, each from the left."""
    faults = []
    wires = sorted((m for m in marks if m.kind in ("line", "none") and m.x1 - m.x0 < 1),
                   key=lambda m: (round(m.y0), m.x0))
    # A wire's name is the name nearest below its end.
    names = [None] * len(wires)
    for label in (m for m in marks if m.kind == "name"):
        x, y = centre(label)
        below = [(abs(centre(w)[0] - x) + (y - w.y1), i) for i, w in enumerate(wires) if y > w.y1]
        if not below:
            faults.append(f"the name {label.text!r} stands under no line")
            continue
        at = min(below)[1]
        if names[at] is not None:
            faults.append(f"two names under one line: {names[at]!r} and {label.text!r}")
        names[at] = label.text
    holding = {}
    for diode in (m for m in marks if m.kind == "diode"):
        at = _nearest_wire(wires, *centre(diode), faults, "a diode")
        if at is None:
            continue
        if wires[at].kind == "none":
            faults.append(f"a diode drawn as fitted where no line is, at place {at}")
        holding[at] = holding.get(at, 0) + 1
    ticks = {}
    for tick in (m for m in marks if m.kind == "tick"):
        at = _nearest_wire(wires, *centre(tick), faults, "a tick box")
        if at is None:
            continue
        if at not in holding:
            faults.append(f"a tick box on {names[at]!r}, which has no diode")
        ticks[at] = ticks.get(at, 0) + 1
    unlined = [i for i, w in enumerate(wires) if w.kind == "none"]
    strays = []
    for stray in (m for m in marks if m.kind == "stray"):
        at = _nearest_wire(wires, *centre(stray), faults, "a mark")
        if at is None:
            continue
        if at in unlined:
            strays.append(unlined.index(at))
        else:
            faults.append(f"a mark for a place without a line stands on {names[at]!r}")
    for at, count in list(holding.items()) + list(ticks.items()):
        if count > 1:
            faults.append(f"{count} marks of one kind on {names[at]!r}")
    if set(holding) != set(ticks):
        faults.append("not every diode has its tick box")
    return Reading(names, sorted(names[at] for at in holding), sorted(names[at] for at in ticks),
                   sorted(strays), faults)


Change = namedtuple("Change", "stays fits removals struck ticks faults")


def read_change(marks):
    """What a change's drawing shows: the lines whose diode stays, those with
    one to fit and those with one to take out, the lines struck through, and
    those with a tick box, each by where its marks stand."""
    faults = []
    wires = sorted((m for m in marks if m.kind in ("line", "none") and m.x1 - m.x0 < 1),
                   key=lambda m: (round(m.y0), m.x0))
    names = {}
    for label in (m for m in marks if m.kind == "name"):
        x, y = centre(label)
        below = [(abs(centre(w)[0] - x) + (y - w.y1), i) for i, w in enumerate(wires) if y > w.y1]
        if below:
            names[min(below)[1]] = label.text
    found = {}
    for kind in ("diode", "fit", "remove", "strike", "tick"):
        found[kind] = []
        for mark in (m for m in marks if m.kind == kind):
            at = _nearest_wire(wires, *centre(mark), faults, f"a {kind} mark")
            if at is not None and at in names:
                found[kind].append(names[at])
            elif at is not None:
                faults.append(f"a {kind} mark where no line is")
    return Change(*(sorted(found[kind]) for kind in ("diode", "fit", "remove", "strike", "tick")),
                  faults)


def change_differences(now, wanted, change):
    """How a change's drawing differs from the lines of the two dividers'
    digits: those of both stay, those of the wanted alone are fitted, those of
    the one now alone are taken out and struck through, and each has a tick
    box."""
    before = set(expected_reading(now).diodes)
    after = set(expected_reading(wanted).diodes)
    wanted_reading = Change(sorted(before & after), sorted(after - before), sorted(before - after),
                            sorted(before - after), sorted(before | after), [])
    said = list(change.faults)
    for field in ("stays", "fits", "removals", "struck", "ticks"):
        got, want = getattr(change, field), getattr(wanted_reading, field)
        if got != want:
            said.append(f"{field} {got}, the digits' {want}")
    return said


def expected_reading(divider):
    """What divider's drawing must show: its four digits, thousands first, four
    bits each, the top bit first, each over the label row's name for it."""
    places = LABEL_ROW.split()
    digits = [divider // 1000, divider // 100 % 10, divider // 10 % 10, divider % 10]
    marked = [place for place in range(16) if digits[place // 4] >> (3 - place % 4) & 1]
    lines = sorted(places[p] for p in marked if places[p] != "-")
    unlined = [p for p in range(16) if places[p] == "-"]
    return Reading([NO_LINE if p == "-" else p for p in places], lines, lines,
                   sorted(unlined.index(p) for p in marked if places[p] == "-"), [])


def differences(divider, reading):
    """How a reading differs from its divider's digits, in words; empty where
    it does not."""
    wanted = expected_reading(divider)
    said = list(reading.faults)
    for field in ("names", "diodes", "ticks", "strays"):
        got, want = getattr(reading, field), getattr(wanted, field)
        if got != want:
            said.append(f"{field} {got}, its digits {want}")
    return said
