"""The radio on the bench, as an operator keeps it in the page: six
positions built by tapping, one brought from the board view; found again
after a reload; exported as delartal-plan's radio CSV and imported into a
fresh profile; printed to PDF; shared as a link and opened in a new
profile. Each radio's rows are delartal-plan --radio's for the same
positions, read from a file this test writes."""
import base64
import json
import os
import re
import subprocess
import tempfile
import time
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_on_a_phone import desktop, phone
from page_one_radio import retype
from page_support import OUT, WEB_BUILD, browser, check, csv_rows, fields, open_page, open_sheet, \
    plan_says, settled, text_of

# Each position as the operator gives it: place, board (lines tapped, or a
# divider typed), wanted channel and name.
POSITIONS = [
    ("1", "J D B A", "145.7875", "SK0RK"),
    ("2", "J F D M", "145.600", "Anrop"),
    ("3", "J E D M", "", "Stugan"),
    ("4", "J D B", "145.5750", "Simplex"),
    ("5", "J D B A M", "145.650", "Jakt"),
    ("6", "436", "145.8625", ""),
]
# The fifth comes from the board view; the sixth is typed, then moved up.
ORDER = [0, 1, 2, 3, 5, 4]
NAME = "Storno CQM 6"


def radio_file(positions, name=NAME, variant=1):
    rows = ["radio,variant,plats,kort,frekvens,namn"]
    rows += [f"{name},{variant},{plats},{board},{wanted},{label}"
             for plats, board, wanted, label in positions]
    return ("\n".join(rows) + "\n").encode()


def radio_says(positions, form="csv", variant=1):
    with tempfile.NamedTemporaryFile(suffix=".csv") as file:
        file.write(radio_file(positions, variant=variant))
        file.flush()
        return plan_says(["--radio", file.name, "-f", form])


def radio_rows(driver):
    """The radio's table as shown, read at once: it is refilled as the radio changes."""
    return driver.execute_script(
        "return [...document.querySelectorAll('#radio-table tbody tr')].map((tr) => "
        "[...tr.querySelectorAll('td[data-field]')].map((td) => td.innerText))")


def rows_shown(driver, count):
    WebDriverWait(driver, 10).until(lambda d: len(radio_rows(d)) == count and d.execute_script(
        "return document.getElementById('position').hidden"))
    settled(driver)
    return radio_rows(driver)


def expected_rows(driver, positions, variant=1):
    out, _ = radio_says(positions, variant=variant)
    return csv_rows(out, fields(driver, "radio-table"))


def fill_position(driver, position, tap=True):
    plats, board, wanted, name = position
    retype(driver, "position-plats", plats)
    retype(driver, "position-namn", name)
    retype(driver, "position-frekvens", wanted)
    if tap:
        for line in board.split():
            driver.find_element(By.ID, f"position-line-{line}").click()
    elif board:
        retype(driver, "position-kort", board)


def build_by_tapping(driver, base):
    open_page(driver, base + "#radio=")
    check("a page with no radio says how to make one",
          "ingen radio" in text_of(driver, "message"), text_of(driver, "message"))
    driver.find_element(By.ID, "radio-new").click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "position").is_displayed())
    retype(driver, "radio-name", NAME)
    for count, position in enumerate(POSITIONS[:4], 1):
        if count > 1:
            driver.find_element(By.ID, "position-new").click()
        fill_position(driver, position)
        driver.find_element(By.ID, "position-save").click()
        rows_shown(driver, count)

    # A place taken, and a channel outside the band: said in the form, and
    # the radio as it was.
    driver.find_element(By.ID, "position-new").click()
    fill_position(driver, ("2", "J D", "150", "Fel"))
    driver.find_element(By.ID, "position-save").click()
    WebDriverWait(driver, 10).until(lambda d: text_of(d, "position-message") != "")
    said = text_of(driver, "position-message")
    check("a position refused is said in the form, naming its row, and not kept",
          "rad 5" in said and "plats ”2”" in said and len(radio_rows(driver)) == 4, said)
    driver.find_element(By.ID, "position-cancel").click()

    # From the board view: the tapped board, to the radio of its variant.
    open_page(driver, base + "#r=")
    for line in POSITIONS[4][1].split():
        driver.find_element(By.ID, f"line-{line}").click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "add-to-radio").is_displayed())
    driver.find_element(By.ID, "add-to-radio").click()
    WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "position").is_displayed())
    check("Lägg till i radion brings the tapped board to the radio's form",
          driver.find_element(By.ID, "position-kort").get_attribute("value") == POSITIONS[4][1]
          and driver.find_element(By.ID, "position-plats").get_attribute("value") == "5")
    fill_position(driver, POSITIONS[4], tap=False)
    driver.find_element(By.ID, "position-save").click()
    rows_shown(driver, 5)
    driver.find_element(By.ID, "position-new").click()
    fill_position(driver, POSITIONS[5], tap=False)
    driver.find_element(By.ID, "position-save").click()
    rows_shown(driver, 6)
    driver.find_element(By.CSS_SELECTOR, "#radio-table tbody tr:last-child button").click()
    driver.find_element(By.ID, "position-up").click()
    driver.find_element(By.ID, "position-cancel").click()
    ordered = [POSITIONS[at] for at in ORDER]
    shown = rows_shown(driver, 6)
    check("six positions, tapped, typed and from the board view, one moved up: "
          "delartal-plan --radio's rows", shown == expected_rows(driver, ordered), shown)
    check("the form closed as its move was saved stays closed",
          not driver.find_element(By.ID, "position").is_displayed())
    check("the export is offered after a change", "Ladda ner radion" in text_of(driver, "message")
          and "offered" in driver.find_element(By.ID, "radio-export").get_attribute("class"))
    return ordered


