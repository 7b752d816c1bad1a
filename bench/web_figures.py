#!/usr/bin/python3
"""The browser edition's figures: the page's size, the time from navigation
to the menu in headless Chromium (median of 11 loads), a keno reveal's pace
on the page against its nominal length, and the tab's memory at the menu.

Usage: bench/web_figures.py PAGE
"""
import os
import pathlib
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "platform" / "web"))
import chromium_sandbox  # noqa: E402

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = os.environ.get("ZELVARO_CHROMIUM") or shutil.which("chromium")
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--window-size=1000,700", "--user-data-dir=" + profile):
        options.add_argument(flag)
    for flag in chromium_sandbox.flags():
        options.add_argument(flag)
    driver_path = os.environ.get("ZELVARO_CHROMEDRIVER") or shutil.which("chromedriver")
    return webdriver.Chrome(service=Service(driver_path), options=options)


def data(driver, name):
    return driver.execute_script(f"return document.getElementById('screen').dataset.{name} || '';")


def until(condition, seconds=60):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError("the page never got there")
        time.sleep(0.005)


def press(driver, key):
    before = int(data(driver, "keyWaits") or 0)
    ActionChains(driver).send_keys(key).perform()
    until(lambda: data(driver, "waiting") == "key" and int(data(driver, "keyWaits")) > before)


def main(page):
    page = pathlib.Path(page).resolve()
    print(f"web: page size                       {page.stat().st_size / 1e6:8.3f} MB   (goal < 1.5 MB)")
    profile = tempfile.mkdtemp(prefix="zelvaro-bench-")
    driver = browser(profile)
    try:
        loads = []
        for _ in range(11):
            driver.get(page.as_uri())
            until(lambda: data(driver, "menuAt"))
            loads.append(float(data(driver, "menuAt")))
        print(f"web: load to the menu, median of 11  {statistics.median(loads):8.1f} ms   (goal < 300 ms;"
              f" {min(loads):.1f} to {max(loads):.1f})")
        driver.execute_cdp_cmd("Performance.enable", {})
        driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        heap = {m["name"]: m["value"] for m in metrics}
        wasm = driver.execute_script("return HEAPU8.length;")
        print(f"web: tab memory at the menu          {heap.get('JSHeapUsedSize', 0) / 1e6:8.1f} MB JS heap used,"
              f" {wasm / 1e6:.1f} MB WebAssembly memory, {heap.get('Nodes', 0):.0f} DOM nodes")
        errors = []
        for _ in range(3):
            driver.get(page.as_uri())
            until(lambda: data(driver, "menuAt"))
            for key in (Keys.F2, "n", "3", "3", Keys.ENTER, "1", "7", Keys.ENTER, "5", Keys.ENTER, "6", "0", Keys.ENTER):
                press(driver, key)
            press(driver, "*")
            text = driver.execute_script("return document.getElementById('screen').textContent;")
            hits = int(re.search(r"You Hit +(\d+)", text).group(1))
            took = float(data(driver, "waitAt")) - float(data(driver, "keyAt"))
            errors.append(took - (2000 + 100 * hits))
        print(f"web: keno reveal, from * to the next question, minus 2000 ms + 100 ms a hit:"
              f" {', '.join(f'{e:+.1f}' for e in errors)} ms   (goal within 5 ms)")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
