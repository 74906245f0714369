#!/usr/bin/env bash
# A program saving occasions to the list is killed (SIGKILL) at a random moment, KILLS times (50 unless
# set). After each kill Nudgeling runs first, meeting whatever the killed save left behind, a journal
# included; then the list must pass SQLite's integrity check and hold every occasion whose save had
# returned, and Nudgeling must have reminded of exactly the occasions due, in the order of the rows.
#   crash_safety.sh NUDGELING LISTWRITER
set -euo pipefail
source "$(dirname "$0")/../support/e2e.sh"
nudgeling="$1"
writer="$2"
kills="${KILLS:-50}"
# On a disk, not in memory: waiting for the disk is what keeps a save's journal live long enough for
# kills to land in it.
# The lists' maker, for the Python scripts below.
export PYTHONPATH="$e2e_scripts"
cd "$work"
# Debian's own Python starts at once; one found first on PATH may first resolve which version to run.
python="$(command -v /usr/bin/python3 || command -v python3)"

# A journal that would take changes back. One whose save had not yet changed the file is empty or still
# starts with zeros, and is rightly left alone by everyone.
is_hot() {
    [ -s Zuduza.mdb-journal ] && [ "$(head -c 8 Zuduza.mdb-journal | tr -d '\0' | wc -c)" -gt 0 ]
}

"$python" - <<'PY'
import datetime
from occasion_db import MONTHS, create
today = datetime.date.today()
create("Zuduza.mdb", [("Ann", "Birthday", MONTHS[today.month - 1], str(today.day), "1970", "0"),
                      ("Ben", "Birthday", "Jan", "1", "1970", "-1")])
PY

journals=0
i=0
while ((i < kills)); do
    "$writer" add "$work/Zuduza.mdb" >>saved.txt 2>writer.txt &
    pid=$!
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + r / 32767 * 0.4 }')"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
    i=$((i + 1))
    if is_hot; then journals=$((journals + 1)); fi
    status=0
    DISPLAY="" "$nudgeling" 2>nudgeling.txt || status=$?
    [ "$status" -eq 0 ] || fail "after $i kills: Nudgeling ended with status $status: $(cat nudgeling.txt)"
    ! is_hot \
        || fail "after $i kills: a live journal of $(stat -c %s Zuduza.mdb-journal) bytes is still there after Nudgeling"
    "$python" - <<'PY' || fail "after $i kills: see above"
import datetime, sqlite3, sys
from occasion_db import MONTHS
today = datetime.date.today()
db = sqlite3.connect("file:Zuduza.mdb?mode=ro", uri=True)
check = db.execute("PRAGMA integrity_check").fetchall()
if check != [("ok",)]:
    sys.exit(f"integrity check: {check}")
names = {row[0] for row in db.execute("SELECT Name FROM Calender")}
lost = [name for name in open("saved.txt").read().split("\n") if name and name not in names]
if lost:
    sys.exit(f"{len(lost)} saved occasions lost, {lost[:3]}")
due = [f"I remembered: {name}'s {occasion} is Today!" for name, occasion in db.execute(
    "SELECT Name, Occasion FROM Calender WHERE \"Zuduza in\" = '0' AND Month = ? AND Day = ? ORDER BY rowid",
    (MONTHS[today.month - 1], str(today.day)))]
shown = open("nudgeling.txt").read().split("\n")[1:-1]
if shown != due:
    sys.exit(f"reminders {len(shown)}, due {len(due)}: first difference "
             f"{next(((s, d) for s, d in zip(shown, due) if s != d), None)}")
PY
done
echo "$kills kills; $journals left a live journal, each rolled back by Nudgeling; $(wc -l <saved.txt) saves returned," \
    "none lost; $(sqlite3 Zuduza.mdb "SELECT count(*) FROM Calender WHERE \"Zuduza in\" = '0'") due, all reminded"
