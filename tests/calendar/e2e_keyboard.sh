#!/usr/bin/env bash
# Brightdate with the keyboard only, read through the accessibility bus as a screen reader reads it: move
# to the third row of the grid and press Return, change its occasion and refresh, open the help with F1
# and close it with Escape, leave with the quit key. The change must be in the list.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
list="$work/list/Zuduza.mdb"
e2e_logs+=("$work/stderr.txt")
e2e_accessibility
reader="$(dirname "$0")/../support/accessible_state.py"
heard() { /usr/bin/python3 "$reader" Brightdate "$@"; }
# Presses keys in the window that has the focus, then lets the program answer them.
press() {
    xdotool key --clearmodifiers "$@"
    sleep 0.4
}

mkdir -p "$work/list" "$work/home"
e2e_make_list "$list" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')" \
    "('Ben', 'Wedding Anniversary', 'Jun', '2', '1990', '5')" "('Cleo', 'Birthday', 'Jul', '20', '1985', '3')"
(cd "$work/list" && HOME="$work/home" exec "$brightdate") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
window="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
xdotool windowfocus --sync "$window"
eventually bash -c "[ \"\$(/usr/bin/python3 '$reader' Brightdate text Name)\" = Ann ]" \
    || fail "the first row is not shown at the start"

# The focus starts in the grid, on its first row's framed cell.
eventually bash -c "[ \"\$(/usr/bin/python3 '$reader' Brightdate focus)\" = 'Brightdate | table | Occasions' ]" \
    || fail "the focus is not in the grid at the start but at: $(heard focus)"
press Down Down Return
[ "$(heard text Name)" = "Cleo" ] || fail "Return on row 3 shows \"$(heard text Name)\", not Cleo"

# Alt+C reaches the Occasion field through its label; Alt+R is Refresh.
press alt+c
[ "$(heard focus)" = "Brightdate | text | Occasion" ] || fail "Alt+C went to $(heard focus)"
press ctrl+a
xdotool type --delay 40 "Retirement"
press alt+r
query() { sqlite3 "$list" "$1" 2>/dev/null || true; }
eventually bash -c "[ \"\$(sqlite3 '$list' \"SELECT Occasion FROM Calender WHERE Name = 'Cleo';\" 2>/dev/null)\" = Retirement ]" \
    || fail "Refresh did not write the change: $(query "SELECT Name, Occasion FROM Calender;")"

press F1
heard window "Brightdate Help" || fail "F1 showed no help window"
help="$(e2e_window '^Brightdate Help$')" || fail "no X window titled Brightdate Help"
xdotool windowfocus --sync "$help"
press Escape
heard gone "Brightdate Help" || fail "Escape left the help window open"

xdotool windowfocus --sync "$window"
press ctrl+q
e2e_expect_exit "$pid" "Brightdate, after the quit key,"
[ "$(query "SELECT Name || '/' || Occasion FROM Calender ORDER BY rowid;")" = "$(printf 'Ann/Birthday\nBen/Wedding Anniversary\nCleo/Retirement')" ] \
    || fail "the list holds: $(query "SELECT Name, Occasion FROM Calender;")"
echo "row 3 by Return, its occasion changed and refreshed, help by F1 closed by Escape, all by the keyboard"
