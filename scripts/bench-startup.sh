#!/bin/bash
# Start-up time of the game: from the program's exec until its main loop
# sleeps for the first time, that is once the window is open, the asset
# package has been checked, the theme's always-loaded group is loaded and the
# first frame has been drawn. The moment is taken from strace's timestamps of
# the exec and of the main thread's first sleep; only those two system calls
# are traced, so the game runs at its normal speed. A frame sleeps at most
# 16 ms; longer sleeps (the video start trying again after a refused X
# connection) are part of the start-up.
#
#   scripts/bench-startup.sh [build folder] [runs]
#
# Defaults: build/release, 10 runs. Each run starts with an empty per-user
# folder. Without a display the script runs itself under the test display.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-10}
game=$build/bin/glorp-brixel

if [ -z "${DISPLAY:-}" ]; then
    exec "$root/scripts/with-display.sh" "$0" "$build" "$runs"
fi
if [ ! -x "$game" ]; then
    echo "no game at $game (build it first)" >&2
    exit 1
fi
command -v strace >/dev/null || { echo "strace is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A sleep of the main thread no longer than a frame: tv_sec=0, tv_nsec <= 16 ms.
frame_sleep='$1 == pid && /nanosleep\(/ && /tv_sec=0,/ && match($0, /tv_nsec=[0-9]+/) && substr($0, RSTART + 8, RLENGTH - 8) + 0 <= 16000000'

# One run: prints the milliseconds from exec to the first sleep of the main thread.
measure() {
    local log=$work/trace data=$work/data
    rm -rf "$log" "$data"
    mkdir -p "$data"
    XDG_DATA_HOME=$data strace -f --seccomp-bpf -ttt -e trace=execve,clock_nanosleep,nanosleep \
        -o "$log" "$game" >/dev/null 2>"$work/errors" &
    local tracer=$! pid="" line="" waited=0
    while [ $waited -lt 1000 ]; do
        if [ -z "$pid" ] && [ -s "$log" ]; then
            pid=$(awk '/execve\(/ { print $1; exit }' "$log")
        fi
        if [ -n "$pid" ]; then
            line=$(awk -v pid="$pid" "$frame_sleep { print; exit }" "$log")
            [ -n "$line" ] && break
        fi
        sleep 0.01
        waited=$((waited + 1))
    done
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null || true
    wait "$tracer" || true
    if [ -z "$line" ]; then
        echo "the game did not reach its main loop:" >&2
        cat "$work/errors" >&2
        exit 1
    fi
    awk -v pid="$pid" '$1 == pid && /execve\(/ && start == "" { start = $2 }
        '"$frame_sleep"' { printf "%.1f\n", ($2 - start) * 1000; exit }' "$log"
}

times=()
for ((i = 1; i <= runs; i++)); do
    t=$(measure)
    times+=("$t")
    echo "run $i: $t ms"
done
printf '%s\n' "${times[@]}" | sort -n | awk '
    { v[NR] = $1 }
    END {
        median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "start-up to the first frame over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
               NR, v[1], median, v[NR]
    }'
