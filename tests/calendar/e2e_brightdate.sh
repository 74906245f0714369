#!/usr/bin/env bash
# The real Brightdate on a real Zuduza.mdb under a virtual X screen, used as a person would: click Add,
# type a name, click Refresh, then leave by File > Exit. The new occasion must be in the file and the
# program must have ended. Then the ways a program ends without its window being closed: SIGTERM while a
# change is typed and SIGHUP while a new row is, both saved; and SIGTERM while another program holds the
# file, where the change typed and the reason go to stderr.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
list="$work/Zuduza.mdb"
e2e_logs+=("$work/stderr.txt")

e2e_make_list "$list" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')"

# Starts Brightdate in $work and finds its window; sets pid, window and menubar.
start_brightdate() {
    (cd "$work" && exec "$brightdate") 2>"$work/stderr.txt" &
    pid=$!
    e2e_pids+=("$pid")
    window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brightdate$' | head -n 1)" \
        || fail "no window titled Brightdate"
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    # Where the buttons are: the client area (466 x 349 pixels at 96 DPI as designed) lies below the menu
    # bar, spread for the desktop's font as much as the window is wider than designed.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    menubar=$((HEIGHT - 5235 * WIDTH / 15 / 466))
    ((WIDTH >= 466 && menubar > 0 && menubar < 60)) || fail "unexpected window size ${WIDTH}x${HEIGHT}"
}

# centre of a control of the frame "Edit" (which lies at 120, 3120 twips) from its twips
click_in_frame() {
    local x=$(((120 + $1 + $3 / 2) * WIDTH / 15 / 466)) y=$((menubar + (3120 + $2 + $4 / 2) * WIDTH / 15 / 466))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
}

# Types over the text of the Occasion field.
type_occasion() {
    click_in_frame 1320 600 3375 285
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 40 "$1"
    sleep 0.3
}

query() { sqlite3 "$list" "$1" 2>/dev/null || true; }
# True when the query $2 answers $1: asked afresh at every call, so that eventually waits for the file.
answers() { [ "$(query "$2")" = "$1" ]; }

start_brightdate
click_in_frame 5160 240 1095 255 # Add: Text1 takes the focus
xdotool type --delay 40 "Zoe"
sleep 0.3
click_in_frame 5160 1320 1095 255 # Refresh writes the new row
eventually answers 1 "SELECT count(*) FROM Calender WHERE Name = 'Zoe';" \
    || fail "the occasion typed is not in Zuduza.mdb"
[ "$(query "SELECT count(*) FROM Calender;")" = "2" ] || fail "expected 2 rows"

# File > Exit by the keyboard: the program ends, as the alarm window was never opened.
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers e
e2e_expect_exit "$pid" "Brightdate, after File > Exit,"
echo "added Zoe through the window, found it in Zuduza.mdb; Exit ended the program"

# SIGTERM with a change typed and not yet saved: the closing steps save it, and the program ends.
start_brightdate
type_occasion "Retirement"
kill -TERM "$pid"
e2e_expect_exit "$pid" "Brightdate, after SIGTERM," 143
[ "$(query "SELECT Occasion FROM Calender WHERE Name = 'Ann';")" = "Retirement" ] \
    || fail "the change typed before SIGTERM was not saved"

# SIGHUP, as when the session ends, with a new row typed: it is saved too.
start_brightdate
click_in_frame 5160 240 1095 255
xdotool type --delay 40 "Yan"
sleep 0.3
kill -HUP "$pid"
e2e_expect_exit "$pid" "Brightdate, after SIGHUP," 129
[ "$(query "SELECT count(*) FROM Calender WHERE Name = 'Yan';")" = "1" ] \
    || fail "the new row typed before SIGHUP was not saved"

# SIGTERM while another program holds the file past the wait: nothing vanishes without a word.
start_brightdate
type_occasion "Gala"
mkfifo "$work/holder"
sqlite3 "$list" <"$work/holder" &
holder=$!
e2e_pids+=("$holder")
exec 4>"$work/holder"
echo "BEGIN EXCLUSIVE;" >&4
eventually bash -c "! sqlite3 '$list' 'SELECT count(*) FROM Calender;' >/dev/null 2>&1" || fail "the lock was not taken"
kill -TERM "$pid"
e2e_expect_exit "$pid" "Brightdate, after SIGTERM with the file held," 143
echo "COMMIT;" >&4
exec 4>&-
e2e_expect_exit "$holder" "sqlite3, holding the file,"
[ "$(query "SELECT Occasion FROM Calender WHERE Name = 'Ann';")" = "Retirement" ] || fail "the file was changed"
grep -qxF "Brightdate: the last change could not be saved: $list is in use by another program; try again." \
    "$work/stderr.txt" || fail "stderr does not give the reason"
grep -qxF "  Occasion: Gala" "$work/stderr.txt" || fail "stderr does not give the change typed"
grep -qxF "  Name: Ann" "$work/stderr.txt" || fail "stderr does not name the occasion"
echo "SIGTERM and SIGHUP saved what was typed; with the file held, stderr kept it"
