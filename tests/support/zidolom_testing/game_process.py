"""The environment a game process runs in under test, kept apart from the machine's desktop."""

import os

# The machine's own display and compositor: a test names its own, or none.
_DESKTOP_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY")


def quiet_environment(home, platform, config=None, **overrides):
    """The environment of one game run, with its folders below home.

    The settings go to config (home/config unless given), the kept games to
    home/data, what the game caches to home/cache, its state to home/state,
    the runtime folder is home/runtime, and the sound server named
    there never answers, so the game plays silently, unless overrides name one.
    Qt draws through platform; overrides name the test's own display or
    compositor, if any, or another of these folders.
    """
    config = config or os.path.join(home, "config")
    runtime = os.path.join(home, "runtime")
    data = os.path.join(home, "data")
    os.makedirs(config, exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    env = {name: value for name, value in os.environ.items() if name not in _DESKTOP_VARIABLES}
    env.update(QT_QPA_PLATFORM=platform, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
               XDG_CACHE_HOME=os.path.join(home, "cache"),
               XDG_STATE_HOME=os.path.join(home, "state"), XDG_RUNTIME_DIR=runtime,
               PULSE_SERVER="unix:" + os.path.join(runtime, "no-pulse-server"))
    env.update(overrides)
    return env
