"""The built page served on a free port of localhost and opened in Debian's
headless Chromium through chromedriver, with the browser's console kept."""
import base64
import contextlib
import functools
import http.server
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
READY_S = 20


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def served(site):
    handler = functools.partial(QuietHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def browser(before_load=None):
    """Headless Chromium; before_load is a script run in every page before its own."""
    options = Options()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=800,700",
                     "--autoplay-policy=no-user-gesture-required"):
        options.add_argument(argument)
    options.binary_location = CHROMIUM
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    if before_load:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": before_load})
    return driver


def open_game(driver, address):
    driver.get(address)
    deadline = time.monotonic() + READY_S
    while time.monotonic() < deadline:
        if driver.execute_script("return document.body.dataset.ready") == "1":
            return
        time.sleep(0.05)
    raise AssertionError("the game did not start: " + repr(console_errors(driver)))


def console_errors(driver):
    return [entry for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]


def canvas_rgb(driver):
    """The playfield canvas's pixels as RGB bytes, row by row, with its size."""
    width, height, text = driver.execute_script("""
        const canvas = document.getElementById("picField");
        const rgba = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
        const rgb = new Uint8Array(canvas.width * canvas.height * 3);
        for (let at = 0, to = 0; at < rgba.length; at += 4) {
          rgb[to++] = rgba[at]; rgb[to++] = rgba[at + 1]; rgb[to++] = rgba[at + 2];
        }
        let text = "";
        for (let at = 0; at < rgb.length; at += 32768) {
          text += String.fromCharCode.apply(null, rgb.subarray(at, at + 32768));
        }
        return [canvas.width, canvas.height, btoa(text)];
    """)
    return width, height, base64.b64decode(text)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, width, height, top, pixels = data.split(maxsplit=4)
    assert magic == b"P6" and top == b"255", path
    return int(width), int(height), pixels
