#!/bin/bash
# Makes the puzzle sets of the exact solver's benchmark in bench/data from the public
# collections in ../shared/data (beside the checkout): a sample of every 49th puzzle with 17
# givens, and the whole "top 1465" list. The files are committed; run this again only when the
# collections change.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source="${1:-$here/../../shared/data}"
out="$here/data"
mkdir -p "$out"
{
    echo "# Every 49th of the known puzzles with 17 givens (Gordon Royle's collection and later"
    echo "# searches), from puzzles_17clue.txt."
    grep -v '^#' "$source/puzzles_17clue.txt" | tr -d '\r' | grep -E '^[0-9.]{81}$' | awk 'NR % 49 == 1'
} > "$out/clue17_sample.txt"
{
    echo "# The \"top 1465\" hard puzzles of the magictour collection, from puzzles_top1465.txt."
    grep -v '^#' "$source/puzzles_top1465.txt" | tr -d '\r' | grep -E '^[0-9.]{81}$'
} > "$out/top1465.txt"
