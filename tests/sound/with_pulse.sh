#!/bin/sh
# Runs a command against a private PulseAudio server whose sink records what
# is played, for running the sound tests and benchmarks by hand; the server is
# zidolom_testing.pulse_server, which tells what the command finds in its
# environment. Usage: sh tests/sound/with_pulse.sh COMMAND [ARGS...]
support="$(dirname "$0")/../support"
PYTHONPATH="$support${PYTHONPATH:+:$PYTHONPATH}" exec python3 -B -m zidolom_testing.pulse_server "$@"
