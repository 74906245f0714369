#!/usr/bin/env bash
# The alarm window on the real accessibility bus, as a screen reader finds it: a window of its own ("frame"),
# not a "filler" that may go unannounced, both in Chimewatch and where Brightdate opens it.
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
e2e_accessibility
bin="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}"
e2e_logs+=("$work/chimewatch.txt" "$work/brightdate.txt")
roles() { /usr/bin/python3 "$(dirname "$0")/window_roles.py" "$@" >"$work/roles.txt" || fail "$(cat "$work/roles.txt")"; }

"$bin/Chimewatch" 2>"$work/chimewatch.txt" &
e2e_pids+=("$!")
e2e_window '^Alarm Clock$' >/dev/null || fail "Chimewatch shows no window titled Alarm Clock"
roles Chimewatch "Alarm Clock | frame"

mkdir -p "$work/list" "$work/home"
e2e_make_list "$work/list/Zuduza.mdb" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')"
(cd "$work/list" && HOME="$work/home" exec "$bin/Brightdate") 2>"$work/brightdate.txt" &
e2e_pids+=("$!")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
e2e_menu "$main" f a
roles Brightdate "Brightdate | frame" "Alarm Clock | frame"
echo "the alarm window reads as a frame on the accessibility bus, in Chimewatch and in Brightdate"
