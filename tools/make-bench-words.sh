#!/usr/bin/env bash
# Writes cli/BenchWords.txt, the small English word list that `zelor-cli bench`
# searches when no list is given, so that its checksum is the same on every
# machine. The words come from the free npm package an-array-of-english-words
# (MIT licence), the source of the installed English list: every word of two
# or three letters, which most plays cross, and every 80th longer word in the
# package's order. About 4,800 words, under 40 KB.
#
#   tools/make-bench-words.sh [PATH/TO/an-array-of-english-words/index.json]
#
# Changing the list changes the bench checksum: write the new one to
# bench/signature.txt in the same commit.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SOURCE=${1:-$ROOT/.words/node_modules/an-array-of-english-words/index.json}
node "$ROOT/tools/wordlist-source.js" json "$SOURCE" |
  awk 'length($0) <= 3 || NR % 80 == 0' >"$ROOT/cli/BenchWords.txt.tmp"
mv "$ROOT/cli/BenchWords.txt.tmp" "$ROOT/cli/BenchWords.txt"
