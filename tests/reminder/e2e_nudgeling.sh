#!/usr/bin/env bash
# The real Nudgeling on a real Zuduza.mdb under a virtual X screen, its message windows read as a screen
# reader reads them and answered the way a person would, with Return, one after the other, the message
# module loaded for them; a pass with nothing due, which loads no GUI at all. Then a folder
# without the list, runs without a screen, and a run without the message module.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
nudgeling="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Nudgeling"
e2e_traced_nudgeling "$nudgeling"
e2e_logs+=("$work/stderr.txt")
e2e_accessibility

# Runs Nudgeling in the folder $1 and expects the message windows "title|text" given, each alone on the
# screen and in this order; answers each with Return, then expects the program to end with status $2.
expect_windows() {
    local folder="$1" status="$2"
    shift 2
    rm -f "$work"/loader.*
    (cd "$folder" && exec "$traced") 2>"$work/stderr.txt" &
    local pid=$!
    e2e_pids+=("$pid")
    e2e_expect_messages Nudgeling "$pid" "$status" "$@"
}

# Fails unless the file holds exactly the expected lines.
expect_lines() {
    local file="$1" what="$2"
    shift 2
    diff <(printf '%s\n' "$@") "$file" >"$work/diff.txt" || fail "$what differ (expected <, got >): $(cat "$work/diff.txt")"
}

# --- Two occasions due today (Ben's 3 days ahead, Ann's on the day) and one not due -----------------
ben="$(/usr/bin/python3 "$e2e_scripts/occasion_db.py" due "$work/Zuduza.mdb")"
before="$(sha256sum "$work/Zuduza.mdb")"

# In the order of the rows: Ben first, though Ann's day is sooner.
expect_windows "$work" 0 "I remembered|$ben" "I remembered|Ann's Birthday is Today!"
[ "$(sha256sum "$work/Zuduza.mdb")" = "$before" ] || fail "Nudgeling changed Zuduza.mdb"
e2e_loaded_gui "$work"/loader.* || fail "LD_DEBUG shows no message module loaded for the reminders"
echo "reminders: both windows read in order, status 0, file unchanged"

# --- Nothing due: the login path loads neither Qt's GUI nor the message module ----------------------
mkdir "$work/quiet"
/usr/bin/python3 "$e2e_scripts/occasion_db.py" none-due "$work/quiet/Zuduza.mdb" 20
rm -f "$work"/loader.*
(cd "$work/quiet" && exec "$traced") 2>"$work/stderr.txt" || fail "a pass with nothing due: status $?"
[ ! -s "$work/stderr.txt" ] || fail "a pass with nothing due wrote: $(cat "$work/stderr.txt")"
grep -q "calling init: .*libQt6Core" "$work"/loader.* || fail "LD_DEBUG shows no library loaded"
! e2e_loaded_gui "$work"/loader.* || fail "a pass with nothing due loaded the GUI: $(grep -hE 'Gui|Widgets|dialogs' "$work"/loader.*)"
! grep -qE "calling init: .*(libQt6Network|libical|libnudgelingpublish)" "$work"/loader.* \
    || fail "a pass with nothing due loaded the publish: $(grep -hE 'calling init: .*(Network|libical|publish)' "$work"/loader.*)"
echo "nothing due: no GUI and no publish loaded"

# --- No Zuduza.mdb: a window titled "Brightdate" that says so, stderr, a failure status, nothing made -
# A session without XDG_RUNTIME_DIR: Qt's note of it is no line of Nudgeling's.
mkdir "$work/empty"
(unset XDG_RUNTIME_DIR && expect_windows "$work/empty" 1 "Brightdate|$work/empty/Zuduza.mdb does not exist.")
expect_lines "$work/stderr.txt" "lines on stderr for a missing list" "Nudgeling: $work/empty/Zuduza.mdb does not exist."
[ ! -e "$work/empty/Zuduza.mdb" ] || fail "Nudgeling created Zuduza.mdb"
echo "missing list: failure window, status 1, nothing created"

# --- No screen (none at all, or one that does not answer): only Nudgeling's own lines on stderr ------
for display in "" ":9999"; do
    status=0
    (cd "$work" && DISPLAY="$display" exec "$nudgeling") 2>"$work/stderr.txt" || status=$?
    [ "$status" -eq 0 ] || fail "without a screen (DISPLAY='$display') Nudgeling ended with status $status"
    expect_lines "$work/stderr.txt" "lines on stderr without a screen (DISPLAY='$display')" \
        "Nudgeling: there is no screen to show a message window on." \
        "I remembered: $ben" "I remembered: Ann's Birthday is Today!"
done
status=0
(cd "$work/empty" && DISPLAY="" exec "$nudgeling") 2>"$work/stderr.txt" || status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "a missing list without a screen ended with status $status"
# The failure once, under Nudgeling's name, and nothing from Qt.
expect_lines "$work/stderr.txt" "lines on stderr for a missing list without a screen" \
    "Nudgeling: $work/empty/Zuduza.mdb does not exist." "Nudgeling: there is no screen to show a message window on."
echo "no screen: reminders and the failure on stderr, statuses 0 and $status"

# --- Control characters in a name reach a terminal escaped, the NUL too, and the line is whole -------
mkdir "$work/controls"
PYTHONPATH="$e2e_scripts" python3 - "$work/controls/Zuduza.mdb" <<'PY'
import datetime, sys
from occasion_db import MONTHS, create
today = datetime.date.today()
create(sys.argv[1], [("Ann\0Bea\x1b[2J\tC:\\0", "Birthday", MONTHS[today.month - 1], str(today.day), "1990", "0")])
PY
(cd "$work/controls" && DISPLAY="" exec "$nudgeling") 2>"$work/stderr.txt" || fail "status $?"
expect_lines "$work/stderr.txt" "escaped lines" "Nudgeling: there is no screen to show a message window on." \
    'I remembered: Ann\0Bea\x1b[2J\tC:\\0'"'s Birthday is Today!"
echo "control characters: escaped on stderr, the NUL as \\0"

# --- The program copied away from its message module: the reminders still reach stderr ------------
mkdir "$work/alone"
cp "$nudgeling" "$work/alone/"
status=0
(cd "$work" && exec "$work/alone/Nudgeling") 2>"$work/stderr.txt" || status=$?
[ "$status" -eq 0 ] || fail "without its module Nudgeling ended with status $status"
grep -q "I remembered: Ann's Birthday is Today!" "$work/stderr.txt" || fail "stderr: $(cat "$work/stderr.txt")"
[ "$(sha256sum "$work/Zuduza.mdb")" = "$before" ] || fail "Nudgeling changed Zuduza.mdb"
echo "no module: reminders on stderr, status 0"
