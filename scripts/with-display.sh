#!/bin/sh
# Runs a command under one private Xvfb with headless sound and a throwaway
# HOME, then stops the server: with-display.sh <command> [args...]
set -eu
scratch=$(mktemp -d /tmp/glorp-test.XXXXXX)
mkfifo "$scratch/displayfd"
# By default the server starts over each time its last client leaves, and
# refuses or drops connections while it does. The tests' short-lived
# clients (xdotool, xwd, the game's own probe of the display) leave it
# clientless many times a second, so it is told to stay as it is.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$scratch/displayfd" 2>"$scratch/xvfb.log" &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$scratch"; }
trap cleanup EXIT INT TERM
read -r display <"$scratch/displayfd"
mkdir -p "$scratch/home"
export DISPLAY=":$display"
export HOME="$scratch/home"
export XDG_DATA_HOME="$scratch/home/.local/share"
# Mesa finds its shader cache through the password database's home unless
# this is set; with it, the cache goes into the throwaway HOME too.
export XDG_CACHE_HOME="$scratch/home/.cache"
export ALSOFT_DRIVERS=null
export SDL_AUDIODRIVER=dummy
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=1
"$@"
