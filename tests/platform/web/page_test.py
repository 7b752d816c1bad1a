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
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.request

from PIL import Image

import chromium_sandbox

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

PAGE = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else None
GOLDEN = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None
WAIT = 60  # seconds before a condition counts as never met, on a loaded machine

VGA = ["#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
       "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff"]

# Every cell's text and computed colours, as VGA colour numbers in hex digits
# ('?' for a colour not among them); a blinking cell's background digit has
# 8 added, as the golden screens write the attribute's high half. The page
# blinks what has class "k".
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
    const blink = span.classList.contains('k') ? 8 : 0;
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


# Every store of the page gone, before its scripts read any.
CLEAR_STORAGE = "localStorage.clear(); indexedDB.deleteDatabase('zelvaro');"

# The page's leave prompt: whether it would ask before the page is left.
WOULD_ASK = """
const e = new Event('beforeunload', {cancelable: true});
window.dispatchEvent(e);
return e.defaultPrevented;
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
        sources = [STOPPED_CLOCK % clock] if clock is not None else []
        sources += [CLEAR_STORAGE] if fresh else []
        sources += [before] if before else []
        for source in sources:
            added.append(self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": source}))
        self.driver.get(url or PAGE.as_uri())
        for script in added:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", script)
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
        # A blank looks the same blinking or not, and the page blinks none.
        steady = ["".join("%x" % (int(b, 16) & 7) if t == " " else b for t, b in zip(text, bg))
                  for text, bg in zip(golden["text"], golden["bg"])]
        self.assertEqual([r["text"] for r in shown["rows"]], golden["text"], name)
        self.assertEqual([r["fg"] for r in shown["rows"]], golden["fg"], name)
        self.assertEqual([r["bg"] for r in shown["rows"]], steady, name)
        self.assertEqual(shown["border"], golden["border"], name)

    # The tests ----------------------------------------------------------------

    def test_screens_equal_the_terminal_editions_golden_screens(self):
        QuietHandler.paths.clear()
        for url in (PAGE.as_uri(), self.served):
            with self.subTest(url=url):
                self.open(url)
                self.assertEqual([len(r) for r in self.rows()], [80] * 25)
                self.assert_golden("menu")
        # From disk it asks for nothing; served, for what makes it installable.
        stem = PAGE.stem
        self.assertLessEqual(set(QuietHandler.paths),
                             {f"/{stem}.webmanifest", f"/{stem}-worker.js", f"/{stem}-icon.svg", "/" + PAGE.name},
                             "the page asks for nothing more")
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
        # At a line entry, a tap on the screen gives the device's keyboard a
        # field to type in.
        self.press("y")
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
        self.until_kept("mute", "1")
        self.until_kept("coach", "1")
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

    # How a blinking card's glyph and the menu's first cell (a blank left
    # blinking by the loading screen) look, and how often the screen changed
    # its blink in `seconds`.
    BLINK_LOOK = """
    const [seconds, done] = [arguments[0], arguments[arguments.length - 1]];
    const look = (el) => { const s = getComputedStyle(el); return [s.color, s.backgroundColor]; };
    const screen = document.getElementById('screen');
    let changes = 0, looks = new Set();
    const card = screen.querySelector('.row > .k');
    new MutationObserver(() => { ++changes; looks.add(look(card).join()); })
        .observe(screen, {attributes: true, attributeFilter: ['class']});
    looks.add(look(card).join());
    setTimeout(() => done({changes, looks: looks.size, card: look(card),
        animations: document.getAnimations().length}),
        seconds * 1000);
    """

    def test_an_idle_menu_costs_next_to_nothing(self):
        self.open()
        self.assertEqual(self.driver.execute_script("return document.getAnimations().length;"), 0)
        self.driver.execute_cdp_cmd("Performance.enable", {})
        try:
            metrics = lambda: {m["name"]: m["value"] for m in
                               self.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]}
            before = metrics()
            time.sleep(10)  # the span measured, not a wait for anything
            after = metrics()
        finally:
            self.driver.execute_cdp_cmd("Performance.disable", {})
        self.assertLessEqual(after["RecalcStyleCount"] - before["RecalcStyleCount"], 25)
        self.assertLessEqual(after["TaskDuration"] - before["TaskDuration"], 0.15)

    def test_blinking_glyphs_change_twice_a_second_and_blanks_never(self):
        self.open()
        self.press(Keys.F1, "n", "5", "1")  # the first card marked: it blinks
        shown = self.driver.execute_async_script(self.BLINK_LOOK, 3)
        self.assertEqual(shown["animations"], 0)
        self.assertGreaterEqual(shown["changes"], 4, "the marked card blinks")
        self.assertLessEqual(shown["changes"], 7, "at most twice a second in 3 s")
        self.assertEqual(shown["looks"], 2)

    def test_blinking_cells_show_in_reverse_for_reduced_motion(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        try:
            self.open()
            # The menu's first cell, a blank the loading screen left blinking
            # yellow on blue, keeps its blue.
            self.assertEqual(self.driver.execute_script(
                "return getComputedStyle(document.querySelector('#screen .row > span')).backgroundColor;"),
                "rgb(0, 0, 170)")
            self.press(Keys.F1, "n", "5", "1")
            # The marked card, white on magenta, shows steadily magenta on white.
            shown = self.driver.execute_async_script(self.BLINK_LOOK, 1.2)
            self.assertEqual(shown["changes"], 0)
            self.assertEqual(shown["card"], ["rgb(170, 0, 170)", "rgb(255, 255, 255)"])
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_no_seams_between_runs_or_rows_at_any_size_or_zoom(self):
        # Where two blank cells of one background meet, across a run's edge
        # or a row's, every pixel about the edge has that background.
        try:
            for width, height, scale in ((1280, 800, 1), (1920, 1080, 1), (1283, 797, 1), (640, 480, 2),
                                         (390, 844, 3), (1000, 700, 1.5), (1100, 733, 1.1), (999, 701, 1.25),
                                         (844, 390, 1.75)):
                with self.subTest(size=(width, height, scale)):
                    self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                        "width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})
                    self.open()
                    self.press(Keys.F2)
                    self.assert_no_seams(scale)
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def assert_no_seams(self, scale):
        shown = self.screen()
        box = self.driver.execute_script(
            "const r = document.querySelectorAll('#screen .row');"
            "const a = r[0].getBoundingClientRect(), b = r[24].getBoundingClientRect();"
            "return {left: a.left, top: a.top, cell: a.width / 80, row: (b.bottom - a.top) / 25};")
        shot = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        rows = shown["rows"]
        cursor = self.driver.execute_script(
            "const c = document.querySelector('#screen .row > .c'); if (!c) return null;"
            "let column = 1; for (let s = c.previousSibling; s; s = s.previousSibling) column += s.textContent.length;"
            "return [[...document.querySelectorAll('#screen .row')].indexOf(c.parentNode) + 1, column];")
        cursor = tuple(cursor) if cursor else None
        colour = lambda digit: tuple(int(VGA[int(digit, 16) & 7][i:i + 2], 16) for i in (1, 3, 5))
        seams = []

        def check(r, c, x0, x1, y0, y1):
            want = colour(rows[r]["bg"][c])
            for y in range(int(y0 * scale), int(y1 * scale)):
                for x in range(int(x0 * scale), int(x1 * scale)):
                    # A hairline differs by half a colour or more; what
                    # rounding leaves, by a few steps.
                    if max(abs(a - b) for a, b in zip(shot.getpixel((x, y)), want)) > 12:
                        seams.append((r + 1, c + 1, x, y, shot.getpixel((x, y))))
                        return
        cell, row, left, top = box["cell"], box["row"], box["left"], box["top"]
        for r in range(25):
            for c in range(80):
                # The cursor's cell (a run of its own) may show its bar.
                blank = rows[r]["text"][c] == " " and (r + 1, c + 1) != cursor
                if not blank:
                    continue
                if (c + 1 < 80 and rows[r]["text"][c + 1] == " " and rows[r]["bg"][c + 1] == rows[r]["bg"][c]
                        and rows[r]["fg"][c + 1] != rows[r]["fg"][c]):
                    x = left + (c + 1) * cell  # a run's edge
                    check(r, c, x - cell / 2, x + cell / 2, top + (r + 0.3) * row, top + (r + 0.7) * row)
                if r + 1 < 25 and rows[r + 1]["text"][c] == " " and rows[r + 1]["bg"][c] == rows[r]["bg"][c]:
                    y = top + (r + 1) * row  # a row's edge
                    check(r, c, left + (c + 0.3) * cell, left + (c + 0.7) * cell, y - row / 2, y + row / 2)
        self.assertEqual(seams[:5], [], f"{len(seams)} seams (row, column, x, y, colour)")

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id;")

    def test_keys_go_to_the_screen_or_to_the_control_that_has_the_focus(self):
        self.open()
        self.assertEqual(self.focused(), "screen", "the screen has the focus at load")
        waits = self.key_waits()
        send = lambda key: ActionChains(self.driver).send_keys(key).perform()
        for _ in range(40):
            if self.focused() == "odds-button":
                break
            send(Keys.TAB)
        self.assertEqual(self.focused(), "odds-button")
        send(Keys.ENTER)
        self.until(lambda: "98.3735" in self.driver.find_element("id", "odds").text, "the odds report")
        # Back to the drill's checkbox: Space ticks it.
        for _ in range(len(self.driver.find_elements("css selector", "#settings label"))):
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            if self.focused() == "drill":
                break
        self.assertEqual(self.focused(), "drill")
        for ticked in (True, False):
            send(" ")
            self.assertEqual(self.driver.find_element("id", "drill").is_selected(), ticked)
        for _ in range(20):
            send(Keys.TAB)
            if self.focused() == "odds":
                break
        self.assertEqual(self.focused(), "odds")
        for key in (Keys.PAGE_DOWN, Keys.ARROW_DOWN):
            with self.subTest(key=key):
                top = self.driver.execute_script("return document.getElementById('odds').scrollTop;")
                send(key)
                self.until(lambda: self.driver.execute_script(
                    "return document.getElementById('odds').scrollTop;") > top, "the odds panel scrolled")
        self.assertEqual(self.key_waits(), waits, "a key reached the game")
        self.assertIn("Blackjack Strategy", self.text())
        # Esc gives the screen its keys back; the game has not seen it.
        send(Keys.ESCAPE)
        self.assertEqual(self.focused(), "screen")
        self.assertEqual(self.key_waits(), waits)
        self.press(Keys.F2)
        self.assert_golden("keno_entry_english")

    def type_composed(self, steps):
        """A composition typed in the field a tap opens, step by step, then committed."""
        self.driver.execute_script("document.getElementById('typing').focus();")
        for step in steps:
            self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                        {"text": step, "selectionStart": len(step), "selectionEnd": len(step)})
        before = self.key_waits()
        self.driver.execute_cdp_cmd("Input.insertText", {"text": steps[-1]})
        self.until(lambda: self.key_waits() >= before + len(steps[-1]), "the word taken")

    def test_a_composed_word_is_typed_once_when_committed(self):
        self.open()
        self.press(Keys.F1, "y")
        self.type_composed(["P", "Ph", "Pho", "Phon", "Phone"])
        row = self.rows()[13]
        self.assertRegex(row, r"What is your name \? +Phone +┌")
        self.assertNotIn("PPh", row)

    def test_a_store_is_final_before_the_game_goes_on(self):
        self.open()
        self.press(Keys.F1, "n", "5", "*")
        balance = re.search(r"│\s+(-?\d+)\s+│\s*$", self.rows()[15]).group(1)
        self.press(Keys.ESCAPE, "y", *"Final", Keys.ENTER)
        # The game has said the store is done: even if the browser ended now
        # and its local storage never reached the disk, the store is kept.
        self.driver.execute_script("localStorage.removeItem('FINAL.PKR');")
        self.open(fresh=False)
        self.press(Keys.F1, "y", *"final", Keys.ENTER)
        self.assertRegex(self.rows()[15], r"│\s+%s\s+│\s*$" % re.escape(balance))
        self.assertEqual(len(self.driver.execute_script("return localStorage.getItem('FINAL.PKR');")), 128)

    def test_leaving_while_a_machine_holds_a_balance_asks_first(self):
        self.open()
        self.assertFalse(self.driver.execute_script(WOULD_ASK), "at the menu")
        self.press(Keys.F1, "n")
        self.assertFalse(self.driver.execute_script(WOULD_ASK), "at a machine with nothing in it")
        self.press("5")  # the bet taken from the balance
        self.assertTrue(self.driver.execute_script(WOULD_ASK), "with a balance of -5")
        self.press("*", Keys.ESCAPE, "y", *"Asked", Keys.ENTER)
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")
        self.assertFalse(self.driver.execute_script(WOULD_ASK), "once stored and left")

    def test_a_balance_stored_by_another_tab_is_told_of(self):
        self.open()
        self.press(Keys.F1, "n", "5", "*", Keys.ESCAPE, "y", *"Twotab", Keys.ENTER)
        self.press(Keys.F1, "y", *"twotab", Keys.ENTER)
        notice = self.driver.find_element("id", "notice")
        self.assertFalse(notice.is_displayed())
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        try:
            # The other tab stores under another name, then under this one,
            # as its game would (a balance the first cannot hold: it bet 5).
            self.open(fresh=False)
            self.driver.execute_async_script(
                "const done = arguments[0];"
                "const store = (name, text, then) => { zelvaroPage.storageWrite(name, text);"
                " zelvaroPage.storeFinal(name, text, then); };"
                "const was = localStorage.getItem('TWOTAB.PKR');"
                "store('OTHER.PKR', was, () => store('TWOTAB.PKR', ' 777' + was.slice(4), done));")
        finally:
            self.driver.close()
            self.driver.switch_to.window(first)
        self.until(lambda: notice.is_displayed(), "the notice shown")
        self.assertIn("TWOTAB", notice.text)
        self.assertNotIn("OTHER", notice.text)

    # A phone in one hand: touch through the DevTools protocol ----------------

    def tap_at(self, x, y):
        before = self.key_waits()
        point = {"x": x, "y": y}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        return before

    def tap(self, key):
        """The pad's button that sends `key`, tapped; then the game's next wait."""
        box = self.until(lambda: self.driver.execute_script(
            "const b = document.querySelector(`#pad button[data-key='${arguments[0]}']`);"
            "return b && b.getBoundingClientRect().toJSON();", key), f"a button for {key!r}:\n{self.pad()}")
        before = self.tap_at(box["left"] + box["width"] / 2, box["top"] + box["height"] / 2)
        self.until(lambda: self.key_waits() > before, f"a key wait after tapping {key!r}")

    def tap_cell(self, row, column):
        """The screen's cell (1-based) tapped; then the game's next wait with nothing left queued."""
        # Where the row is once the page has laid itself out for this wait.
        box = self.driver.execute_async_script(
            "const [row, done] = arguments;"
            "requestAnimationFrame(() => requestAnimationFrame(() => done("
            "document.querySelectorAll('#screen .row')[row - 1].getBoundingClientRect().toJSON())));", row)
        before = self.tap_at(box["left"] + (column - 0.5) * box["width"] / 80, box["top"] + box["height"] / 2)
        self.until(lambda: self.key_waits() > before and not self.driver.execute_script(
            "return zelvaroPage.keyWaiting();"), f"a key wait after tapping ({row}, {column})")

    def type_on_soft_keyboard(self, text):
        """The entry field tapped open, and `text` typed on the device's keyboard."""
        field = self.driver.find_element("id", "typing")
        self.assertTrue(field.is_displayed(), "the entry field shown")
        box = field.rect
        self.tap_at(box["x"] + box["width"] / 2, box["y"] + box["height"] / 2)
        self.until(lambda: self.focused() == "typing", "the entry field focused")
        before = self.key_waits()
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.until(lambda: self.key_waits() >= before + len(text), "the text typed")

    def pad(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#pad button')].map((b) => [b.dataset.key, b.textContent,"
            " b.getBoundingClientRect().height]);")

    def phone(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

    def unphone(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_a_round_of_each_machine_and_a_stored_name_by_taps_alone(self):
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(size=(width, height)):
                self.phone(width, height)
                try:
                    self.open()
                    self.play_by_taps()
                finally:
                    self.unphone()

    def play_by_taps(self):
        # Video poker from its menu line: a bet, a card marked and unmarked
        # and marked again, the draw, then the balance stored under a name.
        self.tap_cell(12, 25)
        self.assert_golden("poker_entry_english")
        self.tap("n")
        self.assertEqual([key for key, _, _ in self.pad()], ["1", "2", "3", "4", "5", "Esc"])
        self.tap("5")
        # The cards marked to be discarded: their numbers blink above them.
        marked = lambda: self.driver.execute_script(
            "return [...document.querySelectorAll('#screen .row')[1].children]"
            ".filter((s) => s.classList.contains('k')).map((s) => Number(s.textContent));")
        self.tap_cell(8, 11)
        self.assertEqual(marked(), [1])
        self.tap_cell(8, 41)
        self.assertEqual(marked(), [1, 3])
        self.tap_cell(5, 11)  # marked: a tap takes it back, the other stays
        self.until(lambda: marked() == [3], "the first card unmarked")
        self.tap_cell(8, 56)
        self.assertEqual(marked(), [3, 4])
        self.tap("*")
        self.until(lambda: "How many coins" in self.text(), "the next bet asked")
        balance = re.search(r"│\s+(-?\d+)\s+│\s*$", self.rows()[15]).group(1)
        self.tap("Esc")
        self.tap("y")
        self.assertEqual(self.driver.execute_script("return document.getElementById('typing').inputMode;"), "text")
        self.type_on_soft_keyboard("Thumb")
        self.tap("Enter")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")
        self.assertIsNotNone(self.driver.execute_script("return localStorage.getItem('THUMB.PKR');"))
        self.tap_cell(12, 25)
        self.tap("y")
        self.type_on_soft_keyboard("thumb")
        self.tap("Enter")
        self.assertRegex(self.rows()[15], r"│\s+%s\s+│\s*$" % re.escape(balance))
        self.tap("Esc")
        self.tap("n")
        # Video keno: two numbers tapped on the board, then the draw.
        self.tap_cell(14, 25)
        self.tap("n")
        self.tap("1")
        self.assertEqual(self.driver.execute_script("return document.getElementById('typing').inputMode;"),
                         "numeric")
        self.tap_cell(4, 36)  # 17
        self.tap_cell(13, 6)  # 51
        look = lambda row, column: (lambda r: r["fg"][column - 1] + r["bg"][column - 1])(self.screen()["rows"][row - 1])
        self.assertNotEqual(look(4, 36), look(4, 31), "17 marked on the board, 16 not")
        self.assertEqual(look(4, 36), look(13, 6), "17 and 51 marked alike")
        self.tap("*")
        self.until(lambda: "Play again ?" in self.text(), "the draw revealed")
        self.assertRegex(self.text(), r"You Hit +\d+ +of +2 +Spots")
        self.tap("n")
        self.tap("n")
        # Video blackjack: a coin, then Stand until the round is settled.
        self.tap_cell(16, 25)
        self.tap("n")
        self.tap("1")
        for _ in range(10):
            if "How many coins" in self.text():
                break
            if "INSURANCE ?" in self.text():
                self.assertEqual([key for key, _, _ in self.pad()], ["y", "n"])
                self.tap("n")
                continue
            self.assertEqual([key for key, _, _ in self.pad()][:5], ["*", "Enter", "D", "S", "Space"])
            self.tap("Enter")
        self.until(lambda: "How many coins" in self.text(), "the round settled")
        self.tap("Esc")
        self.tap("n")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")

    def test_a_phone_shows_the_screen_whole_and_the_buttons_large(self):
        for width, height in ((390, 844), (844, 390)):
            with self.subTest(size=(width, height)):
                self.phone(width, height)
                try:
                    self.open()
                    self.tap_cell(14, 60)  # the keno machine in Spanish
                    self.assertEqual([(k, label) for k, label, _ in self.pad()],
                                     [("y", "S\u00ed"), ("n", "No"), ("Esc", "Salir")])
                    heights = self.driver.execute_script(
                        "return [...document.querySelectorAll('#pad button, #controls button, #controls label')]"
                        ".filter((b) => b.offsetParent).map((b) => b.getBoundingClientRect().height);")
                    self.assertGreaterEqual(min(heights), 44)
                    overlaps = self.driver.execute_script(
                        "const r = [...document.querySelectorAll('#pad button, #controls button, #controls label')]"
                        ".filter((b) => b.offsetParent).map((b) => [b.textContent, b.getBoundingClientRect()]);"
                        "return r.flatMap(([a, p], i) => r.slice(i + 1).filter(([, q]) => p.left < q.right - 1 &&"
                        " q.left < p.right - 1 && p.top < q.bottom - 1 && q.top < p.bottom - 1).map(([b]) => [a, b]));")
                    self.assertEqual(overlaps, [], "controls drawn over each other")
                    look = self.driver.execute_script(
                        "const s = document.getElementById('screen').getBoundingClientRect();"
                        "const p = document.getElementById('pad').getBoundingClientRect();"
                        "return {font: parseFloat(getComputedStyle(document.getElementById('screen')).fontSize),"
                        " screen: s.toJSON(), pad: p.toJSON(), width: innerWidth, height: innerHeight};")
                    screen, pad = look["screen"], look["pad"]
                    self.assertLessEqual(screen["bottom"], look["height"])
                    self.assertLessEqual(screen["right"], look["width"])
                    if width < height:
                        self.assertGreaterEqual(screen["width"], 0.95 * width, "across the full width")
                        self.assertGreaterEqual(pad["top"], screen["bottom"], "the buttons under the screen")
                    else:
                        self.assertGreaterEqual(look["font"], 10)
                        self.assertGreaterEqual(screen["height"], 0.9 * height, "the screen takes the height")
                        self.assertGreaterEqual(pad["left"], screen["right"], "the buttons beside the screen")
                    self.assertTrue(self.driver.find_element("id", "full").is_displayed(), "a full-screen button")
                finally:
                    self.unphone()

    # The trainer ---------------------------------------------------------------

    def until_kept(self, setting, value):
        """The page says the setting is final: a reload now keeps it."""
        self.until(lambda: self.driver.execute_script(
            "return document.getElementById(arguments[0]).dataset.kept;", setting) == value, f"{setting} kept")

    def tick(self, setting):
        box = self.driver.find_element("id", setting)
        box.click()
        self.until_kept(setting, "1" if box.is_selected() else "0")
        self.driver.execute_script("document.getElementById('screen').focus();")

    def test_warn_shows_a_weaker_hold_before_it_is_made_and_is_remembered(self):
        # Standing pat is the best hold only for a made hand: some deal of a
        # few stopped clocks is warned of.
        for moment in range(1, 30):
            self.open(clock=moment)
            self.tick("warn")
            self.press(Keys.F1, "n", "5", "*")
            if "[Enter] draw yours, other keys change it" in self.text():
                break
        else:
            self.fail("no deal's standing pat was warned of")
        self.open(fresh=False)
        self.assertTrue(self.driver.find_element("id", "warn").is_selected())
        self.assertFalse(self.driver.find_element("id", "drill").is_selected())

    def test_a_drill_starts_at_the_menu_and_never_loads_or_stores(self):
        self.open()
        self.press(Keys.F1)
        self.assertIn("Do you have credits from a previous session?", self.text())
        self.tick("drill")  # mid-visit: this visit stays an ordinary one
        self.press("n", "5", "*", Keys.ESCAPE)
        self.assertIn("Store credits for a future session?", self.text())
        self.press("n")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")
        self.press(Keys.F1)
        self.assertNotIn("Do you have credits", self.text())
        self.assertIn("How many coins", self.text())

    def test_the_record_is_kept_in_the_terminals_format_and_shown_as_it_prints_it(self):
        self.open()
        self.tick("coach")
        self.press(Keys.F1, "n", "5", "*")
        self.until(lambda: "How many coins" in self.text(), "the round settled")
        record = self.driver.execute_script("return localStorage.getItem('record');")
        self.assertIsNotNone(record, "the record stored after the round")
        self.assertRegex(record, r"(?m)^\S+ poker rounds=1 bet=5 ")
        self.driver.find_element("id", "record-button").click()
        shown = self.driver.find_element("id", "record").get_attribute("textContent")
        self.assertIn("Video Poker", shown)
        terminal = os.environ.get("ZELVARO_TERMINAL")
        if terminal:  # the same record printed by the terminal's --record
            with tempfile.TemporaryDirectory() as home:
                os.makedirs(os.path.join(home, "zelvaro"))
                with open(os.path.join(home, "zelvaro", "record"), "w", encoding="latin-1") as f:
                    f.write(record)
                printed = subprocess.run([terminal, "--record"], capture_output=True, check=True,
                                         env=dict(os.environ, XDG_DATA_HOME=home)).stdout.decode("utf-8")
            self.assertEqual(shown, printed)

    def test_the_video_poker_game_is_a_setting_played_from_the_next_start(self):
        self.open()
        games = self.driver.execute_script(
            "return [...document.getElementById('game').options].map((o) => o.value);")
        self.assertEqual(games[0], "classic")
        self.assertIn("deuces-wild", games)
        Select(self.driver.find_element("id", "game")).select_by_value("deuces-wild")
        self.until_kept("game", "deuces-wild")
        self.driver.execute_script("document.getElementById('screen').focus();")
        self.press(Keys.F1)
        self.assert_golden("poker_entry_english")  # this run keeps its game
        self.press("n", Keys.ESCAPE, "n", Keys.F9, "x", Keys.F1, "n")
        self.assertIn("DEUCES WILD", self.text())
        self.open(fresh=False)
        self.assertEqual(Select(self.driver.find_element("id", "game")).first_selected_option.text, "deuces-wild")
        self.press(Keys.F1, "n")
        self.assertIn("DEUCES WILD", self.text())

    def choose(self, setting, value):
        self.until(lambda: self.driver.execute_script(
            "return document.getElementById(arguments[0]).options.length;", setting), f"{setting}'s choices")
        Select(self.driver.find_element("id", setting)).select_by_value(value)
        self.until_kept(setting, value)
        self.driver.execute_script("document.getElementById('screen').focus();")

    def test_blackjack_rules_are_a_setting_played_from_the_next_start_and_in_the_odds(self):
        self.open()
        rules = self.until(lambda: self.driver.execute_script(
            "return [...document.getElementById('rules').options].map((o) => o.value);"), "the presets listed")
        self.assertEqual(rules[0], "classic")
        self.assertTrue({"six-deck", "six-deck-h17", "six-to-five"} <= set(rules), rules)
        self.choose("rules", "six-deck")
        self.open(fresh=False)
        self.assertEqual(Select(self.driver.find_element("id", "rules")).first_selected_option.text, "six-deck")
        self.press(Keys.F3, "n")
        self.assertIn("6 decks  S17  BJ 3:2", self.rows()[23])
        self.driver.find_element("id", "odds-button").click()
        self.until(lambda: "Video Blackjack, rules six-deck: 6 decks" in self.driver.find_element("id", "odds").text,
                   "the odds of the rules chosen")
        self.driver.execute_script("document.getElementById('screen').focus();")
        self.choose("rules", "classic")  # a rule set is the run's: still six decks until the next start
        self.press("1")
        self.assertIn("6 decks", self.rows()[23])

    def test_count_asks_the_running_count_between_rounds(self):
        self.open()
        self.tick("count")
        self.tick("warn")  # with the warning, the count is asked before every round but a shoe's first
        self.press(Keys.F3, "n")
        for _ in range(60):
            text = self.text()
            if "Running count ?" in text:
                break
            if "How many coins" in text:
                self.press("1")
            elif "INSURANCE ? (Y/N)" in text:
                self.press("n")
            else:
                self.press(Keys.ENTER)  # stand, twice where the warning stops it
        else:
            self.fail(f"no count asked in a few rounds:\n{self.text()}")
        self.press("0", Keys.ENTER)
        self.until(lambda: re.search(r"(RIGHT|NO) [+-]?\d+  TRUE [+-]\d", self.text()), "the count's verdict")

    def test_a_dearer_warning_threshold_lets_cheaper_holds_pass(self):
        # The same stopped clock deals the same hand: standing pat on it is
        # warned of by default and, where it costs under a coin per coin,
        # passes with that threshold.
        for moment in range(1, 30):
            warned = []
            for above in ("0.005", "1"):
                self.open(clock=moment)
                self.tick("warn")
                if above != "0.005":  # the default, chosen already
                    self.choose("warn-above", above)
                self.press(Keys.F1, "n", "5", "*")
                warned.append("[Enter] draw yours, other keys change it" in self.text())
            if warned == [True, False]:
                return
            self.assertNotEqual(warned, [False, True], f"a dearer threshold warned more (clock at {moment} s)")
        self.fail("no hold passed the dearer threshold")

    def test_a_lesson_does_not_draw_a_weaker_hold(self):
        for moment in range(1, 30):
            self.open(clock=moment)
            self.tick("lesson")
            self.press(Keys.F1, "n", "5", "*")
            if "There is a better hold: look again" in self.text():
                self.assertNotIn("How many coins", self.text(), "nothing drawn")
                return
        self.fail("no deal's standing pat was stopped")

    def test_the_poker_chart_opens_on_c_with_the_coach(self):
        self.open()
        self.tick("coach")
        self.press(Keys.F1, "n", "c")
        self.assertIn("STRATEGY CHART", self.rows()[0])
        self.press(Keys.ENTER)
        self.assertIn("How many coins", self.text())
        self.press("5", "*")  # the machine plays on after the chart
        self.until(lambda: "How many coins" in self.text(), "the round settled")

    def test_a_coached_sessions_summary_is_shown_before_the_page_is_left(self):
        self.open()
        self.tick("coach")
        self.assertFalse(self.driver.execute_script(WOULD_ASK), "nothing played yet")
        self.press(Keys.F1, "n", "5", "*", Keys.ESCAPE, "n")
        self.until(lambda: "Blackjack Strategy" in self.text(), "the menu again")
        self.assertFalse(self.driver.find_element("id", "summary").is_displayed())
        self.assertTrue(self.driver.execute_script(WOULD_ASK), "a coached round played")
        summary = self.driver.find_element("id", "summary")
        self.assertTrue(summary.is_displayed())
        self.assertIn("Video Poker", summary.text)

    # In words ------------------------------------------------------------------

    def said(self):
        return self.driver.execute_script("return document.getElementById('said').textContent;")

    def test_a_live_region_says_what_changed_in_the_games_language(self):
        self.open()
        live = self.driver.execute_script(
            "const s = document.getElementById('said'); return [s.getAttribute('aria-live'), s.hidden];")
        self.assertEqual(live, ["polite", False])
        self.press(Keys.F1)
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang;"), "en")
        self.assertIn("Do you have credits from a previous session?", self.said())
        self.press("n", "5")
        cards = re.search(r"^Cards: (.*)\.$", self.said(), re.M)
        self.assertIsNotNone(cards, self.said())
        named = cards.group(1).split(", ")
        self.assertEqual(len(named), 5)
        corners = self.rows()[4]
        for i, card in enumerate(named):
            rank, suit = re.fullmatch(r"(ace|king|queen|jack|10|[2-9]) of (spades|hearts|diamonds|clubs)",
                                      card).groups()
            self.assertEqual(corners[5 + 15 * i:7 + 15 * i].rstrip("┌ ").upper(),
                             {"ace": "A", "king": "K", "queen": "Q", "jack": "J"}.get(rank, rank))
            self.assertIn("♠♥♦♣"[("spades", "hearts", "diamonds", "clubs").index(suit)],
                          "".join(row[5 + 15 * i:18 + 15 * i] for row in self.rows()[4:11]))
        self.assertIn("Press numbers of cards you wish to discard", self.said())
        self.assertNotRegex(self.said(), "[─│┌░Φ]", "box lines and card backs are no words")
        self.press("*")
        self.assertIn("How many coins ? (1-5)", self.said())
        self.assertNotIn("Cards:", self.said(), "the cards kept are not said again")
        # The whole screen on demand.
        self.driver.find_element("id", "read").click()
        self.assertIn("The Video POKER Machine", self.said())
        self.assertIn("THREE OF A KIND = 15 TWO PAIR = 10 JACKS OR BETTER = 5", self.said())
        self.press(Keys.ESCAPE, "n", Keys.F7)
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang;"), "es")
        self.assertIn("¿Tiene usted creditos de una sesion anterior?", self.said())
        self.press("n", "1")

        # The deal may still be drawing at a key wait of its own: read until
        # the cards are there.
        def cards_said():
            self.driver.find_element("id", "read").click()
            return re.search(r"(as|rey|reina|jota|10|[2-9]) de (picas|corazones|diamantes|tréboles)", self.said())

        self.until(cards_said, "the cards named in Spanish")

    def test_served_it_is_installable_and_opens_offline(self):
        # A server of its own, on its own port (a site of its own), taken
        # away once the page's worker has it.
        handler = functools.partial(QuietHandler, directory=str(PAGE.parent))
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{server.server_address[1]}/{PAGE.name}"
        try:
            self.open(url)
            app = self.driver.execute_async_script(
                "const done = arguments[0];"
                "navigator.serviceWorker.ready.then((r) => done({scope: r.scope,"
                " manifest: document.querySelector('link[rel=manifest]').href}));")
            self.assertEqual(app["scope"], url.rsplit("/", 1)[0] + "/")
            with urllib.request.urlopen(app["manifest"]) as answer:
                manifest = json.load(answer)
            self.assertEqual(manifest["start_url"], "./" + PAGE.name)
            self.assertIn(manifest["display"], ("fullscreen", "standalone"))
            icon = PAGE.parent / manifest["icons"][0]["src"]
            self.assertIn("<svg", icon.read_text(encoding="utf-8"))
            self.until(lambda: self.driver.execute_script("return navigator.serviceWorker.controller !== null;")
                       or self.driver.refresh() or False, "the page under its worker")
        finally:
            server.shutdown()
            server.server_close()
        self.open(url, fresh=False)
        self.press(Keys.F2)
        self.assert_golden("keno_entry_english")
        # From disk: no manifest, no worker.
        self.open()
        self.assertIsNone(self.driver.execute_script("return document.querySelector('link[rel=manifest]');"))
        self.assertIsNone(self.driver.execute_script("return navigator.serviceWorker.controller;"))

    def test_the_odds_report_is_a_click_away(self):
        self.open()
        self.driver.find_element("id", "odds-button").click()
        self.until(lambda: "98.3735" in self.driver.find_element("id", "odds").text, "the odds report")
        self.assertIn("113.3196", self.driver.find_element("id", "odds").text)


if __name__ == "__main__":
    if PAGE is None or GOLDEN is None:
        sys.exit(__doc__)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:])
