"""Waiting, within a time limit, for something a test or a helper needs to see."""

import time


def poll(probe, timeout, interval=0.05, what="the condition"):
    """Calls probe until it returns something other than None and returns that;
    fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result is not None:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def wait_for_service(process, ready, timeout, what, interval=0.05):
    """Waits until ready() holds for a server just started as process.

    RuntimeError when the process ends first or timeout seconds pass.
    """
    def settled():
        if ready():
            return True
        return False if process.poll() is not None else None

    try:
        started = poll(settled, timeout, interval, what)
    except AssertionError:
        raise RuntimeError(f"{what} did not start within {timeout} s") from None
    if not started:
        raise RuntimeError(f"{what} ended with status {process.returncode} before it was ready")
