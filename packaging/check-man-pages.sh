#!/usr/bin/env bash
# Checks that the manual pages follow zelor-cli: every command that
# `zelor-cli --help` lists has its page zelor-cli-COMMAND.1, named in
# zelor-cli.1, and every option that the command's --help lists is in its page.
#
#   check-man-pages.sh ZELOR_CLI MAN_FOLDER
set -euo pipefail
cli=$1 pages=$2
status=0
fail() { echo "$*" >&2; status=1; }

# A long option as roff writes it: --board is \-\-board.
in_page() { grep -qF -- "${1//-/\\-}" "$2"; }

commands=$("$cli" --help | sed -n '/^Subcommands:/,$p' | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p')
[ -n "$commands" ] || fail "no command found in: $cli --help"
for command in $commands; do
  page=$pages/zelor-cli-$command.1
  if [ ! -f "$page" ]; then
    fail "$command: no manual page $page (copy another zelor-cli-*.1 as a start)"
    continue
  fi
  in_page "zelor-cli-$command" "$pages/zelor-cli.1" || fail "$command: not listed in zelor-cli.1"
  for option in $("$cli" "$command" --help | sed -n '/^Options:/,$p' | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
    in_page "$option" "$page" || fail "$command: option $option missing from $page"
  done
done
exit $status
