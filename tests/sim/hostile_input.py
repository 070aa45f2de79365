#!/usr/bin/env python3
"""zidolom-sim on input that is no script, or one an editor or a disk spoiled.

Each case names what standard input is, the exit status zidolom-sim must end
with and its whole standard error, which never holds a raw control byte. A
file without line breaks is refused after its first 65536 bytes, however big.
"""
import os
import subprocess
import sys
import tempfile

from zidolom_testing.simulator import exit_status_of_cases

LONG_LINE = b"zidolom-sim: line 1: longer than 65536 bytes\n"


def script(text):
    return lambda folder: write(folder, "script.sim", text)


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as file:
        file.write(data)
    return os.open(path, os.O_RDONLY)


def sparse_zeros(folder):
    """1.5 GB of NULs without a line break, taking no room on the disk."""
    path = os.path.join(folder, "zeros.sim")
    with open(path, "wb") as file:
        file.truncate(1536 * 1024 * 1024)
    return os.open(path, os.O_RDONLY)


CASES = [
    ("a folder", lambda folder: os.open(folder, os.O_RDONLY), 2,
     b"zidolom-sim: cannot read standard input: Is a directory\n"),
    ("/dev/zero", lambda folder: os.open("/dev/zero", os.O_RDONLY), 2, LONG_LINE),
    ("1.5 GB without a line break", sparse_zeros, 2, LONG_LINE),
    ("a byte-order mark", script(b"\xef\xbb\xbfload\nstate\n"), 0, b""),
    ("NULs", script(b"load\n\x00\x00\n"), 2,
     b"zidolom-sim: line 2: unknown command '\\x00\\x00'\n"),
    ("a program", script(b"\x7fELF\x02\x01\x01\x00\x00\n"), 2,
     b"zidolom-sim: line 1: unknown command '\\x7fELF\\x02\\x01\\x01\\x00\\x00'\n"),
    ("terminal escapes", script(b"load\nkey \x1b[2J\x1b[31m\x9b 13\n"), 2,
     b"zidolom-sim: line 2: expected 'down' or 'up', got '\\x1b[2J\\x1b[31m\\x9b'\n"),
]


def problems(sim, standard_input, status, errors):
    with tempfile.TemporaryDirectory(prefix="zidolom-sim-input-") as folder:
        stdin = standard_input(folder)
        try:
            done = subprocess.run([sim], stdin=stdin, capture_output=True, timeout=60)
        finally:
            os.close(stdin)
    found = []
    if done.returncode != status:
        found.append(f"exit status {done.returncode}, expected {status}")
    if done.stderr != errors:
        found.append(f"standard error {done.stderr[:300]!r}, expected {errors!r}")
    if status == 0 and len(done.stdout.splitlines()) != 1:
        found.append(f"standard output {done.stdout[:300]!r}, expected the state")
    return found


def main(sim):
    return exit_status_of_cases((name, problems(sim, *case)) for name, *case in CASES)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
