#!/usr/bin/env bash
# The real Nudgeling on a real Zuduza.mdb under a virtual X screen, its message windows answered the
# way a person would: Return on each window titled "I remembered". Then a folder without the list.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
nudgeling="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Nudgeling"
e2e_logs+=("$work/stderr.txt")

# --- Two occasions due today (one on the day, one 3 days ahead) and one not due --------------------
python3 - "$work/Zuduza.mdb" <<'PY'
import datetime, sqlite3, sys
months = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
today = datetime.date.today()
def row(name, occasion, ahead, remind):
    d = today + datetime.timedelta(days=ahead)
    return (name, occasion, months[d.month - 1], str(d.day), "1990", str(remind))
db = sqlite3.connect(sys.argv[1])
db.executescript('CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, Year TEXT, "Zuduza in" TEXT);'
                 'CREATE INDEX Name ON Calender (Name);')
db.executemany("INSERT INTO Calender VALUES (?, ?, ?, ?, ?, ?)",
               [row("Ann", "Birthday", 0, 0), row("Dora", "Birthday", 20, 5), row("Ben", "Wedding", 3, 7)])
db.commit()
db.close()
PY
before="$(sha256sum "$work/Zuduza.mdb")"

e2e_run_answering "I remembered" "$work" "$nudgeling"
answered=$e2e_answered status=$e2e_status
[ "$status" -eq 0 ] || fail "Nudgeling ended with status $status: $(cat "$work/stderr.txt")"
[ "$answered" -eq 2 ] || fail "expected 2 reminders, answered $answered"
[ "$(sha256sum "$work/Zuduza.mdb")" = "$before" ] || fail "Nudgeling changed Zuduza.mdb"
echo "reminders: $answered answered, status 0, file unchanged"

# --- No Zuduza.mdb: a critical window titled "Brightdate", stderr, a failure status, nothing created -
mkdir "$work/empty"
e2e_run_answering "Brightdate" "$work/empty" "$nudgeling"
answered=$e2e_answered status=$e2e_status
[ "$status" -ne 0 ] || fail "a missing list must end with a failure status"
[ "$answered" -eq 1 ] || fail "expected 1 failure window, answered $answered"
grep -q "Zuduza.mdb does not exist" "$work/stderr.txt" || fail "stderr: $(cat "$work/stderr.txt")"
[ ! -e "$work/empty/Zuduza.mdb" ] || fail "Nudgeling created Zuduza.mdb"
echo "missing list: failure window, status $status, nothing created"

# --- No screen (none at all, or one that does not answer): the reminders go to stderr, status 0 ------
for display in "" ":9999"; do
    status=0
    (cd "$work" && DISPLAY="$display" exec "$nudgeling") 2>"$work/stderr.txt" || status=$?
    [ "$status" -eq 0 ] || fail "without a screen (DISPLAY='$display') Nudgeling ended with status $status"
    grep -q "I remembered: Ann's Birthday is Today!" "$work/stderr.txt" || fail "stderr: $(cat "$work/stderr.txt")"
    grep -q "I remembered: Ben's .* Wedding in 3 Days" "$work/stderr.txt" || fail "stderr: $(cat "$work/stderr.txt")"
done
status=0
(cd "$work/empty" && DISPLAY="" exec "$nudgeling") 2>"$work/stderr.txt" || status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "a missing list without a screen ended with status $status"
grep -q "Zuduza.mdb does not exist" "$work/stderr.txt" || fail "stderr: $(cat "$work/stderr.txt")"
echo "no screen: reminders and the failure on stderr, statuses 0 and $status"

# --- The program copied away from its message module: the reminders still reach stderr ------------
mkdir "$work/alone"
cp "$nudgeling" "$work/alone/"
status=0
(cd "$work" && exec "$work/alone/Nudgeling") 2>"$work/stderr.txt" || status=$?
[ "$status" -eq 0 ] || fail "without its module Nudgeling ended with status $status"
grep -q "I remembered: Ann's Birthday is Today!" "$work/stderr.txt" || fail "stderr: $(cat "$work/stderr.txt")"
[ "$(sha256sum "$work/Zuduza.mdb")" = "$before" ] || fail "Nudgeling changed Zuduza.mdb"
echo "no module: reminders on stderr, status 0"
