#!/usr/bin/env bash
# Chimewatch end to end on a private X server: a person sets row 1 to the current minute with a message,
# the message window comes up, is dismissed, and the program is closed with its "Close " button.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
program="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Chimewatch"
e2e_logs+=("$work/out.log")

find_window() { # name, seconds
    local deadline=$((SECONDS + $2)) id
    while ((SECONDS <= deadline)); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
click() { click_designed "$1" "$2"; sleep 0.2; }

# Positions are the controls' twips rectangles at 96 DPI (15 twips a pixel), a few pixels into each, spread
# with the window (click_designed).
"$program" >"$work/out.log" 2>&1 &
app=$!
e2e_pids+=("$app")
win=$(find_window "Alarm Clock" 10) || fail "no window titled Alarm Clock"
sleep 0.5

# The time field fires as soon as it reads as this minute, so the message goes in first; keep 20 s to type.
if (( 10#$(date +%S) > 40 )); then sleep $((61 - 10#$(date +%S))); fi
click 100 73                      # txtMsg
xdotool key ctrl+a
xdotool type --delay 20 "Tea is ready"
click 30 73                       # txtAlarm1
xdotool key ctrl+a
# 24-hour, so no shorter prefix of it is already a readable time that fires before the typing ends.
now=$(date +%H:%M)
xdotool type --delay 20 "$now"
typed=$(date +%s%3N)

msg=$(find_window "Brightdate" 3) || fail "no message window titled Brightdate within 3 s of typing $now"
echo "message window $(( $(date +%s%3N) - typed )) ms after typing $now"
xdotool windowfocus --sync "$msg" 2>/dev/null || true
xdotool key Return
for _ in $(seq 30); do xdotool search --onlyvisible --name '^Brightdate$' >/dev/null 2>&1 || break; sleep 0.1; done
! xdotool search --onlyvisible --name '^Brightdate$' >/dev/null 2>&1 || fail "the message window stayed up"

# The row fired once: no second message in the rest of the minute's ticks.
sleep 1.5
! xdotool search --onlyvisible --name '^Brightdate$' >/dev/null 2>&1 || fail "a second message came"

click 248 292                     # cmdClose
e2e_expect_exit "$app" "Chimewatch, its window closed,"
echo "Chimewatch end to end: ok"
