#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang under ASan and UBSan, and runs each for a while:
#   bench/fuzz.sh [SECONDS] [HARNESS...]      (default 60 seconds, every harness)
# New inputs go to build/fuzz/corpus/<harness>; an input that fails is written to build/fuzz/findings.
# Copy it into fuzz/corpus/<harness>/ with the fix, so the replay test keeps it fixed.
# The readers (of files and of a server's answers) get inputs up to 1 MB from the start, so that shapes
# which only hurt when large are reached, and an input that takes more than FUZZ_TIMEOUT seconds
# (default 1) is a finding: slowness is a fault like a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
timeout="${FUZZ_TIMEOUT:-1}"
shift || true
harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
    for dir in fuzz/corpus/*/; do harnesses+=("$(basename "$dir")"); done
fi

build=build/fuzz
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZUDUZA_FUZZ=ON \
    -DZUDUZA_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${harnesses[@]/#/fuzz_}" >/dev/null

export ASAN_OPTIONS=detect_leaks=0
mkdir -p "$build/findings"
for name in "${harnesses[@]}"; do
    mkdir -p "$build/corpus/$name"
    size=()
    case "$name" in
    vcard_reader | csv_reader | dav_reader) size=(-max_len=1048576 -len_control=0) ;;
    esac
    echo "== $name, $seconds s"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout="$timeout" "${size[@]}" -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$build/corpus/$name" "fuzz/corpus/$name" 2>&1 | grep -E '^(stat::number_of_executed_units|stat::new_units_added|==|SUMMARY|.*(crash|leak|timeout|oom)-)' || true
done
ls "$build/findings"
