#!/usr/bin/env bash
# Brightdate's calendar window and alarm window on the real accessibility bus, read as a screen reader
# such as Orca reads them: every control that takes the focus has a name of its own, not its frame's
# caption and not the pickers' ":::".
set -euo pipefail

source "$(dirname "$0")/../support/e2e.sh"
brightdate="${ZUDUZA_BIN:?ZUDUZA_BIN must name the folder holding the programs}/Brightdate"
e2e_logs+=("$work/stderr.txt")

# A private session bus, and on it the accessibility bus that Qt hands the controls to.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>/dev/null &
e2e_pids+=("$!")
eventually test -s "$work/bus" || fail "the session bus did not start"
DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"
export DBUS_SESSION_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
e2e_pids+=("$!")
eventually gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null 2>&1 || fail "the accessibility bus did not start"

mkdir -p "$work/list" "$work/home"
e2e_make_list "$work/list/Zuduza.mdb" "('Ann', 'Birthday', 'Mar', '14', '1970', '10')"
(cd "$work/list" && HOME="$work/home" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$brightdate") 2>"$work/stderr.txt" &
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
