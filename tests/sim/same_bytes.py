#!/usr/bin/env python3
"""A zidolom-sim script through zidolom-sim built for another system (Windows,
run under Wine) prints byte for byte what the build machine's zidolom-sim
prints, on standard output and standard error, and ends with the same status.

Usage: same_bytes.py NATIVE_SIM SCRIPT OTHER_SIM_COMMAND...
"""
import sys
import subprocess

TIMEOUT_S = 300


def run(command, script):
    done = subprocess.run(command, input=script, capture_output=True, timeout=TIMEOUT_S)
    return done.stdout, done.stderr, done.returncode


def main(native, script_path, other):
    with open(script_path, "rb") as f:
        script = f.read()
    expected, got = run([native], script), run(other, script)
    problems = [f"{what} differs:\n  build machine: {want!r}\n  other system:  {have!r}"
                for what, want, have in zip(("standard output", "standard error", "exit status"),
                                            expected, got)
                if want != have]
    for problem in problems:
        print(f"{script_path}: {problem}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
