#!/usr/bin/python3
"""The browser edition in headless Chromium: the page opened from disk and
from a local static server, driven with real key events, its screen read as
text and computed colours and compared with the terminal edition's golden
screens.

Usage: page_test.py PAGE GOLDEN_DIR [unittest options]
Chromium and its driver are found on PATH or in ZELVARO_CHROMIUM and
ZELVARO_CHROMEDRIVER.
"""
import functools
import http.server
import io
import os
import pathlib
import re
import shutil
import sys
import tempfile
import threading
import time
import unittest

from PIL import Image

import chromium_sandbox

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

PAGE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
GOLDEN = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
WAIT = 60  # seconds before a condition counts as never met, on a loaded machine

VGA = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
       "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"]

# Every cell's text and computed colours, as VGA colour numbers in hex digits
# ('?' for a colour not among them); a blinking cell's background digit has
# 8 added, as the golden screens write the attribute's high half.
READ_SCREEN = """
const vga = arguments[0];
const hex = (c) => { const m = c.match(/\\d+/g).slice(0, 3).map(Number);
  const s = '#' + m.map((v) => v.toString(16).padStart(2, '0')).join('');
  const i = vga.indexOf(s); return i < 0 ? '?' : i.toString(16); };
const rows = [...document.querySelectorAll('#screen .row')];
const frame = getComputedStyle(document.getElementById('frame')).backgroundColor;
return { border: hex(frame), rows: rows.map((row) => {
  let text = '', fg = '', bg = '';
  for (const span of row.children) {
    const style = getComputedStyle(span), n = [...span.textContent].length;
    const blink = style.animationName === 'zv-blink' ? 8 : 0;
    const back = (parseInt(hex(style.backgroundColor), 16) + blink).toString(16);
    text += span.textContent; fg += hex(style.color).repeat(n); bg += back.repeat(n);
  }
  return { text, fg, bg }; }) };
"""

# Date stopped at a moment of the day, put in the page before its scripts.
STOPPED_CLOCK = """
(() => { const Real = Date; const at = new Real(2026, 0, 1, 0, 0, 0).getTime() + 1000 * %d;
  Date = class extends Real { constructor(...a) { super(...(a.length ? a : [at])); } static now() { return at; } };
})();
"""

# Every oscillator the page starts: its frequency and its start and stop on
# the audio clock.
TONE_RECORDER = """
window.zvTones = [];
const start = OscillatorNode.prototype.start, stop = OscillatorNode.prototype.stop;
OscillatorNode.prototype.start = function (when) {
  this.zvTone = { hertz: this.frequency.value, start: when };
  window.zvTones.push(this.zvTone);
  return start.apply(this, arguments);
};
OscillatorNode.prototype.stop = function (when) { this.zvTone.stop = when; return stop.apply(this, arguments); };
"""


def read_golden(name):
    """The text, foreground and background rows and the border of a golden screen."""
    lines = (GOLDEN / f"{name}.screen").read_text(encoding="utf-8").splitlines()
    border = re.search(r"border (\d+)", lines[0]).group(1)
    sections, current = {}, None
    for line in lines[1:]:
        m = re.match(r"^\s*\d+\|(.*)\|$", line)
        if m:
            sections[current].append(m.group(1))
        else:
            current = line.strip()
            sections[current] = []
    return {"border": "%x" % int(border), "text": sections["text"], "fg": sections["foreground"],
            "bg": sections["background"]}


