#!/bin/sh
# Installs, with apt-get, only the Debian packages the game needs that are missing.
# A second run finds everything present and costs nothing.
set -eu

PACKAGES="build-essential cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  libsdl1.2-dev libsdl-image1.2-dev libgl-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libopenal-dev libogg-dev libvorbis-dev libfreetype-dev libssl-dev zlib1g-dev libx11-dev
  libgtk-3-dev libcairo2-dev libpng-dev libgtest-dev libgmock-dev
  ttf-bitstream-vera fonts-dejavu-core
  xvfb xauth xdotool x11-utils x11-apps imagemagick xclip sysstat xdg-utils sox vorbis-tools"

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

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
