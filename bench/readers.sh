#!/usr/bin/env bash
# The contacts and spreadsheet readers alone (bench_readers), with the file already in memory, beside
# python3-vobject parsing the same contacts (vobject.readComponents), in one run:
#  - 200,000 plain cards (FN, N, BDAY; about 20 MB): goal, the reader at most 0.1 x vobject's time;
#  - one card whose FN is folded over 800,000 lines (5.6 MB): goal, under 1 s;
#  - 200,000 spreadsheet rows, for scale.
# Times are the fastest of RUNS readings; peak memory is the whole process's (GNU time), file included.
# Release build in build/bench. Usage: bench/readers.sh [RUNS, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}

source bench/build.sh
bench_build bench_readers
reader="$build/bench/bench_readers"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Debian's python3-vobject, whatever python3 comes first on PATH.
python=/usr/bin/python3

$python - "$work" <<'PY'
import datetime, sys
work = sys.argv[1]
first = datetime.date(1940, 1, 1)
with open(f"{work}/plain.vcf", "w", newline="") as out:
    for i in range(200_000):
        day = first + datetime.timedelta(days=i % 25_000)
        out.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Given{i} Family{i}\r\nN:Family{i};Given{i};;;\r\n"
                  f"BDAY:{day.isoformat()}\r\nEND:VCARD\r\n")
with open(f"{work}/folded.vcf", "wb") as out:
    out.write(b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN" + b"\r\n ;X=a" * 800_000 + b":name\r\nBDAY:1980-01-01\r\nEND:VCARD\r\n")
with open(f"{work}/plain.csv", "w", newline="") as out:
    out.write("Name,Occasion,Month,Day,Year,Zuduza in\r\n")
    for i in range(200_000):
        out.write(f"Given{i} Family{i},Birthday,Mar,{i % 28 + 1},{1940 + i % 80},7\r\n")
PY
cat >"$work/vobject_read.py" <<'PY'
import sys, time, vobject
text = open(sys.argv[1], encoding="utf-8", newline="").read()
fastest, cards = None, 0
for _ in range(int(sys.argv[2])):
    start = time.perf_counter()
    cards = sum(1 for _ in vobject.readComponents(text))
    took = (time.perf_counter() - start) * 1000
    fastest = took if fastest is None else min(fastest, took)
print(f"{fastest:.0f} {cards}")
PY

# Prints "ms rows peak-MiB" of a command that prints "ms rows".
measure() {
    local out
    out="$(/usr/bin/time -f "%M" -o "$work/peak" "$@")" || { echo "- - -"; return; }
    echo "$out $(awk '{ printf "%.0f", $1 / 1024 }' "$work/peak")"
}

printf '%-26s %12s %10s %10s %14s %10s %10s %8s\n' file "reader ms" rows "peak MiB" "vobject ms" cards \
    "peak MiB" ratio
for name in plain.vcf folded.vcf plain.csv; do
    file="$work/$name"
    read -r ms rows peak <<<"$(measure "$reader" "$file" "$runs")"
    vms=- cards=- vpeak=- ratio=-
    if [[ $name == *.vcf ]]; then
        # vobject gets one run: it is the slow side, and its time varies little.
        read -r vms cards vpeak <<<"$(measure timeout 600 "$python" "$work/vobject_read.py" "$file" 1)"
        [[ $vms != - ]] && ratio="$(awk -v a="$ms" -v b="$vms" 'BEGIN { printf "%.3f", a / b }')"
    fi
    printf '%-26s %12s %10s %10s %14s %10s %10s %8s\n' "$name ($(du -m "$file" | cut -f1) MB)" "$ms" "$rows" "$peak" \
        "$vms" "$cards" "$vpeak" "$ratio"
done
echo "goals: plain.vcf ratio <= 0.1; folded.vcf under 1000 ms"
