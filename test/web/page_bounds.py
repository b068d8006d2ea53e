"""The page never waits on its core, whatever a link or a file holds: the
core answers in a worker, and each case gives its rows or its message within
a second with no task on the page's thread over 50 ms, as the Long Tasks API
sees it from the document's first byte; from the site and from the single
file. This two-core machine's own load now and then stretches a task past
50 ms: a case with one is run once more, and fails where that run has one
too. A call still running after a second is given up, the page says so, and
answers afterwards."""
import os
import time
import urllib.parse

from page_support import OUT, WEB_BUILD, check, open_page, text_of
from selenium.webdriver.common.by import By
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.support.ui import WebDriverWait

MILLION = "140:152.4999875:0.0000125"
BOTH = "&v=1,2"
ANY_NUMBER = "delartal-plan gör hur många som helst"
TOO_LARGE = "Listan är för stor för sidan att räkna"

# Every task on the page's thread over 50 ms, from the document's first byte.
LONG_TASKS = """
window.longTasks = [];
new PerformanceObserver((list) => {
  for (const entry of list.getEntries()) window.longTasks.push(Math.round(entry.duration));
}).observe({type: 'longtask', buffered: true});
"""

# A worker that never answers a list whose first line is "# hänger", as one
# too large for a phone's processor would keep it busy.
HANGING_WORKER = """
const PageWorker = window.Worker;
window.workersStarted = 0;
window.Worker = class extends PageWorker {
  constructor(...args) { super(...args); window.workersStarted += 1; }
  postMessage(message, ...rest) {
    if (message && message.name === 'plan' && String(message.args[0]).startsWith('# hänger')) return;
    super.postMessage(message, ...rest);
  }
};
"""


def waited(driver, condition, seconds=5):
    """Whether the condition came true within the seconds."""
    try:
        WebDriverWait(driver, seconds).until(condition)
        return True
    except TimeoutException:
        return False


def plan_rows(driver):
    return driver.execute_script("return document.querySelectorAll('#plan tbody tr').length")


def plan_said(driver):
    """The plan's rows or its message are on screen, its rows all there."""
    return driver.execute_script("""
        const shown = document.querySelectorAll('#plan tbody tr').length;
        const counted = /de första (\\d+)/.exec(document.querySelector('#plan caption').textContent);
        const message = document.getElementById('message').textContent;
        return message !== '' || (shown > 0 && (!counted || shown >= Number(counted[1])));""")


def measured(driver, since, answered):
    """The time from `since` (ms on the page's clock) to the mark `answered`,
    the tasks over 50 ms since the document's first byte, and the page's heap."""
    at = driver.execute_script(
        f"const marks = performance.getEntriesByName('{answered}');"
        "return marks.length ? marks[marks.length - 1].startTime : null;")
    tasks = driver.execute_script("return window.longTasks")
    heap = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    used = next(m["value"] for m in heap if m["name"] == "JSHeapUsedSize") / 2 ** 20
    return (None if at is None else round(at - since)), tasks, used


def case(driver, name, run, figures):
    """A case run, and run once more where a task passed 50 ms."""
    for attempt in (1, 2):
        took, tasks, used = run()
        figures.append(f"{name}: {took} ms, longest task {max(tasks, default=0)} ms, "
                       f"page heap {used:.1f} MiB" + (" (run again)" if attempt == 2 else ""))
        if tasks == []:
            break
    check(f"{name}: answered within a second, no task over 50 ms",
          took is not None and took < 1000 and tasks == [], (took, tasks))


def links(driver, base, where, figures):
    bad_lines = urllib.parse.quote("abc\n" * 500)
    for name, fragment, done in [
            ("a forward link", "#v=1&f=146.03125", lambda d: text_of(d, "divider") == "451"),
            ("the whole-band plan", "#plan=140.4%3A265.3875" + BOTH, plan_said),
            ("a million-row link", "#plan=" + MILLION + BOTH, plan_said),
            ("six million-row lines", "#plan=" + "%0A".join([MILLION] * 6) + BOTH, plan_said),
            ("a 2,000-character link of bad lines", "#plan=" + bad_lines + BOTH, plan_said)]:
        def run(fragment=fragment, done=done):
            driver.get("about:blank")
            open_page(driver, base + fragment)
            WebDriverWait(driver, 10).until(done)
            time.sleep(0.2)
            return measured(driver, 0, "delartal-answered")
        case(driver, f"{where}, {name}", run, figures)