def kept_over_reload(driver, base, ordered):
    for url in [None, base + "#radio="]:
        if url:
            open_page(driver, url)
        else:
            driver.refresh()
            WebDriverWait(driver, 30).until(
                lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        shown = rows_shown(driver, 6)
        check(f"{'a reload' if url is None else 'the tab Radion'} finds the radio kept",
              shown == expected_rows(driver, ordered)
              and driver.find_element(By.ID, "radio-name").get_attribute("value") == NAME
              and not driver.find_element(By.ID, "radio-save").is_displayed(), shown)
    check("where the radio is kept is said", "på den här enheten" in text_of(driver, "radio-storage"))


def downloaded(folder, name):
    path = os.path.join(folder, name)
    for _ in range(100):
        if os.path.exists(path):
            break
        time.sleep(0.1)
    with open(path, "rb") as file:
        return file.read()


def exported_and_imported(driver, downloads, base, ordered):
    driver.find_element(By.ID, "radio-export").click()
    got = downloaded(downloads, NAME.replace(" ", "-") + ".csv")
    out, _ = radio_says(ordered)
    check("the exported radio is delartal-plan --radio -f csv's, byte for byte",
          got == out.encode(), got[:300])
    path = os.path.abspath(os.path.join(downloads, NAME.replace(" ", "-") + ".csv"))
    fresh = browser(downloads)
    try:
        open_page(fresh, base + "#radio=")
        faulty = os.path.abspath(os.path.join(OUT, "radio-faulty.csv"))
        with open(faulty, "wb") as file:
            file.write(radio_file(POSITIONS[:2] + [("2", "J", "", ""), ("7", "Q", "", "")]))
        fresh.find_element(By.ID, "radio-import").send_keys(faulty)
        WebDriverWait(fresh, 10).until(lambda d: "inte" in text_of(d, "message"))
        messages = [li.text for li in fresh.find_elements(By.CSS_SELECTOR, "#radio-messages li")]
        check("a file with faults changes nothing and names its lines",
              "Inget har ändrats" in text_of(fresh, "message") and len(messages) == 2
              and messages[0].startswith("rad 4:") and messages[1].startswith("rad 5:")
              and fresh.find_elements(By.CSS_SELECTOR, "#radio-choice option") == [],
              (text_of(fresh, "message"), messages))
        fresh.find_element(By.ID, "radio-import").send_keys(path)
        shown = rows_shown(fresh, 6)
        check("imported into a fresh profile, the same radio",
              shown == expected_rows(fresh, ordered)
              and fresh.find_element(By.ID, "radio-name").get_attribute("value") == NAME, shown)
    finally:
        fresh.quit()


def printed_sheet(driver):
    """The page "Skriv ut översikt och kort" opens, as its HTML."""
    page = driver.current_window_handle
    open_sheet(driver, "radio-print")
    html = driver.execute_script("return '<!DOCTYPE html>\\n' + document.documentElement.outerHTML")
    driver.close()
    driver.switch_to.window(page)
    return html


def printed_overview(driver, ordered):
    page = driver.current_window_handle
    html = printed_sheet(driver)
    sheet = os.path.abspath(os.path.join(OUT, "radio-oversikt.html"))
    with open(sheet, "w", encoding="utf-8") as file:
        file.write(html)
    driver.switch_to.new_window("tab")
    driver.get("file://" + sheet)
    printed = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
    pdf = os.path.join(OUT, "radio-oversikt.pdf")
    with open(pdf, "wb") as file:
        file.write(base64.b64decode(printed["data"]))
    driver.close()
    driver.switch_to.window(page)
    words = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                           text=True).stdout
    first = words.split("\f")[0]
    out, _ = radio_says(ordered, "html")
    # Four change: the fourth position is on its wanted channel, the third wants none.
    cards = re.findall(r"^\s*Plats \d+ ·", words, re.M)
    check("printed: the overview with the radio's name and every position's name on its first "
          "page, then a card for each of the four that change; as delartal-plan --radio -f html",
          NAME in first and all(name in first for *_, name in ordered if name)
          and len(cards) == 4 and html.count('<section class="card">') == 4
          and out.count('<section class="card">') == 4, (cards, words[:600]))


