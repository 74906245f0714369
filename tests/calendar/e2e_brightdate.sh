#!/usr/bin/env bash
# The real Brightdate on a real Zuduza.mdb under a virtual X screen, used as a person would: click Add,
# type a name, click Refresh, then leave by File > Exit. The new occasion must be in the file and the
# program must have ended.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
e2e_logs+=("$work/stderr.txt")

sqlite3 "$work/Zuduza.mdb" <<'SQL'
CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, Year TEXT, "Zuduza in" TEXT);
CREATE INDEX Name ON Calender (Name);
INSERT INTO Calender VALUES ('Ann', 'Birthday', 'Mar', '14', '1970', '10');
SQL

(cd "$work" && exec "$brightdate") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Brightdate$' | head -n 1)" \
    || fail "no window titled Brightdate"
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Where the buttons are: the client area (466 x 349 pixels at 96 DPI) lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$window")"
menubar=$((HEIGHT - 5235 / 15))
((menubar > 0 && menubar < 60)) || fail "unexpected window size ${WIDTH}x${HEIGHT}"
# centre of a control of the frame "Edit" (which lies at 120, 3120 twips) from its twips
click_in_frame() {
    local x=$(((120 + $1 + $3 / 2) / 15)) y=$((menubar + (3120 + $2 + $4 / 2) / 15))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
}

click_in_frame 5160 240 1095 255 # Add: Text1 takes the focus
xdotool type --delay 40 "Zoe"
sleep 0.3
click_in_frame 5160 1320 1095 255 # Refresh writes the new row

found=""
for _ in $(seq 50); do
    found="$(sqlite3 "$work/Zuduza.mdb" "SELECT count(*) FROM Calender WHERE Name = 'Zoe';" 2>/dev/null || true)"
    [ "$found" = "1" ] && break
    sleep 0.1
done
[ "$found" = "1" ] || fail "the occasion typed is not in Zuduza.mdb (found '$found')"
[ "$(sqlite3 "$work/Zuduza.mdb" "SELECT count(*) FROM Calender;")" = "2" ] || fail "expected 2 rows"

# File > Exit by the keyboard: the program ends, as the alarm window was never opened.
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers e
e2e_expect_exit "$pid" "Brightdate, after File > Exit,"
echo "added Zoe through the window, found it in Zuduza.mdb; Exit ended the program"
