"""Two ways the page narrows what the operator looks at: the boards one
diode away from a suspect board, as delartal-plan -r --near gives them;
and the rows of a plan picked, boards among them, and only those printed."""
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_cards import printed_cards
from page_one_radio import column
from page_support import check, csv_rows, fields, open_page, plan_says, settled, table, text_of


def near_a_suspect_board(driver, base):
    for board, variant in [("J D B A", 1), ("L K H", 2)]:
        open_page(driver, base + f"#r={urllib.parse.quote(board)}&v={variant}")
        WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "near").is_displayed())
        out, _ = plan_says(["-r", "--near", "-v", str(variant), "-f", "csv", board])
        wanted = [row for row in csv_rows(out, fields(driver, "near-table")) if row[0] != ""]
        shown = table(driver, "near-table")
        check(f"the boards one diode from {board}, variant {variant}: delartal-plan --near's, "
              "nearest first", shown == wanted and len(shown) >= 4, shown)
    open_page(driver, base + "#r=Q&v=1")
    settled(driver)
    check("a board that does not read has no neighbours shown",
          not driver.find_element(By.ID, "near").is_displayed())


def picked_rows_printed(driver, base):
    lines = "145.600 SK0RK\nJ F D M\n145.7875 Stugan\n145.65 Jakt\n"
    open_page(driver, base + "#plan=" + urllib.parse.quote(lines) + "&v=1")
    WebDriverWait(driver, 10).until(lambda d: len(column(d, "plan", "kanal")) == 4)
    kanal = column(driver, "plan", "kanal")
    check("a board among a plan's lines gives its row", kanal[1] == "146.0375", kanal)
    driver.find_element(By.ID, "csv").click()
    WebDriverWait(driver, 10).until(lambda d: "med kort" in text_of(d, "message"))
    check("the CSV, a frequency's columns, says it leaves the board out",
          text_of(driver, "message").startswith("CSV-filen har frekvensernas rader; 1 rad med kort"),
          text_of(driver, "message"))
    printing = driver.find_element(By.ID, "print-picked")
    check("nothing picked, nothing to print", not printing.is_enabled())
    boxes = driver.find_elements(By.CSS_SELECTOR, "#plan td.pick input")
    boxes[1].click()
    boxes[3].click()
    check("the rows picked are counted on the button", printing.text.endswith("(2)"), printing.text)
    cards, _ = plan_says(["-f", "html", "-v", "1"], b"145.65 Jakt\n")
    board_card, _ = plan_says(["-f", "html", "-r", "-v", "1", "J F D M"])
    printed_cards(driver, "print-picked", "valda", board_card + cards,
                  ["Jakt", "146.0375 MHz · variant 1", "145.6500 MHz · variant 1"])
    driver.find_element(By.ID, "plan-input").send_keys("145.7 Nytt\n")
    WebDriverWait(driver, 10).until(lambda d: len(column(d, "plan", "kanal")) == 5)
    check("a changed plan starts with nothing picked",
          not printing.is_enabled() and not any(box.is_selected() for box in
                                                driver.find_elements(By.CSS_SELECTOR,
                                                                     "#plan td.pick input")))
