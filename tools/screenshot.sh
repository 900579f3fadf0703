#!/usr/bin/env bash
# Pictures of the board window under a virtual display.
#
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT_DIR] [ZOOM]
#
# Builds the picture program, starts it under xvfb-run with the X11 platform, and
# writes board.png (the window, menu bar included, as the program draws it) and
# screen.png (the whole virtual screen, taken with ImageMagick's import). With a
# ZOOM (100, 125, 150, 200 or 300) the window is shown at that zoom with the best
# results line selected, so that its preview and score breakdown show.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${1:-$ROOT/build}
OUT=${2:-$PWD}
ZOOM=${3:-}
mkdir -p "$OUT"

cmake --build "$BUILD" --target board_screenshot >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -e
  QT_QPA_PLATFORM=xcb "$1/tests/gui/board/board_screenshot" "$2/board.png" 5 ${3:+"$3"} &
  program=$!
  sleep 3
  import -window root "$2/screen.png" || true
  wait $program
' _ "$BUILD" "$OUT" "$ZOOM"
echo "$OUT/board.png $OUT/screen.png"
