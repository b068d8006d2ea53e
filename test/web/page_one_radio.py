"""The page answers for the operator's one radio: one variant for every view,
kept with the page, and a link that names another refused in words; a
tapped board kept as tapped; the ticks kept over a reload; an empty file
said; and the board view's answer in sight with the keyboard up."""
import os

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

from page_on_a_phone import desktop, phone
from page_support import OUT, check, csv_rows, fields, open_page, page_message, plan_says, \
    settled, table, text_of

def pressed(driver):
    settled(driver)
    return [b.text for b in driver.find_elements(By.CSS_SELECTOR, "#lines .toggle")
            if b.get_attribute("aria-pressed") == "true"]


def column(driver, table_id, field):
    """One column's cells, read at once: a table being refilled has no stale ones."""
    settled(driver)
    return driver.execute_script(
        f"return [...document.querySelectorAll('#{table_id} tbody td[data-field={field}]')]"
        ".map((td) => td.textContent)")


def retype(driver, element_id, text):
    field = driver.find_element(By.ID, element_id)
    field.send_keys(Keys.CONTROL + "a", Keys.DELETE)
    field.send_keys(text)
    settled(driver)


def one_variant(driver, base):
    """Chosen once, in any view: every view answers for it, and it stays."""
    open_page(driver, base + "#v=2&f=145.6")
    driver.find_element(By.ID, "tab-reverse").click()
    retype(driver, "board", "416")
    check("the variant chosen in the frequency view holds in the board view",
          column(driver, "reverse", "variant") == ["2"]
          and driver.execute_script("return location.hash").endswith("&v=2"),
          table(driver, "reverse"))
    driver.find_element(By.ID, "tab-plan").click()
    retype(driver, "plan-input", "145.6")
    WebDriverWait(driver, 10).until(lambda d: column(d, "plan", "frekvens") == ["145.6"])
    check("and in the plan, which compares both only when asked",
          column(driver, "plan", "variant") == ["2"]
          and not driver.find_element(By.ID, "plan-both").is_selected())
    open_page(driver, base + "#r=J%20D%20B%20A")
    check("a link without a variant answers for the page's own, kept on this device",
          driver.find_element(By.ID, "variant-2").is_selected()
          and column(driver, "reverse", "variant") == ["2"], table(driver, "reverse"))
    driver.find_element(By.ID, "variant-1").click()
    check("choosing the other variant answers for it alone",
          column(driver, "reverse", "kanal") == ["145.6000"]
          and driver.execute_script("return location.hash") == "#r=J%20D%20B%20A&v=1")
    for link in ["#v=3&f=145.6", "#r=416&v=x", "#plan=145.6&v=1%2C3"]:
        open_page(driver, base + link)
        check(f"a link with another variant, {link}: refused in words, the page's own kept",
              "som inte finns; sidan visar variant 1" in text_of(driver, "message")
              and driver.find_element(By.ID, "variant-1").is_selected()
              and "v=1" in driver.execute_script("return location.hash"),
              (text_of(driver, "message"), driver.execute_script("return location.hash")))
    check("and answers for it: 145.6 MHz with variant 1 is divider 416",
          column(driver, "plan", "delartal") == ["416"], table(driver, "plan"))


def tapped_board_kept(driver, base):
    """A tap that makes no digit keeps every line tapped; one tap more mends it."""
    open_page(driver, base + "#r=&v=1")
    for line in "JECB":
        driver.find_element(By.ID, f"line-{line}").click()
    _, err = plan_says(["-r", "-v", "1", "--", "J E C B"])
    check("J E C B tapped: the message says why, and all four stay pressed",
          pressed(driver) == ["J", "E", "C", "B"] and text_of(driver, "message") == page_message(err)
          and table(driver, "reverse") == [], (pressed(driver), text_of(driver, "message")))
    driver.find_element(By.ID, "line-B").click()
    out, _ = plan_says(["-r", "-v", "1", "-f", "csv", "J E C"])
    check("B tapped again: J E C, its row, and no message",
          pressed(driver) == ["J", "E", "C"] and text_of(driver, "message") == ""
          and driver.find_element(By.ID, "board").get_attribute("value") == "J E C"
          and table(driver, "reverse") == csv_rows(out, fields(driver, "reverse")),
          (pressed(driver), table(driver, "reverse")))


def ticks_kept(driver, base):
    """The ticks of the channel being soldered outlast a reload, not a new divider."""
    open_page(driver, base + "#v=1&f=146.0375")
    boxes = lambda: driver.find_elements(By.CSS_SELECTOR, "#ticks input")  # noqa: E731
    for box in boxes():
        if box.get_attribute("value") in ("J", "D"):
            box.click()
    driver.refresh()
    WebDriverWait(driver, 30).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))
    settled(driver)
    ticked = [b.get_attribute("value") for b in boxes() if b.is_selected()]
    check("J and D ticked for 451 are ticked after a reload", ticked == ["J", "D"], ticked)
    retype(driver, "frequency", "146.05")
    retype(driver, "frequency", "146.0375")
    ticked = [b.get_attribute("value") for b in boxes() if b.is_selected()]
    check("another divider shown in between clears them", ticked == [], ticked)


def empty_file(driver, base):
    path = os.path.abspath(os.path.join(OUT, "tom.csv"))
    open(path, "wb").close()
    open_page(driver, base + "#plan=145.6&v=1")
    driver.find_element(By.ID, "plan-file").send_keys(path)
    WebDriverWait(driver, 10).until(lambda d: "tom.csv" in text_of(d, "message"))
    check("an empty file says that it held no line, and the plan stays",
          text_of(driver, "message") == "Filen tom.csv har ingen rad; planen är som förut."
          and column(driver, "plan", "frekvens") == ["145.6"], text_of(driver, "message"))


def board_with_keyboard_up(driver, base):
    """At 360 x 740 the board view; at 360 x 400, with the keyboard up, the
    field and the answer in sight on every keystroke."""
    phone(driver, 360, 740)
    open_page(driver, base + "#r=J%20F%20D%20M&v=1")
    driver.save_screenshot(os.path.join(OUT, "phone-board.png"))
    phone(driver, 360, 400)
    open_page(driver, base + "#r=&v=1")
    # A phone's browser brings a tapped field just into sight, above the keyboard.
    driver.execute_script("document.getElementById('board').scrollIntoView({block: 'end'})")
    driver.find_element(By.ID, "board").click()
    out_of_sight = []
    for at, key in enumerate("J F D M"):
        driver.find_element(By.ID, "board").send_keys(key)
        settled(driver)
        box = driver.execute_script(
            "const box = (id) => document.getElementById(id).getBoundingClientRect();"
            "const answer = document.querySelector('#reverse-summary .channel-large');"
            "return [box('board').top, box('board').bottom,"
            "        answer ? answer.getBoundingClientRect().bottom : null];")
        if not (box[0] >= 0 and box[2] is not None and box[1] <= box[2] <= 400):
            out_of_sight.append(("J F D M"[:at + 1], box))
    check("360x400 while typing J F D M: the field and the channel in sight",
          out_of_sight == [] and text_of(driver, "reverse-summary").count("146.0375") == 1,
          out_of_sight)
    driver.save_screenshot(os.path.join(OUT, "phone-board-keyboard.png"))
    desktop(driver)
