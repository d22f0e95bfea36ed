#!/bin/sh
# Installs what is missing for playing, builds the game and its package (no
# tests) and starts it.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh play
./scripts/build.sh build/game -DCMAKE_BUILD_TYPE=Release -DGLORP_TESTS=OFF
exec ./build/game/bin/glorp-brixel
