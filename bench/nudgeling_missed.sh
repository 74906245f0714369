#!/usr/bin/env bash
# Missed occasions with a 60-day gap over 100,000 occasions against the same pass with the option off,
# both in the process (bench_nudgeling_missed): the rows that fell on the skipped days are picked out by
# the walk, which reads their names too, since no reminder comes first. Goal: at most 1.5 x the pass with
# the option off. Prints the wall-clock time and, since the machine may be shared, the processor time and
# the fresh pages each pass was given.
#   bench/nudgeling_missed.sh [occasions, default 100000] [runs, default 11]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/bench/build.sh"
bench_build bench_nudgeling_missed
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$build/bench/bench_nudgeling_missed" "$work" "${1:-100000}" "${2:-11}"
