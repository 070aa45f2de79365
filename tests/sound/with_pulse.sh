#!/bin/sh
# Runs a command against a private PulseAudio server whose only sink writes
# raw 16-bit mono samples at 44100 Hz to the file named by ZIDOLOM_CAPTURE, so
# the command can hear what was played. Usage: with_pulse.sh COMMAND [ARGS...]
# Without a usable server the command still runs, with ZIDOLOM_NO_SOUND_SERVER
# set to the reason, so the test can report itself as skipped. The server's
# process id is in ZIDOLOM_PULSE_PID, for measuring its CPU use.

work=$(mktemp -d "${TMPDIR:-/tmp}/zidolom-pulse.XXXXXX") || exit 1
server_pid=
reader_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    # The reader ends by itself once the server has closed the sink's pipe.
    [ -n "$reader_pid" ] && wait "$reader_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mkdir -p "$work/runtime" "$work/state" "$work/home"
chmod 700 "$work/runtime"
socket="$work/runtime/native"
capture="$work/capture.raw"
cat > "$work/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$socket
load-module module-pipe-sink file=$work/sink.fifo format=s16le rate=44100 channels=1 sink_name=capture use_system_clock_for_timing=yes
set-default-sink capture
PA

start_server() {
    # Like a desktop's server, it runs at real-time priority where that is allowed.
    realtime=
    chrt -r 10 true 2>/dev/null && realtime="chrt -r 10"
    command -v pulseaudio >/dev/null || { reason="pulseaudio is not installed"; return 1; }
    HOME="$work/home" PULSE_RUNTIME_PATH="$work/runtime" PULSE_STATE_PATH="$work/state" \
        $realtime pulseaudio -n -F "$work/server.pa" --daemonize=no --exit-idle-time=-1 \
        --use-pid-file=no --disable-shm=yes --log-target=file:"$work/server.log" \
        --log-level=error </dev/null >/dev/null 2>&1 &
    server_pid=$!
    export ZIDOLOM_PULSE_PID=$server_pid
    tries=0
    until [ -p "$work/sink.fifo" ] && [ -S "$socket" ]; do
        tries=$((tries + 1))
        if [ "$tries" -gt 50 ] || ! kill -0 "$server_pid" 2>/dev/null; then
            reason="pulseaudio did not start: $(tr '\n' ' ' < "$work/server.log" 2>/dev/null)"
            return 1
        fi
        sleep 0.1
    done
    cat "$work/sink.fifo" > "$capture" &
    reader_pid=$!
}

: > "$capture"
if start_server; then
    PULSE_SERVER="unix:$socket" PULSE_RUNTIME_PATH="$work/runtime" HOME="$work/home" \
        ZIDOLOM_CAPTURE="$capture" "$@"
else
    ZIDOLOM_NO_SOUND_SERVER="$reason" "$@"
fi
status=$?
exit $status
