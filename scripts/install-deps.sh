#!/bin/sh
# Installs, with apt-get, only the Debian packages that are missing:
#   install-deps.sh play   what building and playing the game needs
#   install-deps.sh test   that, and the tools of the test suite (the default)
# A second run finds everything present and costs nothing.
set -eu

# Compilers and the game's libraries; cairo, libpng and the DejaVu font draw
# the art at build time, Vera is the game's font, xdg-open opens web pages.
PLAY="build-essential cmake ninja-build pkg-config
  libsdl1.2-dev libsdl-image1.2-dev libgl-dev libglu1-mesa-dev libgl1-mesa-dri
  libopenal-dev libasound2-dev libogg-dev libvorbis-dev libfreetype-dev libssl-dev zlib1g-dev libx11-dev
  libgtk-3-dev libcairo2-dev libpng-dev fonts-dejavu-core ttf-bitstream-vera xdg-utils"
# GoogleTest, clang for the fuzz build, X damage reports for the start-up
# benchmark, the private X display, the window
# and sound tools the tests drive and check with, Python and nginx for the
# score service the network tests run, and ccache for rebuilds.
TEST="ccache clang libclang-rt-14-dev libgtest-dev libgmock-dev
  libxdamage-dev xvfb xauth xdotool x11-utils x11-apps imagemagick xclip sysstat sox vorbis-tools
  python3 nginx-light"

what=${1:-test}
case "$what" in
play) PACKAGES=$PLAY ;;
test) PACKAGES="$PLAY $TEST" ;;
*)
  echo "usage: install-deps.sh [play|test]" >&2
  exit 2
  ;;
esac

missing=""
for p in $PACKAGES; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done

if [ -z "$missing" ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" != 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    # Only the installing needs root: a build made as root would be root's.
    echo "Missing Debian packages:$missing. Installing them needs root: run only $(cd "$(dirname "$0")" && pwd)/install-deps.sh $what as root, then run your command again as yourself." >&2
    exit 1
  fi
  SUDO=sudo
fi
echo "Installing:$missing"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
