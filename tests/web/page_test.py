#!/usr/bin/env python3
"""The built page in headless Chromium: it loads with no console error, Enter
serves, its playfield and labels are the desktop window's after the same
keys, its game replays in zidolom-sim, a name from storage shows as text, and
"Izlaz" ends the game.

Usage: page_test.py SITE NATIVE_SIM DESKTOP_PLAYFIELD
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_browser
from zidolom_testing.version import CAPTION

SITE, NATIVE_SIM, DESKTOP_PLAYFIELD = sys.argv[1:4]
RECORDS = "MALVINOR VORLO Zidolom/VORLO Zidolom/"


def state(driver):
    return json.loads(driver.execute_script("return window.zidolomState()"))


def labels(driver):
    return [driver.find_element("id", name).text for name in ("lblScore", "lblBallsLeft")]


def press(driver, *keys):
    ActionChains(driver).send_keys(*keys).perform()


def game_menu(driver, *keys):
    """The game menu opened with Alt+I, then keys for its items."""
    ActionChains(driver).key_down(Keys.ALT).send_keys("i").key_up(Keys.ALT).perform()
    press(driver, *keys)


def exit_game(driver):
    """ "Zvuk" and "Izlaz" share their letter: the second z reaches "Izlaz"."""
    game_menu(driver, "z", "z", Keys.ENTER)


def wait_ended(driver, places=None):
    """Waits out the closing show, noting the frame's places on the way."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if driver.find_element("id", "ended").is_displayed():
            return
        if places is not None:
            places.append(driver.execute_script(
                "const r = frame.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]"))
        time.sleep(0.02)
    raise AssertionError("the closing show did not end")


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.serving = page_browser.served(SITE)
        cls.address = cls.serving.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.serving.__exit__(None, None, None)

    def open(self, before_load=None):
        driver = page_browser.browser(before_load)
        self.addCleanup(driver.quit)
        page_browser.open_game(driver, self.address)
        return driver

    def test_loads_with_no_console_error_and_enter_serves(self):
        driver = self.open()
        self.assertEqual(page_browser.console_errors(driver), [])
        before = state(driver)
        self.assertFalse(before["BallTimer"]["running"])
        press(driver, Keys.ENTER)
        time.sleep(0.5)
        after = state(driver)
        self.assertTrue(after["BallTimer"]["running"])
        self.assertNotEqual((after["intBallX"], after["intBallY"]),
                            (before["intBallX"], before["intBallY"]))
        self.assertEqual(page_browser.console_errors(driver), [])

    def test_the_game_waits_while_the_page_is_hidden(self):
        driver = self.open()
        press(driver, Keys.ENTER)
        time.sleep(0.2)
        shown = """
            Object.defineProperty(document, "hidden", {value: arguments[0], configurable: true});
            document.dispatchEvent(new Event("visibilitychange"));
        """
        driver.execute_script(shown, True)
        hidden = state(driver)
        time.sleep(0.5)
        waited = state(driver)
        self.assertEqual((waited["intBallX"], waited["intBallY"]),
                         (hidden["intBallX"], hidden["intBallY"]))
        self.assertTrue(waited["BallTimer"]["running"])
        driver.execute_script(shown, False)
        time.sleep(0.3)
        self.assertNotEqual(state(driver)["intBallY"], waited["intBallY"])

    def test_playfield_and_labels_match_the_desktop_after_the_same_keys(self):
        driver = self.open()
        press(driver, Keys.ENTER)
        time.sleep(1.0)
        ActionChains(driver).key_down(Keys.RIGHT).pause(0.4).key_up(Keys.RIGHT).perform()
        time.sleep(0.6)
        ActionChains(driver).key_down(Keys.LEFT).pause(0.2).key_up(Keys.LEFT).perform()
        time.sleep(0.3)
        # "Izlaz" ends the recording with the game's state, as the desktop's does.
        exit_game(driver)
        wait_ended(driver)
        page_labels = driver.execute_script(
            "return [lblScore.textContent, lblBallsLeft.textContent]")
        width, height, page_pixels = page_browser.canvas_rgb(driver)
        recording = driver.execute_script("return window.zidolomRecording()")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "page.sim")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(recording)
            with open(path, "rb") as script:
                replayed = subprocess.run([NATIVE_SIM], stdin=script, capture_output=True,
                                          timeout=60)
            self.assertEqual(replayed.returncode, 0, replayed.stderr)
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=folder)
            picture = os.path.join(folder, "desktop.ppm")
            desktop = subprocess.run([DESKTOP_PLAYFIELD, path, picture], capture_output=True,
                                     env=env, timeout=60, check=True)
            desktop_width, desktop_height, desktop_pixels = page_browser.read_ppm(picture)
        self.assertEqual(page_labels, desktop.stdout.decode().splitlines())
        self.assertEqual((width, height), (desktop_width, desktop_height))
        differing = sum(1 for at in range(0, len(page_pixels), 3)
                        if page_pixels[at:at + 3] != desktop_pixels[at:at + 3])
        self.assertEqual(differing, 0, f"{differing} of {width * height} pixels differ")

    def test_a_played_game_is_kept_and_its_download_replays_in_zidolom_sim(self):
        driver = self.open()
        press(driver, Keys.ENTER)
        time.sleep(0.5)
        ActionChains(driver).key_down(Keys.RIGHT).pause(0.2).key_up(Keys.RIGHT).perform()
        time.sleep(0.3)
        played = driver.execute_script("return window.zidolomRecording()")
        # A reload ends the run where it stands; the new run, not served, is not kept.
        driver.refresh()
        page_browser.open_game(driver, self.address)
        driver.find_element("id", "gamesButton").click()
        rows = driver.find_elements("css selector", "#gamesTable tbody tr")
        self.assertEqual(len(rows), 1)
        cells = [cell.text for cell in rows[0].find_elements("tag name", "td")]
        self.assertEqual(cells[0], "run")
        self.assertRegex(cells[1], r"^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$")
        self.assertRegex(cells[6], r"^\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}_\d{2}\.sim$")
        link = rows[0].find_element("tag name", "a")
        self.assertEqual(link.get_attribute("download"), cells[6])
        with tempfile.TemporaryDirectory() as folder:
            driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": folder})
            link.click()
            path = os.path.join(folder, cells[6])
            deadline = time.monotonic() + 20
            while not os.path.exists(path) and time.monotonic() < deadline:
                time.sleep(0.05)
            with open(path, "rb") as script:
                saved = script.read()
            replayed = subprocess.run([NATIVE_SIM], input=saved, capture_output=True, timeout=60)
            # Where the run stands when it was cut off: a ball in flight.
            asked = subprocess.run([NATIVE_SIM], input=saved + b"state\n", capture_output=True,
                                   timeout=60)
        # Kept up to its last event: what was played before the reload, at least.
        self.assertTrue(saved.decode().startswith(played.rsplit("\n", 2)[0]), saved[-300:])
        self.assertEqual(replayed.returncode, 0, replayed.stderr)
        self.assertEqual(asked.returncode, 0, asked.stderr)
        self.assertTrue(json.loads(asked.stdout)["BallTimer"]["running"])

    def test_storage_refused_is_told_once_and_the_game_plays_on(self):
        driver = self.open("""
            Storage.prototype.setItem = function () {
              throw new DOMException("full", "QuotaExceededError");
            };
        """)
        press(driver, Keys.ENTER)
        time.sleep(0.3)
        note = driver.find_element("id", "fault")
        self.assertTrue(note.is_displayed())
        told = note.text
        self.assertIn("ne mogu se čuvati", told)
        before = state(driver)["intBallY"]
        time.sleep(0.3)
        self.assertNotEqual(state(driver)["intBallY"], before)
        self.assertEqual(len(driver.find_elements("id", "fault")), 1)
        self.assertEqual(page_browser.console_errors(driver), [])

    def test_a_desktop_recording_replays_to_its_closing_labels(self):
        recording = os.path.join(os.path.dirname(__file__), "..", "recordings", "short_rally.sim")
        with open(recording, encoding="utf-8") as f:
            closing = json.loads(f.read().rstrip("\n").rsplit("\n", 1)[1][2:])
        driver = self.open()
        driver.find_element("id", "openRecording").send_keys(os.path.abspath(recording))
        deadline = time.monotonic() + 10
        while "Snimka" not in driver.find_element("id", "caption").text:
            self.assertLess(time.monotonic(), deadline, "the replay did not start")
            time.sleep(0.05)
        caption = driver.find_element("id", "caption")
        self.assertRegex(caption.text, r"^VORLO Zidolom 1\.1 – Snimka \d+:\d\d / \d+:\d\d$")
        # Space pauses, + plays twice as fast, as the caption says.
        press(driver, " ", "+")
        deadline = time.monotonic() + 5
        while not caption.text.endswith(" (pauza) 2×"):
            self.assertLess(time.monotonic(), deadline, caption.text)
            time.sleep(0.05)
        press(driver, " ")
        # The viewer's End plays it to its end at once.
        press(driver, Keys.END)
        deadline = time.monotonic() + 30
        while "Snimka je završila" not in driver.find_element("id", "caption").text:
            self.assertLess(time.monotonic(), deadline, driver.find_element("id", "caption").text)
            time.sleep(0.05)
        self.assertEqual(driver.find_element("id", "caption").text,
                         f"{CAPTION} – Snimka je završila")
        self.assertEqual(labels(driver), [closing["lblScore"], closing["lblBallsLeft"]])
        self.assertEqual(page_browser.console_errors(driver), [])

    def test_a_file_that_is_no_recording_is_told_and_changes_nothing(self):
        driver = self.open()
        press(driver, Keys.ENTER)
        time.sleep(0.3)
        stored = driver.execute_script("return JSON.stringify(localStorage)")
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "notes.sim")
            with open(path, "w") as f:
                f.write("hello\n")
            driver.find_element("id", "openRecording").send_keys(path)
            message = driver.find_element("id", "replayMessage")
            deadline = time.monotonic() + 10
            while not message.is_displayed():
                self.assertLess(time.monotonic(), deadline)
                time.sleep(0.05)
        self.assertEqual(message.text,
                         "notes.sim: not a Zidolom recording (line 1 is no line of a game)")
        self.assertNotIn("Snimka", driver.find_element("id", "caption").text)
        self.assertTrue(state(driver)["BallTimer"]["running"])
        time.sleep(0.1)
        now = json.loads(driver.execute_script("return JSON.stringify(localStorage)"))
        before = json.loads(stored)
        # The run goes on being kept; nothing else is touched.
        self.assertEqual({key for key in now}, {key for key in before})

    def test_a_recording_too_large_is_refused_with_a_message(self):
        driver = self.open()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "huge.sim")
            with open(path, "wb") as f:
                f.write(b"load\n" + b"tick paddle 1\n" * (17 * 1024 * 1024 // 14))
            driver.find_element("id", "openRecording").send_keys(path)
            message = driver.find_element("id", "replayMessage")
            deadline = time.monotonic() + 20
            while not message.is_displayed():
                self.assertLess(time.monotonic(), deadline)
                time.sleep(0.05)
        self.assertEqual(message.text, "huge.sim je prevelika za preglednik: snimka smije imati "
                                       "najviše 16 MB.")
        self.assertNotIn("Snimka", driver.find_element("id", "caption").text)

    def test_a_record_asks_the_name_and_a_hostile_name_is_kept_and_shown_as_text(self):
        hostile = "<img src=x onerror=document.body.dataset.hacked=1>"
        driver = self.open()
        prompt = driver.find_element("id", "namePrompt")
        deadline = time.monotonic() + 120
        held = None
        # Every ball served and lost, the paddle kept out of its way, to the game's end.
        while not prompt.is_displayed():
            self.assertLess(time.monotonic(), deadline, "no name prompt came")
            now = state(driver)
            # To the far side of the field from the ball.
            away = Keys.RIGHT if now["intBallX"] < now["intFieldWidth"] // 2 else Keys.LEFT
            chain = ActionChains(driver)
            if held != away:
                if held is not None:
                    chain.key_up(held)
                chain.key_down(away)
                held = away
            if not now["BallTimer"]["running"]:
                chain.send_keys(Keys.ENTER)
            chain.perform()
            time.sleep(0.05)
        self.assertEqual(driver.find_element("id", "namePromptText").text,
                         "Upišite vaše cijenjeno ime!")
        self.assertEqual([button.text for button in prompt.find_elements("tag name", "button")],
                         ["OK", "Odustani"])
        driver.find_element("id", "nameInput").send_keys(hostile)
        driver.find_element("id", "nameOk").click()
        deadline = time.monotonic() + 5
        while prompt.is_displayed():
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.05)
        stored = driver.execute_script("return localStorage.getItem(arguments[0])",
                                       RECORDS + "Igrač1")
        # The game keeps a name's first 20 characters.
        self.assertEqual(stored, hostile[:20])
        game_menu(driver, "r")
        alert = driver.switch_to.alert
        shown = alert.text
        alert.accept()
        self.assertIn(hostile[:20], shown)
        self.assertEqual(driver.find_elements("css selector", "img"), [])
        self.assertIsNone(driver.execute_script("return document.body.dataset.hacked || null"))
        # The level's record game is kept beside the runs, and replays to its record.
        driver.find_element("id", "gamesButton").click()
        rows = [[cell.text for cell in row.find_elements("tag name", "td")]
                for row in driver.find_elements("css selector", "#gamesTable tbody tr")]
        records = [row for row in rows if row[0] == "record"]
        self.assertEqual(len(records), 1, rows)
        self.assertEqual(records[0][2], "Normalno")
        self.assertEqual(records[0][6], "record-1.sim")
        with tempfile.TemporaryDirectory() as folder:
            driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                   {"behavior": "allow", "downloadPath": folder})
            driver.find_element("css selector", "a[download='record-1.sim']").click()
            path = os.path.join(folder, "record-1.sim")
            deadline = time.monotonic() + 20
            while not os.path.exists(path) and time.monotonic() < deadline:
                time.sleep(0.05)
            with open(path, "rb") as f:
                record_game = f.read()
        self.assertEqual(record_game.split(b"\n")[1][:14], b"# record game ")
        replayed = subprocess.run([NATIVE_SIM], input=record_game, capture_output=True, timeout=60)
        self.assertEqual(replayed.returncode, 0, replayed.stderr)
        self.assertEqual(json.loads(replayed.stdout.splitlines()[-1])["intBalls"], 0)
        self.assertEqual(page_browser.console_errors(driver), [])

    def test_a_stored_name_shows_as_text(self):
        hostile = "<img src=x onerror=document.body.dataset.hacked=1>"
        driver = self.open(f"""
            localStorage.setItem({json.dumps(RECORDS + "1")}, "250");
            localStorage.setItem({json.dumps(RECORDS + "Igrač1")}, {json.dumps(hostile)});
        """)
        game_menu(driver, "r")
        alert = driver.switch_to.alert
        shown = alert.text
        alert.accept()
        # The listing shows a name's first 20 characters.
        self.assertIn(hostile[:20], shown)
        self.assertIn("250", shown)
        self.assertEqual(driver.find_elements("css selector", "img"), [])
        self.assertIsNone(driver.execute_script("return document.body.dataset.hacked || null"))

    def test_about_box_links_open_in_a_new_tab_and_sound_switches(self):
        driver = self.open()
        game_menu(driver, "a")
        self.assertTrue(driver.execute_script("return about.open"))
        for name, address in (("aboutWeb", "https://zidolom.example/"),
                              ("aboutMail", "mailto:igra@zidolom.example")):
            link = driver.find_element("id", name)
            self.assertEqual(link.get_attribute("href"), address)
            self.assertEqual(link.get_attribute("target"), "_blank")
            self.assertEqual(link.get_attribute("rel"), "noopener")
        driver.execute_script("about.close()")
        sound = driver.find_elements("css selector", "#menubar .item")[3]
        self.assertIn("checked", sound.get_attribute("class"))
        # The first z of the two items that share it is "Zvuk".
        game_menu(driver, "z", Keys.ENTER)
        self.assertFalse(state(driver)["mnuSound"])
        # The menus show what the game changed at the next frame.
        deadline = time.monotonic() + 5
        while "checked" in sound.get_attribute("class"):
            self.assertLess(time.monotonic(), deadline, "the check mark stayed")
            time.sleep(0.02)

    def test_the_page_allows_only_its_own_scripts(self):
        driver = self.open()
        policy = driver.execute_script(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", policy)
        driver.execute_script("""
            const script = document.createElement("script");
            script.textContent = "document.body.dataset.inline = 1";
            document.body.append(script);
        """)
        self.assertIsNone(driver.execute_script("return document.body.dataset.inline || null"))

    def test_exit_plays_the_closing_show_and_ends_the_game(self):
        driver = self.open()
        press(driver, Keys.ENTER)
        exit_game(driver)
        places = []
        wait_ended(driver, places)
        self.assertFalse(driver.find_element("id", "stage").is_displayed())
        self.assertFalse(state(driver)["BallTimer"]["running"])
        self.assertIn("Igraj ponovo", driver.find_element("id", "ended").text)
        shown = [place for place in places if place[2] > 0]
        self.assertGreater(len(shown), 5)
        # Shrunk to its caption, it drifts right, reaches the bottom, bounces up and falls out.
        self.assertTrue(all(height < 40 for _, _, _, height in shown), shown[:3])
        lefts = [left for left, _, _, _ in shown]
        self.assertEqual(lefts, sorted(lefts))
        self.assertGreater(lefts[-1], lefts[0])
        tops = [top for _, top, _, _ in shown]
        bottom = driver.execute_script("return innerHeight")
        self.assertGreaterEqual(max(tops), bottom - 40)
        lowest = tops.index(max(tops[:len(tops) // 2 + 1]))
        self.assertLess(min(tops[lowest:]), max(tops), "no bounce after reaching the bottom")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
