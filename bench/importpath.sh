#!/usr/bin/env bash
# An import of 200,000 plain cards (FN, N, BDAY; about 20 MB) from the confirmed file to the rows the
# preview shows (bench_importpath): the time, the longest gap of the window's 10 ms timer while the
# worker reads (goal: under 1 s), and the peak memory (goal: at most 200 MB).
# Release build in build/bench. Usage: bench/importpath.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/build.sh
bench_build bench_importpath
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 - "$work" <<'PY'
import datetime, sys
first = datetime.date(1940, 1, 1)
with open(f"{sys.argv[1]}/plain.vcf", "w", newline="") as out:
    for i in range(200_000):
        day = first + datetime.timedelta(days=i % 25_000)
        out.write(f"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Given{i} Family{i}\r\nN:Family{i};Given{i};;;\r\n"
                  f"BDAY:{day.isoformat()}\r\nEND:VCARD\r\n")
PY
QT_QPA_PLATFORM=offscreen "$build/bench/bench_importpath" "$work/plain.vcf"