def files(driver, base, where, figures):
    size = 2 * 1024 * 1024 - 1
    for name, line in [("a million bad lines", "q\n"),
                       ("long names", "145.6 " + "Kanal med ett långt namn " * 160 + "\n")]:
        path = os.path.abspath(os.path.join(OUT, name.replace(" ", "-") + ".txt"))
        with open(path, "w", encoding="utf-8") as file:
            text = line * (size // len(line.encode()) + 1)
            file.write(text.encode()[:size].decode("utf-8", "ignore"))

        def run(path=path):
            driver.get("about:blank")
            open_page(driver, base + "#plan=" + BOTH)
            since = driver.execute_script("window.longTasks = []; return performance.now()")
            driver.find_element(By.ID, "plan-file").send_keys(path)
            WebDriverWait(driver, 10).until(
                lambda d: text_of(d, "message") != "" and plan_said(d))
            time.sleep(0.2)
            return measured(driver, since, "delartal-plan-shown")
        case(driver, f"{where}, a list file just under 2 MiB of {name}", run, figures)


def given_up(driver, base, where):
    """A list that keeps the worker past a second: given up, said so, and the
    page answers afterwards with a worker started afresh."""
    driver.get("about:blank")
    open_page(driver, base + "#plan=" + urllib.parse.quote("# hänger\n145.6\n") + BOTH)
    WebDriverWait(driver, 5).until(lambda d: TOO_LARGE in text_of(d, "message"))
    check(f"{where}: a list the worker keeps past a second is given up, in words",
          "delartal-plan gör vilken lista som helst" in text_of(driver, "message")
          and driver.execute_script("return window.workersStarted") == 2,
          (text_of(driver, "message"), driver.execute_script("return window.workersStarted")))
    area = driver.find_element(By.ID, "plan-input")
    area.clear()
    area.send_keys("145.6 Hemma")
    planned = waited(driver, lambda d: plan_rows(d) == 2)
    driver.find_element(By.ID, "tab-forward").click()
    field = driver.find_element(By.ID, "frequency")
    field.clear()
    field.send_keys("146.0375")
    check(f"{where}: and the page answers afterwards, in every view",
          planned and waited(driver, lambda d: text_of(d, "divider") == "451"),
          (plan_rows(driver), text_of(driver, "divider")))


def bounded_work(driver, base):
    single = "file://" + os.path.abspath(os.path.join(WEB_BUILD, "delartal.html"))
    figures = []
    driver.get_log("browser")
    observer = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                      {"source": LONG_TASKS})["identifier"]
    driver.execute_cdp_cmd("Performance.enable", {})
    try:
        for where, start in [("site", base), ("single file", single)]:
            # Opened once before, as a returning operator's browser has, so
            # that what is measured is the page and not the browser's first
            # look-up of its fonts.
            open_page(driver, start + "#v=1&f=145")
            links(driver, start, where, figures)
            files(driver, start, where, figures)
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                               {"identifier": observer})
    with open(os.path.join(OUT, "figures.txt"), "w", encoding="utf-8") as file:
        file.write("\n".join(figures) + "\n")

    driver.get("about:blank")
    open_page(driver, base + "#plan=" + MILLION + BOTH)
    WebDriverWait(driver, 10).until(lambda d: plan_rows(d) == 300)
    check("the million-row link shows its first 300 rows and says how many there are",
          "300 av 1953000" in driver.find_element(By.CSS_SELECTOR, "#plan caption").text
          and ANY_NUMBER in text_of(driver, "message"))
    # A short plan shown before a long one's later rows are added: its own rows only.
    driver.execute_script("for (const link of arguments) {"
                          "  history.replaceState(null, '', link);"
                          "  window.dispatchEvent(new HashChangeEvent('hashchange'));"
                          "}", "#plan=" + MILLION + BOTH, "#plan=145.6" + BOTH)
    time.sleep(1)
    check("a plan shown over a long one keeps none of the long one's rows",
          plan_rows(driver) == 2, plan_rows(driver))

    # Lines ended by a lone CR, as old Macs write them, in a file opened here.
    path = os.path.abspath(os.path.join(OUT, "cr-lista.txt"))
    with open(path, "wb") as file:
        file.write(b"145.6 Hemma\r145.7 Stugan\r")
    open_page(driver, base + "#plan=" + BOTH)
    driver.find_element(By.ID, "plan-file").send_keys(path)
    WebDriverWait(driver, 10).until(lambda d: plan_rows(d) == 4)
    check("a list file with lone CRs gives every line its rows", plan_rows(driver) == 4)

    driver.get("about:blank")
    logged = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
    check("no link or file aborts the core: a clean console", logged == [], logged)

    hanging = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                     {"source": HANGING_WORKER})["identifier"]
    try:
        for where, start in [("site", base), ("single file", single)]:
            given_up(driver, start, where)
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": hanging})
