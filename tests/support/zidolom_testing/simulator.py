"""zidolom-sim, the game without a window, run on one script."""

import subprocess


def simulate(sim, script, timeout=120):
    """Feeds script (bytes) to the zidolom-sim at path sim.

    Returns its answer lines, its exit status and what it wrote to standard error.
    """
    done = subprocess.run([sim], input=script, capture_output=True, timeout=timeout)
    return done.stdout.decode("utf-8").splitlines(), done.returncode, done.stderr.decode("utf-8")


def exit_status_of_cases(problems_by_case):
    """Prints each case's problems and gives the script's exit status: 1 when any case has one.

    problems_by_case yields (case name, list of problem texts).
    """
    failures = 0
    for name, problems in problems_by_case:
        for problem in problems:
            print(f"{name}: {problem}")
        failures += bool(problems)
    return 1 if failures else 0
