"""Films of a replay: every kept recording made into every kind of film and read back with
Debian's ffprobe and ffmpeg, against the window's own painting at the same moment and the
cues the game played; clips cut with --from and --to, at whole-pixel scales; every bad
request told in one line with nothing left behind; file names kept as their bytes; the
recording, a folder or a live export's part never written over; a changed recording's film
ending where its replay ends; Ctrl+C removes the unfinished film, and a killed export's
part goes with the next export; a damaged FFmpeg module told; the progress line and the
film made shown only on a terminal."""

import collections
import fcntl
import json
import math
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import wave

from zidolom_testing.game_process import quiet_environment
from zidolom_testing.polling import poll

_binary = _moments = _recordings = None
MISTAKE = 2
DIFFERED = 3
STOPPED = 130
# The longest name a folder takes.
NAME_MAX = 255
RECORDINGS = ["short_rally", "every_menu", "record_and_refused_save"]
# Each kind of film: its ending, its streams, its frames a second, and whether its
# colours are exact (a GIF's, where its palette holds them) or the lossy video's.
KINDS = [
    (".mp4", ["h264", "aac"], 50, False),
    (".webm", ["vp9", "opus"], 50, False),
    (".gif", ["gif"], 25, True),
]
# Clips: the recording, the film's ending, --scale, --from and --to as a player types them.
CLIPS = [
    ("every_menu", ".mp4", 1, "3.5", "8"),
    ("short_rally", ".gif", 2, "0:01", "4"),
    ("record_and_refused_save", ".webm", 2, "36", "0:39"),
]
# The least PSNR of lossy video against the window, in its own colour samples, and of a
# GIF's pictures, whose 255 colours hold most of the window's exactly.
LEAST_PSNR = 40
LEAST_GIF_PSNR = 35
SOUND_RATE = 48000
# A 20 ms stretch of sound this loud is a cue heard; this quiet, none.
LOUD = 2000
QUIET = 500
# Runs what follows as the user nobody, to meet a folder closed to it; needs root.
AS_NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]
# A hidden part of a film being made, and its tag.
PART = re.compile(rb"^\.(.*)\.([0-9a-f]{8})\.part$")


def even(side):
    return side + side % 2


def kind_of(ending):
    return next(kind for kind in KINDS if kind[0] == ending)


def seconds(text):
    """A TIME as the tests type it, in milliseconds: seconds or M:SS."""
    minutes, _, rest = text.rpartition(":")
    return round((int(minutes or 0) * 60 + float(rest)) * 1000)


def on_a_terminal(args, env):
    """The exit status and what a run shows on a terminal that is its standard error."""
    terminal, side = pty.openpty()
    game = subprocess.Popen(args, env=env, stderr=side)
    os.close(side)
    shown = b""
    while True:
        try:
            piece = os.read(terminal, 4096)
        except OSError:
            break
        if not piece:
            break
        shown += piece
    os.close(terminal)
    return game.wait(timeout=60), shown


def probe(path):
    """The film's codecs, its length in milliseconds and its picture's size."""
    shown = subprocess.run(["ffprobe", "-v", "error", "-show_entries",
                            "stream=codec_name,width,height:format=duration", "-of", "json",
                            path], capture_output=True, check=True).stdout
    info = json.loads(shown)
    video = info["streams"][0]
    return ([stream["codec_name"] for stream in info["streams"]],
            float(info["format"]["duration"]) * 1000, (video["width"], video["height"]))


def decoded(path, args, pixel_format):
    return subprocess.run(["ffmpeg", "-v", "error", "-i", path, *args, "-fps_mode", "passthrough",
                           "-f", "rawvideo", "-pix_fmt", pixel_format, "-"],
                          capture_output=True, check=True).stdout


def film_frame(path, index, pixel_format):
    return decoded(path, ["-vf", f"select=eq(n\\,{index})", "-frames:v", "1"], pixel_format)


def read_ppm(path):
    """(width, height, RGB bytes) of a binary PPM as Qt writes it."""
    with open(path, "rb") as picture:
        magic, size, _, pixels = picture.read().split(b"\n", 3)
    assert magic == b"P6"
    width, height = map(int, size.split())
    return width, height, pixels


