#!/usr/bin/env bash
# Plays a short game on the real program under a virtual display, as a user
# would with the mouse and the keyboard, and takes a picture after each step:
# a position copied onto the board, a search, a result placed, a search with a blank.
#
#   tools/play-session.sh [BUILD_DIR] [OUTPUT_DIR]
#
# Needs xdotool and ImageMagick, and an installation folder holding Zelor.sp
# and the images (ZELOR_HOME, else the default folder, as filled by ./dev.sh setup).
# The settings go to a temporary folder, so the user's own are left alone.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${1:-$ROOT/build}
OUT=${2:-$PWD}
mkdir -p "$OUT"
command -v xdotool >/dev/null || { echo "xdotool is needed (apt-get install xdotool)" >&2; exit 2; }
cmake --build "$BUILD" --target zelor >/dev/null

CONFIG=$(mktemp -d)
trap 'rm -rf "$CONFIG"' EXIT

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  build=$1 out=$2
  XDG_CONFIG_HOME=$3 QT_QPA_PLATFORM=xcb "$build/gui/app/zelor" &
  program=$!
  until window=$(xdotool search --name "LE ZELOR" 2>/dev/null); do sleep 0.2; done
  sleep 1
  xdotool windowfocus --sync "$window"
  # Without a window manager the window sits at (514, 11) and its client area
  # starts under the 18-pixel menu bar.
  ox=514 oy=29
  square() { echo $((ox + 23 + $1 * 16 + 7)) $((oy + 21 + $2 * 16 + 7)); }
  click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
  shot() { import -window root -crop 269x394+514+11 "$out/play-$1.png"; }
  rack() { click $((ox + 60)) $((oy + 360)); xdotool key ctrl+a; xdotool type --delay 60 "$1"; xdotool key Return; sleep 4; }

  click $(square 6 7); xdotool type --delay 60 cat
  click $(square 8 5); click $(square 8 5); xdotool type --delay 60 pi
  shot 1-position
  rack eirnost
  shot 2-search
  xdotool mousemove $((ox + 60)) $((oy + 300)) click --repeat 2 --delay 80 1; sleep 1
  shot 3-placed
  rack "adeu?"
  shot 4-search-again
  kill $program
' _ "$BUILD" "$OUT" "$CONFIG"
ls "$OUT"/play-*.png
