#!/usr/bin/env bash
# The three programs on a real Wayland compositor (weston, headless) with no X server: each starts on Qt's
# Wayland platform and is read through the accessibility bus, as xdotool cannot reach a Wayland window.
# Nudgeling's reminders, Brightdate's grid with its rows, Chimewatch's window; none of them warns; a
# screenshot of the compositor's screen. Then Nudgeling left to choose its platform in a Wayland session that
# runs an X server beside it: its reminder opens on Wayland.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
state="/usr/bin/python3 $(dirname "$0")/../support/accessible_state.py"
message="/usr/bin/python3 $(dirname "$0")/../support/message_window.py"
# An X server for the last part only: the Wayland part runs without DISPLAY.
e2e_screen
x_display="$DISPLAY"
e2e_wayland
e2e_accessibility
e2e_logs+=("$work/stderr.txt")

# Fails when the program $1 wrote anything to stderr ($work/stderr.txt): a warning of Qt's Wayland platform
# is a place where the program still assumes X11.
expect_quiet() {
    [ ! -s "$work/stderr.txt" ] || fail "$1 wrote: $(cat "$work/stderr.txt")"
}

# Reads Nudgeling's two reminders in order, answers each with its OK button, and expects the program to end.
expect_reminders() {
    local pid="$1" first second
    first="$($message Nudgeling "I remembered")" || fail "no first reminder: $first"
    second="$($message Nudgeling "I remembered")" || fail "no second reminder: $second"
    [ "$first" = "$ben" ] && [ "$second" = "Ann's Birthday is Today!" ] \
        || fail "the reminders read \"$first\" and \"$second\""
    e2e_expect_exit "$pid" Nudgeling
}

# --- Nudgeling with occasions due --------------------------------------------------------------------
ben="$(/usr/bin/python3 "$e2e_scripts/occasion_db.py" due "$work/Zuduza.mdb")"
(cd "$work" && exec "$bin/Nudgeling") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
expect_reminders "$pid"
expect_quiet Nudgeling
echo "Nudgeling: both reminders read and answered on Wayland"

# --- Brightdate: its window, and the grid's rows -------------------------------------------------------
mkdir "$work/list"
e2e_make_list "$work/list/Zuduza.mdb" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')" \
    "('Ben and Carla', 'Wedding Anniversary', 'Jun', '2', '1998', '7')"
(cd "$work/list" && exec "$bin/Brightdate") 2>"$work/stderr.txt" &
e2e_pids+=("$!")
$state Brightdate window Brightdate || fail "no window titled Brightdate"
rows=""
read_rows() {
    rows="$($state Brightdate rows Occasions)"
    grep -q "^Ann | Birthday" <<<"$rows" && grep -q "^Ben and Carla | Wedding Anniversary" <<<"$rows"
}
eventually read_rows || fail "the grid shows: ${rows:-no rows}"
echo "Brightdate: the grid reads $(wc -l <<<"$rows") rows"

# --- Chimewatch ------------------------------------------------------------------------------------------
(cd "$work" && exec "$bin/Chimewatch") 2>"$work/chimewatch.txt" &
e2e_pids+=("$!")
$state Chimewatch window "Alarm Clock" || fail "no window titled Alarm Clock"
echo "Chimewatch: its window shows"

# --- A screenshot of the compositor's screen, with both windows on it ------------------------------------
mkdir "$work/shot"
(cd "$work/shot" && weston-screenshooter) >"$work/screenshooter.txt" 2>&1 \
    || fail "weston-screenshooter: $(cat "$work/screenshooter.txt")"
shot="$(ls "$work"/shot/wayland-screenshot-*.png 2>/dev/null | head -n 1)"
[ -n "$shot" ] || fail "weston-screenshooter wrote no picture"
/usr/bin/python3 - "$shot" <<'PY' || fail "the screenshot is not a picture of the screen"
import struct, sys
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", "no PNG"
width, height = struct.unpack(">II", data[16:24])
assert (width, height) == (1024, 768), f"{width} x {height}"
PY
echo "screenshot: a PNG of the 1024 x 768 screen"
[ ! -s "$work/chimewatch.txt" ] || fail "Chimewatch wrote: $(cat "$work/chimewatch.txt")"
expect_quiet Brightdate

# --- Nudgeling choosing its platform beside an X server: Wayland, the session's own ---------------------
(cd "$work" && env -u QT_QPA_PLATFORM DISPLAY="$x_display" "$bin/Nudgeling") 2>"$work/stderr.txt" &
pid=$!
e2e_pids+=("$pid")
$state Nudgeling window "I remembered" || fail "no reminder"
! DISPLAY="$x_display" xdotool search --name "^I remembered\$" >/dev/null 2>&1 \
    || fail "Nudgeling showed its reminder on the X server of a Wayland session"
expect_reminders "$pid"
echo "Nudgeling: on its own choice, the reminders open on Wayland"