def form_with_keyboard_up(driver, base):
    """At 360 x 400, with the keyboard up, the wanted channel's field and the
    change it makes in sight as it is typed."""
    phone(driver, 360, 400)
    open_page(driver, base + "#radio=")
    driver.refresh()
    rows_shown(driver, 6)
    driver.find_element(By.CSS_SELECTOR, "#radio-table tbody tr:first-child button").click()
    field = driver.find_element(By.ID, "position-frekvens")
    driver.execute_script("arguments[0].scrollIntoView({block: 'end'})", field)
    retype(driver, "position-frekvens", "145.612")
    WebDriverWait(driver, 10).until(lambda d: "145.6125" in text_of(d, "position-answer"))
    box = driver.execute_script(
        "const box = (id) => document.getElementById(id).getBoundingClientRect();"
        "const change = [...document.querySelectorAll('#position-answer dt')]"
        "    .find((dt) => dt.textContent === 'Sätt i').nextElementSibling;"
        "return [box('position-frekvens').top, change.getBoundingClientRect().bottom];")
    check("360x400 while typing the wanted channel: the field and the diodes to fit in sight",
          box[0] >= 0 and box[1] <= 400, box)
    driver.save_screenshot(os.path.join(OUT, "radio-form-keyboard.png"))
    driver.find_element(By.ID, "position-cancel").click()
    desktop(driver)


def from_the_single_file(driver, ordered):
    """The single file on disk keeps and prints a radio as the site does."""
    page = "file://" + os.path.abspath(os.path.join(WEB_BUILD, "delartal.html"))
    radio = {"radio": NAME, "variant": 1, "kolumner": [], "platser": [
        {"plats": plats, "kort": board, "frekvens": wanted, "namn": name, "ovriga": []}
        for plats, board, wanted, name in ordered]}
    open_page(driver, page + "#radio=" + urllib.parse.quote(json.dumps(radio)))
    check("the single file shows a radio's link",
          rows_shown(driver, 6) == expected_rows(driver, ordered))
    driver.find_element(By.ID, "radio-save").click()
    WebDriverWait(driver, 10).until(lambda d: not d.find_element(By.ID, "radio-save").is_displayed())
    open_page(driver, page + "#radio=")
    driver.refresh()
    WebDriverWait(driver, 30).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready"))
    html = printed_sheet(driver)
    check("the single file keeps the radio, and prints its overview and four cards",
          rows_shown(driver, 6) == expected_rows(driver, ordered)
          and html.count('<section class="overview">') == 1
          and html.count('<section class="card">') == 4, html[:300])


def shared_and_opened(driver, base, ordered):
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    driver.find_element(By.ID, "share").click()
    WebDriverWait(driver, 10).until(lambda d: text_of(d, "message").startswith("Länken"))
    link = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, (e) => done('failed: ' + e));")
    other = browser(OUT)
    try:
        open_page(other, link)
        shown = rows_shown(other, 6)
        check("the shared link opens the radio in a new profile, not yet kept there",
              shown == expected_rows(other, ordered)
              and other.find_element(By.ID, "radio-save").is_displayed(), shown)
        other.find_element(By.ID, "radio-save").click()
        WebDriverWait(other, 10).until(
            lambda d: not d.find_element(By.ID, "radio-save").is_displayed())
        open_page(other, base + "#radio=")
        check("kept from the link, it is there without it",
              rows_shown(other, 6) == expected_rows(other, ordered))
    finally:
        other.quit()


def two_tabs(driver, base, ordered):
    """The last save wins, and the other tab shows it; the radio's variant is
    the page's, and choosing another changes the radio."""
    first = driver.current_window_handle
    driver.switch_to.new_window("tab")
    open_page(driver, base + "#radio=")
    rows_shown(driver, 6)
    driver.find_element(By.CSS_SELECTOR, "#radio-table tbody tr:nth-child(3) button").click()
    retype(driver, "position-frekvens", "145.7")
    driver.find_element(By.ID, "position-save").click()
    changed = [position if position[0] != "3" else ("3", "J E D M", "145.7", "Stugan")
               for position in ordered]
    wanted = expected_rows(driver, changed)
    check("saved in the second tab", rows_shown(driver, 6) == wanted)
    driver.find_element(By.ID, "variant-2").click()
    second = driver.current_window_handle
    driver.switch_to.window(first)
    WebDriverWait(driver, 10).until(lambda d: "annan flik" in text_of(d, "message"))
    on_two = expected_rows(driver, changed, 2)
    check("the first tab shows the last save, for the variant chosen there, and says why",
          rows_shown(driver, 6) == on_two and on_two != wanted
          and driver.find_element(By.ID, "variant-2").is_selected(), radio_rows(driver))
    driver.switch_to.window(second)
    driver.close()
    driver.switch_to.window(first)


def radio_on_the_bench(base, downloads):
    driver = browser(downloads)
    driver.execute_cdp_cmd("Page.setDownloadBehavior", {"behavior": "allow",
                                                        "downloadPath": downloads})
    try:
        ordered = build_by_tapping(driver, base)
        kept_over_reload(driver, base, ordered)
        exported_and_imported(driver, downloads, base, ordered)
        printed_overview(driver, ordered)
        shared_and_opened(driver, base, ordered)
        two_tabs(driver, base, ordered)
        form_with_keyboard_up(driver, base)
        from_the_single_file(driver, ordered)
    finally:
        driver.quit()
