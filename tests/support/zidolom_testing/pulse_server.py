"""A private PulseAudio server, as on a desktop where a sound server always runs.

Run as a module, it runs a command against a server whose sink records what is
played:

    PYTHONPATH=tests/support python3 -m zidolom_testing.pulse_server COMMAND [ARGS...]

The command finds the recording in the file named by ZIDOLOM_CAPTURE (raw
16-bit mono samples at 44100 Hz) and the server's process id in
ZIDOLOM_PULSE_PID, for measuring its CPU use. Without a usable server the
command still runs, with ZIDOLOM_NO_SOUND_SERVER set to the reason, so a test
can report itself as skipped. The exit status is the command's.
"""

import array
import contextlib
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile

from .polling import wait_for_service

STARTS_S = 10
SINK = "capture"


class NoSoundServer(RuntimeError):
    """The server could not be started; the message says why."""


def _realtime():
    """Like a desktop's server, it runs at real-time priority where that is allowed."""
    if shutil.which("chrt") is None:
        return []
    allowed = subprocess.run(["chrt", "-r", "10", "true"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL).returncode == 0
    return ["chrt", "-r", "10"] if allowed else []


class PulseServer:
    """A private PulseAudio server whose only sink is the default one.

    With record, the sink writes what it plays to the file named by capture;
    without, it is a null sink. address is what PULSE_SERVER names, pid the
    server's process id.
    """

    def __init__(self, record=False):
        self._record = record
        self._work = None
        self._folders = None
        self._process = None
        self._reader = None
        self.address = None
        self.capture = None
        self.pid = None

    def __enter__(self):
        if shutil.which("pulseaudio") is None:
            raise NoSoundServer("pulseaudio is not installed (scripts/install-deps.sh)")
        self._work = tempfile.TemporaryDirectory(prefix="zidolom-pulse-")
        work = pathlib.Path(self._work.name)
        self._folders = {name: work / name for name in ("home", "runtime", "state")}
        for folder in self._folders.values():
            folder.mkdir(mode=0o700)
        self._socket = self._folders["runtime"] / "native"
        self._fifo = work / "sink.fifo"
        (work / "server.pa").write_text(
            f"load-module module-native-protocol-unix auth-anonymous=1 socket={self._socket}\n"
            + self._sink_module(self._fifo) + f"set-default-sink {SINK}\n")
        if self._record:
            self.capture = str(work / "capture.raw")
        self._launch()
        self.address = f"unix:{self._socket}"
        return self

    def _launch(self):
        work = pathlib.Path(self._work.name)
        self._start(work, lambda: self._socket.is_socket() and
                    (not self._record or self._fifo.is_fifo()))
        if self._record:
            # A restarted server's sound follows the first one's in the same file.
            with open(self.capture, "ab") as capture:
                self._reader = subprocess.Popen(["cat", str(self._fifo)], stdout=capture)

    def stall(self):
        """Stops the server as a hung one stands: it takes connections and answers nothing."""
        os.kill(self.pid, signal.SIGSTOP)

    def wake(self):
        os.kill(self.pid, signal.SIGCONT)

    def crash(self):
        """Ends the server at once, as a crash does: its clients lose it, its socket stays."""
        self._process.kill()
        self._process.wait(timeout=10)
        if self._reader is not None:
            self._reader.wait(timeout=10)

    def restart(self):
        """Starts the server again where it was, once it has crashed."""
        self._socket.unlink(missing_ok=True)
        self._launch()

    def captured_bytes(self):
        return os.path.getsize(self.capture)

    def peak_since(self, offset):
        """The loudest sample recorded after offset bytes of the recording (0 for silence)."""
        with open(self.capture, "rb") as capture:
            capture.seek(offset - offset % 2)
            samples = array.array("h", capture.read())
        return max((abs(sample) for sample in samples), default=0)

    def _start(self, work, ready):
        log = work / "server.log"
        self._process = subprocess.Popen(
            [*_realtime(), "pulseaudio", "-n", "-F", str(work / "server.pa"), "--daemonize=no",
             "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
             f"--log-target=file:{log}", "--log-level=error"],
            env=dict(os.environ, HOME=str(self._folders["home"]),
                     PULSE_RUNTIME_PATH=str(self._folders["runtime"]),
                     PULSE_STATE_PATH=str(self._folders["state"])),
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self._process.pid
        try:
            wait_for_service(self._process, ready, STARTS_S, "pulseaudio", interval=0.1)
        except RuntimeError as failed:
            said = log.read_text(errors="replace") if log.exists() else ""
            self.__exit__(None, None, None)
            raise NoSoundServer(f"{failed}: {' '.join(said.split())}") from None

    def __exit__(self, *exc):
        # A stalled server takes its ending once it runs again.
        self._process.send_signal(signal.SIGCONT)
        self._process.terminate()
        self._process.wait(timeout=10)
        # The reader ends by itself once the server has closed the sink's pipe.
        if self._reader is not None:
            self._reader.wait(timeout=10)
        self._work.cleanup()

    def _sink_module(self, fifo):
        if not self._record:
            return f"load-module module-null-sink sink_name={SINK}\n"
        return (f"load-module module-pipe-sink file={fifo} format=s16le rate=44100 channels=1"
                f" sink_name={SINK} use_system_clock_for_timing=yes\n")

    def client_env(self):
        """What a client of this server adds to its environment: its address, and the
        server's home and runtime folders, so the client leaves the user's own alone."""
        return {"PULSE_SERVER": self.address, "HOME": str(self._folders["home"]),
                "PULSE_RUNTIME_PATH": str(self._folders["runtime"])}


def run_recorded(command):
    """Runs command against a server that records what it plays; returns its exit status."""
    with contextlib.ExitStack() as stack:
        try:
            pulse = stack.enter_context(PulseServer(record=True))
        except NoSoundServer as missing:
            env = dict(os.environ, ZIDOLOM_NO_SOUND_SERVER=str(missing))
        else:
            env = dict(os.environ, **pulse.client_env(), ZIDOLOM_CAPTURE=pulse.capture,
                       ZIDOLOM_PULSE_PID=str(pulse.pid))
        status = subprocess.run(command, env=env).returncode
    # A command ended by a signal reports as a shell would.
    return status if status >= 0 else 128 - status


def main(command):
    if not command:
        sys.exit("usage: python3 -m zidolom_testing.pulse_server COMMAND [ARGS...]")
    # A timeout or an interrupt still stops the server and removes its files.
    for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(stop, lambda *_: sys.exit(1))
    sys.exit(run_recorded(command))


if __name__ == "__main__":
    main(sys.argv[1:])
