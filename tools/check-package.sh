#!/usr/bin/env bash
# Checks the Debian package as a new user meets it: lintian on the package; its
# files unpacked into a temporary root (read-only, as a system installation is);
# the desktop entry and the AppStream metadata validated; then both programs run
# from that root with an empty home, finding their files through XDG_DATA_DIRS:
# a search of zelor-cli with the installed English list, and the board window
# started offscreen from the desktop entry's command, which must come up with
# SOWPODS loaded and close cleanly.
#
#   tools/check-package.sh build/zelor_1.0_amd64.deb
set -euo pipefail

package=$(realpath "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
root=$work/root
home=$work/home
mkdir -p "$root" "$home"

step() { printf '\n-- %s\n' "$*"; }
fail() { echo "check-package: $*" >&2; exit 1; }

# A new user's environment: nothing but the package's folders to find files in.
as_new_user() {
  env -i PATH="$root/usr/bin:/usr/bin:/bin" HOME="$home" LANG=C.UTF-8 \
    XDG_DATA_DIRS="$root/usr/share" QT_QPA_PLATFORM=offscreen "$@"
}

step "lintian $(basename "$package")"
lintian --display-info "$package"

step "unpacking into a temporary root"
dpkg-deb --extract "$package" "$root"
dpkg-deb --contents "$package" | awk '{ print $3, $6 }'
chmod -R a-w "$root/usr/share/zelor"

step "desktop entry and AppStream metadata"
desktop=$root/usr/share/applications/org.zelor.Zelor.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.zelor.Zelor.metainfo.xml"

step "versions"
as_new_user zelor --version
as_new_user zelor-cli --version

step "zelor-cli solve with the installed list"
board=$work/board.txt
for row in A B C D E F G; do echo ...............; done >"$board"
echo .....QUIZ...... >>"$board"
for row in I J K L M N O; do echo ...............; done >>"$board"
results=$(as_new_user zelor-cli solve --list "$root/usr/share/zelor/Zelor.sp" --board "$board" --keep 5 AEINRST)
echo "$results"
[ "$(echo "$results" | wc -l)" -eq 5 ] || fail "zelor-cli solve did not list 5 placements"

step "board window from the desktop entry's command, offscreen"
command=$(sed -n 's/^Exec=//p' "$desktop")
started=$(as_new_user ZELOR_QUIT_AFTER_START=1 timeout 120 $command) ||
  fail "the board window did not start and close within two minutes"
echo "$started"
[ "$started" = "loaded: SOWPODS" ] || fail "the board window did not come up with SOWPODS loaded"
[ -f "$home/.config/ZoRized/ZoRized.conf" ] || fail "closing the board window stored no settings"
# The installation cannot be written (except by root): the graph went to the cache folder.
if [ "$(id -u)" -ne 0 ] && [ ! -f "$home/.cache/zelor/Zelor.sp.graph" ]; then
  fail "the word graph of the installed list was not kept in the cache folder"
fi

step "package checked: $(basename "$package"), $(stat -c %s "$package") bytes"
