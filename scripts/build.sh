#!/bin/sh
# Configures and builds one build tree: build.sh <dir> [cmake options...]
set -eu
cd "$(dirname "$0")/.."
dir=$1; shift
# A tree left by a build as another user (root, say) cannot be written:
# one line saying whose it is, instead of CMake's errors.
blocked=$dir
while [ ! -e "$blocked" ]; do blocked=$(dirname "$blocked"); done
if [ -w "$blocked" ] && [ -d "$dir" ]; then
  blocked=$(find "$dir" ! -writable -print -quit)
elif [ -w "$blocked" ]; then
  blocked=""
fi
if [ -n "$blocked" ]; then
  owner=$(stat -c %U "$blocked") me=$(id -un) tree=$blocked
  [ ! -d "$dir" ] || tree=$dir
  echo "build.sh: $(realpath "$blocked") belongs to $owner, and $me may not write to it: have $owner remove $(realpath "$tree") (or give it to $me), then run this again." >&2
  exit 1
fi
launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"; fi
cmake -S . -B "$dir" -G Ninja $launcher "$@" >/dev/null
# BUILD_TARGET builds one target instead of everything.
cmake --build "$dir" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
