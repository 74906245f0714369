#!/usr/bin/env bash
# Brightdate's calendar window and alarm window on the real accessibility bus, read as a screen reader
# such as Orca reads them: every control that takes the focus has a name of its own, not its frame's
# caption and not the pickers' ":::".
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
e2e_screen
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
e2e_logs+=("$work/stderr.txt")

# A private session bus, and on it the accessibility bus that Qt hands the controls to.
e2e_accessibility

mkdir -p "$work/list" "$work/home"
e2e_make_list "$work/list/Zuduza.mdb" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')"
(cd "$work/list" && HOME="$work/home" exec "$brightdate") 2>"$work/stderr.txt" &
e2e_pids+=("$!")
main="$(e2e_window '^Brightdate$')" || fail "no window titled Brightdate"
e2e_menu "$main" f a
e2e_window '^Alarm Clock$' >/dev/null || fail "no alarm window"

/usr/bin/python3 "$(dirname "$0")/accessible_names.py" Brightdate 2 \
    "Brightdate | table | Occasions" \
    "Brightdate | text | Name" \
    "Brightdate | scroll bar | Month" \
    "Alarm Clock | text | Alarm 2" \
    "Alarm Clock | text | Message 2" \
    "Alarm Clock | text | Program 2" \
    "Alarm Clock | push button | Choose a program for alarm 2" \
    >"$work/names.txt" || fail "$(cat "$work/names.txt")"
echo "every control read with a name of its own on the accessibility bus: $(wc -l <"$work/names.txt") controls"
