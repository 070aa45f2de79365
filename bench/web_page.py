#!/usr/bin/env python3
"""The page's figures in Debian's headless Chromium, printed, never judged:
the whole page's compressed size; the time from load to the first painted
playfield on localhost; the browser's CPU with a ball in flight beside a bare
page that paints a ball-sized square every 10 ms; and how far the game
clocks' periods stray from the game's period.

Usage: PYTHONPATH=tests/web /usr/bin/python3 bench/web_page.py [build-web/site]
"""
import gzip
import os
import statistics
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_browser

LOADS = 10
CPU_S = 10
CLOCK_S = 10

BARE_PAGE = """<!DOCTYPE html><html><body style="margin:0;background:#000">
<canvas id="c" width="622" height="418"></canvas><script>
const c = document.getElementById("c").getContext("2d");
let x = 0;
setInterval(() => { c.fillStyle = "#000"; c.fillRect(x, 200, 6, 6);
  x = (x + 2) % 616; c.fillStyle = "#0ff"; c.fillRect(x, 200, 6, 6); }, 10);
document.body.dataset.ready = "1";
</script></body></html>"""

# Each timeout the page arms, with the moment it was meant for and the one it ran at.
TIMEOUTS = """
window.benchTimeouts = [];
const armed = window.setTimeout;
window.setTimeout = (run, wait, ...rest) => {
  const meant = performance.now() + wait;
  return armed(() => { window.benchTimeouts.push([wait, meant, performance.now()]); run(...rest); },
               wait);
};
"""


def compressed_size(site):
    total = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def first_paint_ms(address):
    times = []
    for _ in range(LOADS):
        driver = page_browser.browser()
        try:
            page_browser.open_game(driver, address)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                mark = driver.execute_script("return document.body.dataset.firstPaint")
                if mark:
                    times.append(float(mark))
                    break
                time.sleep(0.01)
        finally:
            driver.quit()
    return times


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, waiting = [], [pid]
    while waiting:
        for child in children.get(waiting.pop(), []):
            found.append(child)
            waiting.append(child)
    return found


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf("SC_CLK_TCK")


def browser_cpu(address, serve):
    """CPU seconds a second of the browser's processes while the page runs."""
    driver = page_browser.browser()
    try:
        page_browser.open_game(driver, address)
        if serve:
            ActionChains(driver).send_keys(Keys.ENTER).perform()
        pids = descendants(driver.service.process.pid)
        start, began = cpu_seconds(pids), time.monotonic()
        while time.monotonic() - began < CPU_S:
            time.sleep(1)
            # A ball lost is served again, so one is always in flight.
            if serve:
                ActionChains(driver).send_keys(Keys.ENTER).perform()
        return (cpu_seconds(pids) - start) / (time.monotonic() - began)
    finally:
        driver.quit()


def clock_spread(address):
    """How far each tick's time since its clock's last tick strays from the period, in ms."""
    driver = page_browser.browser(TIMEOUTS)
    try:
        page_browser.open_game(driver, address)
        ActionChains(driver).send_keys(Keys.ENTER).perform()
        time.sleep(CLOCK_S)
        timeouts = driver.execute_script("return window.benchTimeouts")
    finally:
        driver.quit()
    period = 10
    fired = {round(meant, 3): ran for _, meant, ran in timeouts}
    strays = [abs(ran - fired[round(meant - period, 3)] - period) for _, meant, ran in timeouts
              if round(meant - period, 3) in fired]
    return sorted(strays)


def percentile(values, share):
    return values[min(len(values) - 1, int(share * len(values)))]


def main(site):
    print(f"page compressed (gzip -9, every file): {compressed_size(site) / 1e6:.3f} MB")
    with page_browser.served(site) as address:
        times = first_paint_ms(address)
        print(f"load to first painted playfield: median {statistics.median(times):.0f} ms, "
              f"max {max(times):.0f} ms over {len(times)} loads")
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "index.html"), "w") as f:
                f.write(BARE_PAGE)
            with page_browser.served(folder) as bare_address:
                bare = browser_cpu(bare_address, serve=False)
        game = browser_cpu(address, serve=True)
        print(f"browser CPU, ball in flight: {game * 100:.1f} %; bare page painting a square "
              f"every 10 ms: {bare * 100:.1f} %; ratio {game / bare:.2f}")
        strays = clock_spread(address)
        print(f"clock periods (10 ms): {len(strays)} ticks, stray p50 {percentile(strays, .5):.2f} ms, "
              f"p99 {percentile(strays, .99):.2f} ms, max {strays[-1]:.2f} ms")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build-web/site")
