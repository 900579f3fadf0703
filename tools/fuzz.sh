#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for a while from a copy of its seed
# corpus, so that the seeds in the repository never change during a run.
#
#   tools/fuzz.sh [SECONDS]        each target runs SECONDS (default 20)
#
# ZELOR_FUZZ_BUILD_DIR names the build folder (default build-fuzz); ZELOR_JOBS the
# number of build jobs; ZELOR_FUZZ_TARGETS a space-separated subset of targets.
# A crash, a sanitizer report, a leak or a failed check in any target stops the
# script with a non-zero status and leaves the input that caused it in
# $ZELOR_FUZZ_BUILD_DIR/findings/<target>/.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${ZELOR_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
JOBS=${ZELOR_JOBS:-$(nproc)}
SECONDS_PER_TARGET=${1:-20}
ALL_TARGETS=(fuzz_load_word_list fuzz_compile_word_list fuzz_board_file fuzz_search fuzz_word_graph
  fuzz_cgp fuzz_game_record fuzz_scan_picture)
read -r -a TARGETS <<<"${ZELOR_FUZZ_TARGETS:-${ALL_TARGETS[*]}}"

case $SECONDS_PER_TARGET in
  '' | *[!0-9]*) echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DZELOR_FUZZ=ON \
  -DZELOR_BUILD_GUI=OFF -DZELOR_BUILD_TESTS=OFF -DZELOR_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]}"

WORK=$(mktemp -d)
# The files that the targets load are written here, in memory when possible.
SCRATCH=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$WORK" "$SCRATCH"' EXIT
export ZELOR_FUZZ_SCRATCH=$SCRATCH

status=0
for target in "${TARGETS[@]}"; do
  corpus=$WORK/$target
  findings=$BUILD/findings/$target
  mkdir -p "$corpus" "$findings"
  cp -r "$ROOT/fuzz/corpus/$target/." "$corpus/"
  printf '\n== %s for %s s\n' "$target" "$SECONDS_PER_TARGET"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$BUILD/fuzz/$target" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" 2>"$WORK/$target.log"; then
    tail -n 60 "$WORK/$target.log" >&2
    echo "tools/fuzz.sh: $target found a fault; input kept in $findings" >&2
    status=1
  else
    grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units)' "$WORK/$target.log" || true
  fi
done
exit $status
