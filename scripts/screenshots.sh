#!/usr/bin/env bash
# Takes the screenshots that the AppStream metainfo shows, from the real windows on a private X screen:
# Brightdate on the demo list, in English and in German, and Chimewatch with a message alarm typed into
# its first row. Writes data/screenshots/brightdate.png, brightdate-de.png and chimewatch.png and prints
# their sizes, which the metainfo states.
#
#   bash scripts/screenshots.sh [build folder]     (default: a Release build in build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --screenshots
build="${1:-}"
if [ -z "$build" ]; then
    build=build/release
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "$(nproc)"
fi
bin="$(cd "$build/bin" && pwd)"
shots="$PWD/data/screenshots"
mkdir -p "$shots"

source tests/support/e2e.sh
e2e_screen
export ASAN_OPTIONS=detect_leaks=0
e2e_logs+=("$work/stderr.txt")

# Waits for the window titled $1 and lets it finish painting; prints its id.
window() {
    local id
    id="$(timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)" || fail "no window titled $1"
    sleep 2
    echo "$id"
}
# Saves the window $1 as $2 and prints its size.
shoot() {
    import -window "$1" "$shots/$2"
    echo "$2: $(identify -format '%w x %h' "$shots/$2")"
}

/usr/bin/python3 scripts/occasion_db.py demo "$work/Zuduza.mdb"
(cd "$work" && exec "$bin/Brightdate") 2>"$work/stderr.txt" &
brightdate=$!
e2e_pids+=("$brightdate")
shoot "$(window Brightdate)" brightdate.png
kill "$brightdate"
wait "$brightdate" || true
e2e_forget "$brightdate"

# A German desktop, as its session sets it: LANG alone.
(cd "$work" && unset LC_ALL && LANG=de_DE.UTF-8 exec "$bin/Brightdate") 2>"$work/stderr.txt" &
e2e_pids+=("$!")
shoot "$(window Brightdate)" brightdate-de.png

(cd "$work" && exec "$bin/Chimewatch") 2>"$work/stderr.txt" &
e2e_pids+=("$!")
chimewatch="$(window "Alarm Clock")"
# The window spreads its layout for the desktop's font: positions are the controls' twips at 96 DPI (15
# twips a pixel) in the 312 pixels wide design, a few pixels into each, scaled to the window's width.
eval "$(xdotool getwindowgeometry --shell "$chimewatch")"
at() { echo $(($1 * WIDTH / 312)) $(($2 * WIDTH / 312)); }
xdotool mousemove --window "$chimewatch" $(at 100 73) click 1 # txtMsg
xdotool key ctrl+a
xdotool type --delay 20 "Call Ann"
xdotool mousemove --window "$chimewatch" $(at 30 73) click 1 # txtAlarm1
xdotool key ctrl+a
# Twelve hours away, so that it does not fire while the picture is taken.
xdotool type --delay 20 "$(date -d '+12 hours' '+%-I:00 %p')"
xdotool mousemove --window "$chimewatch" 0 0
sleep 1
shoot "$chimewatch" chimewatch.png
