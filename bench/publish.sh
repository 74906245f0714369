#!/usr/bin/env bash
# Times Nudgeling --publish of COUNT occasions (10,000 unless set) into a new collection on a local
# Radicale, then a re-publish after one edit, each with its request count; beside it vdirsyncer sync of the
# same events, as one .ics file each in a local folder, into another new collection on the same server.
# Goals: the first publish at most half of vdirsyncer's time; the re-publish at most 3 requests, under 1 s.
# Radicale's own part is shown apart: the requests it logged, the seconds it took to answer them (by its
# log), and the CPU time it spent on each run.
# SERVER=xandikos publishes to a local xandikos instead (no password; the requests are those Nudgeling
# counts, the server's own time is not shown, and vdirsyncer is left out). PROFILE=file.prof writes where Radicale's time
# went (pstats, bench/radicale_profile.py), over all three runs.
# Needs radicale, xandikos and vdirsyncer (scripts/install-deps.sh).
#   bench/publish.sh [build folder]      (default: build/bench, a Release build without tests)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build/bench}")"
count="${COUNT:-10000}"
kind="${SERVER:-radicale}"
[ "$kind" = radicale ] || [ "$kind" = xandikos ] || { echo "SERVER is radicale or xandikos" >&2; exit 2; }

source "$root/bench/build.sh"
bench_build Nudgeling
nudgeling="$build/bin/Nudgeling"
work="$(mktemp -d)"
server=""
cleanup() {
    if [ -n "$server" ]; then
        # Radicale writes its profile as it ends.
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# A private home for the settings and the publish's record.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
if [ "$kind" = xandikos ]; then
    xandikos -d "$work/xandikos" --defaults -l 127.0.0.1 -p "$port" >"$work/xandikos.log" 2>&1 &
    server=$!
    until curl -s -o /dev/null "http://127.0.0.1:$port/"; do sleep 0.1; done
    base="http://127.0.0.1:$port/user/calendars"
else
    printf 'alice:s3cret\n' >"$work/users"
    radicale=(radicale)
    [ -z "${PROFILE:-}" ] || radicale=(/usr/bin/python3 "$root/bench/radicale_profile.py" "$(realpath -m "$PROFILE")")
    "${radicale[@]}" --config "" --server-hosts "127.0.0.1:$port" --auth-type htpasswd \
        --auth-htpasswd-filename "$work/users" --auth-htpasswd-encryption plain --auth-delay 0 \
        --rights-type owner_only --storage-filesystem-folder "$work/collections" --logging-level info \
        >"$work/radicale.log" 2>&1 &
    server=$!
    until curl -s -o /dev/null "http://127.0.0.1:$port/"; do sleep 0.1; done
    base="http://127.0.0.1:$port/alice"
fi

# The requests Radicale logged since the last call, the seconds it took to answer them and the CPU
# seconds it spent since then, in $requests, $took and $cpu.
logged=0
cpu_then=0
served_then=0
radicale_since() {
    local lines now served
    if [ "$kind" = xandikos ]; then
        # Nudgeling says how many requests it sent.
        requests="$(grep -oE '[0-9]+ requests' "$work/said" 2>/dev/null | cut -d' ' -f1 || true)"
        took=- cpu=-
        return
    fi
    lines="$(grep -c ' request for ' "$work/radicale.log" || true)"
    # Radicale logs each response with the seconds it took.
    served="$(grep -oE 'response status for .* in [0-9.]+ seconds' "$work/radicale.log" \
        | awk '{ sum += $(NF - 1) } END { printf "%.2f", sum }')"
    took="$(awk "BEGIN { printf \"%.2f\", $served - $served_then }")"
    served_then="$served"
    now="$(awk '{ printf "%.2f", ($14 + $15) / '"$(getconf CLK_TCK)"' }' "/proc/$server/stat")"
    requests=$((lines - logged))
    cpu="$(awk "BEGIN { printf \"%.2f\", $now - $cpu_then }")"
    logged="$lines"
    cpu_then="$now"
}
# Runs the command and prints the seconds it took; its output goes to $work/said.
seconds() {
    python3 -c 'import subprocess, sys, time; t = time.monotonic(); subprocess.run(sys.argv[2:], check=True, stdout=open(sys.argv[1], "w")); print(f"{time.monotonic() - t:.2f}")' "$work/said" "$@"
}

mkdir "$work/list"
python3 "$root/scripts/occasion_db.py" none-due "$work/list/Zuduza.mdb" "$count"
mkdir -p "$XDG_CONFIG_HOME/zuduza"
if [ "$kind" = xandikos ]; then
    printf '[Publish]\nUrl=%s/occasions/\n' "$base" >"$XDG_CONFIG_HOME/zuduza/zuduza.conf"
else
    printf '[Publish]\nUrl=%s/occasions/\nUser=alice\nPasswordCommand=/bin/echo s3cret\n' "$base" \
        >"$XDG_CONFIG_HOME/zuduza/zuduza.conf"
fi
cd "$work/list"
radicale_since

first="$(seconds "$nudgeling" --publish)"
radicale_since
first_requests=$requests first_took=$took first_cpu=$cpu
python3 - "$work/list/Zuduza.mdb" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("UPDATE Calender SET Occasion = ? WHERE rowid = (SELECT min(rowid) FROM Calender)", ("Name day",))
db.commit()
PY
again="$(seconds "$nudgeling" --publish)"
radicale_since
again_requests=$requests again_took=$took again_cpu=$cpu

row() { printf "%-32s %9s %9s %12s %15s\n" "$@"; }
if [ "$kind" = xandikos ]; then
    row "$count occasions" seconds requests "server s" "server CPU s"
    row "Nudgeling --publish, first" "$first" "$first_requests" "$first_took" "$first_cpu"
    row "Nudgeling --publish, one edit" "$again" "$again_requests" "$again_took" "$again_cpu"
    exit 0
fi

# vdirsyncer gets the very files Radicale keeps for the publish, into a collection of its own.
mkdir "$work/vdir"
cp "$work/collections/collection-root/alice/occasions/"*.ics "$work/vdir/"
curl -s -o /dev/null -u alice:s3cret -X MKCALENDAR "$base/vdir/"
cat >"$work/vdirsyncer.conf" <<EOF
[general]
status_path = "$work/vstatus/"

[pair bench]
a = "local"
b = "server"
collections = null

[storage local]
type = "filesystem"
path = "$work/vdir/"
fileext = ".ics"

[storage server]
type = "caldav"
url = "$base/vdir/"
username = "alice"
password = "s3cret"
EOF
vdirsyncer -c "$work/vdirsyncer.conf" discover bench </dev/null >/dev/null
radicale_since
vdir="$(seconds vdirsyncer --verbosity WARNING -c "$work/vdirsyncer.conf" sync)"
radicale_since
vdir_requests=$requests vdir_took=$took vdir_cpu=$cpu
items="$(find "$work/collections/collection-root/alice/vdir" -maxdepth 1 -name '*.ics' | wc -l)"
[ "$items" -eq "$count" ] || { echo "vdirsyncer left $items items of $count" >&2; exit 1; }

row "$count occasions" seconds requests "Radicale s" "Radicale CPU s"
row "Nudgeling --publish, first" "$first" "$first_requests" "$first_took" "$first_cpu"
row "Nudgeling --publish, one edit" "$again" "$again_requests" "$again_took" "$again_cpu"
row "vdirsyncer sync, first" "$vdir" "$vdir_requests" "$vdir_took" "$vdir_cpu"
python3 - "$first" "$vdir" "$again" "$again_requests" <<'PY'
import sys
first, vdir, again, requests = float(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
print(f"first publish / vdirsyncer: {first / vdir:.2f} (goal at most 0.5)")
print(f"re-publish after one edit: {requests} requests in {again:.2f} s (goal at most 3, under 1 s)")
PY
