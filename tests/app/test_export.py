"""Films of a replay: every kept recording made into every kind of film and read back with
Debian's ffprobe and ffmpeg, against the window's own painting at the same moment and the
cues the game played; clips cut with --from and --to, at whole-pixel scales; every bad
request told in one line with nothing left behind; Ctrl+C removes the unfinished film; the
progress line shows only on a terminal."""

import json
import math
import os
import pty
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
STOPPED = 130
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


def even(side):
    return side + side % 2


def kind_of(ending):
    return next(kind for kind in KINDS if kind[0] == ending)


def seconds(text):
    """A TIME as the tests type it, in milliseconds: seconds or M:SS."""
    minutes, _, rest = text.rpartition(":")
    return round((int(minutes or 0) * 60 + float(rest)) * 1000)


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
        film = os.path.join(self.films, "film.mp4")
        terminal, side = pty.openpty()
        game = subprocess.Popen([_binary, "--replay", self.recording("record_and_refused_save"),
                                 "--export", film], env=self.env, stderr=side)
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
        self.assertEqual(game.wait(timeout=60), 0, shown)
        lines = shown.split(b"\r")
        self.assertRegex(lines[1].decode(), rf"^zidolom: {film}: \d+% \(0:\d\d of 0:46\), "
                         r"\d:\d\d left\x1b\[K$")
        # The line is cleared at the end, leaving the terminal as it was.
        self.assertEqual(lines[-1], b"\x1b[K")
        self.assertEqual(probe(film)[0], ["h264", "aac"])


def main():
    global _binary, _moments, _recordings
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} path/to/zidolom path/to/replay_moments tests/recordings")
    _binary, _moments, _recordings = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)


if __name__ == "__main__":
    main()