def scaled(width, height, pixels, scale, size):
    """The picture with each pixel scale times wider and higher, its last row and column
    repeated up to size (the even sides video needs)."""
    rows = []
    for y in range(height):
        row = pixels[y * width * 3:(y + 1) * width * 3]
        wide = b"".join(row[x:x + 3] * scale for x in range(0, len(row), 3))
        rows.extend([wide] * scale)
    rows = [row + row[-3:] * ((size[0] - len(row) // 3)) for row in rows]
    rows.extend([rows[-1]] * (size[1] - len(rows)))
    return b"".join(rows)


def yuv420(rgb, size):
    return subprocess.run(["ffmpeg", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s",
                           f"{size[0]}x{size[1]}", "-i", "-", "-f", "rawvideo", "-pix_fmt",
                           "yuv420p", "-"], input=rgb, capture_output=True, check=True).stdout


def psnr(first, second):
    squares = sum((a - b) * (a - b) for a, b in zip(first, second))
    return math.inf if squares == 0 else 10 * math.log10(255 ** 2 * len(first) / squares)


def loudness(samples, rate, frame_ms):
    """The RMS of each frame's stretch of 16-bit samples."""
    step = rate * frame_ms // 1000
    return [math.sqrt(sum(s * s for s in samples[i:i + step]) / step)
            for i in range(0, len(samples) - step + 1, step)]


def cue_sounds():
    """Each cue file beside the game, as (rate, samples)."""
    sounds = {}
    for name in ["2.dat", "3.dat", "4.dat", "5.dat"]:
        with wave.open(os.path.join(os.path.dirname(_binary), name)) as cue:
            frames = cue.readframes(cue.getnframes())
            sounds[name] = (cue.getframerate(),
                            memoryview(frames).cast("h").tolist())
    return sounds


def expected_track(cues, start, end, rate):
    """The game's sound from start to end (ms), as the game plays it: each cue from its
    moment until the next cuts it off."""
    sounds = cue_sounds()
    track = [0] * ((end - start) * rate // 1000)
    for (name, at), after in zip(cues, cues[1:] + [(None, math.inf)]):
        cue_rate, samples = sounds[name]
        for i, sample in enumerate(samples):
            moment = at + i * 1000 / cue_rate
            if moment >= after[1]:
                break
            place = int((moment - start) * rate / 1000)
            if 0 <= place < len(track):
                track[place] = sample
    return track


class ExportTest(unittest.TestCase):

    def setUp(self):
        self.folder = self.enterContext(tempfile.TemporaryDirectory(prefix="zidolom-export-"))
        self.env = quiet_environment(os.path.join(self.folder, "home"), "offscreen")
        self.films = os.path.join(self.folder, "films")
        os.mkdir(self.films)

    def recording(self, name):
        return os.path.join(_recordings, name + ".sim")

    def export(self, recording, film, *args, **run):
        return subprocess.run([_binary, "--replay", recording, "--export", film, *args],
                              env=self.env, capture_output=True, timeout=120, **run)

    def moments(self, recording, *ms):
        """What the window shows at each moment, by moment, and the cues heard and the
        game's length."""
        prefix = os.path.join(self.folder, "window")
        told = subprocess.run([_moments, recording, prefix, *map(str, ms)], env=self.env,
                              capture_output=True, check=True, timeout=120).stdout.decode()
        lines = [line.split() for line in told.splitlines()]
        cues = [(name, int(at)) for word, name, at in (l for l in lines if l[0] == "cue")]
        pictures = {moment: read_ppm(f"{prefix}-{moment}.ppm") for moment in ms}
        return pictures, cues, int(lines[-1][1])

    def made(self, recording, ending, *args):
        """The film made into a folder of its own, which holds nothing else."""
        films = tempfile.mkdtemp(dir=self.films)
        film = os.path.join(films, "film" + ending)
        done = self.export(recording, film, *args)
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(os.listdir(films), [os.path.basename(film)])
        return film

    def assertShowsTheWindow(self, film, ending, index, picture, scale):
        exact = kind_of(ending)[3]
        _, _, size = probe(film)
        width, height, pixels = picture
        want = scaled(width, height, pixels, scale, size)
        if exact:
            got = film_frame(film, index, "rgb24")
            colours = {got[i:i + 3] for i in range(0, len(got), 3)}
            wrong = [i for i in range(0, len(want), 3)
                     if want[i:i + 3] in colours and got[i:i + 3] != want[i:i + 3]]
            self.assertEqual(wrong, [], "a colour the palette holds is shown otherwise")
            # The colours the palette lacks (the bricks' pictures hold many) are the nearest.
            self.assertGreaterEqual(psnr(got, want), LEAST_GIF_PSNR)
        else:
            self.assertGreaterEqual(psnr(film_frame(film, index, "yuv420p"), yuv420(want, size)),
                                    LEAST_PSNR)

    def assertCuesHeard(self, film, cues, start, end, frame_ms):
        """The film is loud within a frame of where the game played a cue, and only there."""
        sound = subprocess.run(["ffmpeg", "-v", "error", "-i", film, "-vn", "-ac", "1", "-ar",
                                str(SOUND_RATE), "-f", "s16le", "-"],
                               capture_output=True, check=True).stdout
        heard = loudness(memoryview(sound).cast("h").tolist(), SOUND_RATE, frame_ms)
        meant = loudness(expected_track(cues, start, end, SOUND_RATE), SOUND_RATE, frame_ms)
        self.assertTrue(any(level > LOUD for level in meant), "no cue in the film")
        for frame, level in enumerate(meant):
            near = heard[max(0, frame - 1):frame + 2] or [0]
            if level > LOUD:
                self.assertGreater(max(near), QUIET, f"no cue heard at {start + frame * frame_ms} ms")
        for frame, level in enumerate(heard):
            near = meant[max(0, frame - 1):frame + 2] or [0]
            if level > LOUD:
                self.assertGreater(max(near), QUIET, f"a cue heard at {start + frame * frame_ms} ms")

    def test_every_recording_makes_every_kind_of_film(self):
        for name in RECORDINGS:
            recording = self.recording(name)
            for ending, streams, rate, _ in KINDS:
                with self.subTest(recording=name, kind=ending):
                    frame_ms = 1000 // rate
                    film = self.made(recording, ending)
                    codecs, length, _ = probe(film)
                    self.assertEqual(codecs, streams)
                    middle = int(length) // frame_ms // 2
                    pictures, cues, end = self.moments(recording, middle * frame_ms)
                    self.assertLessEqual(abs(length - end), frame_ms)
                    self.assertShowsTheWindow(film, ending, middle, pictures[middle * frame_ms], 1)
                    if len(streams) > 1:
                        self.assertCuesHeard(film, cues, 0, end, frame_ms)

    def test_a_clip_starts_as_the_window_stands_at_its_start(self):
        for name, ending, scale, start, end in CLIPS:
            with self.subTest(recording=name, kind=ending, scale=scale):
                _, streams, rate, _ = kind_of(ending)
                frame_ms = 1000 // rate
                film = self.made(self.recording(name), ending, "--scale", str(scale), "--from",
                                 start, "--to", end)
                codecs, length, size = probe(film)
                self.assertEqual(codecs, streams)
                self.assertLessEqual(abs(length - (seconds(end) - seconds(start))), frame_ms)
                pictures, cues, _ = self.moments(self.recording(name), seconds(start))
                width, height, _ = pictures[seconds(start)]
                # Video's sides are even: an odd one gains the window's last row or column.
                sides = even if len(streams) > 1 else (lambda side: side)
                self.assertEqual(size, (sides(width * scale), sides(height * scale)))
                self.assertShowsTheWindow(film, ending, 0, pictures[seconds(start)], scale)
                if len(streams) > 1:
                    self.assertCuesHeard(film, cues, seconds(start), seconds(end), frame_ms)

    def test_an_existing_film_is_replaced_only_when_asked(self):
        film = os.path.join(self.films, "film.mp4")
        with open(film, "wb") as older:
            older.write(b"an older film")
        done = self.export(self.recording("short_rally"), film, "--to", "1")
        self.assertEqual(done.returncode, MISTAKE)
        with open(film, "rb") as kept:
            self.assertEqual(kept.read(), b"an older film")
        done = self.export(self.recording("short_rally"), film, "--to", "1", "--overwrite")
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(probe(film)[0], ["h264", "aac"])
        self.assertEqual(os.listdir(self.films), ["film.mp4"])

    def bad_requests(self):
        """(name, command line, what the one line says, how to run it)."""
        game = self.recording("short_rally")
        bad = os.path.join(self.folder, "bad.sim")
        with open(bad, "w", encoding="utf-8") as script:
            script.write("load\ntick paddle 3\njump\n")
        film = os.path.join(self.films, "film.mp4")
        missing = os.path.join(self.folder, "missing")
        cases = [
            ("unknown ending", [game, os.path.join(self.films, "film.avi")], [],
             f"{self.films}/film.avi: a film's kind comes from its ending, which is .mp4, "
             ".webm or .gif", {}),
            ("bad line", [bad, film], [], f"{bad}: line 3: unknown command 'jump'", {}),
            ("no time", [game, film], ["--from", "1:5"],
             "--from takes a time of play, as seconds (90), M:SS (1:30) or H:MM:SS, not '1:5'",
             {}),
            ("past the end", [game, film], ["--to", "0:10"],
             "--to 0:10 lies past the game's end (0:06)", {}),
            ("from past the end", [game, film], ["--from", "7"],
             "--from 7 lies past the game's end (0:06)", {}),
            ("from not before to", [game, film], ["--from", "4", "--to", "0:03"],
             "--from 4 is not before --to 0:03", {}),
            ("scale", [game, film], ["--scale", "5"],
             "--scale takes a whole number from 1 to 4, not '5'", {}),
            ("missing folder", [game, os.path.join(missing, "film.mp4")], [],
             f"cannot write into {missing}: No such file or directory", {}),
            ("a GIF from a pipe", ["/dev/stdin", os.path.join(self.films, "film.gif")], [],
             "/dev/stdin: a GIF plays the game twice, first to choose its colours, and a pipe "
             "gives it once", {"input": b"load\n"}),
        ]
        if os.geteuid() == 0 and shutil.which("setpriv") and self.nobody_reaches_the_module():
            closed = os.path.join(self.folder, "closed")
            os.mkdir(closed, 0o555)
            os.chmod(self.folder, 0o755)
            # Qt wants the runtime folder its user's own.
            runtime = os.path.join(self.folder, "runtime-nobody")
            os.mkdir(runtime, 0o700)
            os.chown(runtime, 65534, 65534)
            # The game where nobody reads it, wherever the checkout lies.
            readable = shutil.copy(game, os.path.join(self.folder, "game.sim"))
            os.chmod(readable, 0o644)
            cases.append(("read-only folder", [readable, os.path.join(closed, "film.mp4")], [],
                          f"cannot write into {closed}: Permission denied",
                          {"user": AS_NOBODY,
                           "env": dict(self.env, XDG_RUNTIME_DIR=runtime)}))
        return cases

    @staticmethod
    def nobody_reaches_the_module():
        """Whether another user can load FFmpeg's module: not from a build under a
        folder of root's own, such as a checkout made in `mktemp -d`."""
        module = os.path.join(os.path.dirname(_binary), "zidolom-media.so")
        return subprocess.run([*AS_NOBODY, "test", "-r", module]).returncode == 0

    def test_a_bad_request_is_told_in_one_line_and_leaves_nothing(self):
        for name, (game, film), args, message, how in self.bad_requests():
            with self.subTest(name):
                user = how.pop("user", [])
                env = how.pop("env", self.env)
                done = subprocess.run([*user, _binary, "--replay", game, "--export", film, *args],
                                      env=env, capture_output=True, timeout=60, **how)
                self.assertEqual(done.returncode, MISTAKE, done.stderr)
                self.assertEqual(done.stderr.decode(), f"zidolom: {message}\n")
                self.assertEqual(os.listdir(self.films), [])

    def test_a_full_disk_is_told_and_leaves_nothing(self):
        if subprocess.run(["unshare", "-rm", "true"], capture_output=True).returncode != 0:
            self.skipTest("a small file system of its own needs unprivileged mounts")
        disk = os.path.join(self.folder, "disk")
        os.mkdir(disk)
        film = os.path.join(disk, "film.mp4")
        # The film is made on a 64 kB file system, which then lists what it holds.
        done = subprocess.run(
            ["unshare", "-rm", "sh", "-c", 'mount -t tmpfs -o size=64k none "$1" && shift && '
             '"$@"; status=$?; ls -A "$(dirname "$5")"; exit $status', "sh", disk, _binary,
             "--replay", self.recording("record_and_refused_save"), "--export", film],
            env=self.env, capture_output=True, timeout=120)
        self.assertEqual(done.returncode, MISTAKE, done.stderr)
        self.assertEqual(done.stderr.decode(), f"zidolom: {film}: the disk is full\n")
        self.assertEqual(done.stdout, b"")

    def test_ctrl_c_stops_and_removes_the_unfinished_film(self):
        film = os.path.join(self.films, "film.mp4")
        game = subprocess.Popen([_binary, "--replay", self.recording("record_and_refused_save"),
                                 "--export", film, "--scale", "4"], env=self.env,
                                stderr=subprocess.PIPE)
        poll(lambda: True if any(os.path.getsize(os.path.join(self.films, name)) > 0
                                 for name in os.listdir(self.films)) else None,
             60, what="the film's first bytes")
        game.send_signal(signal.SIGINT)
        _, errors = game.communicate(timeout=60)
        self.assertEqual(game.returncode, STOPPED, errors)
        self.assertEqual(errors.decode(), f"zidolom: stopped; {film} was not written\n")
        self.assertEqual(os.listdir(self.films), [])

    def test_progress_shows_on_a_terminal_only(self):
        for ending, length in [(".mp4", "0:46"), (".gif", "1:33")]:
            with self.subTest(kind=ending):
                film = os.path.join(self.films, "film" + ending)
                status, shown = on_a_terminal(
                    [_binary, "--replay", self.recording("record_and_refused_save"), "--export",
                     film], self.env)
                self.assertEqual(status, 0, shown)
                lines = shown.split(b"\r")
                progress = [re.fullmatch(rb"zidolom: (.*): (\d+)% \((\d+:\d\d) of (\d:\d\d)\), "
                                         rb"\d:\d\d left\x1b\[K", line) for line in lines[1:-2]]
                self.assertTrue(progress and all(progress), lines)
                # A GIF's two plays, its colours' and its pictures', count as one.
                self.assertEqual({shown.group(4).decode() for shown in progress}, {length})
                shares = [int(shown.group(2)) for shown in progress]
                self.assertEqual(shares, sorted(shares))
                played = [seconds(shown.group(3).decode()) for shown in progress]
                self.assertEqual(played, sorted(played))
                # The line is cleared at the end, and one line names the film made.
                self.assertRegex(lines[-2].decode(), rf"^\x1b\[Kzidolom: {re.escape(film)}: 0:46 "
                                 r"of play, \d+(\.\d)? [kM]B$")
                self.assertEqual(lines[-1], b"\n")
                size = os.path.getsize(film)
                told = float(lines[-2].split(b", ")[-1][:-3]) * (
                    1000 if lines[-2].endswith(b"kB") else 1e6)
                self.assertLess(abs(told - size) / size, 0.1)
                os.remove(film)

    def test_a_box_the_player_had_open_shows_over_the_window(self):
        # (the box, the film's --from and --to, a moment with the box open and one before it)
        cases = [("message", "18", "23", 19520, 18000), ("name prompt", "44", "46", 44600, 44000)]
        for box, start, end, open_at, before in cases:
            for ending in [".gif", ".mp4"]:
                with self.subTest(box=box, kind=ending):
                    frame_ms = 1000 // kind_of(ending)[2]
                    film = self.made(self.recording("record_and_refused_save"), ending, "--from",
                                     start, "--to", end)
                    _, _, (width, height) = probe(film)
                    shown, missing = (film_frame(film, (at - seconds(start)) // frame_ms, "rgb24")
                                      for at in (open_at, before))
                    light = self.box_pixels(shown, width)
                    self.assertLess(len(self.box_pixels(missing, width)), 3000)
                    self.assertGreater(len(light), 20000)
                    # Centred over the window, the box's text dark on it: the box is where
                    # whole columns and rows are light, not a brick's shine.
                    columns = collections.Counter(x for x, _ in light)
                    rows = collections.Counter(y for _, y in light)
                    xs = sorted(x for x, count in columns.items() if count >= 40)
                    ys = sorted(y for y, count in rows.items() if count >= 100)
                    middle = ((xs[0] + xs[-1]) / 2, (ys[0] + ys[-1]) / 2)
                    self.assertLess(abs(middle[0] - width / 2), 4, middle)
                    self.assertLess(abs(middle[1] - height / 2), 20, middle)
                    dark = sum(1 for y in range(ys[0], ys[-1]) for x in range(xs[0], xs[-1])
                               if max(shown[(y * width + x) * 3:(y * width + x) * 3 + 3]) < 80)
                    self.assertGreater(dark, 300)

    @staticmethod
    def box_pixels(picture, width):
        """(x, y) of the pixels in a box's light grey inside the playfield, below the menus
        and labels and within the window's light edges."""
        found = []
        height = len(picture) // 3 // width
        for y in range(45, height - 20):
            for x in range(20, width - 20):
                red, green, blue = picture[(y * width + x) * 3:(y * width + x) * 3 + 3]
                if min(red, green, blue) >= 225 and max(red, green, blue) - min(red, green,
                                                                                 blue) < 8:
                    found.append((x, y))
        return found

    def test_names_that_are_no_utf8_are_kept_as_their_bytes(self):
        folder = os.fsencode(self.films)
        game = os.fsencode(self.recording("short_rally"))
        odd_game = os.path.join(folder, b"game\xff.sim")
        shutil.copy(game, odd_game)
        # The name a decoding would turn the odd one into, holding what must stay.
        decoded = os.path.join(folder, b"film\xef\xbf\xbd.mp4")
        odd_folder = os.path.join(folder, b"d\xff")
        cases = [
            ("film", game, os.path.join(folder, b"film\xff.mp4"), ["--overwrite"], "h264"),
            ("recording", odd_game, os.path.join(folder, b"film.webm"), [], "vp9"),
            ("folder", game, os.path.join(odd_folder, b"film.gif"), [], "gif"),
        ]
        for name, recording, film, args, codec in cases:
            with self.subTest(name):
                os.makedirs(odd_folder, exist_ok=True)
                with open(decoded, "wb") as precious:
                    precious.write(b"precious")
                done = self.export(recording, film, "--to", "1", *args)
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                self.assertEqual(sorted(os.listdir(os.path.dirname(film))),
                                 [os.path.basename(film)] if name == "folder" else
                                 sorted([b"d\xff", os.path.basename(decoded), b"game\xff.sim",
                                         os.path.basename(film)]))
                self.assertEqual(probe(film)[0][0], codec)
                with open(decoded, "rb") as precious:
                    self.assertEqual(precious.read(), b"precious")
                os.remove(film)
        missing = os.path.join(folder, b"missing\xff")
        done = self.export(game, os.path.join(missing, b"film.mp4"))
        self.assertEqual(done.returncode, MISTAKE)
        self.assertEqual(done.stderr, b"zidolom: cannot write into " + folder +
                         b"/missing\\xff: No such file or directory\n")

    def test_a_film_never_replaces_its_recording(self):
        for ending in [".mp4", ".gif"]:
            game = os.path.join(self.folder, "game" + ending)
            link = os.path.join(self.folder, "link" + ending)
            hard = os.path.join(self.folder, "hard" + ending)
            # The recording, and the film's name: the same, a link to it, a second name of it.
            cases = [("same name", game, game), ("link", game, link), ("hard link", game, hard),
                     ("through a link", link, game)]
            for name, recording, film in cases:
                with self.subTest(kind=ending, case=name):
                    shutil.copy(self.recording("short_rally"), game)
                    for extra in (link, hard):
                        if os.path.lexists(extra):
                            os.remove(extra)
                    os.symlink(game, link)
                    os.link(game, hard)
                    done = self.export(recording, film, "--overwrite")
                    self.assertEqual(done.returncode, MISTAKE, done.stderr)
                    self.assertEqual(done.stderr.decode(),
                                     f"zidolom: {film}: is the recording the film is made of, "
                                     "which it never replaces\n")
                    with open(game, "rb") as kept, \
                            open(self.recording("short_rally"), "rb") as recorded:
                        self.assertEqual(kept.read(), recorded.read())
                    self.assertTrue(os.path.islink(link))
                    self.assertEqual(sorted(os.listdir(self.folder)),
                                     sorted(["home", "films", os.path.basename(game),
                                             os.path.basename(link), os.path.basename(hard)]))
            for extra in (game, link, hard):
                os.remove(extra)

    def test_a_film_shorter_than_a_frame_is_refused(self):
        game = self.recording("short_rally")
        no_tick = os.path.join(self.folder, "no-tick.sim")
        with open(no_tick, "w", encoding="utf-8") as script:
            script.write("load\n")
        no_play = f"{no_tick}: the game holds no play, so a film of it would be empty"
        cases = [
            ("--to 0", [game], ".mp4", ["--to", "0"], {},
             "a film from 0:00 to 0:00 holds not even one frame (20 ms)"),
            ("--to 0, a GIF", [game], ".gif", ["--to", "0"], {},
             "a film from 0:00 to 0:00 holds not even one frame (40 ms)"),
            ("less than a frame", [game], ".gif", ["--from", "1", "--to", "1.03"], {},
             "a film from 0:01 to 0:01 holds not even one frame (40 ms)"),
            ("no tick", [no_tick], ".webm", [], {}, no_play),
            ("no tick, a GIF", [no_tick], ".gif", [], {}, no_play),
            ("no tick from a pipe", ["/dev/stdin"], ".mp4", [], {"input": b"load\n"},
             "/dev/stdin: the game holds no play, so a film of it would be empty"),
        ]
        for name, (recording,), ending, args, how, message in cases:
            with self.subTest(name):
                done = self.export(recording, os.path.join(self.films, "film" + ending), *args,
                                   **how)
                self.assertEqual(done.returncode, MISTAKE, done.stderr)
                self.assertEqual(done.stderr.decode(), f"zidolom: {message}\n")
                self.assertEqual(os.listdir(self.films), [])

    def test_a_folder_where_the_film_goes_is_refused_before_any_work(self):
        folder = os.path.join(self.films, "film.mp4")
        os.mkdir(folder)
        os.mkdir(os.path.join(folder, "inside"))
        for args in [[], ["--from", "0:40"]]:
            with self.subTest(args=args):
                done = self.export(self.recording("record_and_refused_save"), folder,
                                   "--overwrite", *args)
                self.assertEqual(done.returncode, MISTAKE, done.stderr)
                self.assertEqual(done.stderr.decode(), f"zidolom: {folder}: is a folder, which a "
                                 "film never replaces\n")
                self.assertEqual(os.listdir(self.films), ["film.mp4"])
                self.assertEqual(os.listdir(folder), ["inside"])

    def changed_recordings(self):
        """(name, the changed recording, the recording as far as its replay goes)."""
        whole = self.recording("record_and_refused_save")
        with open(whole, encoding="utf-8") as recording:
            lines = recording.read().splitlines(keepends=True)
        changed = os.path.join(self.folder, "changed.sim")
        # One draw changed: the game then ends otherwise than the last state written.
        with open(changed, "w", encoding="utf-8") as script:
            script.writelines(lines[:162] + ["rand 0.5 0.9254253\n"] + lines[163:])
        middle = os.path.join(self.folder, "middle.sim")
        # A state written mid-game that the game never reaches.
        with open(middle, "w", encoding="utf-8") as script:
            script.writelines(lines[:2000] + ['state\n', '# {"lngScore":12345}\n'] + lines[2000:])
        middle_part = os.path.join(self.folder, "middle-part.sim")
        with open(middle_part, "w", encoding="utf-8") as script:
            script.writelines(lines[:2000])
        return [("at its end", changed, whole, 5114), ("mid-game", middle, middle_part, 2002)]

    def test_a_changed_recording_ends_its_film_where_its_replay_ends(self):
        for name, changed, as_far, line in self.changed_recordings():
            for ending, piped in [(".mp4", False), (".gif", False), (".webm", True)]:
                with self.subTest(name, kind=ending, piped=piped):
                    _, _, rate, _ = kind_of(ending)
                    film = os.path.join(self.films, "film" + ending)
                    if piped:
                        with open(changed, "rb") as script:
                            done = self.export("/dev/stdin", film, stdin=script)
                    else:
                        done = self.export(changed, film)
                    self.assertEqual(done.returncode, DIFFERED, done.stderr)
                    told = done.stderr.decode()
                    self.assertEqual(told.count("\n"), 1, told)
                    named = "/dev/stdin" if piped else changed
                    self.assertRegex(told, rf"^zidolom: {re.escape(named)}: line {line}: the game "
                                     r"no longer plays as recorded: .*; the replay ends here, "
                                     rf"and so does {re.escape(film)}, at \d:\d\d\n$")
                    _, length, _ = probe(film)
                    whole = self.made(as_far, ending)
                    self.assertLessEqual(abs(length - probe(whole)[1]), 1000 / rate)
                    os.remove(film)

    def test_a_killed_exports_part_goes_with_the_next_export(self):
        film = os.path.join(self.films, "film.mp4")
        game = subprocess.Popen([_binary, "--replay", self.recording("record_and_refused_save"),
                                 "--export", film, "--scale", "4"], env=self.env,
                                stderr=subprocess.PIPE)
        part = poll(lambda: next((name for name in os.listdir(self.films)
                                  if os.path.getsize(os.path.join(self.films, name)) > 0), None),
                    60, what="the film's first bytes")
        game.kill()
        game.communicate(timeout=60)
        self.assertRegex(part, r"^\.film\.mp4\.[0-9a-f]{8}\.part$")
        self.assertEqual(os.listdir(self.films), [part])
        # Another film's part, left over as well, and a part still written, locked by its writer.
        other = os.path.join(self.films, ".other.mp4.0000beef.part")
        live = os.path.join(self.films, ".film.mp4.00c0ffee.part")
        for name in (other, live):
            with open(name, "wb") as left:
                left.write(b"half a film")
        with open(live, "rb") as writer:
            fcntl.flock(writer, fcntl.LOCK_EX)
            done = self.export(self.recording("short_rally"), film, "--to", "1")
            self.assertEqual((done.returncode, done.stderr), (0, b""))
            self.assertEqual(sorted(os.listdir(self.films)),
                             sorted([".film.mp4.00c0ffee.part", ".other.mp4.0000beef.part",
                                     "film.mp4"]))

    def test_a_film_name_as_long_as_a_folder_takes(self):
        for length in [NAME_MAX - 15, NAME_MAX - 8, NAME_MAX]:
            with self.subTest(length=length):
                name = "f" * (length - 4) + ".gif"
                film = os.path.join(self.films, name)
                done = self.export(self.recording("short_rally"), film, "--to", "1")
                self.assertEqual((done.returncode, done.stderr), (0, b""))
                self.assertEqual(os.listdir(self.films), [name])
                self.assertEqual(probe(film)[0], ["gif"])
                os.remove(film)
        # Parts of one long name, and only of it, are known as its own.
        long_name = "f" * (NAME_MAX - 4) + ".mp4"
        game = subprocess.Popen([_binary, "--replay", self.recording("record_and_refused_save"),
                                 "--export", os.path.join(self.films, long_name), "--scale", "4"],
                                env=self.env, stderr=subprocess.PIPE)
        part = poll(lambda: next(iter(os.listdir(self.films)), None), 60, what="the part")
        game.kill()
        game.communicate(timeout=60)
        self.assertLessEqual(len(part), NAME_MAX)
        self.assertRegex(part, r"^\.f+~[0-9a-f]{8}\.[0-9a-f]{8}\.part$")
        other = "f" * (NAME_MAX - 5) + "g.mp4"
        done = self.export(self.recording("short_rally"), os.path.join(self.films, other),
                           "--to", "1")
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(sorted(os.listdir(self.films)), sorted([part, other]))
        done = self.export(self.recording("short_rally"), os.path.join(self.films, long_name),
                           "--to", "1")
        self.assertEqual((done.returncode, done.stderr), (0, b""))
        self.assertEqual(sorted(os.listdir(self.films)), sorted([long_name, other]))

    def test_the_last_game_exported_is_named_on_a_terminal(self):
        games = os.path.join(self.env["XDG_DATA_HOME"], "zidolom", "games")
        os.makedirs(games)
        older = os.path.join(games, "2026-12-13_21-05-09_01.sim")
        last = os.path.join(games, "2026-12-14_08-00-00_01.sim")
        shutil.copy(self.recording("every_menu"), older)
        shutil.copy(self.recording("short_rally"), last)
        film = os.path.join(self.films, "film.mp4")
        status, shown = on_a_terminal([_binary, "--replay", "last", "--export", film], self.env)
        self.assertEqual(status, 0, shown)
        self.assertTrue(shown.startswith(f"zidolom: --replay last: {last} (0:06 of play)\r\n"
                                         .encode()), shown)
        os.remove(film)
        # Where standard error is no terminal, nothing is told.
        done = self.export("last", film)
        self.assertEqual((done.returncode, done.stderr), (0, b""))

    def test_a_damaged_ffmpeg_module_is_told(self):
        module = os.path.join(os.path.dirname(_binary), "zidolom-media.so")
        with open(module, "rb") as whole:
            data = whole.read()
        copy = os.path.join(self.folder, "copy")
        os.mkdir(copy)
        game = shutil.copy(_binary, copy)
        for cue in ["2.dat", "3.dat", "4.dat", "5.dat"]:
            shutil.copy(os.path.join(os.path.dirname(_binary), cue), copy)
        damaged = (f"this build cannot export: FFmpeg's module {copy}/zidolom-media.so is "
                   "damaged (cut short); build or install the game again")
        cases = [(size, data[:size], damaged)
                 for size in [64, 4096, 20000, 60000, len(data) // 2, len(data) - 1]]
        cases.append(("no module", os.urandom(20000), "FFmpeg's module is missing"))
        for size, held, message in cases:
            with self.subTest(size=size):
                with open(os.path.join(copy, "zidolom-media.so"), "wb") as cut:
                    cut.write(held)
                film = os.path.join(self.films, "film.mp4")
                done = subprocess.run([game, "--replay", self.recording("short_rally"),
                                       "--export", film], env=self.env, capture_output=True,
                                      timeout=60)
                self.assertEqual(done.returncode, MISTAKE, done.stderr)
                self.assertEqual(done.stderr.count(b"\n"), 1, done.stderr)
                self.assertIn(message, done.stderr.decode())
                self.assertEqual(os.listdir(self.films), [])


def main():
    global _binary, _moments, _recordings
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} path/to/zidolom path/to/replay_moments tests/recordings")
    _binary, _moments, _recordings = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
