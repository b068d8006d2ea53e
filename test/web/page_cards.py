"""What the page prints and hands on: the plan's CSV downloaded, and the
cards from each view printed as the browser prints them, each for the one
variant the page has; the link shared from the board view."""
import base64
import os
import re
import subprocess
import time
import urllib.parse

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_support import OUT, check, open_page, open_sheet, plan_says, text_of


def download_and_print(driver, base, downloads):
    lines = "145.600 SK0RK repeater\n145:145.05\n146.03125;Halvsteg\n"
    open_page(driver, base + "#plan=" + urllib.parse.quote(lines) + "&v=2")
    driver.find_element(By.CSS_SELECTOR, "#delimiter option[value=';']").click()
    driver.find_element(By.ID, "csv").click()
    path = os.path.join(downloads, "kanalplan.csv")
    for _ in range(100):
        if os.path.exists(path):
            break
        time.sleep(0.1)
    out, _ = plan_says(["-f", "csv", "-v", "2", "-d", ";", "--decimal-comma"], lines.encode())
    with open(path, "rb") as file:
        got = file.read()
    check("the downloaded ';' CSV is delartal-plan -d ';' --decimal-comma's, byte for byte, "
          "its byte order mark first", got == out.encode() and got.startswith(b"\xef\xbb\xbf"),
          got[:200])
    cards, _ = plan_says(["-f", "html", "-v", "2"], lines.encode())
    printed_cards(driver, "print", "kort", cards, ["SK0RK repeater", "Kanal 146.0375 MHz",
                                                   "145.6000 MHz · variant 2"])


def printed_cards(driver, button, name, cards, words_wanted):
    """What the user gets from a print button: a page of its own with the
    cards, as delartal-plan -f html gives them, and the browser's printing of
    it under way. That page is then printed to PDF by the same engine, three
    cards a page, every card for the one variant the page has."""
    page = driver.current_window_handle
    open_sheet(driver, button)
    count = cards.count('<section class="card">')
    shown = driver.execute_script("return document.querySelectorAll('section.card').length")
    html = driver.execute_script("return document.documentElement.outerHTML")
    try:
        driver.execute_cdp_cmd("Page.printToPDF", {})
        printing = False
    except WebDriverException as error:
        printing = "already being printed" in str(error)
    driver.close()
    driver.switch_to.window(page)
    sheet = os.path.abspath(os.path.join(OUT, name + ".html"))
    with open(sheet, "w", encoding="utf-8") as file:
        file.write("<!DOCTYPE html>\n" + html)
    driver.switch_to.new_window("tab")
    driver.get("file://" + sheet)
    pdf = os.path.join(OUT, name + ".pdf")
    printed = driver.execute_cdp_cmd("Page.printToPDF", {"paperWidth": 8.27, "paperHeight": 11.69,
                                                         "preferCSSPageSize": True})
    with open(pdf, "wb") as file:
        file.write(base64.b64decode(printed["data"]))
    driver.save_screenshot(os.path.join(OUT, name + ".png"))
    driver.close()
    driver.switch_to.window(page)
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True).stdout
    words = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
    variants = set(re.findall(r"[Vv]ariant (\d)", words))
    check(f"{button}: {count} cards on a page of their own, being printed; to PDF three a page, "
          f"all for one variant",
          shown == count and printing and re.search(rf"^Pages:\s+{-(-count // 3)}$", info, re.M)
          and all(word in words for word in words_wanted) and len(variants) == 1,
          (shown, count, printing, info, variants, words[:300]))


def one_card_and_link(driver, base):
    open_page(driver, base + "#v=1&f=145.78")
    cards, _ = plan_says(["-f", "html", "-v", "1", "145.78"])
    printed_cards(driver, "card-forward", "kort-framat", cards,
                  ["145.7800 MHz · variant 1", "Kanal 145.7750 MHz", "Delartal"])
    open_page(driver, base + "#r=J%20F%20D%20M&v=2")
    cards, _ = plan_says(["-f", "html", "-r", "-v", "2", "J F D M"])
    printed_cards(driver, "card-reverse", "kort-bakat", cards, ["145.8375 MHz · variant 2"])
    driver.execute_cdp_cmd("Browser.grantPermissions", {
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
    driver.find_element(By.ID, "share").click()
    WebDriverWait(driver, 10).until(lambda d: text_of(d, "message") != "")
    copied = driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, (e) => done('failed: ' + e));")
    check("Dela länk without a share sheet copies the view's link, and says so",
          copied == driver.current_url and text_of(driver, "message") == "Länken är kopierad.",
          (copied, text_of(driver, "message")))
