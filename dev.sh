#!/usr/bin/env bash
# Set-up, build, run and test in one place.
#
#   ./dev.sh run      install what is missing, build, fill the installation folder, open the board window
#   ./dev.sh test     the same set-up, then every test (ordinary build, then sanitizer build, then short fuzz runs)
#   ./dev.sh setup    only the set-up (packages, build, installation folder)
#   ./dev.sh check    install what is missing, then check the layers' includes and the formatting
#   ./dev.sh package  the set-up, then the Debian package build/zelor_<version>_<arch>.deb, checked
#
# The installation folder is $ZELOR_HOME, else $XDG_DATA_HOME/zelor, else ~/.local/share/zelor.
# Files already in it are kept; ZELOR_FORCE_INSTALL=1 replaces them.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD=${ZELOR_BUILD_DIR:-$ROOT/build}
BUILD_SAN=${ZELOR_SANITIZER_BUILD_DIR:-$ROOT/build-sanitize}
BUILD_FUZZ=${ZELOR_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
WORDS=$ROOT/.words
JOBS=${ZELOR_JOBS:-$(nproc)}

DEBIAN_PACKAGES=(
  build-essential cmake ninja-build pkg-config git clang-format
  qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libcli11-dev
  libopencv-dev python3-opencv python3-pil python3-numpy
  fonts-dejavu-core fonts-liberation fonts-freefont-ttf fonts-noto-core
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  nodejs npm
  wamerican-large witalian
  xvfb xauth
  python3 librsvg2-bin dpkg-dev lintian desktop-file-utils appstream
)
NPM_PACKAGES=(an-array-of-french-words@2 an-array-of-english-words@2)

log() { printf '\n== %s\n' "$*"; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_debian_packages() {
  local missing=()
  for package in "${DEBIAN_PACKAGES[@]}"; do
    # nodejs/npm may come from another source already: the commands are what counts.
    case $package in
      nodejs) command -v node >/dev/null && continue ;;
      npm) command -v npm >/dev/null && continue ;;
    esac
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  log "installing Debian packages: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

install_npm_packages() {
  [ -f "$WORDS/node_modules/an-array-of-french-words/index.json" ] &&
    [ -f "$WORDS/node_modules/an-array-of-english-words/index.json" ] && return
  log "installing the free word lists from npm"
  mkdir -p "$WORDS"
  npm install --prefix "$WORDS" --no-audit --no-fund --loglevel=error "${NPM_PACKAGES[@]}"
}

build() {
  log "building in $BUILD"
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$BUILD" -j "$JOBS"
}

install_folder() {
  if [ -n "${ZELOR_HOME:-}" ]; then echo "$ZELOR_HOME"
  else echo "${XDG_DATA_HOME:-$HOME/.local/share}/zelor"; fi
}

# Copies one file into the installation folder unless it is already there.
install_file() {
  local source=$1 target=$2
  if [ -e "$target" ] && [ "${ZELOR_FORCE_INSTALL:-0}" != 1 ]; then return; fi
  cp "$source" "$target.tmp" && mv "$target.tmp" "$target"
}

# Compiles one word list into $BUILD/wordlists (where the package takes it from)
# unless it is already there, and copies it into the installation folder.
install_word_list() {
  local name=$1 kind=$2 source=$3 folder=$4
  local compiled=$BUILD/wordlists/$name
  if [ ! -e "$compiled" ] || [ "${ZELOR_FORCE_INSTALL:-0}" = 1 ]; then
    local text=$compiled.txt
    mkdir -p "$BUILD/wordlists"
    node "$ROOT/tools/wordlist-source.js" "$kind" "$source" >"$text"
    "$BUILD/cli/zelor-cli" compile "$text" "$compiled" >/dev/null
    echo "  compiled $name"
  fi
  install_file "$compiled" "$folder/$name"
}

fill_install_folder() {
  local folder
  folder=$(install_folder)
  log "installation folder $folder"
  mkdir -p "$folder"
  install_word_list Zelor.fr json "$WORDS/node_modules/an-array-of-french-words/index.json" "$folder"
  install_word_list Zelor.sp json "$WORDS/node_modules/an-array-of-english-words/index.json" "$folder"
  install_word_list Zelor.tw lower /usr/share/dict/american-english-large "$folder"
  install_word_list Zelor.zi lower /usr/share/dict/italian "$folder"
  local asset
  for asset in "$ROOT"/assets/*.bmp "$ROOT"/assets/*.html; do
    [ -e "$asset" ] && install_file "$asset" "$folder/$(basename "$asset")"
  done
}

setup() {
  install_debian_packages
  install_npm_packages
  build
  fill_install_folder
}

# The include rules of the layers, and every C++ file as .clang-format lays it out.
check_sources() {
  log "layers"
  "$ROOT/tools/check-layers.sh"
  log "formatting"
  git -C "$ROOT" ls-files -z -- '*.h' '*.cpp' | (cd "$ROOT" && xargs -0 clang-format --dry-run --Werror)
  echo "every C++ file is formatted"
}

run_tests() {
  log "tests (ordinary build)"
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"

  log "tests (address and undefined-behaviour sanitizers, windows included)"
  cmake -S "$ROOT" -B "$BUILD_SAN" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZELOR_SANITIZE=ON \
    -DZELOR_BUILD_GUI=ON -DZELOR_BUILD_BENCH=OFF >/dev/null
  # The build lists the tests by running the test programs: the same settings then.
  local sanitizers=(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1)
  env "${sanitizers[@]}" cmake --build "$BUILD_SAN" -j "$JOBS"
  env "${sanitizers[@]}" ctest --test-dir "$BUILD_SAN" --output-on-failure -j "$JOBS"

  if [ -x "$ROOT/tools/fuzz.sh" ]; then
    log "short fuzz runs"
    ZELOR_FUZZ_BUILD_DIR=$BUILD_FUZZ "$ROOT/tools/fuzz.sh" "${ZELOR_FUZZ_SECONDS:-20}"
  fi
}

# The Debian package, then its check: installed into a temporary root and run
# from there with an empty home.
build_package() {
  log "Debian package"
  local package
  package=$(cd "$BUILD" && cpack | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
  "$ROOT/tools/check-package.sh" "$package"
}

case ${1:-} in
  run)
    setup
    log "starting the board window"
    exec "$BUILD/gui/app/zelor"
    ;;
  test)
    setup
    run_tests
    ;;
  setup)
    setup
    ;;
  check)
    install_debian_packages
    check_sources
    ;;
  package)
    setup
    build_package
    ;;
  *)
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
