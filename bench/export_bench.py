#!/usr/bin/env python3
"""How fast a game is made into a film, and in how much memory. For each kind of film,
on one core (taskset): the game's play time over the export's time; the export's CPU
time against Debian's ffmpeg encoding the very same frames, written raw once, with the
same settings (the encoders' own floor); and the export's peak memory for a game of one
minute and for a long one. Figures only, nothing passes or fails.

The games are a steady player's (bench/steady_recording_file), at Normalno.

Usage: bench/export_bench.py BUILD_DIR [--minutes 1] [--long-minutes 20] [--repeat 3]
"""

import argparse
import datetime
import os
import pathlib
import platform
import subprocess
import tempfile

# Each kind: its ending, its frames a second, and ffmpeg's arguments for what the game
# sets its encoders to (src/media/video_encoder.cpp).
KINDS = [
    (".mp4", 50, ["-pix_fmt", "yuv420p", "-c:v", "libx264", "-preset", "superfast", "-crf",
                  "18", "-tune", "zerolatency", "-movflags", "+faststart"]),
    (".webm", 50, ["-pix_fmt", "yuv420p", "-c:v", "libvpx-vp9", "-deadline", "realtime",
                   "-cpu-used", "8", "-crf", "24", "-b:v", "0", "-row-mt", "1"]),
    (".gif", 25, None),
]
ONE_CORE = ["taskset", "-c", "0"]
TIMED = ["/usr/bin/time", "-f", "%e %U %S %M"]


def timed(command, **run):
    """(wall seconds, CPU seconds, peak resident kB) of one run of the command."""
    done = subprocess.run([*TIMED, *ONE_CORE, *command], capture_output=True, check=True,
                          text=True, **run)
    wall, user, system, peak = done.stderr.strip().splitlines()[-1].split()
    return float(wall), float(user) + float(system), int(peak)


def best(command, repeat, **run):
    """The run of least CPU time of several: the machine's other work only adds."""
    return min((timed(command, **run) for _ in range(repeat)), key=lambda run: run[1])


def steady_game(build, minutes):
    return subprocess.run([str(build / "bench" / "steady_recording_file"), str(minutes)],
                          capture_output=True, text=True, check=True).stdout.strip()


def play_seconds(film):
    shown = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration",
                            "-of", "csv=p=0", film], capture_output=True, text=True, check=True)
    return float(shown.stdout)


def export(build, game, film):
    return [str(build / "zidolom"), "--replay", game, "--export", film, "--overwrite"]


def ffmpeg_floor(build, game, ending, rate, settings, folder, repeat):
    """The CPU seconds of Debian's ffmpeg encoding the export's own frames, read raw."""
    raw = os.path.join(folder, f"frames-{rate}.raw")
    if not os.path.exists(raw):
        size = subprocess.run([str(build / "bench" / "raw_frames"), game, str(rate), raw],
                              capture_output=True, text=True, check=True,
                              env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout.strip()
        pathlib.Path(raw + ".size").write_text(size)
    width, height = map(int, pathlib.Path(raw + ".size").read_text().split("x"))
    source = ["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgra", "-s",
              f"{width}x{height}", "-r", str(rate), "-i", raw]
    film = os.path.join(folder, "ffmpeg" + ending)
    if settings is not None:
        even = f"pad={width + width % 2}:{height + height % 2}"
        return best([*source, "-vf", even, *settings, film], repeat)[1]
    # A GIF as the game makes one: its colours counted over all its frames first.
    palette = os.path.join(folder, "palette.png")
    first = best([*source, "-vf", "palettegen=stats_mode=full:reserve_transparent=1", palette],
                 repeat)[1]
    second = best([*source, "-i", palette, "-lavfi",
                   "[0:v][1:v]paletteuse=dither=none:diff_mode=rectangle", film], repeat)[1]
    return first + second


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("--minutes", type=int, default=1)
    parser.add_argument("--long-minutes", type=int, default=20)
    parser.add_argument("--repeat", type=int, default=3)
    args = parser.parse_args()
    build = args.build.resolve()
    env = dict(os.environ, XDG_DATA_HOME=tempfile.mkdtemp(prefix="zidolom-bench-data-"))
    short, long = steady_game(build, args.minutes), steady_game(build, args.long_minutes)
    print(f"{datetime.date.today()}, {platform.node()}, {os.cpu_count()} cores, "
          f"load {os.getloadavg()[0]:.1f}; one core for each run")
    print(f"{'kind':6} {'play s':>7} {'export s':>9} {'CPU s':>7} {'play/CPU':>9} "
          f"{'ffmpeg CPU s':>13} {'/ffmpeg':>8} {'peak MB':>8} "
          f"{'peak MB ' + str(args.long_minutes) + ' min':>16}")
    with tempfile.TemporaryDirectory(prefix="zidolom-bench-") as folder:
        for ending, rate, settings in KINDS:
            film = os.path.join(folder, "game" + ending)
            wall, cpu, peak = best(export(build, short, film), args.repeat, env=env)
            played = play_seconds(film)
            floor = ffmpeg_floor(build, short, ending, rate, settings, folder, args.repeat)
            _, _, long_peak = timed(export(build, long, film), env=env)
            print(f"{ending:6} {played:7.1f} {wall:9.2f} {cpu:7.2f} {played / cpu:8.1f}x "
                  f"{floor:13.2f} {cpu / floor:7.2f}x {peak / 1024:8.0f} {long_peak / 1024:16.0f}")
            # The raw frames are big: they go once no kind to come reads them.
            if ending != ".mp4":
                for raw in pathlib.Path(folder).glob("frames-*.raw"):
                    raw.unlink()


if __name__ == "__main__":
    main()
