"""The page's matrix drawing read back as a person reads the screen: where
the browser lays out each diode, tick box, line and name, at a phone's width
(the drawing in two rows) and a desktop's (in one), against the divider's
digits and the label row."""
import os
import sys

from page_support import check, open_page, text_of

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drawing_reading import Mark, differences, read_drawing  # noqa: E402

# Both variants, the matrix's ends, half steps, and dividers past 1999 whose
# thousands digit has marks where no line is.
SAMPLES = [(1, "146.03125"), (2, "141.40625"), (1, "140.4"), (1, "140.4125"), (2, "145.6"),
           (1, "165.3875"), (2, "165.1875"), (1, "165.4"), (2, "155.5"), (1, "222.2"),
           (2, "265.1875")]

SHOWN_MARKS = """
const svg = [...document.querySelectorAll('#drawing svg')]
  .find((s) => s.getBoundingClientRect().width > 0);
if (!svg) return null;
return {narrow: svg.classList.contains('narrow'),
        marks: [...svg.querySelectorAll('line, polygon, rect, text')].map((e) => {
          const r = e.getBoundingClientRect();
          return [e.getAttribute('class').split(' ')[0], e.textContent,
                  r.left, r.top, r.right, r.bottom];
        })};
"""


def drawings_read_back(driver, base):
    for width, narrow in [(360, True), (1280, False)]:
        driver.set_window_size(width, 800)
        wrong = []
        for variant, frequency in SAMPLES:
            open_page(driver, base + f"#v={variant}&f={frequency}")
            divider = int(text_of(driver, "divider"))
            shown = driver.execute_script(SHOWN_MARKS)
            if shown is None or shown["narrow"] != narrow:
                wrong.append(f"{frequency}: {'no' if shown is None else 'the other'} drawing")
                continue
            said = differences(divider, read_drawing([Mark(*m) for m in shown["marks"]]))
            if said:
                wrong.append(f"{frequency} ({divider}): " + "; ".join(said))
        check(f"at {width} px the {'two-row' if narrow else 'one-row'} drawing shows each "
              f"divider's digits, read by where the browser put its marks", not wrong, wrong)
    driver.set_window_size(1280, 800)
