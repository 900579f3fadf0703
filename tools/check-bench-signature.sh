#!/usr/bin/env bash
# Fails when the searches list other lines than before: `zelor-cli bench` on
# its built-in word list must give, with both engines, the checksum written in
# bench/signature.txt. A change of results is caught even when both engines
# change together. When a change of results is meant, write the new checksum
# there in the same commit and say why in its message.
#
#   tools/check-bench-signature.sh [PATH/TO/zelor-cli]   (default: the build folder's)
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CLI=${1:-${ZELOR_BUILD_DIR:-$ROOT/build}/cli/zelor-cli}
expected=$(tr -d '[:space:]' <"$ROOT/bench/signature.txt")
for engine in fast reference; do
  summary=$("$CLI" bench --engine "$engine" | tail -n 1)
  actual=$(sed -n 's/.* checksum \([0-9a-f]*\),.*/\1/p' <<<"$summary")
  if [ "$actual" != "$expected" ]; then
    echo "bench signature: the $engine engine gives checksum ${actual:-(none)}, bench/signature.txt" \
      "expects $expected: the searches list other lines than before" >&2
    echo "  $summary" >&2
    exit 1
  fi
done
echo "bench signature $expected: both engines agree with bench/signature.txt"
