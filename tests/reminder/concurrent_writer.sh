#!/usr/bin/env bash
# Nudgeling runs PASSES times (30 unless set) on a list of 2,000 occasions, 20 of them due, while
# another program adds, changes and removes occasions in it as fast as it can. Every pass must give
# exactly the 20 reminders, in the order of the rows, and nothing else: no "locked" or "in use" failure.
# Prints each pass's time, the slowest, and how many rounds the writer made meanwhile.
#   concurrent_writer.sh NUDGELING LISTWRITER
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
nudgeling="$1"
writer="$2"
passes="${PASSES:-30}"
# The lists' maker, for the Python script below.
export PYTHONPATH="$e2e_scripts"
cd "$work"
python="$(command -v /usr/bin/python3 || command -v python3)"

"$python" - <<'PY'
import datetime
from occasion_db import MONTHS, create
today = datetime.date.today()
rows = []
for i in range(2000):
    due = i % 100 == 50
    rows.append((f"Person {i}", "Birthday", MONTHS[today.month - 1] if due else "Jan", str(today.day) if due else "1",
                 "1970", "0" if due else "-1"))
create("Zuduza.mdb", rows)
with open("expected.txt", "w") as expected:
    expected.write("Nudgeling: there is no screen to show a message window on.\n")
    for name, occasion, month, day, year, remind in rows:
        if remind == "0":
            expected.write(f"I remembered: {name}'s {occasion} is Today!\n")
PY

"$writer" churn "$work/Zuduza.mdb" >rounds.txt 2>writer.txt &
writer_pid=$!
e2e_pids+=("$writer_pid")
# The writer is under way before the first pass.
for _ in $(seq 100); do [ -s rounds.txt ] && break; sleep 0.1; done
[ -s rounds.txt ] || fail "the writer did not start: $(cat writer.txt)"

slowest=0
for pass in $(seq "$passes"); do
    start=$(date +%s%N)
    status=0
    DISPLAY="" timeout 120 "$nudgeling" 2>nudgeling.txt || status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    ((ms > slowest)) && slowest=$ms
    [ "$status" -eq 0 ] || fail "in pass $pass: Nudgeling ended with status $status after $ms ms: $(cat nudgeling.txt)"
    diff expected.txt nudgeling.txt >diff.txt \
        || fail "in pass $pass: the reminders differ (expected <, got >): $(head -n 5 diff.txt)"
    kill -0 "$writer_pid" 2>/dev/null || fail "in pass $pass: the writer stopped: $(cat writer.txt)"
    printf '%s ' "$ms"
done
echo
echo "$passes passes, each with all 20 reminders in order; slowest $slowest ms;" \
    "the writer made $(tail -n 1 rounds.txt) rounds of three saves meanwhile"
