#!/bin/sh
# Installs what is missing, builds the game and runs the whole test suite:
# unit and end-to-end tests of the release build under one Xvfb, then the
# unit tests again under AddressSanitizer and UBSan, then the fuzz targets.
# The run fails if the tests leave anything behind outside the build trees.
# Its last line is the verdict: each stage with its count, or the stage that
# failed and the stages that did not run.
set -eu
cd "$(dirname "$0")/.."

stages="release sanitizer fuzz leftovers"
stage=setup
passed=""
# The number of tests a stage's ctest arguments select.
count() { ctest "$@" -N | sed -n 's/^Total Tests: //p'; }
finished() { passed="${passed:+$passed, }$1"; }
verdict() {
  status=$?
  if [ "$status" = 0 ]; then
    echo "test.sh: $passed"
  else
    not_run=$(echo " $stages " | sed "s/.* $stage //; s/^ *//; s/ *$//; s/ /, /g")
    echo "test.sh: FAILED in the $stage stage${passed:+; $passed}${not_run:+; not run: $not_run}" >&2
  fi
  exit "$status"
}
trap verdict EXIT

./scripts/install-deps.sh test
jobs=$(nproc)
# No test may hang the run: each is stopped after five minutes.

stage=release
./scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release
./scripts/leftovers.sh record build/leftovers.list
# Test names are read from the programs each time; they must not change.
ctest --test-dir build/release -N >build/test-names.list
./scripts/with-display.sh ctest --test-dir build/release --output-on-failure --timeout 300 -j "$jobs"
ctest --test-dir build/release -N | diff build/test-names.list - >&2 || { echo "Test names changed between runs" >&2; exit 1; }
finished "$(count --test-dir build/release) passed (release)"

stage=sanitizer
./scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLORP_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ./scripts/with-display.sh ctest --test-dir build/sanitize --output-on-failure --timeout 300 -j "$jobs" -L unit
finished "$(count --test-dir build/sanitize -L unit) passed (sanitizer)"

stage=fuzz
BUILD_TARGET=glorp_fuzzers ./scripts/build.sh build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLORP_FUZZ=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
ctest --test-dir build/fuzz --output-on-failure --timeout 300 -j "$jobs" -L fuzz
finished "$(count --test-dir build/fuzz -L fuzz) passed (fuzz)"

stage=leftovers
./scripts/leftovers.sh check build/leftovers.list
finished "leftovers clean"
