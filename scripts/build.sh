#!/bin/sh
# Configures and builds one build tree: build.sh <dir> [cmake options...]
set -eu
cd "$(dirname "$0")/.."
dir=$1; shift
launcher=""
if command -v ccache >/dev/null 2>&1; then launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache"; fi
cmake -S . -B "$dir" -G Ninja $launcher "$@" >/dev/null
# BUILD_TARGET builds one target instead of everything.
cmake --build "$dir" --parallel "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
