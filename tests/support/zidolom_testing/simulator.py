"""zidolom-sim, the game without a window, run on one script."""

import subprocess


def simulate(sim, script, timeout=120):
    """Feeds script (bytes) to the zidolom-sim at path sim.

    Returns its answer lines, its exit status and what it wrote to standard error.
    """
    done = subprocess.run([sim], input=script, capture_output=True, timeout=timeout)
    return done.stdout.decode("utf-8").splitlines(), done.returncode, done.stderr.decode("utf-8")
