#!/usr/bin/env python3
"""zidolom-sim answers each line as it comes through a pipe.

Standard input is read in blocks of what has come: a state line whose writer
has not yet written the next is answered at once, and so is one that is cut
in two by a pause. The writer waits for each answer before it writes on, so a
reader that waited for a fuller block would never answer.
"""
import select
import subprocess
import sys

from zidolom_testing.simulator import exit_status_of_cases

WAIT_SECONDS = 20

# What is written, in turns: each turn but the last is answered by one state.
TURNS = [b"load\nstate\n", b"tick ball 3\nsta", b"te\n", b"key down 39\nstate\n"]


def answer_of(sim, turn):
    ready, _, _ = select.select([sim.stdout], [], [], WAIT_SECONDS)
    if not ready:
        return f"no answer within {WAIT_SECONDS} s after {turn!r}"
    line = sim.stdout.readline()
    return None if line.startswith(b"{") else f"answer {line[:80]!r} after {turn!r}"


def problems(sim_path):
    found = []
    with subprocess.Popen([sim_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE) as sim:
        try:
            for turn in TURNS:
                sim.stdin.write(turn)
                sim.stdin.flush()
                if turn.endswith(b"\n") and turn.rstrip().endswith(b"state"):
                    problem = answer_of(sim, turn)
                    if problem:
                        found.append(problem)
                        break
        finally:
            sim.stdin.close()
            status = sim.wait(timeout=WAIT_SECONDS)
            errors = sim.stderr.read()
    if status != 0 or errors:
        found.append(f"exit status {status}, standard error {errors[:200]!r}")
    return found


def main(sim_path):
    return exit_status_of_cases([("a script through a pipe", problems(sim_path))])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
