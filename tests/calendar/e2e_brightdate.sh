#!/usr/bin/env bash
# The real Brightdate on a real Zuduza.mdb under a virtual X screen, used as a person would: click Add,
# type a name, click Refresh, then leave by File > Exit. The new occasion must be in the file and the
# program must have ended.
set -euo pipefail

unset QT_QPA_PLATFORM # a real X11 window, not the offscreen plugin
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
work="$(mktemp -d)"
pid=""
xvfb=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A private screen: -displayfd picks a free display, so parallel tests never race for one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/.display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/.display" ] && break; sleep 0.1; done
[ -s "$work/.display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/.display")"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/stderr.txt" ] && cat "$work/stderr.txt" >&2
    exit 1
}

sqlite3 "$work/Zuduza.mdb" <<'SQL'
CREATE TABLE Calender (Name TEXT, Occasion TEXT, Month TEXT, Day TEXT, Year TEXT, "Zuduza in" TEXT);
CREATE INDEX Name ON Calender (Name);
INSERT INTO Calender VALUES ('Ann', 'Birthday', 'Mar', '14', '1970', '10');
SQL

(cd "$work" && exec "$brightdate") 2>"$work/stderr.txt" &
pid=$!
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
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Brightdate still runs after File > Exit"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "Brightdate ended with status $status"
echo "added Zoe through the window, found it in Zuduza.mdb; Exit ended the program"