def find(env, name):
    path = os.environ.get(env) or shutil.which(name)
    if not path:
        raise unittest.SkipTest(f"{name} not found (PATH or {env})")
    return path


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    paths = []  # every path asked for

    def log_message(self, *args):
        pass

    def do_GET(self):
        QuietHandler.paths.append(self.path.split("?")[0])
        super().do_GET()


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.mkdtemp(prefix="zelvaro-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = find("ZELVARO_CHROMIUM", "chromium")
        for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--autoplay-policy=no-user-gesture-required", "--window-size=1000,700"):
            options.add_argument(flag)
        for flag in chromium_sandbox.flags():
            options.add_argument(flag)
        options.add_argument("--user-data-dir=" + cls.profile)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        service = Service(find("ZELVARO_CHROMEDRIVER", "chromedriver"))
        cls.driver = webdriver.Chrome(service=service, options=options)
        handler = functools.partial(QuietHandler, directory=str(PAGE.parent))
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.served = f"http://127.0.0.1:{cls.server.server_address[1]}/{PAGE.name}"

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.driver.get_log("browser")  # what earlier tests left

    def tearDown(self):
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page's console shows errors")

    # Driving the page ---------------------------------------------------------

    def until(self, condition, what):
        deadline = time.monotonic() + WAIT
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                self.fail(f"never happened: {what}\nscreen:\n{self.text()}")
            time.sleep(0.01)  # a poll interval, not a wait for quiet

    def key_waits(self):
        return int(self.driver.execute_script(
            "const s = document.getElementById('screen');"
            "return s.dataset.waiting === 'key' ? Number(s.dataset.keyWaits) : -1;"))

    def open(self, url=None, fresh=True, clock=None, before=None):
        """The page at the menu; with `clock`, its time of day stopped at
        that many seconds after midnight; `before` runs before its scripts."""
        added = []
        for source in ([STOPPED_CLOCK % clock] if clock is not None else []) + ([before] if before else []):
            added.append(self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source}))
        self.driver.get(url or PAGE.as_uri())
        for script in added:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)
        if fresh:
            self.driver.execute_script("localStorage.clear();")
        self.until(lambda: self.key_waits() > 0, "the game waits for a key at the menu")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu")

    def text(self):
        return self.driver.execute_script("return document.getElementById('screen').textContent;")

    def rows(self):
        return self.text().split("\n")

    def press(self, *keys):
        """Each key, then the game at its next key wait."""
        for key in keys:
            before = self.key_waits()
            ActionChains(self.driver).send_keys(key).perform()
            self.until(lambda: self.key_waits() > before, f"a key wait after {key!r}")

    def screen(self):
        return self.driver.execute_script(READ_SCREEN, VGA)

    def assert_golden(self, name):
        golden, shown = read_golden(name), self.screen()
        self.assertEqual([r["text"] for r in shown["rows"]], golden["text"], name)
        self.assertEqual([r["fg"] for r in shown["rows"]], golden["fg"], name)
        self.assertEqual([r["bg"] for r in shown["rows"]], golden["bg"], name)
        self.assertEqual(shown["border"], golden["border"], name)

    # The tests ----------------------------------------------------------------

    def test_screens_equal_the_terminal_editions_golden_screens(self):
        QuietHandler.paths.clear()
        for url in (PAGE.as_uri(), self.served):
            with self.subTest(url=url):
                self.open(url)
                self.assertEqual([len(r) for r in self.rows()], [80] * 25)
                self.assert_golden("menu")
        self.assertEqual(QuietHandler.paths, ["/" + PAGE.name], "the page asks for nothing more")
        policy = self.driver.execute_script(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content;")
        self.assertIn("default-src 'none'", policy)
        for name, key in (("chart_english", Keys.F4), ("chart_spanish", Keys.F8),
                          ("poker_entry_english", Keys.F1), ("poker_entry_spanish", Keys.F5),
                          ("keno_entry_english", Keys.F2), ("keno_entry_spanish", Keys.F6),
                          ("blackjack_entry_english", Keys.F3), ("blackjack_entry_spanish", Keys.F7)):
            with self.subTest(screen=name):
                self.open()
                self.press(key)
                self.assert_golden(name)

    def test_poker_round(self):
        self.open()
        self.press(Keys.F1, "n", "5")
        self.assertNotIn("How many coins", self.text())
        self.assertRegex(self.rows()[15], r"│\s+5\s+│")  # the coins bet
        self.press("3", "4", "5", "*")
        self.until(lambda: "How many coins" in self.text(), "the next bet asked")

    def test_keno_round_with_its_reveal(self):
        self.open(before=TONE_RECORDER)
        self.press(Keys.F2, "n", "3", "3", Keys.ENTER, "1", "7", Keys.ENTER, "5", Keys.ENTER,
                   "6", "0", Keys.ENTER)
        picked = self.driver.execute_script("return window.zvTones.length;")
        self.assertGreater(picked, 0, "the picks sounded")
        self.press("*")
        self.assertIn("Play again ?", self.text())
        hits = int(re.search(r"\*\*\* You Hit +(\d+) +of +4 +Spots \*\*\*", self.text()).group(1))
        # A tone a ball and one more before each hit, 100 ms each on the audio
        # clock, one after the other, together as long as the reveal.
        tones = self.driver.execute_script("return window.zvTones;")[picked:]
        self.assertEqual(len(tones), 20 + hits)
        self.assertEqual(sum(t["hertz"] == 660 for t in tones), hits)
        for t in tones:
            self.assertAlmostEqual(t["stop"] - t["start"], 0.100, places=6)
        for before, after in zip(tones, tones[1:]):
            self.assertGreaterEqual(after["start"], before["stop"] - 1e-6)
        self.assertAlmostEqual(tones[-1]["stop"] - tones[0]["start"], 2.0 + 0.1 * hits, delta=0.005)

    def test_buttons_and_remembered_settings(self):
        self.open()
        self.driver.find_element("css selector", "#keys button[data-key=F2]").click()
        self.until(lambda: self.key_waits() > 1, "a key wait after the button")
        self.assert_golden("keno_entry_english")
        # A tap on the screen gives the device's keyboard a field to type in.
        box = self.driver.execute_script("return document.getElementById('screen').getBoundingClientRect();")
        point = {"x": box["left"] + box["width"] / 2, "y": box["top"] + box["height"] / 2}
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        try:
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
            self.until(lambda: self.driver.execute_script("return document.activeElement.id;") == "typing",
                       "the typing field focused")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.find_element("id", "mute").click()
        self.driver.find_element("id", "coach").click()
        self.open(fresh=False)
        self.assertEqual(self.driver.find_element("id", "mute").text, "Sound off")
        self.assertTrue(self.driver.find_element("id", "coach").is_selected())

    def test_blackjack_round_with_the_space_bar_and_a_split(self):
        # The shuffle is seeded from the time of day: with the page's clock
        # stopped at one moment after another, some first deal is a pair.
        for moment in range(1, 400):
            self.open(clock=moment)
            self.press(Keys.F3, "n", "1")
            rows = self.rows()
            first, second = rows[9][1:3].strip(), rows[9][10:12].strip()
            if "PLAY" not in rows[11] or first != second:
                continue
            self.press("s")
            self.assertEqual(self.rows()[12][:4].strip(), second, "the second card moved to its own hand")
            # Each split hand as the space bar advises: a hit or a stand.
            for _ in range(30):
                if "How many coins" in self.text():
                    return
                self.press(" ")
                advice = self.rows()[4][49:65].strip()
                self.assertIn(advice, ("Hit", "Stand", "Double Down"), "the space bar's advice")
                self.press("x", Keys.ENTER if advice == "Stand" else "*")
            self.fail(f"the split round never ended (clock at {moment} s):\n{self.text()}")
        self.fail("no first deal was a pair")

    def test_credits_stored_then_taken_up_after_a_reload(self):
        self.open()
        self.press(Keys.F1, "n", "5", "*")
        balance = re.search(r"│\s+(-?\d+)\s+│\s*$", self.rows()[15]).group(1)
        self.press(Keys.ESCAPE, "y", *"Webtest", Keys.ENTER)
        stored = self.driver.execute_script("return localStorage.getItem('WEBTEST.PKR');")
        self.assertIsNotNone(stored, [self.driver.execute_script("return Object.keys(localStorage);")])
        self.assertEqual(len(stored), 128)
        self.open(fresh=False)
        self.press(Keys.F1, "y", *"webtest", Keys.ENTER)
        self.assertRegex(self.rows()[15], r"│\s+%s\s+│\s*$" % re.escape(balance))

    def test_full_storage_takes_the_disk_full_path(self):
        self.open()
        self.driver.execute_script(
            "Storage.prototype.setItem = function () {"
            " throw new DOMException('full', 'QuotaExceededError'); };")
        self.press(Keys.F1, "n", "5", "*", Keys.ESCAPE, "y", *"Full", Keys.ENTER)
        self.assertIn("Disk Full Error", self.text())
        self.assertIsNone(self.driver.execute_script("return localStorage.getItem('FULL.PKR');"))

    def test_function_keys_stay_in_the_game(self):
        self.open()
        # Headless Chromium has no reload or help keys of its own: the page
        # must be seen to keep them from the browser.
        self.driver.execute_script(
            "window.stillHere = true; window.keptKeys = [];"
            "window.addEventListener('keydown', (e) => keptKeys.push([e.key, e.defaultPrevented]));")
        self.press(Keys.F5)
        self.assert_golden("poker_entry_spanish")
        self.press("n", Keys.ESCAPE, "n")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")
        self.press(Keys.F1)
        self.assert_golden("poker_entry_english")
        self.assertTrue(self.driver.execute_script("return window.stillHere === true;"), "the page was reloaded")
        self.assertEqual(len(self.driver.window_handles), 1, "a help page was opened")
        kept = self.driver.execute_script("return keptKeys;")
        self.assertIn(["F5", True], kept)
        self.assertIn(["F1", True], kept)
        self.assertNotIn(["F5", False], kept)
        self.assertNotIn(["F1", False], kept)

    def test_a_held_key_does_no_harm(self):
        self.open()
        self.press(Keys.F2, "n", "3", "3", Keys.ENTER, "1", "7", Keys.ENTER)
        before = self.key_waits()
        # A held * repeating much faster than the game takes keys while it
        # reveals the draw: what it cannot take yet waits, up to a keyboard
        # buffer's worth; the rest is dropped.
        self.driver.execute_script(
            "for (let i = 0; i < 300; ++i) window.dispatchEvent(new KeyboardEvent('keydown',"
            " {key: '*', code: 'Digit8', repeat: i > 0, bubbles: true, cancelable: true}));")
        self.until(lambda: self.key_waits() > before and not self.driver.execute_script(
            "return zelvaroPage.keyWaiting();"), "every waiting key taken")
        self.assertLess(self.key_waits() - before, 40, "the keys held up in the reveal were all kept")
        self.assertTrue("How many coins" in self.text() or "Play again ?" in self.text(), self.text())
        self.press(Keys.ESCAPE)
        self.until(lambda: "Store credits" in self.text() or "Blackjack Strategy" in self.text(),
                   "the game still answers")

    def test_leaving_ends_the_game_and_any_key_starts_it_again(self):
        self.open(self.served + "?coach")
        self.press(Keys.F1, "n", "5", "*", Keys.ESCAPE, "n")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")
        self.press(Keys.ESCAPE)
        rows = self.rows()
        self.assertIn("The game has ended. Press any key to start it again.", rows[1])
        self.assertIn("Video Poker", "\n".join(rows[3:]), "the coached session's summary")
        self.press("x")
        self.assert_golden("menu")

    def test_box_lines_join_from_row_to_row(self):
        self.open()
        self.press(Keys.F1)
        # The credits box's left side: corner, two lines, corner, rows 14 to 17
        # of column 5; down its middle no pixel row shows only background.
        box = self.driver.execute_script(
            "const r = document.querySelectorAll('#screen .row')[13].getBoundingClientRect();"
            "return {left: r.left, top: r.top, cell: r.width / 80, row: r.height};")
        self.assertEqual(self.rows()[13][4] + self.rows()[14][4] + self.rows()[15][4] + self.rows()[16][4], "┌││└")
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        centre = box["left"] + 4.5 * box["cell"]
        background = shot.getpixel((int(box["left"] + 4.1 * box["cell"]), int(box["top"] + box["row"] / 2)))
        first, last = int(box["top"] + box["row"] / 2) + 1, int(box["top"] + 3.5 * box["row"])
        gaps = [y for y in range(first, last)
                if all(shot.getpixel((x, y)) == background for x in range(int(centre) - 2, int(centre) + 3))]
        self.assertEqual(gaps, [], "pixel rows where the line has a gap")

    def test_blinking_cells_show_in_reverse_for_reduced_motion(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        try:
            self.open()
            # The menu's first cell blinks: yellow on blue, shown blue on yellow.
            look = self.driver.execute_script(
                "const s = getComputedStyle(document.querySelector('#screen .row > span'));"
                "return [s.animationName, s.color, s.backgroundColor];")
            self.assertEqual(look, ["none", "rgb(0, 0, 170)", "rgb(255, 255, 85)"])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_the_odds_report_is_a_click_away(self):
        self.open()
        self.driver.find_element("id", "odds-button").click()
        self.until(lambda: "98.3735" in self.driver.find_element("id", "odds").text, "the odds report")
        self.assertIn("113.3196", self.driver.find_element("id", "odds").text)


if __name__ == "__main__":
    if PAGE is None or GOLDEN is None:
        sys.exit(__doc__)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
