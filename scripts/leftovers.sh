#!/bin/sh
# Lists what lies in the user's home, the cache folder and /tmp, outside the
# repository's build folder and ccache's store, so that a test run can be
# shown to leave the machine as it found it:
#   leftovers.sh record <file>   writes the list
#   leftovers.sh check <file>    compares with the list; fails, naming every
#                                path added or removed since
# Only names are compared; /tmp is looked at one level deep, where tests make
# their folders. Other programs writing there at the same time show up too.
set -eu
cd "$(dirname "$0")/.."
build="$PWD/build"
home="${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}"
cache="${XDG_CACHE_HOME:-$home/.cache}"
ccache_dir=$(ccache -k cache_dir 2>/dev/null || echo "$cache/ccache")

list() {
  {
    find "$home" "$cache" \( -path "$build" -o -path "$ccache_dir" \) -prune -o -print 2>/dev/null || true
    # The X server's socket folders (/tmp/.X11-unix) stay once made, by design;
    # the compiler's own temporaries (ccXXXXXX.s and the like) come and go
    # with whatever builds at the same time.
    find /tmp -mindepth 1 -maxdepth 1 ! -path "$build" ! -name '.*-unix' ! -name 'cc??????.*' 2>/dev/null || true
  } | LC_ALL=C sort -u -T "$build"
}

mkdir -p "$build"
case "${1:-}" in
record) list >"$2" ;;
check)
  if ! list | diff "$2" - >"$2.diff"; then
    echo "The tests changed files outside the build trees (> added, < removed):" >&2
    grep '^[<>]' "$2.diff" >&2
    exit 1
  fi
  ;;
*)
  echo "usage: leftovers.sh record|check <file>" >&2
  exit 2
  ;;
esac
