#!/usr/bin/env bash
# Fails when an include crosses the layers the other way:
#   - a core file (any folder but gui/, tests/, bench/, fuzz/, tools/) includes
#     a Qt header or a header of gui/;
#   - a file of gui/shared includes a window's header;
#   - a file of one window's folder (gui/<window>/) includes a header of another
#     window's folder or of the window set (gui/app/).
# The window set (gui/app/) may include every window; tests may include anything.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The C++ files of the tree, tracked or new, as paths from the top folder.
sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp'
  else
    find . \( -path './build*' -o -path './.words' -o -path './node_modules' \) -prune \
      -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||'
  fi
}

failures=0
report() {
  printf '%s: %s\n' "$1" "$2" >&2
  failures=$((failures + 1))
}

# Prints "line:text" for each include of the file that matches the pattern.
includes_matching() {
  grep -nE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$2" "$1" || true
}

while IFS= read -r file; do
  [ -f "$file" ] || continue
  case $file in
    tests/* | bench/* | fuzz/* | tools/* | gui/app/*) ;;
    gui/shared/*)
      while IFS= read -r hit; do
        [ -n "$hit" ] && report "$file:${hit%%:*}" "shared code includes a window: ${hit#*:}"
      done < <(includes_matching "$file" '"gui/' | grep -v '"gui/shared/' || true)
      ;;
    gui/*/*)
      window=${file#gui/}
      window=${window%%/*}
      while IFS= read -r hit; do
        [ -n "$hit" ] && report "$file:${hit%%:*}" "a window includes another window: ${hit#*:}"
      done < <(includes_matching "$file" '"gui/' | grep -vE "\"gui/($window|shared)/" || true)
      ;;
    gui/*) ;;
    *)
      while IFS= read -r hit; do
        [ -n "$hit" ] && report "$file:${hit%%:*}" "core code includes Qt or a window: ${hit#*:}"
      done < <(includes_matching "$file" '(<Q|<qt|"gui/)')
      ;;
  esac
done < <(sources)

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures include(s) across the layers" >&2
  exit 1
fi
echo "check-layers: every include points down the layers"
